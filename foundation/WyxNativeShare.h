#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// The native share sheet. On Android it only notes the request; the result callbacks are the
// entry points a native side would call back on. It lives in the current scene (not kept
// across scene loads).
class WyxNativeShare : public engine::Behaviour {
public:
    std::function<void(const std::string&)> onShareSuccess;
    std::function<void(const std::string&)> onShareCancel;

    // The remembered component, else an active one in the scene, else a new scene object
    // named after the class carrying one.
    static WyxNativeShare* Instance();

    void NativeShare(const std::string& text, const std::shared_ptr<engine::Texture2D>& texture);
    void OnNativeShareSuccess(const std::string& result);
    void OnNativeShareCancel(const std::string& result);

private:
    static inline engine::Ref<WyxNativeShare> _instance;
};
