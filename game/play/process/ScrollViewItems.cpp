/*
 * Builds and clears the rows of clickable items behind the bottom lists. A list calls ClearItems,
 * then AddItem once per entry, then FitContent with the entry count; Tint is an extra for colour
 * swatches. The caller owns the item vector, which links one rebuild to the next.
 */
#include "game/play/process/ScrollViewItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/ButtonHandler.h"

using namespace engine;

namespace scrollview {

namespace {
Logger& log() {
    return Log::Get("ContentScrollView");
}
}  // namespace

// A reference can be empty if its object is already gone, hence the test. Immediate destruction
// keeps old items from sharing the row with the ones added next.
void ClearItems(std::vector<Ref<GameObject>>& items) {
    for (auto& item : items)
        if (item) Object::DestroyImmediate(item.Get());
    items.clear();
}

GameObject* AddItem(GameObject* content, int index, float y, const std::string& label,
                    std::function<void()> onClick, std::vector<Ref<GameObject>>& items) {
    auto tpl = ResourcesManager::Load<Template>(kItemPrefab);
    if (!tpl || !content) {
        log().error("list item template \"{}\" or the list's content is missing", kItemPrefab);
        return nullptr;
    }
    GameObject* item = Instantiate(tpl, content->transform(), false);
    if (!item) return nullptr;
    // Index 0 sits at x = 120 and index 2 at 2 * 180 + 120 = 480.
    item->transform()->SetLocalPosition({float(index) * kItemStep + kItemStart, y, 0});
    item->transform()->SetLocalScale({1, 1, 1});
    // Recorded before the click and label are set up, so ClearItems removes the item even if it
    // has no button or text.
    items.emplace_back(item);
    ButtonHandler* button = ButtonHandler::Get(item);
    if (button) {
        button->GetOrAdd(EventTriggerType::PointerClick)
            .callback.AddListener([onClick = std::move(onClick)](BaseEventData&) {
                if (onClick) onClick();
            });
    }
    if (item->transform()->childCount() > 0) {
        if (auto* text = item->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
            text->SetText(label);
    }
    return item;
}

// Five items need 5 * 180 + 30 = 930; in a rectangle 750 wide the x size delta becomes 180. A row
// that fits leaves the size untouched.
void FitContent(GameObject* content, int count) {
    auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const float total = float(count) * kItemStep + 30.0f;
    const float width = rect->rect().width;
    if (total > width) rect->SetSizeDelta({total - width, rect->sizeDelta().y});
}

void Tint(GameObject* item, Color color) {
    if (!item) return;
    if (auto* image = item->GetComponentInChildren<Image>(true)) image->SetColor(color);
}

}  // namespace scrollview
