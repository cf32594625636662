/*
 * Runs the free-design screen as a state machine over Step. startStep moves Step forward and opens
 * the picker of the new step, finishStep closes the step being left and logs its choice, and
 * OnBtnNext runs them in that order. Picker callbacks keep the choice in currentBaseRes and
 * currentPreantBaseRes, which the log events read later, and apply it through Game(). Presses that
 * concern the process go through ToHub, while LastStepAction walks back and the finger, pose and
 * post methods end the design.
 */
#include "game/play/freemode/FreeModeView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CommonEnum.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/SoundMgr.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/play/decor/DecorPickers.h"
#include "game/play/decor/DecorTypes.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/EditFrame.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/GameplayHooks.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/screens/FreeModeWidgets.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/SvgShapeDrawController.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "state/Global.h"

namespace {

using S = FreeModeView::FreeModeStep;
using ResPtr = FreeModeView::ResPtr;

engine::Logger& Log() {
    return engine::Log::Get("FreeModeView");
}
GameContoller::FreeModeGame& Game() {
    return GameContoller::freeModeGame();
}

// The converted list points at the same objects as the source list, so comparing pointers, as
// IsWatchAd does, still works on items that came through here.
template <class T>
std::vector<ResPtr> AsRes(const std::vector<std::shared_ptr<T>>& list) {
    return std::vector<ResPtr>(list.begin(), list.end());
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Searches depth first: a child's whole subtree is searched before its next sibling, and the first
// match wins. The root's own name is not tested, and a null root gives null.
engine::Transform* FindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        if (c->gameObject()->name == name) return c;
        if (engine::Transform* d = FindDeep(c, name)) return d;
    }
    return nullptr;
}

}  // namespace

// Sends a press along exactly one route. An existing CanvasScript takes it through viaHub; without
// one, the error is logged and the controller gets it through direct, but only in the free design
// and when there is a controller. The press name serves the log alone.
void FreeModeView::ToHub(const char* press, const std::function<void(CanvasScript&)>& viaHub,
                         const std::function<void(PorcessControllerFreeMode&)>& direct) {
    if (CanvasScript* hub = CanvasScript::Existing()) {
        viaHub(*hub);
        return;
    }
    Log().error("no button hub CanvasScript for the press '{}'", press);
    // The free design can still go on without the process canvas.
    if (ProcessSingleton::Instance().isFreeModel && direct)
        if (auto* c = Controller()) direct(*c);
}

void FreeModeView::GameNext() {
    ToHub(
        "GameNextButtonAction", [](CanvasScript& h) { h.GameNextButtonAction(); },
        [](PorcessControllerFreeMode& c) { c.CurrentFingerNextStepAction(); });
}

PorcessControllerFreeMode* FreeModeView::Controller() {
    return ProcessSingleton::Instance().FreeMode();
}

// ---------------------------------------------------------------------------------------------
// Set-up and buttons

void FreeModeView::PlaceOut(const ObjectRef& button, engine::Vector2& origin,
                            engine::Vector2& removed) {
    if (!button) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(button->transform())) {
        // The resting place must be read before the button is moved. With origin (100, 50) the
        // button is parked at (500, 50), 400 to the right, and Slide later moves it between these
        // two points.
        origin = rt->anchoredPosition();
        removed = origin + engine::Vector2{400, 0};
        rt->SetAnchoredPosition(removed);
    }
    button->SetActive(false);
}

// Slides a button from wherever it is now to its resting or its parked place. The tween of the
// opposite direction is stopped first, so that a quick show after a hide does not leave two tweens
// writing the same position. A button without a RectTransform is just switched on or off.
void FreeModeView::Slide(const ObjectRef& button, bool in, engine::Vector2 origin,
                         engine::Vector2 removed, engine::Tween& moveIn, engine::Tween& moveOut) {
    if (!button) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(button->transform());
    (in ? moveOut : moveIn).Kill(false);
    // Switched on before the slide in, so the movement is visible; on the way out it is switched
    // off only when the tween completes.
    if (in) button->SetActive(true);
    if (!rt) {
        button->SetActive(in);
        return;
    }
    engine::Tween& t = in ? moveIn : moveOut;
    t = engine::Tw::Property<engine::RectTransform, engine::Vector2>(
        rt, [](engine::RectTransform& r) { return r.anchoredPosition(); },
        [](engine::RectTransform& r, const engine::Vector2& v) { r.SetAnchoredPosition(v); },
        in ? origin : removed, 0.5f);
    if (!in) {
        // A copy of the reference goes into the callback, which then checks whether the button
        // still exists when the tween ends.
        engine::Ref<engine::GameObject> b = button;
        t.OnComplete([b] {
            if (b) b->SetActive(false);
        });
    }
}

void FreeModeView::Init(const ViewData& data) {
    View::Init(data);
    nextBtnIsShow = nextBtnIsShow2 = false;
    PlaceOut(NextBtn, nextBtnOriginPos, nextBtnRemovePos);
    PlaceOut(NextBtn2, nextBtnOriginPos2, nextBtnRemovePos2);
    // The first step starts by itself only in the free design and when the view was opened without
    // data.
    if (ProcessSingleton::Instance().isFreeModel && data.empty()) startStep();
}

