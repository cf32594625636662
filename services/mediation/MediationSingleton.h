#pragma once

#include <memory>
#include <mutex>

namespace GameMediation::Scripts {

// Base of the facade's plain-object singletons: `Instance` makes T with its default constructor
// on first use, under the class's lock, so any thread may ask. `OnStart` is a hook nothing calls.
template <class T>
class MediationSingleton {
public:
    static T& Instance() {
        std::lock_guard lock(lock_);
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }
    virtual ~MediationSingleton() = default;
    virtual void OnStart() {}

    // The next Instance() makes a new object (tests).
    static void ResetForTests() {
        std::lock_guard lock(lock_);
        instance_.reset();
    }

protected:
    MediationSingleton() = default;

private:
    static inline std::recursive_mutex lock_;
    static inline std::unique_ptr<T> instance_;
};

}  // namespace GameMediation::Scripts
