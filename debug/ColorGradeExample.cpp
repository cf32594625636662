/*
 * Steps an index through the list of configurations, one step per press, and hands out the
 * configuration at that index.
 */
#include "debug/ColorGradeExample.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace engine;

ColorGradeConfig* ColorGradeExample::CurrentConfig() const {
    // The index is a public field, so it is checked here; an empty list fails too, since 0 >= 0.
    if (m_CurrentConfig < 0 || m_CurrentConfig >= int(m_Configs.size())) return nullptr;
    return m_Configs[size_t(m_CurrentConfig)].Get();
}

void ColorGradeExample::Update() {
    const bool pressed = Input::GetMouseButtonDown(0) ||
                         (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    if (!pressed) return;
    if (m_Configs.empty()) {
        // Nothing to select; said once, not on every press.
        if (!warnedEmpty_)
            Log::Get("ColorGradeExample")
                .warning("\"{}\" has no configurations", gameObject()->name);
        warnedEmpty_ = true;
        return;
    }
    // Wraps around: three configurations give 0, 1, 2, 0. The empty check above also keeps this
    // from dividing by zero.
    m_CurrentConfig = (m_CurrentConfig + 1) % int(m_Configs.size());
}