void FreeModeView::ShowNext() {
    // The flag turns a repeated call into a no-op, so a slide that is already running is not
    // started again. The other three show and hide methods for the Next buttons work the same way.
    if (nextBtnIsShow) return;
    nextBtnIsShow = true;
    Slide(NextBtn, true, nextBtnOriginPos, nextBtnRemovePos, tweenMoveIn, tweenMoveOut);
}
void FreeModeView::hideNext() {
    if (!nextBtnIsShow) return;
    nextBtnIsShow = false;
    Slide(NextBtn, false, nextBtnOriginPos, nextBtnRemovePos, tweenMoveIn, tweenMoveOut);
}
void FreeModeView::ShowNext2() {
    if (nextBtnIsShow2) return;
    nextBtnIsShow2 = true;
    Slide(NextBtn2, true, nextBtnOriginPos2, nextBtnRemovePos2, tweenMoveIn2, tweenMoveOut2);
}
void FreeModeView::hideNext2() {
    if (!nextBtnIsShow2) return;
    nextBtnIsShow2 = false;
    Slide(NextBtn2, false, nextBtnOriginPos2, nextBtnRemovePos2, tweenMoveIn2, tweenMoveOut2);
}
void FreeModeView::ShowUndoBtn() {
    SetActive(UndoBtn, true);
}
void FreeModeView::HideUndoBtn() {
    SetActive(UndoBtn, false);
}
void FreeModeView::ShowSlider() {
    SetActive(slider, true);
}
void FreeModeView::HideSlider() {
    SetActive(slider, false);
}
void FreeModeView::UnLoadBaseMapSelectWidget() {
    UnloadPicker("BaseMapSelectWidget");
}

void FreeModeView::ShowPicker(const std::string& widget, const std::string& title,
                              const std::vector<ResPtr>& items,
                              std::function<void(ResPtr)> onChoose, bool autoFirst) {
    // An installed hook replaces the built-in picker completely, so onChoose is moved into just
    // one of the two calls.
    if (GameplayHooks::ShowPicker)
        return GameplayHooks::ShowPicker(widget, title, items, std::move(onChoose), autoFirst);
    FreeModeWidgets::ShowPicker(widget, title, items, std::move(onChoose), autoFirst);
}
void FreeModeView::UnloadPicker(const std::string& widget) {
    FreeModeWidgets::UnloadPicker(widget);
}
void FreeModeView::UnloadFourPickers() {
    for (const char* w :
         {"CommonSelectWidget", "SquareSelectWidget", "BaseMapSelectWidget", "SpongeSelectWidget"})
        UnloadPicker(w);
}
// Routes a widget name to whoever manages it: the two decor pickers are created and unloaded by
// this view, the two edit frames are looked up in the screen's own tree, and other names go to
// FreeModeWidgets.
void FreeModeView::SetWidget(const std::string& widget, bool loaded) {
    if (widget == "SelectStickerWidget" || widget == "SelectDecorationWidget")
        return SetDecorPicker(widget, loaded);
    if (widget == "StickerWidget" || widget == "DecorationWidget") {
        engine::Transform* t = FindDeep(transform(), widget);
        if (!t || !t->gameObject()->GetComponent<EditFrame>())
            Log().error("the screen template has no edit frame '{}'", widget);
        // Without the frame the layer is still closed at the step's end, so no item is lost.
        SetDecorWidgetLoaded(widget, loaded);
        return;
    }
    FreeModeWidgets::SetWidgetLoaded(widget, loaded);
}

// Finds the picker in the screen or, when create is set, builds it from its template. An existing
// one is reused, so loading twice does not add a second copy.
engine::GameObject* FreeModeView::DecorPicker(const std::string& widget, bool create) {
    if (engine::Transform* t = FindDeep(transform(), widget)) return t->gameObject();
    if (!create) return nullptr;
    auto tpl = engine::Resources::Load<engine::Template>("Prefab/UI/Widget/" + widget + ".prefab");
    if (!tpl) {
        Log().error("widget template '{}' is missing", widget);
        return nullptr;
    }
    // Under the banner rect, as the template places its pickers, so the banner never covers it.
    engine::Transform* parent = BannerRect ? BannerRect.Get() : transform();
    engine::GameObject* go = engine::Instantiate(tpl, parent);
    // The copy takes the widget's name because the next call looks it up by that name.
    if (go) go->name = widget;
    return go;
}

