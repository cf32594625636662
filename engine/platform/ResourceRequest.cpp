/*
 * Runs the completion callbacks of an asset load, at once or when Finish delivers the asset; only
 * the first Finish call has an effect.
 */
#include "engine/platform/ResourceRequest.h"

#include "engine/core/Log.h"

namespace engine {

void ResourceRequest::OnCompleted(std::function<void(ResourceRequest&)> callback) {
    if (!callback) return;
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void ResourceRequest::Finish(std::shared_ptr<Object> asset) {
    if (done_) return;
    asset_ = std::move(asset);
    // Set before the callbacks run, so one that calls OnCompleted again is served at once.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) {
        // One failing callback must not keep the others (or other requests) from finishing.
        try {
            cb(*this);
        } catch (const std::exception& e) {
            Log::Get("Resources").error("completion callback for {} threw: {}", path_, e.what());
        }
    }
}

}  // namespace engine
