#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/View.h"
#include "game/play/screens/CoinWidget.h"

namespace engine {
class CanvasGroup;
class RawImage;
class Texture2D;
}  // namespace engine

// The main menu over the lobby ("MainView"): the coin counter, the start button (shown once the
// customer has walked in), the artworks button (locked until the first design is saved, with a
// sparkle until the gallery has been opened once) and the bottom banner.
class MainView : public View {
public:
    engine::Ref<CoinWidget> coinWidget;  // "CoinWidget" in the template
    engine::Ref<engine::RawImage> ArtworkBtn;
    std::shared_ptr<engine::Texture2D> ArtworkLocked;
    std::shared_ptr<engine::Texture2D> ArtworkNormal;
    engine::Ref<engine::GameObject> StarParticle;
    engine::Ref<engine::CanvasGroup> StartBtn;
    bool isArtworkLock = true;

    void Init(const ViewData& data) override;
    void Close() override;
    void ShowStartBtn();
    void HideStartBtn();
    void OnBtnStart();
    void OnBtnArtworking();
    void OnBtnSetting() {}
};
