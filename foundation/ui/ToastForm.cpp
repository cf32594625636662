/*
 * Plays a toast as one tween sequence that ends by closing the form. Awake binds the controls,
 * Init takes ToastParams from the first ViewData entry and passes it to ShowToast, and the
 * sequence's last callback calls Close.
 */
#include "foundation/ui/ToastForm.h"

#include "engine/core/Log.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ui/ComponentAutoBindTool.h"
#include "foundation/ui/ViewController.h"

using namespace engine;

namespace ZanCommon {

namespace {
void SetAlpha(Graphic* g, float a) {
    if (!g) return;
    Color c = g->color();
    c.a = a;
    g->SetColor(c);
}
}  // namespace

void ToastForm::Awake() {
    GetBindComponents(gameObject());
}

void ToastForm::GetBindComponents(GameObject* go) {
    auto* tool = go ? go->GetComponent<ComponentAutoBindTool>() : nullptr;
    if (!tool) {
        Log::Get("ToastForm")
            .error("'{}' has no ComponentAutoBindTool; its controls stay unbound",
                   go ? go->name : std::string("?"));
        return;
    }
    // These indexes must match the order of the entries in the template's bind tool.
    m_rect_Root = tool->GetBindComponent<RectTransform>(0);
    m_txt_Des = tool->GetBindComponent<Text>(1);
}

void ToastForm::Init(const ViewData& data) {
    UIFormBase::Init(data);
    // The pointer form of any_cast gives null for another type instead of throwing, so an empty
    // list and a wrong payload both end in the fallback.
    const ToastParams* p = data.empty() ? nullptr : std::any_cast<ToastParams>(&data.front());
    if (!p) {
        Log::Get("ToastForm").warning("ToastParams is invalid.");
        // Static because p still points to it after this block ends.
        static const ToastParams fallback;
        p = &fallback;
    }
    ShowToast(p);
}

void ToastForm::ShowToast(const ToastParams* p) {
    if (!p) return;
    const float t = p->Time > 0 ? p->Time : 2.0f;
    RectTransform* root = m_rect_Root.Get();
    Image* bg = root ? root->gameObject()->GetComponent<Image>() : nullptr;
    Text* text = m_txt_Des.Get();
    SetAlpha(bg, 0);
    SetAlpha(text, 0);
    // An empty message leaves the template's own text in place.
    if (text && !p->Msg.empty()) text->SetText(p->Msg);

    Sequence seq = Tw::CreateSequence(root ? TweenTarget::Of(root) : TweenTarget{});
    Ref<ToastForm> self = this;
    auto fade = [&](Graphic* g, float to, float d) -> Tween {
        // A missing control still takes its time, so the toast closes on schedule.
        if (g) return Tw::DOFade(g, to, d);
        return Tw::To<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, d);
    };
    // Join runs the text fade beside the background's, so the longer 0.3 sets the length of the
    // stage. With t = 2 the toast fades in for 0.6 s, holds for 0.8 s, fades out for 0.6 s and
    // closes at 2 s.
    seq.Append(fade(bg, 1, 0.2f * t)).Join(fade(text, 1, 0.3f * t));
    seq.AppendInterval(0.4f * t);
    seq.Append(fade(bg, 0, 0.2f * t)).Join(fade(text, 0, 0.3f * t));
    seq.AppendCallback([self] {
        // The form may be gone before the sequence ends, hence the check.
        if (ToastForm* f = self.Get()) f->Close();
    });
}

void ToastForm::Close() {
    UIFormBase::Close();
    ViewController::CloseView(gameObject(), 0.0f);
}

}  // namespace ZanCommon
