/*
 * Feeds a touch script to the input stage and takes its screenshots as frames finish. Start resets
 * the counters, then AfterFrame must be called once per frame to stay in step.
 */
#include "engine/host/ScriptReplay.h"

#include "engine/core/Log.h"
#include "engine/host/EngineSetup.h"
#include "engine/input/InputStage.h"
#include "engine/input/TouchScript.h"

namespace engine {

ScriptReplay::ScriptReplay(std::shared_ptr<const TouchScript> script,
                           std::filesystem::path shotFolder)
    : script_(std::move(script)), shotFolder_(std::move(shotFolder)) {}

void ScriptReplay::Start() {
    frames_ = 0;
    nextShot_ = 0;
    if (script_) InputStage::Play(script_);
}

int ScriptReplay::lastFrame() const {
    return script_ ? script_->lastFrame() : 0;
}

void ScriptReplay::AfterFrame(const EngineSession& session) {
    // Counted before the comparison, so the first finished frame is number 1.
    ++frames_;
    if (!script_) return;
    const auto& shots = script_->shots();
    // The script keeps its shots in frame order; a frame may have several.
    while (nextShot_ < shots.size() && shots[nextShot_].frame <= frames_) {
        const TouchScript::ShotRequest& shot = shots[nextShot_++];
        // A shot whose frame has already passed, such as one for frame 0, is used up without a
        // picture.
        if (shot.frame < frames_) continue;
        const std::filesystem::path file = shotFolder_ / shot.file;
        std::error_code ec;
        // A failure here is not checked; it shows up when the screenshot cannot be written and is
        // counted then.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (session.WriteScreenshot(file)) {
            ++written_;
            Log::Get("ScriptReplay").info("frame {}: screenshot {}", frames_, file.string());
        } else {
            ++failed_;
            Log::Get("ScriptReplay")
                .error("frame {}: the screenshot {} could not be written", frames_, file.string());
        }
    }
}

}  // namespace engine