void FreeModeView::SetDecorPicker(const std::string& widget, bool loaded) {
    // Loading may create the picker, unloading may not: there is nothing to unload when it was not
    // built.
    engine::GameObject* go = DecorPicker(widget, loaded);
    const bool stickers = widget == "SelectStickerWidget";
    if (!go) {
        // The step's timer and counters still start, so its end is logged right.
        if (loaded) {
            if (stickers)
                Game().InitChooseSticker();
            else
                Game().InitChooseDecoration();
        }
        return;
    }
    // The picker keeps its callback, so the callback holds a reference it can test instead of a
    // bare this pointer.
    engine::Ref<FreeModeView> self(this);
    if (stickers) {
        auto* picker = go->GetComponent<SelectStickerWidget>();
        if (!picker) {
            Log().error("'{}' has no SelectStickerWidget", widget);
            return;
        }
        if (!loaded) return picker->UnLoad();
        picker->Load();
        // The second Next button of the sticker step appears only once an item has been clicked.
        picker->onClickItem = [self] {
            if (auto* v = dynamic_cast<FreeModeView*>(self.Get())) v->ShowNext2();
        };
    } else {
        auto* picker = go->GetComponent<SelectDecorationWidget>();
        if (!picker) {
            Log().error("'{}' has no SelectDecorationWidget", widget);
            return;
        }
        if (!loaded) return picker->UnLoad();
        picker->Load();
        picker->onClickItem = [self] {
            if (auto* v = dynamic_cast<FreeModeView*>(self.Get()))
                SetActive(v->ClearDecorationBtn, true);
        };
    }
}

// ---------------------------------------------------------------------------------------------
// Steps

std::vector<ResPtr> FreeModeView::ColorList(bool recommendFirst) {
    const GameData& data = GameData::Instance();
    // A copy of the list, so the reordering below does not change the catalogue.
    std::vector<std::shared_ptr<GameData::BaseMap>> maps = data.PtMaps();
    if (recommendFirst) {
        auto* svg = engine::FindObjectOfType<SvgShapeDrawController>(true);
        const auto& recom = data.SvgColorRecom();
        auto it = svg ? recom.find(svg->svgNameString) : recom.end();
        // Recommendations count only while they reach the current zone. With three entries,
        // currentStep 2 still uses them, whereas currentStep 3 gives the plain order.
        if (it != recom.end() && !it->second.empty() && int(it->second.size()) > svg->currentStep) {
            std::shared_ptr<GameData::BaseMap> remembered;
            for (size_t i = 0; i < it->second.size(); ++i) {
                auto made = std::make_shared<GameData::BaseMap>();
                made->Name = it->second[i];
                made->State = "free";
                made->Order = 0;
                auto same = std::find_if(maps.begin(), maps.end(),
                                         [&](const auto& m) { return m && m->Name == made->Name; });
                // The catalogue entry of the same name is taken out before the recommended one
                // goes in, so the colour does not appear twice.
                if (same != maps.end()) maps.erase(same);
                // Inserting at the front reverses the recommendations: A, B, C end up as C, B, A
                // ahead of the rest. With currentStep 1, B is then moved to the very front, which
                // gives B, C, A.
                maps.insert(maps.begin(), made);
                if (int(i) == svg->currentStep) remembered = made;
            }
            if (remembered) {
                maps.erase(std::find(maps.begin(), maps.end(), remembered));
                maps.insert(maps.begin(), remembered);
            }
        }
    }
    std::vector<ResPtr> out;
    for (const auto& m : maps) {
        if (!m) continue;
        auto c = std::make_shared<GameData::PatternColor>();
        c->Name = m->Name;
        c->State = m->State;
        c->Order = m->Order;
        auto found = data.ColorNameDictionary().find(m->Name);
        // A colour name without an entry in the dictionary is shown as white rather than dropped.
        c->ColorString = found != data.ColorNameDictionary().end() ? found->second : "#FFFFFF";
        out.push_back(c);
    }
    return out;
}

// Leaves Step alone, because both startStep and LastStepAction open this picker and set the step
// themselves.
void FreeModeView::NailShapePicker() {
    hideNextFingerBtn();
    hideNext();
    ShowPicker(
        "CommonSelectWidget", "Choose a nail shape", AsRes(GameData::Instance().NailShapes()),
        [this](ResPtr item) {
            auto shape = std::dynamic_pointer_cast<GameData::NailShape>(item);
            if (!shape) return;
            currentBaseRes = item;
            // Counts every shape tried, not just the final one; LogChoice sends the number as
            // trynum.
            ++tryNum;
            Game().ChangeNail(shape->ShapeName);
        },
        false);
}

void FreeModeView::BaseMapKindPicker() {
    hideNext();
    // Forgets the earlier kind, so the colour and sponge steps cannot open with the maps of a
    // choice that was taken back.
    Game().currentBaseMapType.reset();
    ShowPicker(
        "CommonSelectWidget", "Choose polish texture", AsRes(GameData::Instance().BaseMapTypes()),
        [this](ResPtr item) {
            auto type = std::dynamic_pointer_cast<GameData::BaseMapType>(item);
            if (!type) return;
            // Both fields are set because the next choice overwrites currentBaseRes, while
            // currentPreantBaseRes keeps the kind for the "where" value of the colour event.
            currentBaseRes = currentPreantBaseRes = item;
            Game().currentBaseMapType = type;
            ShowNext();
            // The choice decides the branch that Next will take: PaintMode 4 leads through 选择海绵,
            // other modes through 选底色类型. Choosing again before Next simply sets Step again.
            Step = type->PaintMode == 4 ? S::选择海绵 : S::选底色类型;
        },
        false);
}

