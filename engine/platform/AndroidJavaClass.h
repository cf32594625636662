#pragma once

#include <string>

#include "engine/platform/AndroidJavaObject.h"

namespace engine {

// A Java class by name, for its static methods and fields. The class must
// exist on the Java side: an unknown name throws a ClassNotFoundException.
//
//   AndroidJavaClass player(JavaBridge::kPlayerClass);
//   AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(std::string className)
        : AndroidJavaObject(ClassOnly{}, CheckedName(std::move(className))) {}

private:
    static std::string CheckedName(std::string name) {
        if (!JavaBridge::HasClass(name))
            throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
        return name;
    }
};

}  // namespace engine
