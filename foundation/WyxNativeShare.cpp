/*
 * Finds or creates the share component and relays share results to whichever callbacks are set.
 * The component found is remembered, and looked up again once it is gone or being destroyed.
 */
#include "foundation/WyxNativeShare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"

WyxNativeShare* WyxNativeShare::Instance() {
    if (_instance.IsValidAndNotDestroying()) return _instance.Get();
    WyxNativeShare* found = engine::FindObjectOfType<WyxNativeShare>();
    if (!found) {
        auto* go = engine::GameObject::Create(SingletonObjectName(typeid(WyxNativeShare)));
        found = go->AddComponent<WyxNativeShare>();
    }
    _instance = found;
    return found;
}

// Neither argument is read and no callback runs from here, so a caller gets no result from this
// call itself.
void WyxNativeShare::NativeShare(const std::string& /*text*/,
                                 const std::shared_ptr<engine::Texture2D>& /*texture*/) {
    engine::Debug::Log("NativeShare");
}

void WyxNativeShare::OnNativeShareSuccess(const std::string& result) {
    if (onShareSuccess) onShareSuccess(result);
}

void WyxNativeShare::OnNativeShareCancel(const std::string& result) {
    if (onShareCancel) onShareCancel(result);
}