// Clears the earlier pattern kind and pattern. SelectPattenTypeNum stores the new kind and closes
// the ChooseOptionView opened here.
void FreeModeView::PatternKindChoice() {
    hideNext();
    ViewController::ShowView("ChooseOptionView", false);
    Game().currentPatternType.reset();
    Game().currentPattern.reset();
}

// On entry Step still names the step just finished, and each handled case first overwrites it with
// the step being opened: 选底色类型 becomes 选底色 and then gets its colour picker. A step without a case
// changes nothing here.
void FreeModeView::startStep() {
    auto colourPicker = [this](bool recommend) {
        ShowPicker(
            "BaseMapSelectWidget", "Choose a color", ColorList(recommend),
            [this](ResPtr item) {
                auto c = std::dynamic_pointer_cast<GameData::PatternColor>(item);
                if (!c) return;
                currentBaseRes = item;
                // Step is read when a colour is chosen, not when the picker opens, which lets one
                // picker serve both the sponge and the pattern colours.
                if (Step == S::选海绵颜色)
                    Game().ChangeSpongeColor(*c);
                else
                    Game().ChangePatternColor(*c);
            },
            true);
    };
    auto patternPicker = [this](const char* widget, const char* title, std::vector<ResPtr> items,
                                bool autoFirst, bool graffiti) {
        if (!Game().currentPatternType) return;
        ShowPicker(
            widget, title, std::move(items),
            [this, graffiti](ResPtr item) {
                currentBaseRes = item;
                // Mask and SVG choices are kept as the parent of the colour that follows. A
                // graffiti choice is not, and it sets the size slider to its own width instead of
                // showing Next.
                if (!graffiti) currentPreantBaseRes = item;
                Game().ChangePattern(item);
                if (graffiti) {
                    if (auto g = std::dynamic_pointer_cast<GameData::Graffiti>(item))
                        SetSliderValue(g->Width);
                } else {
                    ShowNext();
                }
            },
            autoFirst);
    };
    const auto& data = GameData::Instance();
    switch (Step) {
        case S::默认:
            Step = S::选甲片形状;
            NailShapePicker();
            break;
        case S::选甲片形状:
            Step = S::选底色类型;
            BaseMapKindPicker();
            break;
        case S::选底色类型: {
            Step = S::选底色;
            hideNext();
            // The callback captures this shared pointer by value, so the kind stays alive even if
            // currentBaseMapType is reset while the picker is open.
            auto type = Game().currentBaseMapType;
            if (!type) break;
            ShowPicker(
                "BaseMapSelectWidget", "Choose a color", AsRes(type->Maps),
                [this, type](ResPtr item) {
                    if (!item) return;
                    currentBaseRes = item;
                    Game().ChangeBaseMap(*type, *item);
                },
                true);
            break;
        }
        case S::选底色:
            Step = S::选模式类型;
            PatternKindChoice();
            break;
        case S::选择海绵: {
            Step = S::选海绵类型;
            hideNext();
            auto type = Game().currentBaseMapType;
            if (!type) break;
            ShowPicker(
                "SpongeSelectWidget", "Choose gradient type", AsRes(type->Maps),
                [this, type](ResPtr item) {
                    if (!item) return;
                    currentPreantBaseRes = currentBaseRes = item;
                    ShowNext();
                    Game().ChangeSpongeType(*type, *item);
                },
                true);
            break;
        }
        case S::选海绵类型:
            Step = S::选海绵颜色;
            hideNext();
            // The sponge colour step is initialised before the picker opens, so it is ready when
            // the first colour is reported.
            Game().InitChooseSpongeColor();
            colourPicker(false);
            break;
        case S::选择Mask模式:
            Step = S::选择Mask形状;
            patternPicker("SquareSelectWidget", "Choose a mask paper", AsRes(data.PaperMasks()),
                          false, false);
            break;
        case S::选择Mask形状:
            Step = S::选模式颜色;
            hideNext();
            Game().InitChoosePatternColor();
            colourPicker(false);
            break;
        case S::选择SVG模式:
            Step = S::选择Svg形状;
            patternPicker("CommonSelectWidget", "Choose a pattern", AsRes(data.SvgShapes()), false,
                          false);
            break;
        // The zone step leads back to itself. Each pass rebuilds the colour list, so the
        // recommendation for the zone that is current by then comes first.
        case S::选择Svg形状:
        case S::选择Svg区域:
            Step = S::选择Svg区域;
            hideNext();
            Game().InitChoosePatternColor();
            colourPicker(true);
            break;
        case S::选择Graffiti模式:
            Step = S::选择Graffiti图案;
            if (!Game().currentPatternType) break;
            if (!UserData::Instance().HasPassGraffitiGuide()) {
                // Marked as passed before the view opens, so the gesture guide is not shown again
                // on the next visit.
                UserData::Instance().PassGraffitiGuide();
                ViewController::ShowView("GraffitiGesture", false);
            }
            patternPicker("CommonSelectWidget", "Choose a graffiti", AsRes(data.Graffitis()), true,
                          true);
            break;
        case S::选择Sticker模式:
            Step = S::选择Sticker图案;
            hideNext();
            SetWidget("SelectStickerWidget", true);
            break;
        case S::完成所有Pattern:
            Step = S::选择Decoration图案;
            hideNext();
            // Next is available from the start here, so the decoration step can be left without
            // choosing anything, unlike the sticker step.
            ShowNext2();
            SetWidget("SelectDecorationWidget", true);
            break;
        default:
            break;
    }
}

