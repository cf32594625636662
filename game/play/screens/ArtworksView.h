#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/View.h"

namespace engine {
class Image;
class ScrollRect;
class Sprite;
class Texture2D;
}  // namespace engine

// The artworks gallery ("ArtWorkView"): every saved design, oldest first, in a scrolling grid; a
// cell shows its picture enlarged, from where it can be shared. Opening it marks the gallery as
// visited. A missing or unreadable image keeps its cell (empty) so the numbering stays.
class ArtworksView : public View {
public:
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<engine::GameObject> ItemPrefab;  // cell template (an inactive child)
    engine::Ref<engine::GameObject> shareView;
    engine::Ref<engine::Image> previewImage;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;        // null for an unreadable file
    std::vector<std::shared_ptr<engine::Texture2D>> texture2Ds;  // likewise
    int currentIndex = 0;
    bool isProcessing = false;
    bool isFocus = true;  // the app has focus when the gallery opens

    void Init(const ViewData& data) override;
    void Load();
    void LoadDate();
    void ShowPreview(int index);
    void backAction();
    void ClosePreview();
    void ShareImage();
    void UnLoad();

protected:
    void OnApplicationFocus(bool focused) override { isFocus = focused; }

private:
    engine::Routine Share();
};
