/*
 * Enters the foundation's component types in the engine's type registry, each under a string name
 * and with Behaviour as its base, behind one guard that makes a repeated call do nothing.
 */
#include "foundation/FoundationTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/CoroMgr.h"
#include "foundation/DataManager.h"
#include "foundation/DelayInvokeUtils.h"
#include "foundation/GameObjectPool.h"
#include "foundation/LifecycleEventCenter.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/SoundMgr.h"
#include "foundation/SourceCacheManager.h"
#include "foundation/SourceManager.h"
#include "foundation/ThreadManager.h"
#include "foundation/ThreadMgr.h"

void RegisterFoundationTypes() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    // The first type registered stands for the whole set: once it is found, everything below is
    // skipped. Registering it on its own elsewhere beforehand would therefore leave the others
    // out.
    if (TypeRegistry::Find<OrvaneMainThreadDispatcher>()) return;
    TypeRegistry::Register<OrvaneMainThreadDispatcher>("OrvaneMainThreadDispatcher")
        .Base<Behaviour>();
    TypeRegistry::Register<ThreadManager>("ThreadManager").Base<Behaviour>();
    TypeRegistry::Register<ThreadMgr>("ThreadMgr").Base<Behaviour>();
    TypeRegistry::Register<CoroMgr>("CoroMgr").Base<Behaviour>();
    TypeRegistry::Register<DelayInvokeUtils>("DelayInvokeUtils").Base<Behaviour>();
    TypeRegistry::Register<LifecycleEventCenter>("LifecycleEventCenter").Base<Behaviour>();
    TypeRegistry::Register<SourceManager>("SourceManager").Base<Behaviour>();
    TypeRegistry::Register<SourceCacheManager>("SourceCacheManager").Base<Behaviour>();
    TypeRegistry::Register<DataManager>("DataManager").Base<Behaviour>();
    // The field names are separate strings, so renaming a member does not rename its registered
    // field.
    TypeRegistry::Register<GameObjectPool>("GameObjectPool")
        .Base<Behaviour>()
        .Field("shouldShowLog", &GameObjectPool::shouldShowLog)
        .Field("root", &GameObjectPool::root);
    // SoundMgr supplies its own registration, still behind the guard above.
    SoundMgr::RegisterType();
}