// Answers "yes" only when this very object is in baseResList; an equal name on another object does
// not count, and neither does a null item.
std::string FreeModeView::IsWatchAd(const ResPtr& item) const {
    if (!item) return "no";
    for (const auto& r : Game().baseResList)
        if (r == item) return "yes";
    return "no";
}

// Reports the choice held in currentBaseRes; without one, the name is empty and the order 0. With
// the key "shape_name" the order is replaced by the number of tries, and where adds the parent
// choice.
void FreeModeView::LogChoice(const std::string& event, const std::string& nameKey, bool where) {
    LogEventParams p{{"isWatchAd", IsWatchAd(currentBaseRes)},
                     {nameKey, currentBaseRes ? currentBaseRes->Name : ""},
                     {"order", std::to_string(currentBaseRes ? currentBaseRes->Order : 0)}};
    if (nameKey == "shape_name") {
        p.erase("order");
        p["trynum"] = std::to_string(tryNum);
    }
    if (where) p["where"] = currentPreantBaseRes ? currentPreantBaseRes->Name : "";
    PorcessControllerFreeMode::LogEvent(event, std::move(p));
}

// Waits one frame, so the rest of the OnBtnNext call that started it, including the clearing of
// baseResList, has run before GameNext does.
engine::Routine FreeModeView::GameNextLater(bool thenHideNext2) {
    co_await engine::NextFrame();
    GameNext();
    if (thenHideNext2) hideNext2();
}

// Ends the step that Step names without assigning Step itself; moving on is left to startStep.
// Most branches fall through to UnloadFourPickers at the bottom, while the sponge colour and SVG
// zone branches return before it.
void FreeModeView::finishStep() {
    auto* c = Controller();
    auto gameNext = [this] { GameNext(); };
    switch (Step) {
        case S::选甲片形状:
            gameNext();
            LogChoice("SelectNailShape", "shape_name", false);
            break;
        case S::选底色类型:
            LogChoice("SelectTexture", "texture_name", false);
            break;
        case S::选底色:
            gameNext();
            LogChoice("SelectColor", "color_name", true);
            break;
        case S::选择海绵:
            LogChoice("SelectTexture", "texture_name", false);
            break;
        case S::选海绵类型:
            LogChoice("SelectSponge", "type_name", false);
            break;
        case S::选海绵颜色:
            hideNext();
            LogChoice("SelectColor", "color_name", true);
            ToHub(
                "SpongeNextButtonAction", [](CanvasScript& h) { h.SpongeNextButtonAction(); },
                [](PorcessControllerFreeMode& pc) { pc.SponeDoDrawColorStep(); });
            return;
        case S::选择Mask形状:
            LogChoice("SelectMask", "mask_name", false);
            break;
        case S::选择Svg形状:
            LogChoice("SelectSvg", "svg_name", false);
            break;
        case S::选择Svg区域:
            hideNext();
            ToHub(
                "SvgNextButtonAction", [](CanvasScript& h) { h.SvgNextButtonAction(); },
                [](PorcessControllerFreeMode& pc) { pc.SvgShapeNextZoneAction(); });
            // Unless the press above changed Step, it is still 选择Svg区域, and the startStep that
            // follows opens the colour picker again for the next zone.
            return;
        case S::选择Graffiti图案: {
            hideNext();
            HideUndoBtn();
            HideSlider();
            auto* gc = c && c->graffitiController
                           ? c->graffitiController->GetComponent<GraffitiController>()
                           : nullptr;
            if (gc) {
                // One event goes out per stamp rather than one for the step. The stamp's own
                // fields are copied, then the ad flag and the catalogue order are looked up by
                // name, since a stamp record holds text and not the catalogue object.
                for (const auto& stamp : gc->everyTouchList) {
                    LogEventParams p(stamp.begin(), stamp.end());
                    const std::string name = p["graffiti_name"];
                    std::string watched = "no";
                    for (const auto& r : Game().baseResList)
                        if (r && r->Name == name) watched = "yes";
                    std::string order = "0";
                    for (const auto& g : GameData::Instance().Graffitis())
                        if (g && g->Name == name) {
                            order = std::to_string(g->Order);
                            break;
                        }
                    p["isWatchAd"] = watched;
                    p["order"] = order;
                    PorcessControllerFreeMode::LogEvent("ApplyGraffitis", std::move(p));
                }
            }
            gameNext();
            break;
        }
        case S::选择Sticker图案:
            hideNext2();
            // The frame is closed before FinishChooseSticker, because closing the sticker layer
            // paints the stickers and stores their count in the game state.
            SetWidget("StickerWidget", false);
            SetWidget("SelectStickerWidget", false);
            Game().FinishChooseSticker();
            StartCoroutine(GameNextLater(false));
            break;
        case S::选择Decoration图案:
            SetActive(ClearDecorationBtn, false);
            SetWidget("DecorationWidget", false);
            SetWidget("SelectDecorationWidget", false);
            Game().FinishChooseDecoration();
            StartCoroutine(GameNextLater(true));
            break;
        case S::选模式颜色:
            hideNext();
            gameNext();
            LogChoice("SelectColor", "color_name", true);
            break;
        case S::下一个手指:
            NextFingerPress();
            ViewController::CloseView(gameObject(), 0);
            break;
        default:
            break;
    }
    UnloadFourPickers();
}

