/*
 * Steps the engine frame by frame on a clock it advances itself. Each RunFrame moves that clock,
 * runs the shared Frame, counts it and then lets a replay react; the session handles screen and
 * application events.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/Frame.h"
#include "engine/host/ScriptReplay.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace engine {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : options_(options) {
    if (options_.setUpEngine) SetUpEngine();
    // Created after the set-up; a size of zero or less takes the Screen's.
    session_ =
        std::make_unique<EngineSession>(options_.width > 0 ? options_.width : Screen::width(),
                                        options_.height > 0 ? options_.height : Screen::height());
    Time::SetRealtimeSource([this] { return realtime_; });
}

HeadlessHost::~HeadlessHost() {
    // The installed source captures this, so it must be removed before the host goes.
    Time::SetRealtimeSource(nullptr);
}

void HeadlessHost::RunFrame() {
    // Advanced first, so code in the first frame already sees one frameDelta.
    realtime_ += options_.frameDelta;
    Frame::Run(options_.frameDelta);
    ++frames_;
    if (replay_) replay_->AfterFrame(*session_);
}

void HeadlessHost::SetReplay(ScriptReplay* replay) {
    replay_ = replay;
    if (replay_) replay_->Start();
}

int HeadlessHost::RunFrames(int count) {
    int n = 0;
    // A quit asked for in frame 3 of 10 gives 3; one already pending gives 0.
    for (; n < count && !Application::isQuitRequested(); ++n) RunFrame();
    return n;
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int n = 0; n < maxFrames && !Application::isQuitRequested(); ++n) {
        RunFrame();
        // Not asked before the first frame, so at least one runs even if the condition already
        // holds.
        if (done()) return true;
    }
    return false;
}

void HeadlessHost::SetPaused(bool paused) {
    session_->SetPaused(paused);
}

void HeadlessHost::SetFocused(bool focused) {
    session_->SetFocused(focused);
}

void HeadlessHost::Shutdown() {
    if (session_->quit()) return;
    session_->Quit();
    Log::Get("HeadlessHost").info("stopped after {} frames", frames_);
}

bool HeadlessHost::WriteScreenshot(const std::filesystem::path& file) const {
    return session_->WriteScreenshot(file);
}

RenderTexture& HeadlessHost::backBuffer() {
    return session_->backBuffer();
}

}  // namespace engine
