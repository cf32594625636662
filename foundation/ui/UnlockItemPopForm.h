#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ZanCommon {

// The controls of the unlock offer pop-up, bound by index from a template's binding tool.
class UnlockItemPopForm {
public:
    engine::Ref<engine::Image> m_img_Icon;
    engine::Ref<engine::Button> m_btn_CostHeats;
    engine::Ref<engine::Text> m_txt_Price;
    engine::Ref<engine::Button> m_btn_VideoExchangeHearts;
    engine::Ref<engine::RectTransform> m_trans_IconHeart;
    engine::Ref<engine::Text> m_txt_VideoExchangeHeartsPrice;
    engine::Ref<engine::Button> m_btn_GetItFree;
    engine::Ref<engine::Button> m_btn_LoseIt;

    // Throws as ComponentAutoBindTool does for a bad binding.
    void GetBindComponents(engine::GameObject* go);
};

}  // namespace ZanCommon
