#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

// A game-side object implementing a Java interface, handed to the Java side as
// a listener. Subclasses name the interface and set a handler per interface
// method in their constructor. The Java side calls them on its own thread
// (never the main thread): handlers must not touch scene objects directly.
//
//   class InitListener : public AndroidJavaProxy {
//   public:
//       InitListener() : AndroidJavaProxy("com.example.Sdk$InitListener") {
//           On("onInitialized", [this](const JavaArgs& a) { ...; return JavaValue(); });
//       }
//   };
class AndroidJavaProxy {
public:
    using Handler = std::function<JavaValue(const JavaArgs& args)>;

    explicit AndroidJavaProxy(std::string javaInterface)
        : javaInterface_(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& javaInterface() const { return javaInterface_; }
    bool Implements(const std::string& method) const { return handlers_.count(method) > 0; }

    // What the Java side calls. An unknown method throws AndroidJavaException
    // (the Java side sees an error, as on the phone).
    virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);

protected:
    // Set up in the constructor, before the proxy is handed out.
    void On(std::string method, Handler handler) {
        handlers_[std::move(method)] = std::move(handler);
    }

private:
    std::string javaInterface_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace engine
