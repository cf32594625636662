/*
 * Builds a complete clipper and filer set under one inactive root, so tests can run the fixing
 * step without loading a template. The constructor creates the objects and wires them to the
 * controller; Activate then starts them, and tests drive the tools through the stored pointers.
 */
#pragma once

#include <string>
#include <vector>

#include "FixingTestScene.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "game/tools/CutterSlicer.h"
#include "game/tools/FilerTool2.h"
#include "game/tools/NailController.h"
#include "game/tools/NailCutterTool.h"

namespace fixing_test {

// The fixing controller's tree built in code (the shape of the game's template): clipper with
// blade, an inactive filer with model, paint and dust, and an anchor holding the markers, in
// the nail's space. Cutting points cross the plate at z = 0.4, 0.3, 0.2 with the blade facing
// the finger (-z); five filing strokes of 0.02 along z.
struct FixingRig {
    // The pointers refer to scene objects and are not freed here; the constructor sets all of
    // them.
    engine::GameObject* root = nullptr;
    NailController* controller = nullptr;
    NailCutterTool* cutter = nullptr;
    CutterSlicer* slicer = nullptr;
    FilerTool2* filer = nullptr;
    engine::Animator* clipperAnimator = nullptr;
    engine::Animator* filerAnimator = nullptr;

    // One bool parameter, "Play", and a single state are enough: tests read the flag back and need
    // no real animation. Each call makes a separate controller.
    static std::shared_ptr<engine::RuntimeAnimatorController> PlayController() {
        auto c = std::make_shared<engine::RuntimeAnimatorController>("Tool");
        engine::RuntimeAnimatorController::Parameter p;
        p.name = "Play";
        p.type = engine::AnimatorControllerParameterType::Bool;
        c->parameters().push_back(p);
        c->layers().push_back({});
        c->layers().back().name = "Base";
        c->layers().back().states.push_back({});
        c->layers().back().states.back().name = "Idle";
        return c;
    }

    // The default turn of 180 degrees about y points a marker's forward axis to -z, as the cutting
    // points need; the filing markers pass zero angles instead.
    static engine::GameObject* Marker(engine::GameObject* anchor, const std::string& name,
                                      engine::Vector3 at, engine::Vector3 euler = {0, 180, 0}) {
        auto* m = engine::GameObject::Create(name, anchor->transform());
        m->transform()->SetLocalPosition(at);
        m->transform()->SetLocalEulerAngles(euler);
        return m;
    }

    // Each cutZ entry makes one cutting point, in list order: by default Point0 at 0.4, Point1 at
    // 0.3 and Point2 at 0.2.
    FixingRig(engine::GameObject* nail, std::vector<float> cutZ = {0.4f, 0.3f, 0.2f}) {
        using namespace engine;
        root = GameObject::Create("FixNailController");
        // Kept inactive while the parts are wired, so that no component starts with its fields
        // still unset.
        root->SetActive(false);
        controller = root->AddComponent<NailController>();
        auto* anchor = GameObject::Create("Anchor", root->transform());

        auto* clipper = GameObject::Create("Clipper", root->transform());
        auto* model = GameObject::Create("ClipperModel", clipper->transform());
        clipperAnimator = model->AddComponent<Animator>();
        clipperAnimator->SetRuntimeAnimatorController(PlayController());
        auto* blade = GameObject::Create("Blade", clipper->transform());
        slicer = blade->AddComponent<CutterSlicer>();
        cutter = clipper->AddComponent<NailCutterTool>();
        cutter->cutterPaint = blade;
        cutter->nailClipper = model;
        cutter->animationTime = 0.3f;
        cutter->nailController = root;
        for (size_t i = 0; i < cutZ.size(); ++i)
            cutter->points.emplace_back(
                Marker(anchor, "Point" + std::to_string(i), {0, 0, cutZ[i]}));

        auto* filerObj = GameObject::Create("Filer", root->transform());
        // Switched off on its own account, so activating the root leaves the filer hidden until
        // the hand-over to it.
        filerObj->SetActive(false);
        auto* filerModel = GameObject::Create("FilerModel", filerObj->transform());
        filerAnimator = filerModel->AddComponent<Animator>();
        filerAnimator->SetRuntimeAnimatorController(PlayController());
        auto* paint = GameObject::Create("FilerPaint", filerObj->transform());
        auto* sphere = paint->AddComponent<PaintSphere>();
        sphere->radius = 0.05f;
        sphere->color = {0.9f, 0.8f, 0.7f, 1};
        paint->AddComponent<HitNearby>();
        auto* dust = GameObject::Create("Dust", filerObj->transform());
        auto* particles = dust->AddComponent<ParticleSystem>();
        // The dust must stay still until filing starts it, as tests check isPlaying after touches
        // and lifts.
        particles->playOnAwake = false;
        filer = filerObj->AddComponent<FilerTool2>();
        filer->m_filerPaint = paint;
        filer->m_filerObject = filerModel;
        filer->particleSys = particles;
        // Strokes sit side by side at x = -0.3, -0.15, 0, 0.15 and 0.3, each running from z = 0.1
        // to 0.12 with its dust marker halfway. The three lists run in parallel: stroke k is entry
        // k - 1 in each, so they must keep the same length and order.
        for (int k = 1; k <= 5; ++k) {
            float x = -0.3f + 0.15f * float(k - 1);
            filer->filerStartPositionList.emplace_back(
                Marker(anchor, "Start" + std::to_string(k), {x, 0.01f, 0.1f}, {0, 0, 0}));
            filer->filerEndPositionList.emplace_back(
                Marker(anchor, "End" + std::to_string(k), {x, 0.01f, 0.12f}, {0, 0, 0}));
            filer->particlePositionList.emplace_back(
                Marker(anchor, "Dust" + std::to_string(k), {x, 0.02f, 0.11f}, {0, 0, 0}));
        }

        controller->nailCutter = clipper;
        controller->clipperCollider = blade;
        controller->filerObject = filerObj;
        controller->fixNailsAnchor = anchor;
        controller->fingerObject = nail;
    }

    // Call once any changes to the wired fields are made.
    void Activate() { root->SetActive(true); }
};

}  // namespace fixing_test
