#include "PlaceholderScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/CharacterProxy.h"
#include "scene/ModelController.h"

namespace app {

namespace {

// Says once a second that the engine runs, so a headless run shows signs of life.
class Heartbeat : public engine::Behaviour {
protected:
    void Start() override { engine::Log::Get("Heartbeat").info("placeholder scene started"); }
    void Update() override {
        if (engine::Time::frameCount() % 60 == 0)
            engine::Log::Get("Heartbeat").debug("frame {}", engine::Time::frameCount());
    }
};

// Until the lobby exists: the generated hand stage with a customer behind the hand. The hand
// opens, and the customer waits and now and then holds out her hand.
class Showcase : public engine::Behaviour {
public:
    engine::Ref<ModelController> hand;
    engine::Ref<CharacterProxy> customer;

protected:
    void Start() override {
        if (ModelController* mc = hand.Get()) {
            mc->ResetHandMode();
            if (engine::Animator* a = mc->handAnimator.Get()) a->SetFloat("OpenHandSpeed", -0.1f);
        }
        if (CharacterProxy* c = customer.Get()) c->Idle();
    }
};

// True when the generated stage could be shown (it brings its own camera).
bool AddHandStage() {
    auto stageTemplate = engine::Resources::Load<engine::Template>("Prefab/Model/HandStage.prefab");
    auto customerTemplate =
        engine::Resources::Load<engine::Template>("Prefab/Character/Character_1.prefab");
    if (!stageTemplate) return false;
    engine::GameObject* stage = engine::Instantiate(stageTemplate);
    auto* showcase = engine::GameObject::Create("Showcase")->AddComponent<Showcase>();
    showcase->hand = stage->GetComponentInChildren<ModelController>();
    if (customerTemplate) {
        engine::GameObject* customer =
            engine::Instantiate(customerTemplate, engine::Vector3{-0.9f, -2.4f, 4.0f},
                                engine::Quaternion::Euler(0, 180, 0));
        showcase->customer = customer->GetComponent<CharacterProxy>();
    }
    return true;
}

}  // namespace

namespace {

// A label centred on the 1080 x 1920 reference canvas, `y` reference pixels above the middle.
void AddLabel(engine::Transform* canvas, const char* name, const char* text, int size, float y,
              engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas, false);
    rect->SetSizeDelta({1000, float(size) * 2});
    rect->SetAnchoredPosition({0, y});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
}

}  // namespace

void RegisterPlaceholderScene() {
    engine::SceneManager::RegisterScene(kPlaceholderScene, [](engine::Scene&) {
        engine::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();

        // Until the salon exists, the window shows the product's name on a soft pink, over
        // the hand and a customer when the generated content is there.
        if (!AddHandStage()) {
            engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject->transform()->SetPosition({0, 0, -10});
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            camera->backgroundColor = engine::Color{0.98f, 0.86f, 0.89f, 1};
        }

        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0;
        const engine::Color plum{0.45f, 0.16f, 0.33f, 1};
        AddLabel(canvasObject->transform(), "Title", "Lacquerly", 120, 780, plum);
        AddLabel(canvasObject->transform(), "Subtitle", "Nail salon", 48, 660, plum);
    });
}

}  // namespace app
