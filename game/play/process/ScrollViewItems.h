#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

// What the three bottom step lists share: their item template, the rebuild of the item row
// (old items destroyed, one new item per entry at x = i * 180 + 120, each with a click entry and
// its text in child 0) and the width rule of the row's content.
namespace scrollview {

constexpr const char* kItemPrefab = "Other/Prefabs/UI/ContentScrollViewItem.prefab";
constexpr float kItemStep = 180.0f;
constexpr float kItemStart = 120.0f;

// Destroys every item of `items` at once and clears it.
void ClearItems(std::vector<engine::Ref<engine::GameObject>>& items);
// One item under `content` at (index * 180 + 120, y): text `label`, the click runs `onClick`;
// null (logged) when the template is missing.
engine::GameObject* AddItem(engine::GameObject* content, int index, float y,
                            const std::string& label, std::function<void()> onClick,
                            std::vector<engine::Ref<engine::GameObject>>& items);
// Widens `content` when `count` items (count * 180 + 30) exceed its rectangle's width.
void FitContent(engine::GameObject* content, int count);
// Colours the first image in `item`.
void Tint(engine::GameObject* item, engine::Color color);

}  // namespace scrollview
