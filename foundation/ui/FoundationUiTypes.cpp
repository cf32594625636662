/*
 * Fills the type registry with the UI component types, the base type of each component, and the
 * members that templates may set or call by name. One function does it all in a single pass,
 * starting with the engine's own UI types because the entries here build on bases such as Button
 * and EventTrigger. Within the pass a base is entered before the types derived from it, and a
 * record before the component that uses it. A new component needs its header included above and an
 * entry placed after its base.
 */
#include "foundation/ui/FoundationUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"
#include "foundation/ui/BreathingEffect.h"
#include "foundation/ui/ButtonHandler.h"
#include "foundation/ui/ButtonScaler.h"
#include "foundation/ui/ComponentAutoBindTool.h"
#include "foundation/ui/CountDownController.h"
#include "foundation/ui/CountDownLabel.h"
#include "foundation/ui/CountDownUtil.h"
#include "foundation/ui/CustomEventListener.h"
#include "foundation/ui/DialogForm.h"
#include "foundation/ui/FadeAnimation.h"
#include "foundation/ui/FlashWidget.h"
#include "foundation/ui/FollowTarget.h"
#include "foundation/ui/I18nTMPText.h"
#include "foundation/ui/I18nText.h"
#include "foundation/ui/IOSAdaptorHelper.h"
#include "foundation/ui/IgnoreDepth.h"
#include "foundation/ui/NextBtnBreathingEffect.h"
#include "foundation/ui/ObjectDestroySelf.h"
#include "foundation/ui/OpenUrl.h"
#include "foundation/ui/PageView.h"
#include "foundation/ui/ProgressBar.h"
#include "foundation/ui/RenderSortComponent.h"
#include "foundation/ui/ScaleShowAnimation.h"
#include "foundation/ui/ScrollViewNevigation.h"
#include "foundation/ui/ShopView.h"
#include "foundation/ui/SortOrder.h"
#include "foundation/ui/SuperLoopPage.h"
#include "foundation/ui/ToastForm.h"
#include "foundation/ui/ToggleButton.h"
#include "foundation/ui/UGuiGroupHelper.h"
#include "foundation/ui/UIButton.h"
#include "foundation/ui/UIEffectDepth.h"
#include "foundation/ui/UnlockItemForm.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewTemplate.h"
#include "foundation/ui/WindowManagerV2.h"
#include "foundation/ui/WindowViewController.h"
#include "foundation/ui/YoyoAnimation.h"

using namespace engine;
using namespace ZanCommon;

