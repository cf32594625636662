#include "engine/host/EngineSetup.h"

#include "engine/core/AssetResolver.h"
#include "engine/core/MainThread.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"

namespace engine {

void SetUpEngine() {
    MainThread::MarkCurrent();
    TypeRegistry::RegisterCoreTypes();
    Resources::InstallAsCoreResolver();
    if (!AssetResolver::IsInstalled())
        AssetResolver::Install([](std::string_view path, std::type_index type) {
            return Resources::Load(path, type);
        });
}

}  // namespace engine
