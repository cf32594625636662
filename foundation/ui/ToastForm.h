#pragma once

#include "engine/core/Ref.h"
#include "foundation/ui/DialogParams.h"
#include "foundation/ui/UIFormBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace ZanCommon {

// A short message that fades in, stays and fades out over its duration, then closes itself.
// Its root rectangle (with the background image) and text are bound from the template.
class ToastForm : public UIFormBase {
public:
    engine::Ref<engine::RectTransform> m_rect_Root;
    engine::Ref<engine::Text> m_txt_Des;

    void Init(const ViewData& data) override;
    void Close() override;
    void ShowToast(const ToastParams* p);
    void GetBindComponents(engine::GameObject* go);

protected:
    void Awake() override;
};

}  // namespace ZanCommon
