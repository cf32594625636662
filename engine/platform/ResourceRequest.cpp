#include "engine/platform/ResourceRequest.h"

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
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

}  // namespace engine
