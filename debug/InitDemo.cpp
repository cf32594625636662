/*
 * Creates the initializer on Awake and owns it for this component's lifetime.
 */
#include "debug/InitDemo.h"

#include "services/analytics/FacebookInit.h"
#include "debug/DebugToolSettings.h"
#include "engine/core/Log.h"

// Defined here, where FacebookInit is a complete type, because the unique_ptr member has to be
// able to delete it.
InitDemo::InitDemo() = default;
InitDemo::~InitDemo() = default;

void InitDemo::Awake() {
    init_ = std::make_unique<FacebookInit>(DebugToolSettings::Current().demo_social_app_id);
    engine::Debug::Log("fbInit");
}
