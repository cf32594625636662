#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

using SubscriptionId = uint64_t;

// Messages by string key with 0 to 3 typed arguments, delivered on the main thread in
// subscription order. Broadcasting from inside a handler, and subscribing or unsubscribing
// during a broadcast, are safe: a handler removed during a broadcast is not called after its
// removal; one added during a broadcast is called from the next broadcast on. A subscription
// with an owner (any Object) ends when the owner is destroyed. Arguments must match the
// handler's parameter types exactly (after decay); a mismatch is logged and that handler skipped.
//
//   MessageBus::Subscribe<bool>("ShowBanner", [](bool show) { ... }, owner);
//   MessageBus::Subscribe("ShowBanner", this, &View::OnShowBanner);
//   MessageBus::Broadcast("ShowBanner", true);
class MessageBus {
public:
    template <class... A>
    static SubscriptionId Subscribe(const std::string& key,
                                    std::type_identity_t<std::function<void(A...)>> handler,
                                    const Object* owner = nullptr) {
        static_assert(sizeof...(A) <= 3, "up to three arguments");
        auto l = std::make_shared<Listener>();
        l->signature = typeid(void (*)(std::decay_t<A>...));
        l->call = [h = std::move(handler)](const void* const* args) { Invoke<A...>(h, args); };
        return Add(key, std::move(l), owner);
    }

    // A member handler; (object, method) is its identity for Unsubscribe. When T derives from
    // Object the subscription ends with the object.
    template <class T, class C, class... A>
    static SubscriptionId Subscribe(const std::string& key, T* obj, void (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        auto l = std::make_shared<Listener>();
        l->signature = typeid(void (*)(std::decay_t<A>...));
        l->call = [obj, method](const void* const* args) {
            std::function<void(A...)> f = [obj, method](A... a) { (obj->*method)(a...); };
            Invoke<A...>(f, args);
        };
        l->object = obj;
        l->method = MethodKey(method);
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) owner = obj;
        return Add(key, std::move(l), owner);
    }

    template <class T, class C, class... A>
    static void Unsubscribe(const std::string& key, T* obj, void (C::*method)(A...)) {
        RemoveMember(key, obj, MethodKey(method));
    }
    static void Unsubscribe(SubscriptionId id);
    // Every subscription of `owner` (also run when it is destroyed).
    static void UnsubscribeAll(const Object* owner);

    // Text literals and char pointers travel as std::string.
    template <class... A>
    static void Broadcast(const std::string& key, A&&... args) {
        static_assert(sizeof...(A) <= 3, "up to three arguments");
        std::tuple<Arg<A>...> values(std::forward<A>(args)...);
        std::apply(
            [&](auto&... v) {
                const void* ptrs[sizeof...(A) + 1] = {static_cast<const void*>(&v)..., nullptr};
                Dispatch(key, typeid(void (*)(Arg<A>...)), ptrs);
            },
            values);
    }

    static size_t ListenerCount(const std::string& key);
    static void Clear();

private:
    template <class T>
    using Arg = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                       std::is_same_v<std::decay_t<T>, char*>,
                                   std::string, std::decay_t<T>>;

    struct Listener {
        std::type_index signature = typeid(void);
        std::function<void(const void* const*)> call;
        const void* object = nullptr;
        std::string method;
        Ref<Object> owner;
        bool hasOwner = false;
        bool alive = true;
        SubscriptionId id = 0;
    };

    template <class... A, size_t... I>
    static void InvokeImpl(const std::function<void(A...)>& f, const void* const* args,
                           std::index_sequence<I...>) {
        f(*static_cast<const std::decay_t<A>*>(args[I])...);
    }
    template <class... A>
    static void Invoke(const std::function<void(A...)>& f, const void* const* args) {
        InvokeImpl<A...>(f, args, std::index_sequence_for<A...>{});
    }
    template <class M>
    static std::string MethodKey(M method) {
        std::string k(sizeof(M), '\0');
        std::memcpy(k.data(), &method, sizeof(M));
        return std::string(typeid(M).name()) + ":" + k;
    }

    static SubscriptionId Add(const std::string& key, std::shared_ptr<Listener> l,
                              const Object* owner);
    static void RemoveMember(const std::string& key, const void* obj, const std::string& method);
    static void Dispatch(const std::string& key, std::type_index signature,
                         const void* const* args);
};

}  // namespace engine
