#include "engine/host/HeadlessHost.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/EngineSetup.h"
#include "engine/host/Frame.h"
#include "engine/platform/Application.h"

namespace engine {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : options_(options) {
    if (options_.setUpEngine) SetUpEngine();
    Time::SetRealtimeSource([this] { return realtime_; });
}

HeadlessHost::~HeadlessHost() {
    Time::SetRealtimeSource(nullptr);
}

void HeadlessHost::RunFrame() {
    realtime_ += options_.frameDelta;
    Frame::Run(options_.frameDelta);
    ++frames_;
}

int HeadlessHost::RunFrames(int count) {
    int n = 0;
    for (; n < count && !Application::isQuitRequested(); ++n) RunFrame();
    return n;
}

bool HeadlessHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int n = 0; n < maxFrames && !Application::isQuitRequested(); ++n) {
        RunFrame();
        if (done()) return true;
    }
    return false;
}

void HeadlessHost::SetPaused(bool paused) {
    Lifecycle::ApplicationPause(paused);
}

void HeadlessHost::SetFocused(bool focused) {
    Application::SetFocused(focused);
    Lifecycle::ApplicationFocus(focused);
}

void HeadlessHost::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    Lifecycle::ApplicationQuit();
    Lifecycle::DestroyAll();
    Log::Get("HeadlessHost").info("stopped after {} frames", frames_);
}

}  // namespace engine