void FreeModeView::OnBtnNext() {
    if (ProcessSingleton::Instance().isFreeModel) {
        finishStep();
        startStep();
        // Cleared only after finishStep, which reads the list for the isWatchAd values of its
        // events.
        Game().baseResList.clear();
    } else {
        hideNext();
        GameNext();
    }
}

void FreeModeView::SelectPattenTypeNum(int typeNum) {
    const auto& types = GameData::Instance().PatternTypes();
    // An index outside the catalogue is logged and changes nothing, so the choice view stays open.
    if (typeNum < 0 || size_t(typeNum) >= types.size()) {
        Log().error("pattern kind {} is not in the catalogue", typeNum);
        return;
    }
    Game().currentPatternType = types[size_t(typeNum)];
    // Sets a step that startStep knows how to leave. For PatternMode 5, Step becomes 选择Mask模式, and
    // the OnBtnNext below moves it on to 选择Mask形状 and opens the mask picker. Other modes leave
    // Step as it is.
    switch (Game().currentPatternType->PatternMode) {
        case 5:
            Step = S::选择Mask模式;
            break;
        case 6:
            Step = S::选择SVG模式;
            break;
        case 7:
            Step = S::选择Graffiti模式;
            break;
        case 8:
            Step = S::选择Sticker模式;
            break;
        default:
            break;
    }
    if (auto* v = ViewController::GetView<View>("ChooseOptionView"))
        ViewController::CloseView(v->gameObject(), 0);
    OnBtnNext();
}

void FreeModeView::StepToChoosePatternType() {
    UnloadPicker("CommonSelectWidget");
    // Set to the step before the wanted one, because startStep moves forward by one: from 选底色 it
    // arrives at 选模式类型.
    Step = S::选底色;
    startStep();
}

void FreeModeView::StepToDecoration() {
    hideNext();
    UnloadPicker("CommonSelectWidget");
    UnloadPicker("BaseMapSelectWidget");
    Step = S::完成所有Pattern;
    startStep();
}

void FreeModeView::LoadStickerWidget() {
    SetWidget("StickerWidget", true);
}
void FreeModeView::LoadDecorationWidget() {
    SetWidget("DecorationWidget", true);
}

void FreeModeView::LastStepAction() {
    // The branches below compare the numeric values of the enumerators, so inserting or reordering
    // steps means adjusting these ranges too. Values below 2 have nothing to go back to, and a
    // value that no branch covers, such as 7, only unloads the pickers.
    const int step = int(Step);
    if (step < 2) return;
    UnloadFourPickers();
    // Returns to the choice of the pattern kind and then tells the process to go back as well.
    // Step is set and the old pattern cleared before that call.
    auto toPatternKind = [&] {
        Step = S::选模式类型;
        PatternKindChoice();
        ToHub(
            "BackToLastStepForBaseMap", [](CanvasScript& h) { h.BackToLastStepForBaseMap(); },
            [](PorcessControllerFreeMode& pc) { pc.BackToLastStepForBaseMap(); });
    };
    // Going back to the nail shape is handled by this view alone, whereas the other branches also
    // notify the hub or the controller.
    if (step == 2) {
        Step = S::选甲片形状;
        hideNextFingerBtn();
        NailShapePicker();
    } else if (step >= 3 && step <= 6) {
        Step = S::选底色类型;
        BaseMapKindPicker();
        ToHub(
            "BackToLastStepSelectPlate", [](CanvasScript& h) { h.BackToLastStepSelectPlate(); },
            [](PorcessControllerFreeMode& pc) { pc.BackToLastStepSelectPlate(); });
    } else if ((step >= 8 && step <= 12) || step == 19) {
        toPatternKind();
    } else if (step == 13 || step == 14) {
        HideUndoBtn();
        HideSlider();
        toPatternKind();
    } else if (step == 15 || step == 16) {
        // The edit frame is closed before its picker, the same order as in finishStep.
        SetWidget("StickerWidget", false);
        SetWidget("SelectStickerWidget", false);
        toPatternKind();
    }
}

