#pragma once

#include <memory>
#include <mutex>

// Base of the plain-object singletons (catalogue, progress, caches): the one instance is made
// with T's parameterless constructor on first access. Every access holds the lock, so any thread
// may ask; a constructor that throws leaves no instance and the next access tries again. The
// instance lives until the process ends; its own operations are not made thread-safe here.
// Use: `class Foo : public SingletonClass<Foo> { ... };` then `Foo::Instance()`.
template <class T>
class SingletonClass {
public:
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }

protected:
    SingletonClass() = default;

private:
    // Re-entrant, as the lock the design names: a constructor reading another singleton of the
    // same thread does not deadlock.
    static inline std::recursive_mutex _lock;
    static inline std::unique_ptr<T> _instance;
};
