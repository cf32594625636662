/*
 * Describes the screens' components to the type registry, so that types, fields and operations can
 * be reached by string. Each chain gives a type's name and base, then ties keys to member pointers
 * and method pointers. Derived types list only what they add, and bases that belong to the screens
 * are registered before the types built on them. The strings are a contract: changing one breaks
 * whatever looks it up, even though the code still compiles.
 */
#include "game/play/screens/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "game/play/screens/ArtworksItem.h"
#include "game/play/screens/ArtworksView.h"
#include "game/play/screens/BookPageItem.h"
#include "game/play/screens/ChooseOptionView.h"
#include "game/play/screens/CoinWidget.h"
#include "game/play/screens/CommonSelectItem.h"
#include "game/play/screens/CommonSelectWidget.h"
#include "game/play/screens/FreeModeFinishView.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/MainView.h"
#include "game/play/screens/NailBookView.h"
#include "game/play/screens/PageSetItem.h"
#include "game/play/screens/PoseItem.h"
#include "game/play/screens/PoseMaskItem.h"
#include "game/play/screens/PoseSelectWidget.h"
#include "game/play/screens/PoserWidget.h"
#include "game/play/screens/SaveFinishImageWidget.h"
#include "game/play/screens/ScreenShotProxy.h"
#include "game/play/screens/ScreenShotWidget.h"
#include "game/play/screens/SelectItemKinds.h"

using namespace engine;