std::string FreeModeView::FormatF2(float value) {
    // As the engine the game was made for writes a float with "F2": the value first taken to
    // its 7 significant digits, then rounded to two decimals with halves away from zero (so
    // 1.005f shows "1.01" and 0.125f "0.13", where printf would write "1.00" and "0.12").
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    const double a = std::fabs(double(value));
    long long hundredths = 0;
    if (a > 0) {
        const int e = int(std::floor(std::log10(a)));
        // Scales the value to a 7-digit whole number. For 1.005f, e is 0 and the mantissa 1005000,
        // which removes the float's error in the later digits. For 12345678, e is 7 and the
        // mantissa 1234568, so one zero is appended and the text is "12345680.00".
        const long long mantissa = std::llround(a / std::pow(10.0, e - 6));  // 7 digits
        // A whole number of 7 digits or more: its digits, then zeros.
        if (e >= 6)
            return std::string(value < 0 ? "-" : "") + std::to_string(mantissa) +
                   std::string(size_t(e - 6), '0') + ".00";
        // Tells how far the mantissa is from hundredths. For 12345.678f, e is 4 and the shift 0,
        // so the mantissa 1234568 already is the result, "12345.68".
        const int shift = e - 6 + 2;  // from the mantissa's last digit to hundredths
        if (shift >= 0) {
            hundredths = mantissa * (long long)std::llround(std::pow(10.0, shift));
        } else if (shift > -18) {
            // Rounds by whole-number arithmetic. For 1.005f the shift is -4 and the unit 10000:
            // 1005000 / 10000 is 100 with remainder 5000, which is half a unit and rounds up to
            // 101, shown as "1.01". Values too small for this branch stay at 0.
            const long long unit = std::llround(std::pow(10.0, -shift));
            hundredths = mantissa / unit + ((mantissa % unit) * 2 >= unit ? 1 : 0);
        }
    }
    char text[48];
    // The sign is written only when something is left after rounding, so -0.001f shows "0.00" and
    // not "-0.00".
    std::snprintf(text, sizeof text, "%s%lld.%02lld", value < 0 && hundredths ? "-" : "",
                  hundredths / 100, hundredths % 100);
    return text;
}

void FreeModeView::SliderIsChanged() {
    auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!s) {
        Log().error("the size slider has no Slider");
        return;
    }
    sliderValue = s->value();
    auto* text =
        SliderValueText ? SliderValueText->GetComponentInChildren<engine::Text>(true) : nullptr;
    // A missing label is only logged; the new radius is still sent on below.
    if (text)
        text->SetText(FormatF2(sliderValue));
    else
        Log().error("the size slider has no value text");
    const float value = sliderValue;
    ToHub(
        "SetGraffitiRadiusValue", [value](CanvasScript& h) { h.SetGraffitiRadiusValue(value); },
        [value](PorcessControllerFreeMode& pc) { pc.SetGraffitiRadiusValue(value); });
}

void FreeModeView::SetSliderValue(float value) {
    auto* s = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!s) {
        Log().error("the size slider has no Slider");
        return;
    }
    // Moved without its event, then reported once, so an unchanged value still sets the size.
    s->SetValueWithoutNotify(value);
    SliderIsChanged();
}

void FreeModeView::GraffitiUndoBtnAction() {
    ToHub(
        "GraffitiUndoAction", [](CanvasScript& h) { h.GraffitiUndoAction(); },
        [](PorcessControllerFreeMode& pc) { pc.GraffitiUndoAction(); });
}

void FreeModeView::OnBtnClearDecorations() {
    auto* c = Controller();
    // A press without a controller or without a decoration layer is ignored and not counted.
    if (!c || !c->decorationProxy) return;
    ++Game().ClearAllDecorationCount;
    if (DecorationProxy* p = DecorationProxy::Instance) p->ChangeTex("None");
}

void FreeModeView::OnBtnShowBook() {
    ViewController::ShowView("NailBookView", false);
}

// ---------------------------------------------------------------------------------------------
// Finger end, pose and post

void FreeModeView::ShowFingerFinishAnimation(int fingerIndex) {
    // There are two badge pictures: finger 1 uses "finger1" and every other index uses "finger6".
    // If the sprite or the Image is missing, the error is logged and the badge is still switched
    // on.
    fingerImageName = "finger" + std::to_string(fingerIndex == 1 ? 1 : 6);
    auto sprite = GameData::GetCheckpointIcon(fingerImageName);
    auto* image = FingerImage ? FingerImage->GetComponent<engine::Image>() : nullptr;
    if (!sprite)
        Log().error("checkpoint sprite '{}' is missing", fingerImageName);
    else if (!image)
        Log().error("the finger badge has no Image");
    else
        image->SetSprite(sprite);
    SetActive(FingerComplete, true);
}
void FreeModeView::ShowConfettiBlastRainbow() {
    SetActive(ConfettiBlastRainbow, true);
}
void FreeModeView::HideConfettiBlastRainbow() {
    SetActive(ConfettiBlastRainbow, false);
}
void FreeModeView::HideFingerFinishAnimation() {
    SetActive(FingerComplete, false);
}
void FreeModeView::hideNextFingerBtn() {
    SetActive(NextFingerBtn, false);
    HideConfettiBlastRainbow();
    HideFingerFinishAnimation();
}

