/*
 * Stands in for the Java side with a table of classes made of C++ functions, and a single worker
 * thread for callbacks. Calls look a class up by name and run its function on the caller's own
 * thread; only tasks from RunOnJavaThread and InvokeProxy go through the queue. The registry mutex
 * guards the table and the static fields, and is released before any registered function runs, so
 * such a function may call the bridge again. Each object guards its fields with its own mutex.
 */
#include "engine/platform/JavaBridge.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaProxy.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("JavaBridge");
}

// The thread Java callbacks arrive on: one queue, run in order.
class JavaThread {
public:
    // Tasks already queued are still run before the join returns, because Run leaves only once the
    // queue is empty.
    ~JavaThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            // The thread starts with the first task. It needs the mutex held here, so it cannot
            // look at the queue before the task is in it.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            queue_.push_back(std::move(task));
        }
        wake_.notify_all();
    }

    void Drain() {
        std::unique_lock lock(mutex_);
        // The task calling this keeps `busy_` true, so the wait below could never end.
        if (std::this_thread::get_id() == thread_.get_id()) return;  // would wait for itself
        // An empty queue is not enough, as the last task may have been taken out and still be
        // running. Tasks posted during the wait are waited for too.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to do
            auto task = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Unlocked while the task runs, so that it can post further tasks without blocking on
            // this mutex.
            lock.unlock();
            try {
                task();
            } catch (const std::exception& e) {
                log().error("uncaught exception on the Java thread: {}", e.what());
            }
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<JavaClassDef>> classes;

    Registry() { AddBuiltins(); }
    // Takes no lock itself: the constructor needs none, and ResetForTests calls this with the
    // mutex already held.
    void AddBuiltins() {
        auto activity = std::make_shared<JavaClassDef>();
        activity->name = "android.app.Activity";
        classes[activity->name] = activity;
        auto player = std::make_shared<JavaClassDef>();
        player->name = JavaBridge::kPlayerClass;
        player->staticFields["currentActivity"] =
            std::make_shared<JavaInstance>("android.app.Activity");
        classes[player->name] = player;
    }

    // The shared pointer keeps the definition alive for a call in progress even if the class is
    // replaced or removed meanwhile. Must not be called with the mutex held, since it is not
    // recursive.
    std::shared_ptr<JavaClassDef> Find(const std::string& name) {
        std::lock_guard lock(mutex);
        auto it = classes.find(name);
        if (it == classes.end())
            throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
        return it->second;
    }
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Destroyed before the registry (made after it), so the thread ends first.
JavaThread& GetJavaThread() {
    GetRegistry();
    static JavaThread thread;
    return thread;
}

}  // namespace

// Objects and proxies report their own class or interface name. Their pointers are used unchecked,
// so they must not be null; ToJava boxes a null pointer as Java null for this reason.
std::string JavaTypeName(const JavaValue& value) {
    struct Namer {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(int) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(const std::string&) const { return "java.lang.String"; }
        std::string operator()(const std::shared_ptr<JavaInstance>& o) const {
            return o->className();
        }
        std::string operator()(const std::shared_ptr<AndroidJavaProxy>& p) const {
            return p->javaInterface();
        }
    };
    return std::visit(Namer{}, value);
}

// Fields are not declared anywhere: one exists once SetField has stored it, and reading it earlier
// throws.
JavaValue JavaInstance::GetField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(name);
    if (it == fields_.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: " + className_ + "." + name);
    return it->second;
}

void JavaInstance::SetField(const std::string& name, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[name] = std::move(value);
}

// Objects carry only their class name, so after a replacement existing objects use the new
// definition from their next method call on.
void JavaBridge::RegisterClass(JavaClassDef definition) {
    Registry& r = GetRegistry();
    auto def = std::make_shared<JavaClassDef>(std::move(definition));
    std::lock_guard lock(r.mutex);
    r.classes[def->name] = std::move(def);
}

void JavaBridge::UnregisterClass(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.classes.erase(name);
}

bool JavaBridge::HasClass(const std::string& name) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return r.classes.count(name) > 0;
}

std::shared_ptr<JavaInstance> JavaBridge::NewObject(const std::string& className,
                                                    const JavaArgs& args) {
    auto def = GetRegistry().Find(className);
    auto instance = std::make_shared<JavaInstance>(className);
    // Without a constructor function, an empty argument list gives a plain object, and one or more
    // arguments throw.
    if (def->constructor)
        def->constructor(*instance, args);
    else if (!args.empty())
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + className + ".<init> with " +
                                   std::to_string(args.size()) + " arguments");
    return instance;
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method,
                                 const JavaArgs& args) {
    auto def = GetRegistry().Find(className);
    // Read without the lock, which is sound because nothing changes a definition's methods after
    // registration. Only `staticFields` changes later.
    auto it = def->staticMethods.find(method);
    if (it == def->staticMethods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: static " + className + "." +
                                   method);
    // There is one function per name, with no choice by argument types, so it must check its
    // arguments itself, for example through JavaArg.
    return it->second(args);
}

JavaValue JavaBridge::CallMethod(const std::shared_ptr<JavaInstance>& self,
                                 const std::string& method, const JavaArgs& args) {
    if (!self) throw AndroidJavaException("java.lang.NullPointerException: " + method + " on null");
    // The class is looked up again on every call, so an object whose class was unregistered throws
    // ClassNotFoundException here.
    auto def = GetRegistry().Find(self->className());
    auto it = def->methods.find(method);
    if (it == def->methods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + self->className() + "." +
                                   method);
    return it->second(*self, args);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
    Registry& r = GetRegistry();
    auto def = r.Find(className);
    // Locked only after Find has returned, because Find takes the same mutex.
    std::lock_guard lock(r.mutex);
    auto it = def->staticFields.find(field);
    if (it == def->staticFields.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError: " + className + "." + field);
    return it->second;
}

void JavaBridge::SetStatic(const std::string& className, const std::string& field,
                           JavaValue value) {
    Registry& r = GetRegistry();
    auto def = r.Find(className);
    std::lock_guard lock(r.mutex);
    // Creates the field if the class had none by that name; only an unknown class throws.
    def->staticFields[field] = std::move(value);
}

void JavaBridge::RunOnJavaThread(std::function<void()> task) {
    // An empty function is dropped here, as calling it on the thread would throw.
    if (task) GetJavaThread().Post(std::move(task));
}

void JavaBridge::InvokeProxy(std::shared_ptr<AndroidJavaProxy> proxy, std::string method,
                             JavaArgs args) {
    if (!proxy) return;
    // The task owns the proxy, name and arguments, so the caller need not keep them until it runs.
    // Errors are caught here, where the log line can still name the interface and method.
    RunOnJavaThread([proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
        try {
            proxy->Invoke(method, args);
        } catch (const std::exception& e) {
            log().error("{}.{} failed on the Java thread: {}", proxy->javaInterface(), method,
                        e.what());
        }
    });
}

void JavaBridge::WaitForJavaThread() {
    GetJavaThread().Drain();
}

void JavaBridge::ResetForTests() {
    // Waits before locking: a queued task may need the registry, and waiting with the mutex held
    // would block both sides for good.
    WaitForJavaThread();
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.classes.clear();
    r.AddBuiltins();
}

}  // namespace engine
