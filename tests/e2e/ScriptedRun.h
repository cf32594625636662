#pragma once

// The game as it ships in this process (GameRun), with the touches it is given kept as touch
// script lines: LQ_WRITE_TOUCHES=FILE writes them when the test ends, so the scripts under
// tests/e2e/scripts can be renewed after a change of the flow and replayed by the executable.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "engine/core/Time.h"
#include "engine/plugins/AdNetwork.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ViewController.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/tools/NailController.h"

namespace e2e {

class ScriptedRun : public GameRun {
protected:
    // The first line of the written script.
    virtual std::string ScriptTitle() const = 0;

    void SetUp() override {
        GameRun::SetUp();
        base_ = engine::Time::frameCount() - 1;  // one frame has run since the launch scene
    }
    void TearDown() override {
        // LQ_WRITE_TOUCHES=FILE writes the run's touches as a touch script (to renew the
        // scripts under tests/e2e/scripts after a change of the flow).
        if (const char* out = std::getenv("LQ_WRITE_TOUCHES")) {
            std::ofstream f(out);
            f << "# " << ScriptTitle() << "\n";
            for (const std::string& line : script_) f << line << "\n";
        }
        GameRun::TearDown();
    }
    // Touches as the player gives them, kept as script lines.
    void Record(const char* kind, engine::Vector2 p) {
        script_.push_back(std::to_string(engine::Time::frameCount() - base_) + " " + kind + " 1 " +
                          std::to_string(int(p.x + 0.5f)) + " " + std::to_string(int(p.y + 0.5f)));
    }
    // A named place on the screen, kept in the script as a comment ("# at NAME X Y") for the
    // checks of its replay.
    void Mark(const std::string& name, engine::Vector2 p) {
        script_.push_back("# at " + name + " " + std::to_string(int(p.x + 0.5f)) + " " +
                          std::to_string(int(p.y + 0.5f)));
    }
    // Where a world point shows on the screen, top-left coordinates.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 s = cam ? cam->WorldToScreenPoint(world) : engine::Vector3{};
        return {s.x, float(kHeight) - s.y};
    }
    // A screenshot of the coming frame in the written script (the replay checks it).
    void Shot(const char* file) {
        script_.push_back(std::to_string(engine::Time::frameCount() - base_) + " shot " + file);
    }
    void Press(engine::Vector2 p) {
        Record("down", p);
        Down(p);
    }
    void Release(engine::Vector2 p) {
        Record("up", p);
        Up(p);
    }
    void Stroke(engine::Vector2 p) {
        Record("move", p);
        Move(p);
    }
    // Brushes back and forth over a nail plate, as a player paints it.
    void PaintNail(engine::GameObject* plate) {
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam && plate);
        const engine::Vector3 s = cam->WorldToScreenPoint(plate->transform()->position());
        const engine::Vector2 at{s.x, float(kHeight) - s.y};
        Press({at.x - 30, at.y - 40});
        for (int i = 0; i <= 16; ++i)
            Stroke({at.x + ((i % 2) ? 30.0f : -30.0f), at.y - 40 + i * 5.0f});
        Release({at.x + 30, at.y + 40});
        Frames(10);
    }
    void Touch(engine::Vector2 p) {
        Press(p);
        Release(p);
        Frames(2);
    }
    // Touches the named control once it can take touches, after a short settle so a replay of
    // the touches has some slack.
    bool TouchControl(const std::string& name, int waitFrames = 600) {
        engine::GameObject* go = nullptr;
        // A full-screen ad in the way is waited out, as a player would.
        auto ready = [&] {
            return !engine::AdNetwork::IsAdShowing() && (go = Active(name)) && Touchable(go);
        };
        if (!RunUntil(ready, waitFrames)) {
            ADD_FAILURE() << "control '" << name << "' never became touchable";
            return false;
        }
        Frames(20);
        if (!ready()) {
            ADD_FAILURE() << "control '" << name << "' went away";
            return false;
        }
        Touch(ScreenMiddle(go));
        return true;
    }

    // Cuts and files the nail of the free-design game's first finger, up to the plate choice.
    void FixThumb() {
        auto* c = ProcessSingleton::Instance().FreeMode();
        ASSERT_TRUE(c);
        ASSERT_TRUE(RunUntil(
            [&] { return c->bigStepType == PorcessControllerFreeMode::Big::FreeModeFixNail; },
            60 * 5));
        if (ViewController::GetView<View>("FixFingerGuide")) Touch(Middle());
        Seconds(1.0f);
        auto* nails = c->fixNailController->GetComponent<NailController>();
        for (int i = 0; i < 6 && !nails->afterNailObject; ++i) {
            Touch(Middle());
            Seconds(1.3f);
        }
        ASSERT_TRUE(nails->afterNailObject);
        Seconds(1.0f);
        Press(Middle());
        const bool filed = RunUntil(
            [&] {
                return c->bigStepType == PorcessControllerFreeMode::Big::FreeModeSelectNailPlate;
            },
            60 * 20);
        Release(Middle());
        ASSERT_TRUE(filed);
    }

    int base_ = 0;
    std::vector<std::string> script_;
};

}  // namespace e2e
