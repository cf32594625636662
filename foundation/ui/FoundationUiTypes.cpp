#include "foundation/ui/FoundationUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSetup.h"
#include "foundation/ui/ComponentAutoBindTool.h"
#include "foundation/ui/DialogForm.h"
#include "foundation/ui/ShopView.h"
#include "foundation/ui/ToastForm.h"
#include "foundation/ui/UnlockItemForm.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewTemplate.h"
#include "foundation/ui/WindowManagerV2.h"
#include "foundation/ui/WindowViewController.h"

using namespace engine;
using namespace ZanCommon;

void RegisterFoundationUiTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUiTypes();

    TypeRegistry::Register<View>("View")
        .Base<Behaviour>()
        .Field("BannerRect", &View::BannerRect)
        .Field("AddHeight", &View::AddHeight)
        .Operation("addBannerRect", &View::addBannerRect);
    TypeRegistry::Register<ShopView>("ShopView").Base<View>();
    TypeRegistry::Register<UIFormBase>("UIFormBase").Base<View>();
    TypeRegistry::Register<ComponentAutoBindTool>("ComponentAutoBindTool")
        .Base<Behaviour>()
        .Field("m_BindComs", &ComponentAutoBindTool::m_BindComs);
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
    TypeRegistry::Register<ViewTemplate>("ViewTemplate")
        .Base<WindowViewController>()
        .Operation("OnBtnClick", &ViewTemplate::OnBtnClick);
    TypeRegistry::Register<WindowManagerV2>("WindowManagerV2").Base<Behaviour>();
}
