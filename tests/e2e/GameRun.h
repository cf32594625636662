#pragma once

// The game as it ships, in this process: the same engine settings and composition as the
// executable, the "Launch" scene, a private data folder, and only touches at screen positions
// (top-left pixel coordinates, as the touch scripts write them). Controls are found by name and
// touched at the middle of their screen rect.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/math/Entropy.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/InProcessGame.h"

namespace e2e {

class GameRun : public ::testing::Test {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 1080;

protected:
    void SetUp() override {
        data_ = lqtest::InProcessGame::FreshFolder(
            std::string("lq_e2e_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        PrepareData(data_);
        game_ = std::make_unique<lqtest::InProcessGame>(data_, kWidth, kHeight);
        host_ = &game_->host();
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (watchErrors_ && r.level >= engine::LogLevel::Error)
                errors.push_back(r.source + ": " + r.message);
        });
        // Draws as a replay of the run's touches by the executable makes them.
        engine::Entropy::MakeDeterministic(engine::Entropy::kScriptSeed);
        game_->Compose();
        BeforeLaunch();
        ASSERT_TRUE(game_->Launch());
        Frames(1);
        lqtest::InProcessGame::EnsureEventSystem();
    }
    void TearDown() override {
        game_.reset();
        host_ = nullptr;
        engine::Log::SetCaptureHook(nullptr);
        engine::Entropy::ResetForTests();
        std::filesystem::remove_all(data_);
    }

    // Files a test puts in the data folder before the launch (a previous session's leftovers).
    virtual void PrepareData(const std::filesystem::path&) {}
    // What a previous session left, written through the game's own stores once they point at
    // the data folder.
    virtual void BeforeLaunch() {}

    // Errors count from here on (the launch's own lines belong to the clean-start checks).
    void WatchErrors() { watchErrors_ = true; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game_->Frame();
    }
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Touches in top-left pixel coordinates.
    static engine::Vector2 Flip(engine::Vector2 p) { return {p.x, float(kHeight) - p.y}; }
    void Down(engine::Vector2 p) {
        p = Whole(p);
        engine::Input::FeedTouchDown(1, Flip(p));
        Frames(1);
    }
    void Move(engine::Vector2 p) {
        p = Whole(p);
        engine::Input::FeedTouchMove(1, Flip(p));
        Frames(1);
    }
    void Up(engine::Vector2 p) {
        p = Whole(p);
        engine::Input::FeedTouchUp(1, Flip(p));
        Frames(1);
    }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
        Frames(2);
    }
    // Whole pixels, as a touch script carries them, so a replay touches the same places.
    static engine::Vector2 Whole(engine::Vector2 p) { return {std::round(p.x), std::round(p.y)}; }
    engine::Vector2 Middle() const { return {kWidth / 2.0f, kHeight / 2.0f}; }

    // The active object of that name (or path ending, "Parent/Child"), or null.
    static engine::GameObject* Active(const std::string& name) {
        for (engine::GameObject* go : engine::GameObject::All()) {
            if (!go->activeInHierarchy()) continue;
            if (go->name == name || PathEndsWith(go, name)) return go;
        }
        return nullptr;
    }
    // The middle of a UI control's rect on the screen, top-left coordinates.
    static engine::Vector2 ScreenMiddle(engine::GameObject* go) {
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) return {-1, -1};
        const auto c = rect->GetWorldCorners();
        const float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
        return {x, float(kHeight) - y};
    }
    // Touches the named control once it is on screen and can take touches.
    bool TapControl(const std::string& name, int waitFrames = 600) {
        engine::GameObject* go = nullptr;
        const bool ready = RunUntil(
            [&] {
                go = Active(name);
                return go && Touchable(go);
            },
            waitFrames);
        if (!ready) {
            ADD_FAILURE() << "control '" << name << "' never became touchable";
            return false;
        }
        Tap(ScreenMiddle(go));
        return true;
    }
    static bool Touchable(engine::GameObject* go) {
        for (engine::Transform* t = go->transform(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<engine::CanvasGroup>())
                if (!g->interactable || !g->blocksRaycasts || g->alpha <= 0.0f) return false;
        return true;
    }

    // A pixel of the last drawn frame, top-left coordinates: r, g, b.
    std::array<int, 3> PixelAt(int x, int y) {
        engine::RenderTexture& b = host_->backBuffer();
        const auto px = b.colorBuffer();
        const size_t i = (size_t(b.height() - 1 - y) * size_t(b.width()) + size_t(x)) * 4;
        if (x < 0 || y < 0 || x >= b.width() || y >= b.height() || i + 2 >= px.size())
            return {-1, -1, -1};
        return {px[i], px[i + 1], px[i + 2]};
    }
    static int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    std::vector<std::string> errors;
    std::filesystem::path data_;
    std::unique_ptr<lqtest::InProcessGame> game_;
    engine::HeadlessHost* host_ = nullptr;

private:
    static bool PathEndsWith(engine::GameObject* go, const std::string& path) {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || go->name != path.substr(slash + 1)) return false;
        engine::Transform* p = go->transform()->parent();
        return p && (p->gameObject()->name == path.substr(0, slash) ||
                     PathEndsWith(p->gameObject(), path.substr(0, slash)));
    }
    bool watchErrors_ = false;
};

}  // namespace e2e
