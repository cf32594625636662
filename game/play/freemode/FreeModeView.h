#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/View.h"
#include "game/nail/GameplayServices.h"

class CanvasScript;
class PorcessControllerFreeMode;

// The screen of the free-design game over the 3-D hand: for each finger it walks the player
// through the pickers (nail shape, base colour or sponge, pattern kind, pattern and its colours,
// stickers or decorations), passes each choice to the game state, logs what was chosen when a
// step ends and asks the step controller to end a tool's step. At a finger's end it shows the
// next-finger button (with the interstitial pacing between fingers); after the last finger the
// photo, the pose and the post that opens the finish screen.
class FreeModeView : public View, public IFreeModeView {
public:
    enum class FreeModeStep : int32_t {
        默认 = 0,
        选甲片形状 = 1,
        选底色类型 = 2,
        选底色 = 3,
        选择海绵 = 4,
        选海绵类型 = 5,
        选海绵颜色 = 6,
        选模式类型 = 7,
        选择Mask模式 = 8,
        选择Mask形状 = 9,
        选择SVG模式 = 10,
        选择Svg形状 = 11,
        选择Svg区域 = 12,
        选择Graffiti模式 = 13,
        选择Graffiti图案 = 14,
        选择Sticker模式 = 15,
        选择Sticker图案 = 16,
        完成所有Pattern = 17,
        选择Decoration图案 = 18,
        选模式颜色 = 19,
        下一个手指 = 20,
        选择姿势 = 21,
        选择姿势背景 = 22,
        选择PoseNail = 23,
        选择PoseRing = 24,
    };
    using ResPtr = std::shared_ptr<GameData::BaseRes>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    FreeModeStep Step = FreeModeStep::默认;
    ObjectRef NextBtn, NextBtn2, UndoBtn, LastStepBtn, NextFingerBtn, ClearDecorationBtn,
        ScreenShotBtn, PostBtn, slider, SliderValueText;
    ObjectRef ConfettiBlastRainbow, FingerComplete, FingerImage, BtnOpenBook;
    bool nextBtnIsShow = false, nextBtnIsShow2 = false;
    engine::Vector2 nextBtnOriginPos, nextBtnRemovePos, nextBtnOriginPos2, nextBtnRemovePos2;
    engine::Tween tweenMoveOut, tweenMoveIn, tweenMoveOut2, tweenMoveIn2;
    ResPtr currentBaseRes, currentPreantBaseRes;
    int32_t tryNum = 0;
    float sliderValue = 1.0f;
    // The checkpoint sprite the badge shows ("finger1" or "finger6").
    std::string fingerImageName;

    // View.
    void Init(const ViewData& data) override;

    // IFreeModeView (the tools).
    void ShowNext() override;
    void hideNext() override;
    void ShowUndoBtn() override;
    void UnLoadBaseMapSelectWidget() override;

    void ShowNext2();
    void hideNext2();
    void HideUndoBtn();
    void ShowSlider();
    void HideSlider();
    void SetStep(FreeModeStep step) { Step = step; }

    // Controls.
    void OnBtnNext();
    void LastStepAction();
    void GraffitiUndoBtnAction();
    // The slider's value changed: its text shows it ("F2"), the graffiti stamp takes the size.
    void SliderIsChanged();
    // Moves the slider to `value` and reports it as a change.
    void SetSliderValue(float value);
    void OnBtnClearDecorations();
    void OnBtnShowBook();
    void OnBtnNextFinger();
    void OnBtnScreenShot();
    void OnBtnPost();

    // Other parts.
    void SelectPattenTypeNum(int typeNum);
    void StepToChoosePatternType();
    void StepToDecoration();
    void LoadStickerWidget();
    void LoadDecorationWidget();
    void StepToPose();
    void ShowNextFingerBtn(int fingerIndex);
    void ShowScreenShotBtn();
    void ShowFingerFinishAnimation(int fingerIndex);
    void ShowConfettiBlastRainbow();
    void HideConfettiBlastRainbow();
    void HideFingerFinishAnimation();
    void hideNextFingerBtn();

    void startStep();
    void finishStep();

    // The colour list of the colour pickers; with `recommendFirst` the SVG shape's recommended
    // colours lead, the current zone's first.
    static std::vector<ResPtr> ColorList(bool recommendFirst);
    // Two decimals, as the slider's value text shows it ("0.50").
    static std::string FormatF2(float value);

private:
    void ShowPicker(const std::string& widget, const std::string& title,
                    const std::vector<ResPtr>& items, std::function<void(ResPtr)> onChoose,
                    bool autoFirst);
    void UnloadPicker(const std::string& widget);
    void UnloadFourPickers();
    // Slides a Next button in (to its origin) or out (to its removed place, then off).
    static void Slide(const ObjectRef& button, bool in, engine::Vector2 origin,
                      engine::Vector2 removed, engine::Tween& moveIn, engine::Tween& moveOut);
    static void PlaceOut(const ObjectRef& button, engine::Vector2& origin,
                         engine::Vector2& removed);
    void SetWidget(const std::string& widget, bool loaded);
    // The sticker and decoration pickers: the screen's own, or made from their templates.
    engine::GameObject* DecorPicker(const std::string& widget, bool create);
    void SetDecorPicker(const std::string& widget, bool loaded);
    // A press for the step controller goes through the process screen's button hub, which
    // knows the game being played; `direct` is the free design's way when the hub is missing.
    void ToHub(const char* press, const std::function<void(CanvasScript&)>& viaHub,
               const std::function<void(PorcessControllerFreeMode&)>& direct);
    void GameNext();
    void NextFingerPress();
    void NailShapePicker();
    void BaseMapKindPicker();
    void PatternKindChoice();
    std::string IsWatchAd(const ResPtr& item) const;
    void LogChoice(const std::string& event, const std::string& nameKey, bool where);
    void GoOnToNextFinger();
    static PorcessControllerFreeMode* Controller();
    engine::Routine NextFingerBtnLater(int fingerIndex);
    engine::Routine GameNextLater(bool thenHideNext2);
};
