#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameData.h"

// The free-design screen's widgets by name: the pickers and the pose preview are found under the
// screen, or made there from "Prefab/UI/Widget/<name>.prefab" (a missing template is logged by
// name). Without the screen nothing happens.
namespace FreeModeWidgets {

using ResPtr = std::shared_ptr<GameData::BaseRes>;
using PickCallback = std::function<void(ResPtr)>;

// Shows the picker `widget` ("CommonSelectWidget", "BaseMapSelectWidget", "SpongeSelectWidget",
// "SquareSelectWidget", "PoseSelectWidget") with its title and items; a pose choice also turns
// the pose preview.
void ShowPicker(const std::string& widget, const std::string& title,
                const std::vector<ResPtr>& items, PickCallback onPick, bool autoFirst);
// Hides the picker when the screen has it.
void UnloadPicker(const std::string& widget);
// Any other widget of the screen: the photo widget plays its shot (or, without one, the screen
// goes straight on to the pose), the sticker and decoration frames are the decoration layer's,
// and the rest are shown or hidden.
void SetWidgetLoaded(const std::string& widget, bool loaded);

}  // namespace FreeModeWidgets
