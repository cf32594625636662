/*
 * Holds the resolver in a shared pointer behind a mutex, so it can be replaced while a load is
 * running.
 */
#include "engine/core/AssetResolver.h"

#include <mutex>

namespace engine {

namespace {
struct State {
    std::mutex mutex;
    std::shared_ptr<AssetResolver::Function> fn;
};
State& S() {
    static State* s = new State();
    return *s;
}
}  // namespace

void AssetResolver::Install(Function resolver) {
    std::lock_guard lock(S().mutex);
    S().fn = resolver ? std::make_shared<Function>(std::move(resolver)) : nullptr;
}

bool AssetResolver::IsInstalled() {
    std::lock_guard lock(S().mutex);
    return S().fn != nullptr;
}

std::shared_ptr<Object> AssetResolver::Load(std::string_view path, std::type_index type) {
    std::shared_ptr<Function> fn;
    {
        // Only the pointer is copied under the lock; the resolver runs unlocked and may call Load
        // itself.
        std::lock_guard lock(S().mutex);
        fn = S().fn;
    }
    return fn ? (*fn)(path, type) : nullptr;
}

}  // namespace engine