void RegisterScreensTypes() {
    // The flag is set before any registration, so even a nested call returns at once. It is a
    // plain bool, so two threads must not make the first call together.
    static bool done = false;
    if (done) return;
    done = true;
    // View and Behaviour serve as bases below but are not registered in this function; the
    // foundation layer therefore goes in before the screens.
    RegisterFoundationUiTypes();

    TypeRegistry::Register<CoinWidget>("CoinWidget")
        .Base<Behaviour>()
        .Field("Coin", &CoinWidget::Coin)
        .Field("Num", &CoinWidget::Num)
        .Field("time", &CoinWidget::time);
    // A key need not equal the member's name: "CoinWidget" is bound to coinWidget. Operations can
    // be called by string, so a method without a C++ caller may still be in use; check the keys
    // before removing one.
    TypeRegistry::Register<MainView>("MainView")
        .Base<View>()
        .Field("CoinWidget", &MainView::coinWidget)
        .Field("ArtworkBtn", &MainView::ArtworkBtn)
        .Field("ArtworkLocked", &MainView::ArtworkLocked)
        .Field("ArtworkNormal", &MainView::ArtworkNormal)
        .Field("StarParticle", &MainView::StarParticle)
        .Field("StartBtn", &MainView::StartBtn)
        .Operation("OnBtnStart", &MainView::OnBtnStart)
        .Operation("OnBtnArtworking", &MainView::OnBtnArtworking)
        .Operation("OnBtnSetting", &MainView::OnBtnSetting)
        .Operation("ShowStartBtn", &MainView::ShowStartBtn);
    TypeRegistry::Register<LobbyProxy>("LobbyProxy")
        .Base<Behaviour>()
        .Field("FirstPos", &LobbyProxy::FirstPos)
        .Field("StarPos", &LobbyProxy::StarPos)
        .Field("EndPos", &LobbyProxy::EndPos)
        .Field("StopPos", &LobbyProxy::StopPos)
        .Field("PostProcessLayer", &LobbyProxy::PostProcessLayer);
    // Other screens find this object through MainProxy::Instance, then use its members.
    // ScreensHooks, for one, looks for the step controller on the object held in
    // PorcessControllerFreeMode, so leaving that field empty removes its fallback for the finish
    // screen's claims.
    TypeRegistry::Register<MainProxy>("MainProxy")
        .Base<Behaviour>()
        .Field("Directlight", &MainProxy::Directlight)
        .Field("PorcessController", &MainProxy::PorcessController)
        .Field("PorcessControllerFreeMode", &MainProxy::PorcessControllerFreeMode)
        .Field("MainCamera", &MainProxy::MainCamera)
        .Field("FloorCamera", &MainProxy::FloorCamera)
        .Field("PostProcessLayer", &MainProxy::PostProcessLayer)
        .Field("FakeBG", &MainProxy::FakeBG);
    TypeRegistry::Register<PoseItem>("PoseItem")
        .Base<Behaviour>()
        .Field("Fingers", &PoseItem::Fingers)
        .Field("Fingers2", &PoseItem::Fingers2)
        .Field("nail", &PoseItem::nail)
        .Field("ring", &PoseItem::ring);
    // PoserWidget clones a template and fetches this component from the clone by type, while
    // SaveFinishImageWidget refers to one directly. A template without the component still yields
    // a visible clone, but later background, ring and nail changes have nothing to act on.
    TypeRegistry::Register<PoseMaskItem>("PoseMaskItem")
        .Base<Behaviour>()
        .Field("bg", &PoseMaskItem::bg)
        .Field("Mask", &PoseMaskItem::Mask);
    // cutImage4 is left out because MaskImageScreenshot fills it from the camera's target. The two
    // sizes count only when the camera has no target: with a 2048 x 2048 target already set, the
    // image is 2048 x 2048 whatever ImageWidth and ImageHeight say.
    TypeRegistry::Register<SaveFinishImageWidget>("SaveFinishImageWidget")
        .Base<Behaviour>()
        .Field("PoseMaskItemForSave", &SaveFinishImageWidget::PoseMaskItemForSave)
        .Field("SaveImageCamera", &SaveFinishImageWidget::SaveImageCamera)
        .Field("dicName", &SaveFinishImageWidget::dicName)
        .Field("ImageWidth", &SaveFinishImageWidget::ImageWidth)
        .Field("ImageHeight", &SaveFinishImageWidget::ImageHeight);
    // "PoseMaskItem" is a field key here and a type name above. The two uses do not collide,
    // because a field key belongs to the type whose chain it stands in.
    TypeRegistry::Register<FreeModeFinishView>("FreeModeFinishView")
        .Base<View>()
        .Field("PoseMaskItem", &FreeModeFinishView::poseMaskItem)
        .Field("ContentAnim", &FreeModeFinishView::ContentAnim)
        .Field("Charming", &FreeModeFinishView::Charming)
        .Field("Partical", &FreeModeFinishView::Partical)
        .Field("AdBtn", &FreeModeFinishView::AdBtn)
        .Field("NormalBtn", &FreeModeFinishView::NormalBtn)
        .Field("CoinWidget", &FreeModeFinishView::coinWidget)
        .Field("Money", &FreeModeFinishView::Money)
        .Field("MoneyPrefab", &FreeModeFinishView::MoneyPrefab)
        .Field("AdMoney", &FreeModeFinishView::AdMoney)
        .Field("AdMoneyText", &FreeModeFinishView::AdMoneyText)
        .Field("NoMoney", &FreeModeFinishView::NoMoney)
        .Field("NoMoneyText", &FreeModeFinishView::NoMoneyText)
        .Operation("ClamBtnAction", &FreeModeFinishView::ClamBtnAction)
        .Operation("NoThanksBtnAction", &FreeModeFinishView::NoThanksBtnAction);
    TypeRegistry::Register<ArtworksItem>("ArtworksItem")
        .Base<Behaviour>()
        .Field("image", &ArtworksItem::image)
        .Operation("CallBackOrder", &ArtworksItem::CallBackOrder);
    TypeRegistry::Register<ArtworksView>("ArtworksView")
        .Base<View>()
        .Field("ScrollRect", &ArtworksView::ScrollRect)
        .Field("ItemPrefab", &ArtworksView::ItemPrefab)
        .Field("shareView", &ArtworksView::shareView)
        .Field("previewImage", &ArtworksView::previewImage)
        .Operation("backAction", &ArtworksView::backAction)
        .Operation("ClosePreview", &ArtworksView::ClosePreview)
        .Operation("ShareImage", &ArtworksView::ShareImage);

    // Root of the select items. The types derived from it below do not repeat Icon, AD, Select or
    // OnBtnClick, so a field added here is meant for the whole family.
    TypeRegistry::Register<CommonSelectItem>("CommonSelectItem")
        .Base<Behaviour>()
        .Field("Icon", &CommonSelectItem::Icon)
        .Field("AD", &CommonSelectItem::AD)
        .Field("Select", &CommonSelectItem::Select)
        .Field("m_CurrentRewardPlace", &CommonSelectItem::m_CurrentRewardPlace)
        .Operation("OnBtnClick", &CommonSelectItem::OnBtnClick);
    // moveHeight is the position that Slide gives a selected Body; an unselected one goes back to
    // 0. moveSpeed is passed to the tween as its duration, so a larger value makes a slower slide:
    // 0.4 takes twice as long as 0.2.
    TypeRegistry::Register<MoveSelectItem>("MoveSelectItem")
        .Base<CommonSelectItem>()
        .Field("Body", &MoveSelectItem::Body)
        .Field("NameText", &MoveSelectItem::NameText)
        .Field("moveHeight", &MoveSelectItem::moveHeight)
        .Field("moveSpeed", &MoveSelectItem::moveSpeed);
    // Two steps from the root: it takes Body and the slide settings from MoveSelectItem, and the
    // icon and click from CommonSelectItem. NormalSelect is the object shown while the item is not
    // selected.
    TypeRegistry::Register<CircleSelectItem>("CircleSelectItem")
        .Base<MoveSelectItem>()
        .Field("NormalSelect", &CircleSelectItem::NormalSelect);
    // scaleSize applies to the selected state, so 1.2 would enlarge Body by a fifth. The
    // unselected size is fixed at 1 in hideSelect, which means Body should be laid out at scale 1.
    // scaleSpeed is a duration, like moveSpeed.
    TypeRegistry::Register<ScaleSelectItem>("ScaleSelectItem")
        .Base<CommonSelectItem>()
        .Field("Body", &ScaleSelectItem::Body)
        .Field("NameText", &ScaleSelectItem::NameText)
        .Field("scaleSize", &ScaleSelectItem::scaleSize)
        .Field("scaleSpeed", &ScaleSelectItem::scaleSpeed);
    // These two add no fields, but each still needs an entry so that its name leads to its own
    // class instead of ScaleSelectItem.
    TypeRegistry::Register<SpongeSelectItem>("SpongeSelectItem").Base<ScaleSelectItem>();
    TypeRegistry::Register<SquareSelectItem>("SquareSelectItem").Base<ScaleSelectItem>();
    // Icon2 stands beside the inherited Icon and is the one showIcon fills, as it takes a plain
    // texture and a tint where Icon holds a sprite.
    TypeRegistry::Register<BaseMapSelectItem>("BaseMapSelectItem")
        .Base<ScaleSelectItem>()
        .Field("Icon2", &BaseMapSelectItem::Icon2);
    // ShowSelect chooses between marking the item and only reporting the choice through
    // onChangeClick. That callback is not a registered field.
    TypeRegistry::Register<NormalSelectItem>("NormalSelectItem")
        .Base<CommonSelectItem>()
        .Field("ShowSelect", &NormalSelectItem::ShowSelect)
        .Field("NameText", &NormalSelectItem::NameText);
    // Also the base of CommonSelectWidget and PoseSelectWidget below, which rely on its ScrollRect
    // and ItemPrefab without listing them.
    TypeRegistry::Register<NormalSelectWidget>("NormalSelectWidget")
        .Base<Behaviour>()
        .Field("ScrollRect", &NormalSelectWidget::ScrollRect)
        .Field("ItemPrefab", &NormalSelectWidget::ItemPrefab);
    TypeRegistry::Register<CommonSelectWidget>("CommonSelectWidget")
        .Base<NormalSelectWidget>()
        .Field("TitleText", &CommonSelectWidget::TitleText);
    TypeRegistry::Register<ChooseOptionView>("ChooseOptionView")
        .Base<View>()
        .Field("MaskAd", &ChooseOptionView::MaskAd)
        .Field("SvgAd", &ChooseOptionView::SvgAd)
        .Field("GraffitiAd", &ChooseOptionView::GraffitiAd)
        .Field("StickerAd", &ChooseOptionView::StickerAd)
        .Operation("onClickPaperMaskAction", &ChooseOptionView::onClickPaperMaskAction)
        .Operation("onClickSvgShapeAction", &ChooseOptionView::onClickSvgShapeAction)
        .Operation("onClickGraffitiAction", &ChooseOptionView::onClickGraffitiAction)
        .Operation("onClickStickerAction", &ChooseOptionView::onClickStickerAction);
    TypeRegistry::Register<PageSelectItem>("PageSelectItem").Base<CommonSelectItem>();
    TypeRegistry::Register<PageSetItem>("PageSetItem")
        .Base<Behaviour>()
        .Field("SetNameText", &PageSetItem::SetNameText)
        .Field("SelectItems", &PageSetItem::SelectItems);
    TypeRegistry::Register<BookPageItem>("BookPageItem")
        .Base<Behaviour>()
        .Field("GridContent", &BookPageItem::GridContent)
        .Field("PageSetItemPrefab", &BookPageItem::PageSetItemPrefab)
        .Operation("OnBtnLast", &BookPageItem::OnBtnLast)
        .Operation("OnBtnNext", &BookPageItem::OnBtnNext);
    // BookPageItem has an OnBtnNext as well. Each is bound to its own type, so a caller must
    // address the right component.
    TypeRegistry::Register<NailBookView>("NailBookView")
        .Base<View>()
        .Field("BookPagePrefab", &NailBookView::BookPagePrefab)
        .Field("PageAnim", &NailBookView::PageAnim)
        .Field("PageChildAnim", &NailBookView::PageChildAnim)
        .Field("NextPageParent", &NailBookView::NextPageParent)
        .Field("CurrPageParent", &NailBookView::CurrPageParent)
        .Field("NextBtn", &NailBookView::NextBtn)
        .Operation("OnBtnNext", &NailBookView::OnBtnNext);
    // poseMaskItem and isFirstTime are left out, since ChangePose sets both as it runs. t is the
    // length of the first pop in seconds and stays at 0.316 unless something sets it.
    TypeRegistry::Register<PoserWidget>("PoserWidget")
        .Base<Behaviour>()
        .Field("PoseMaskItemPrefab", &PoserWidget::PoseMaskItemPrefab)
        .Field("t", &PoserWidget::t);
    TypeRegistry::Register<PoseSelectItem>("PoseSelectItem").Base<MoveSelectItem>();
    TypeRegistry::Register<PoseSelectWidget>("PoseSelectWidget")
        .Base<NormalSelectWidget>()
        .Field("CanvasGroup", &PoseSelectWidget::CanvasGroup)
        .Field("Content", &PoseSelectWidget::Content)
        .Field("speed", &PoseSelectWidget::speed)
        .Field("delay", &PoseSelectWidget::delay)
        .Field("flyDelay", &PoseSelectWidget::flyDelay);
    // The animation clip calls the three operations by name, so these keys and the clip must
    // change together. freeModeView is not among the fields; while it is empty, OnHideScreenShot
    // skips the move to the pose steps.
    TypeRegistry::Register<ScreenShotWidget>("ScreenShotWidget")
        .Base<Behaviour>()
        .Field("Animator", &ScreenShotWidget::Animator)
        .Field("ScreenShotBtn", &ScreenShotWidget::ScreenShotBtn)
        .Operation("OnHideHand", &ScreenShotWidget::OnHideHand)
        .Operation("OnHideScreenBtn", &ScreenShotWidget::OnHideScreenBtn)
        .Operation("OnHideScreenShot", &ScreenShotWidget::OnHideScreenShot);
    // Instance is static and set in Awake, so it is no field. isPespective is read at each
    // GetDecorationTex call: true gives a perspective picture, false an orthographic one.
    TypeRegistry::Register<ScreenShotProxy>("ScreenShotProxy")
        .Base<Behaviour>()
        .Field("isPespective", &ScreenShotProxy::isPespective);
}