// Shows the button one frame later. A hideNextFingerBtn called in the same frame as the request
// does not cancel it.
engine::Routine FreeModeView::NextFingerBtnLater(int fingerIndex) {
    co_await engine::NextFrame();
    ShowConfettiBlastRainbow();
    ShowFingerFinishAnimation(fingerIndex);
    SetActive(NextFingerBtn, true);
}

void FreeModeView::ShowNextFingerBtn(int fingerIndex) {
    StartCoroutine(NextFingerBtnLater(fingerIndex));
}

void FreeModeView::ShowScreenShotBtn() {
    SetActive(ScreenShotBtn, true);
    ShowConfettiBlastRainbow();
    ShowFingerFinishAnimation(1);
}

void FreeModeView::NextFingerPress() {
    ToHub(
        "NextButtonAction", [](CanvasScript& h) { h.NextButtonAction(); },
        [](PorcessControllerFreeMode& pc) { pc.StartNextFingerAction(); });
}

void FreeModeView::GoOnToNextFinger() {
    if (ProcessSingleton::Instance().isFreeModel) {
        // In the free design the move goes through OnBtnNext, whose finishStep presses on to the
        // next finger and closes this view. The guided game does the same two things directly.
        Step = S::下一个手指;
        OnBtnNext();
    } else {
        NextFingerPress();
        ViewController::CloseView(gameObject(), 0);
    }
}

void FreeModeView::OnBtnNextFinger() {
    if (!AdsSettings::IsReleaseMode()) {
        UserData& u = UserData::Instance();
        // With an interval of 3, a count of 1 or 2 moves on without an ad and grows by one, and a
        // count of 3 asks for an ad. If it was shown the count restarts at 1; otherwise it becomes
        // 4, so the next press asks again.
        if (u.PlayInterstitialTimes >=
            Global::RemoteConfig().PlayInterstitialIntervalWhenFinishFinger) {
            engine::Ref<View> self(this);
            AdsPlayController::Instance().StartPlayInterstitial(
                CommonEnum::INTERSTITIAL_PLACE::FinishCurrentFinger, [self](bool shown) {
                    // The screen may be gone by the time the ad closes: the hand still moves on.
                    if (auto* v = dynamic_cast<FreeModeView*>(self.Get()))
                        v->GoOnToNextFinger();
                    else if (CanvasScript* hub = CanvasScript::Existing())
                        hub->NextButtonAction();
                    else if (auto* c = Controller())
                        c->StartNextFingerAction();
                    UserData& ud = UserData::Instance();
                    ud.PlayInterstitialTimes = shown ? 1 : ud.PlayInterstitialTimes + 1;
                });
            // The hand must not move on here as well: the callback does that once the ad has
            // ended, and doing both would skip a finger.
            return;
        }
        ++u.PlayInterstitialTimes;
    }
    GoOnToNextFinger();
}

void FreeModeView::OnBtnScreenShot() {
    SetActive(ScreenShotBtn, false);
    SetWidget("ScreenShotWidget", true);
    HideConfettiBlastRainbow();
    HideFingerFinishAnimation();
    if (SoundMgr::Instance) SoundMgr::Instance->StartTakePicSound();
}

// The pose step is driven by its picker's callback, as neither startStep nor finishStep has a case
// for it. The post button appears with the first pose chosen, and the pose stays in currentBaseRes
// for the event that OnBtnPost logs.
void FreeModeView::StepToPose() {
    Step = S::选择姿势;
    hideNext();
    SetWidget("PoseSelectWidget", true);
    ShowPicker(
        "PoseSelectWidget", "Poses", AsRes(GameData::Instance().Poses()),
        [this](ResPtr item) {
            currentBaseRes = item;
            SetWidget("PoserWidget", true);
            Game().ChangePose(item);
            SetActive(PostBtn, true);
        },
        true);
}

void FreeModeView::OnBtnPost() {
    SetActive(PostBtn, false);
    ViewController::CloseView(gameObject(), 0.3f);
    if (AdsSettings::IsReleaseMode()) {
        ViewController::ShowView("FreeModeFinishView", false);
    } else {
        // The finish view opens whether or not an ad was shown. The callback captures nothing from
        // this view, which is already closing by then.
        AdsPlayController::Instance().StartPlayInterstitial(
            CommonEnum::INTERSTITIAL_PLACE::FinishSelectPose, [](bool shown) {
                ViewController::ShowView("FreeModeFinishView", false);
                UserData& ud = UserData::Instance();
                ud.PlayInterstitialTimes = shown ? 1 : ud.PlayInterstitialTimes + 1;
            });
    }
    UserData::Instance().ClearFingerData();
    PorcessControllerFreeMode::LogEvent(
        "FinishGame", {{"time", std::to_string(Game().SecondFromStartGame() / 31 + 1)}});
    // Logged straight away without waiting for the ad, while currentBaseRes still holds the chosen
    // pose. Without a pose, the name is empty and the order 0.
    PorcessControllerFreeMode::LogEvent(
        "SelectPose", {{"isWatchAd", IsWatchAd(currentBaseRes)},
                       {"pose_name", currentBaseRes ? currentBaseRes->Name : ""},
                       {"order", std::to_string(currentBaseRes ? currentBaseRes->Order : 0)}});
}
