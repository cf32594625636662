/*
 * Fills the pop-up's control references from the ComponentAutoBindTool on the given object; the
 * fixed indices 0 to 7 must agree with the order in which that tool lists its components.
 */
#include "foundation/ui/UnlockItemPopForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ComponentAutoBindTool.h"

using namespace engine;

namespace ZanCommon {

void UnlockItemPopForm::GetBindComponents(GameObject* go) {
    auto* tool = go ? go->GetComponent<ComponentAutoBindTool>() : nullptr;
    // Without an object or a tool, the members keep their earlier values.
    if (!tool) return;
    m_img_Icon = tool->GetBindComponent<Image>(0);
    m_btn_CostHeats = tool->GetBindComponent<Button>(1);
    m_txt_Price = tool->GetBindComponent<Text>(2);
    m_btn_VideoExchangeHearts = tool->GetBindComponent<Button>(3);
    m_trans_IconHeart = tool->GetBindComponent<RectTransform>(4);
    m_txt_VideoExchangeHeartsPrice = tool->GetBindComponent<Text>(5);
    m_btn_GetItFree = tool->GetBindComponent<Button>(6);
    m_btn_LoseIt = tool->GetBindComponent<Button>(7);
}

}  // namespace ZanCommon
