#include "engine/host/EngineSetup.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/MainThread.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSetup.h"

namespace engine {

void SetUpEngine() {
    MainThread::MarkCurrent();
    TypeRegistry::RegisterCoreTypes();
    Resources::InstallAsCoreResolver();
    RegisterRenderAssetLoaders();
    RegisterRenderTypes();
    RenderPipeline::InstallFrameStage();
    if (!AssetResolver::IsInstalled())
        AssetResolver::Install([](std::string_view path, std::type_index type) {
            return Resources::Load(path, type);
        });
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    InstallUiFrame();
}

}  // namespace engine