void RegisterFoundationUiTypes() {
    // The flag is raised before the work starts, so a nested call returns at once. It is a plain
    // bool without a lock, so calls must not overlap on two threads.
    static bool done = false;
    if (done) return;
    done = true;
    // Called from here so that callers need not register the engine's UI types themselves; it has
    // to stay ahead of the entries that name those types as bases.
    RegisterUiTypes();

    // The compiler checks the member pointers but not the strings beside them. When a C++ member
    // is renamed, its string has to stay as it was for existing templates to keep finding it.
    TypeRegistry::Register<View>("View")
        .Base<Behaviour>()
        .Field("BannerRect", &View::BannerRect)
        .Field("AddHeight", &View::AddHeight)
        .Operation("addBannerRect", &View::addBannerRect);
    // ShopView and UIFormBase add no members of their own here; their entries only tie them to
    // View, which therefore has to be registered first.
    TypeRegistry::Register<ShopView>("ShopView").Base<View>();
    TypeRegistry::Register<UIFormBase>("UIFormBase").Base<View>();
    TypeRegistry::Register<ComponentAutoBindTool>("ComponentAutoBindTool")
        .Base<Behaviour>()
        .Field("m_BindComs", &ComponentAutoBindTool::m_BindComs);
    // The five operations are the press handlers that a template's buttons can name.
    // UnlockItemForm is entered below with DialogForm as its base and lists no operations itself,
    // so a change to these names concerns both dialogs.
    TypeRegistry::Register<DialogForm>("DialogForm")
        .Base<UIFormBase>()
        .Operation("OnButtonClick", &DialogForm::OnButtonClick)
        .Operation("OnConfirmButtonClick", &DialogForm::OnConfirmButtonClick)
        .Operation("OnCancelButtonClick", &DialogForm::OnCancelButtonClick)
        .Operation("OnCloseButtonClick", &DialogForm::OnCloseButtonClick)
        .Operation("OnOtherButtonClick", &DialogForm::OnOtherButtonClick);
    TypeRegistry::Register<UnlockItemForm>("UnlockItemForm").Base<DialogForm>();
    TypeRegistry::Register<ToastForm>("ToastForm").Base<UIFormBase>();
    TypeRegistry::Register<WindowViewController>("WindowViewController").Base<Behaviour>();
    // The base here is WindowViewController, not Behaviour, so this entry has to follow the one
    // above it.
    TypeRegistry::Register<ViewTemplate>("ViewTemplate")
        .Base<WindowViewController>()
        .Operation("OnBtnClick", &ViewTemplate::OnBtnClick);
    TypeRegistry::Register<WindowManagerV2>("WindowManagerV2").Base<Behaviour>();

    // ButtonHandler derives from EventTrigger, an engine type, and so depends on the
    // RegisterUiTypes call at the top. CustomEventListener further down does the same.
    TypeRegistry::Register<ButtonHandler>("ButtonHandler")
        .Base<EventTrigger>()
        .Field("AutoScale", &ButtonHandler::AutoScale)
        .Field("QuickEnabled", &ButtonHandler::QuickEnabled)
        .Field("ScrollParent", &ButtonHandler::ScrollParent);
    // Entered before BreathingEffect and NextBtnBreathingEffect, which both name it as their base
    // and add nothing of their own.
    TypeRegistry::Register<ButtonScaler>("ButtonScaler")
        .Base<Behaviour>()
        .Field("PlayOnAwake", &ButtonScaler::PlayOnAwake)
        .Operation("Pause", &ButtonScaler::Pause)
        .Operation("Restart", &ButtonScaler::Restart);
    TypeRegistry::Register<BreathingEffect>("BreathingEffect").Base<ButtonScaler>();
    TypeRegistry::Register<NextBtnBreathingEffect>("NextBtnBreathingEffect").Base<ButtonScaler>();
    TypeRegistry::Register<YoyoAnimation>("YoyoAnimation").Base<Behaviour>();
    // ChangeOn and ChangeOff are not exposed as whole events. The getters return a copy of the
    // persistent call list and the setters replace just that list, so anything else the event
    // holds stays untouched when a template is applied.
    TypeRegistry::Register<ToggleButton>("ToggleButton")
        .Base<Behaviour>()
        .Field("OffSprite", &ToggleButton::OffSprite)
        .Field("OnSprite", &ToggleButton::OnSprite)
        .Field("CurrentState", &ToggleButton::CurrentState)
        .Property<PersistentCallList>(
            "ChangeOn", [](const ToggleButton& t) { return t.ChangeOn.persistent; },
            [](ToggleButton& t, const PersistentCallList& l) { t.ChangeOn.persistent = l; })
        .Property<PersistentCallList>(
            "ChangeOff", [](const ToggleButton& t) { return t.ChangeOff.persistent; },
            [](ToggleButton& t, const PersistentCallList& l) { t.ChangeOff.persistent = l; })
        .Operation("SetUp", &ToggleButton::SetUp);
    // The registered name drops the C++ namespace, so the short name must be unique among all
    // registered types. The same holds for ProgressBar, UGuiGroupHelper and CountDownLabel.
    TypeRegistry::Register<UI::Framework::UIButton>("UIButton").Base<Button>();
    TypeRegistry::Register<SortOrder>("SortOrder")
        .Base<Behaviour>()
        .Field("MyOrder", &SortOrder::MyOrder)
        .Operation("Apply", &SortOrder::Apply);
    TypeRegistry::Register<IgnoreDepth>("IgnoreDepth")
        .Base<Behaviour>()
        .Field("isIgnoreThis", &IgnoreDepth::isIgnoreThis);
    // Three values are plain data and three methods are callable by name. Setting a field through
    // the registry writes the member directly, so code that must react to a new order has to be
    // invoked separately.
    TypeRegistry::Register<UIEffectDepth>("UIEffectDepth")
        .Base<Behaviour>()
        .Field("order", &UIEffectDepth::order)
        .Field("mode", &UIEffectDepth::mode)
        .Field("same", &UIEffectDepth::same)
        .Operation("SetDepth", &UIEffectDepth::SetDepth)
        .Operation("SetDepthForce", &UIEffectDepth::SetDepthForce)
        .Operation("ClearCaches", &UIEffectDepth::ClearCaches);
    TypeRegistry::Register<RenderSortComponent>("RenderSortComponent")
        .Base<Behaviour>()
        .Field("targetRenderType", &RenderSortComponent::targetRenderType)
        .Field("ownRenderType", &RenderSortComponent::ownRenderType)
        .Field("target", &RenderSortComponent::target)
        .Field("offset", &RenderSortComponent::offset);
    // This namespace is spelled FrameWork, with a capital W, unlike the Framework of UIButton; to
    // C++ they are two different namespaces.
    TypeRegistry::Register<UI::FrameWork::UGuiGroupHelper>("UGuiGroupHelper")
        .Base<Behaviour>()
        .Field("m_Depth", &UI::FrameWork::UGuiGroupHelper::m_Depth)
        .Operation("SetDepth", &UI::FrameWork::UGuiGroupHelper::SetDepth);
    // m_Text is left out of both localisation entries because Awake looks the label up on its own
    // object, which would overwrite a value set by a template.
    TypeRegistry::Register<I18nText>("I18nText").Base<Behaviour>();
    TypeRegistry::Register<I18nTMPText>("I18nTMPText").Base<Behaviour>();
    TypeRegistry::Register<CountDownController>("CountDownController")
        .Base<Behaviour>()
        .Field("_TimeFormat", &CountDownController::_TimeFormat);
    TypeRegistry::Register<CountDownUtil>("CountDownUtil").Base<Behaviour>();
    TypeRegistry::Register<CustomEventListener>("CustomEventListener").Base<EventTrigger>();
    TypeRegistry::Register<UI::Common::ProgressBar>("ProgressBar")
        .Base<Behaviour>()
        .Field("_progressBar", &UI::Common::ProgressBar::_progressBar)
        .Field("_progressHighLightRect", &UI::Common::ProgressBar::_progressHighLightRect)
        .Field("_animationSpeed", &UI::Common::ProgressBar::_animationSpeed);
    // A plain struct nested in PageView, entered with RegisterRecord and without a base because it
    // is not a component. Its registered name carries no PageView prefix, and it goes in ahead of
    // PageView itself.
    TypeRegistry::RegisterRecord<PageView::PageGroupData>("PageGroupData")
        .Field("unselectBtn", &PageView::PageGroupData::unselectBtn)
        .Field("selectBtn", &PageView::PageGroupData::selectBtn)
        .Field("page", &PageView::PageGroupData::page)
        .Field("canvas", &PageView::PageGroupData::canvas);
    TypeRegistry::Register<PageView>("PageView")
        .Base<Behaviour>()
        .Field("m_Pages", &PageView::m_Pages)
        .Field("m_Index", &PageView::m_Index);
    // Frequency is the one public setting not listed, so templates cannot set it by name and it
    // keeps its Once default unless code changes it. The scale and offset pairs match the screen
    // classes that HandleAdaptor chooses between.
    TypeRegistry::Register<IOSAdaptorHelper>("IOSAdaptorHelper")
        .Base<Behaviour>()
        .Field("OnlyAdaptorIOS", &IOSAdaptorHelper::OnlyAdaptorIOS)
        .Field("Type", &IOSAdaptorHelper::Type)
        .Field("OnlyX", &IOSAdaptorHelper::OnlyX)
        .Field("OnlyY", &IOSAdaptorHelper::OnlyY)
        .Field("Iphone8Scale", &IOSAdaptorHelper::Iphone8Scale)
        .Field("Iphone8Offset", &IOSAdaptorHelper::Iphone8Offset)
        .Field("IphoneXScale", &IOSAdaptorHelper::IphoneXScale)
        .Field("IphoneXOffset", &IOSAdaptorHelper::IphoneXOffset)
        .Field("IpadScale", &IOSAdaptorHelper::IpadScale)
        .Field("IpadOffset", &IOSAdaptorHelper::IpadOffset)
        .Field("AdaptorAndroidIpad", &IOSAdaptorHelper::AdaptorAndroidIpad)
        .Field("AndroidIpadScale", &IOSAdaptorHelper::AndroidIpadScale)
        .Field("AndroidIpadOffset", &IOSAdaptorHelper::AndroidIpadOffset);
    TypeRegistry::Register<ScaleShowAnimation>("ScaleShowAnimation")
        .Base<Behaviour>()
        .Field("DelayTime", &ScaleShowAnimation::DelayTime);
    // The offset member is public but not listed: Start computes it from the two positions, so a
    // value given by a template would be overwritten whenever a target is set.
    TypeRegistry::Register<FollowTarget>("FollowTarget")
        .Base<Behaviour>()
        .Field("playerBip", &FollowTarget::playerBip)
        .Field("smoothing", &FollowTarget::smoothing);
    TypeRegistry::Register<ObjectDestroySelf>("ObjectDestroySelf")
        .Base<Behaviour>()
        .Field("delay", &ObjectDestroySelf::delay);
    // The type is OpenUrl but its operation is OpenURL; the two strings differ in case as the C++
    // names do.
    TypeRegistry::Register<OpenUrl>("OpenUrl").Base<Behaviour>().Operation("OpenURL",
                                                                           &OpenUrl::OpenURL);
    // Describes one element of m_FadeParams and so comes before FadeAnimation, whose list is made
    // of these records.
    TypeRegistry::RegisterRecord<FadeParam>("FadeParam")
        .Field("canvasGroup", &FadeParam::canvasGroup)
        .Field("renderers", &FadeParam::renderers)
        .Field("costTime", &FadeParam::costTime)
        .Field("intervalTime", &FadeParam::intervalTime);
    // Only data is exposed. Play starts by itself from Start, while PlayFadeOut has no entry and
    // has to be started from code.
    TypeRegistry::Register<FadeAnimation>("FadeAnimation")
        .Base<Behaviour>()
        .Field("m_DelayTime", &FadeAnimation::m_DelayTime)
        .Field("m_FadeParams", &FadeAnimation::m_FadeParams);
    TypeRegistry::Register<Qor::Utils::CountDownLabel>("CountDownLabel")
        .Base<Behaviour>()
        .Field("_cooldownLabel", &Qor::Utils::CountDownLabel::_cooldownLabel);
    // Of the three flash methods only PlayFlashRepeat is callable by name; the other two take a
    // completion callback as an argument.
    TypeRegistry::Register<FlashWidget>("FlashWidget")
        .Base<Behaviour>()
        .Field("m_MoveTime", &FlashWidget::m_MoveTime)
        .Field("m_IntervalTime", &FlashWidget::m_IntervalTime)
        .Field("m_ScaleRect", &FlashWidget::m_ScaleRect)
        .Field("m_ParentWidth", &FlashWidget::m_ParentWidth)
        .Operation("PlayFlashRepeat", &FlashWidget::PlayFlashRepeat);
    // Templates have to use this exact spelling, which is that of the class.
    TypeRegistry::Register<ScrollViewNevigation>("ScrollViewNevigation")
        .Base<Behaviour>()
        .Field("scrollRect", &ScrollViewNevigation::scrollRect)
        .Field("viewport", &ScrollViewNevigation::viewport)
        .Field("content", &ScrollViewNevigation::content);
    // OnToggleClick is the only method of this type that can be called by name.
    TypeRegistry::Register<SuperLoopPage>("SuperLoopPage")
        .Base<Behaviour>()
        .Field("PageListView", &SuperLoopPage::PageListView)
        .Field("m_PagingLimitOffset", &SuperLoopPage::m_PagingLimitOffset)
        .Operation("OnToggleClick", &SuperLoopPage::OnToggleClick);
}
