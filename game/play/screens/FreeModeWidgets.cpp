/*
 * Finds the free-design screen's widgets by name, creates those needed and absent, and drives
 * them. Widget() does the lookup for both paths: ShowPicker() fills a picker and wraps its
 * callback so that pose choices reach the preview, while SetWidgetLoaded() sends the photo widget,
 * the decoration frames and the rest their separate ways.
 */
#include "game/play/screens/FreeModeWidgets.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture2D.h"
#include "foundation/ui/ViewController.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/screens/CommonSelectWidget.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/MainView.h"
#include "game/play/screens/PoseSelectWidget.h"
#include "game/play/screens/PoserWidget.h"
#include "game/play/screens/ScreenShotProxy.h"
#include "game/play/screens/ScreenShotWidget.h"

using namespace engine;

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so of two objects with
// the same name a nested one under an earlier child wins. The root itself is not compared.
Transform* FindDeep(Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (c->gameObject()->name == name) return c;
        if (Transform* d = FindDeep(c, name)) return d;
    }
    return nullptr;
}

// The widget named `name` on the free-design screen, made from its template when the screen
// has none yet; null (logged) without the screen or the template.
GameObject* Widget(const std::string& name, bool create) {
    View* screen = ViewController::GetView<View>("FreeModeView");
    if (!screen) return nullptr;
    if (Transform* t = FindDeep(screen->transform(), name)) return t->gameObject();
    if (!create) return nullptr;
    auto tpl = Resources::Load<Template>("Prefab/UI/Widget/" + name + ".prefab");
    if (!tpl) {
        Log::Get("FreeModeWidgets").error("widget template '{}' is missing", name);
        return nullptr;
    }
    GameObject* go = Instantiate(tpl, screen->transform());
    // The name is what FindDeep() looks for; without it the next call would miss this object and
    // create another.
    if (go) go->name = name;
    return go;
}

}  // namespace

namespace FreeModeWidgets {

void ShowPicker(const std::string& widget, const std::string& title,
                const std::vector<ResPtr>& items, PickCallback onPick, bool autoFirst) {
    GameObject* go = Widget(widget, true);
    if (!go) return;
    // Captures copies, since picks arrive after ShowPicker() has returned. The owner hears of the
    // pick first, then the preview.
    auto callback = [onPick, widget](const std::shared_ptr<GameData::BaseRes>& item) {
        if (onPick) onPick(item);
        // The pose preview follows every pose choice.
        if (widget == "PoseSelectWidget")
            if (GameObject* p = Widget("PoserWidget", true))
                if (auto* poser = p->GetComponent<PoserWidget>()) poser->ChangePose(item);
    };
    go->SetActive(true);
    if (auto* poses = go->GetComponent<PoseSelectWidget>()) {
        poses->SetSelectData(title, &items, callback, autoFirst);
    } else if (auto* list = go->GetComponent<CommonSelectWidget>()) {
        // Filled before Load(). A null list cannot occur here, but an empty one can, and it still
        // sets the title and callback.
        list->SetSelectData(title, &items, callback, autoFirst);
        list->Load();
    }
}

void UnloadPicker(const std::string& widget) {
    // Asks without creating, so hiding a picker that was never shown does not make one.
    if (GameObject* go = Widget(widget, false)) go->SetActive(false);
}

void SetWidgetLoaded(const std::string& widget, bool loaded) {
    if (widget == "ScreenShotWidget") {
        // The photo widget is only ever started from here; a request to unload it is ignored.
        if (!loaded) return;
        auto* screen = ViewController::GetView<FreeModeView>("FreeModeView");
        GameObject* go = Widget(widget, true);
        ScreenShotWidget* shot = go ? go->GetComponent<ScreenShotWidget>() : nullptr;
        if (!shot) {  // no photo widget: straight on to the pose steps
            if (screen) screen->StepToPose();
            return;
        }
        // The screen reference is handed over before Load() starts the widget.
        shot->freeModeView = Ref<FreeModeView>(screen);
        shot->Load();
        return;
    }
    // The decoration layer is asked first, and a true result means it has handled the name.
    if (SetDecorWidgetLoaded(widget, loaded)) return;
    // `loaded` is also the create flag: showing may build the widget, hiding an absent one does
    // nothing.
    if (GameObject* go = Widget(widget, loaded)) go->SetActive(loaded);
}

}  // namespace FreeModeWidgets
