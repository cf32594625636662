/*
 * Adds dust to a plane-dragged filer, playing it on every move and stopping it at drag end.
 */
#include "game/tools/FilerTool.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

void FilerTool::Load(const std::vector<std::any>& args) {
    PlaneDragTool::Load(args);
    // A missing paint object or particle system leaves the reference null, and the dust is
    // skipped.
    particleSys = m_filerPaint ? m_filerPaint->GetComponent<ParticleSystem>() : nullptr;
    if (ParticleSystem* p = particleSys.Get()) p->Stop();
}

void FilerTool::OnMoved() {
    SetPlay(true);
    if (ParticleSystem* p = particleSys.Get()) p->Play();
}

void FilerTool::OnDragEnded() {
    SetPlay(false);
    if (ParticleSystem* p = particleSys.Get()) p->Stop();
}
