/*
 * Enters the frame-rate counters, the vibration screen and the colour-grading types into the type
 * registry. Fps stands for the whole set in the check that makes later calls return at once.
 */
#include "debug/DevScreenTypes.h"

#include "debug/ColorGradeExample.h"
#include "debug/DrawFps.h"
#include "debug/Fps.h"
#include "debug/VibrateTest.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSetup.h"

using namespace engine;

void RegisterDevScreenTypes() {
    if (TypeRegistry::Find<Fps>()) return;
    // Runs ahead of Fps and DrawFps, which name GuiBehaviour as their base.
    RegisterUiTypes();
    // Fps copies textColor into its style once, when its coroutine starts, so a value set after
    // that no longer changes the label's colour.
    TypeRegistry::Register<Fps>("Fps").Base<GuiBehaviour>().Field("textColor", &Fps::textColor);
    TypeRegistry::Register<DrawFps>("DrawFps")
        .Base<GuiBehaviour>()
        .Field("DrawFPS", &DrawFps::DrawFPS)
        .Field("Rect", &DrawFps::Rect);
    TypeRegistry::Register<VibrateTest>("VibrateTest")
        .Base<Behaviour>()
        .Field("slider", &VibrateTest::slider)
        .Field("time", &VibrateTest::time)
        .Operation("Vibrate", &VibrateTest::Vibrate)
        .Operation("VibratePop", &VibrateTest::VibratePop)
        .Operation("VibrateNope", &VibrateTest::VibrateNope)
        .Operation("VibratePeek", &VibrateTest::VibratePeek);
    TypeRegistry::Register<ColorGradeConfig>("ColorGradeConfig")
        .Base<Behaviour>()
        .Field("_Shadows", &ColorGradeConfig::_Shadows)
        .Field("_Midtones", &ColorGradeConfig::_Midtones)
        .Field("_Hilights", &ColorGradeConfig::_Hilights);
    TypeRegistry::Register<ColorGradeExample>("ColorGradeExample")
        .Base<Behaviour>()
        .Field("m_CameraEffect", &ColorGradeExample::m_CameraEffect)
        .Field("m_Configs", &ColorGradeExample::m_Configs);
}
