#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class EngineSession;
class TouchScript;

// A touch script a host plays from its next frame on: the input stage feeds the script's steps
// (its frame 1 is the first frame run after Start) and, once a frame is drawn, the screenshots
// the script asks for in that frame are written under `shotFolder`. A shot that cannot be
// written is an error in the log and counted.
class ScriptReplay {
public:
    ScriptReplay(std::shared_ptr<const TouchScript> script, std::filesystem::path shotFolder);

    void Start();
    // The host calls it after each frame it ran since Start.
    void AfterFrame(const EngineSession& session);

    int framesRun() const { return frames_; }
    int lastFrame() const;
    int shotsWritten() const { return written_; }
    int shotsFailed() const { return failed_; }

private:
    std::shared_ptr<const TouchScript> script_;
    std::filesystem::path shotFolder_;
    size_t nextShot_ = 0;
    int frames_ = 0;
    int written_ = 0;
    int failed_ = 0;
};

}  // namespace engine
