/*
 * Passes a call from the Java side to the handler stored under the method's name, throwing when
 * there is none.
 */
#include "engine/platform/AndroidJavaProxy.h"

namespace engine {

JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
    auto it = handlers_.find(method);
    if (it == handlers_.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + javaInterface_ + "." + method +
                                   " is not implemented by the proxy");
    return it->second(args);
}

}  // namespace engine
