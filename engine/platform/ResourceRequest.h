#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An asset load that finishes on a later frame (`Resources::LoadAsync`). Poll
// `isDone`, or give a callback that runs on the main thread when it finishes.
// A failed load finishes with a null asset.
class ResourceRequest {
public:
    ResourceRequest(std::string path, std::type_index type) : path_(std::move(path)), type_(type) {}

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    const std::string& path() const { return path_; }
    std::type_index type() const { return type_; }
    const std::shared_ptr<Object>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    // Runs `callback` once the load has finished (at once when it already has).
    void OnCompleted(std::function<void(ResourceRequest&)> callback);

    // Used by Resources when the load ends.
    void Finish(std::shared_ptr<Object> asset);

private:
    std::string path_;
    std::type_index type_;
    bool done_ = false;
    std::shared_ptr<Object> asset_;
    std::vector<std::function<void(ResourceRequest&)>> callbacks_;
};

}  // namespace engine
