// Random touches over the whole screen with fixed seeds, in the lobby and on the hand: taps,
// drags, long presses, two fingers at once and the back button, wherever they land. The game
// must not crash, hang or log an error line.
//
// Each seed runs kFrames frames (fewer in a sanitizer build, which is about ten times slower),
// so the e2e label stays within minutes; LQ_E2E_RANDOM_FRAMES sets another count
// (the long run: LQ_E2E_RANDOM_FRAMES=20000 ctest -L e2e -R RandomTouches).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "GameProcess.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kFrames = 1500;
#else
constexpr int kFrames = 6000;
#endif
// The lobby's seeds play on a small screen; the hand's on the full one, where the lobby's START
// is not under the simulated banner (which keeps its height in pixels).
struct Screen {
    int width, height;
};

int Frames() {
    if (const char* v = std::getenv("LQ_E2E_RANDOM_FRAMES")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return kFrames;
}

// A small generator of our own: the script depends on the seed alone, whatever the library.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    int Below(int n) { return int(Next() % uint64_t(n)); }
    bool Chance(int perThousand) { return Below(1000) < perThousand; }

private:
    uint64_t s_;
};

struct Finger {
    bool down = false;
    int x = 0, y = 0;
    int dx = 0, dy = 0;  // the drag's direction
};

// Odd seeds touch anywhere from the first frame on; even ones first press the lobby's START
// (once the lobby is up) and then touch mostly the lower third, where the hand's tools and the
// step buttons are.
bool OnTheHand(uint64_t seed) {
    return seed % 2 == 0;
}

Screen ScreenFor(uint64_t seed) {
    return OnTheHand(seed) ? Screen{540, 1080} : Screen{180, 360};
}

std::string RandomScript(uint64_t seed, int frames) {
    const int kWidth = ScreenFor(seed).width;
    const int kHeight = ScreenFor(seed).height;
    Rng rng(seed);
    std::ostringstream out;
    out << "# random touches, seed " << seed << "\n# screen " << kWidth << "x" << kHeight << "\n";
    int first = 1;
    if (OnTheHand(seed)) {
        const int x = kWidth / 2, y = kHeight * 870 / 1080;  // START
        out << "610 down 0 " << x << " " << y << "\n613 up 0 " << x << " " << y << "\n";
        first = 700;
        frames = first + frames / 2;  // the full screen costs about three times a frame
    }
    Finger fingers[2];
    for (int f = first; f <= frames; ++f) {
        for (int id = 0; id < 2; ++id) {
            Finger& k = fingers[id];
            // The second finger only joins now and then (pinches, a palm on the screen).
            if (!k.down) {
                if (rng.Chance(id == 0 ? 40 : 5)) {
                    const bool low = OnTheHand(seed) && rng.Chance(500);
                    k = {true, rng.Below(kWidth),
                         low ? kHeight * 2 / 3 + rng.Below(kHeight / 3) : rng.Below(kHeight),
                         rng.Below(31) - 15, rng.Below(31) - 15};
                    out << f << " down " << id << " " << k.x << " " << k.y << "\n";
                }
                continue;
            }
            if (rng.Chance(120)) {  // lifts: most touches are short taps or drags
                k.down = false;
                out << f << " up " << id << " " << k.x << " " << k.y << "\n";
            } else if (rng.Chance(600)) {
                if (rng.Chance(50)) {  // a jump anywhere, past the edge too (the replay clamps)
                    k.x = rng.Below(kWidth + 40) - 20;
                    k.y = rng.Below(kHeight + 40) - 20;
                } else {
                    k.x = std::clamp(k.x + k.dx, 0, kWidth - 1);
                    k.y = std::clamp(k.y + k.dy, 0, kHeight - 1);
                }
                out << f << " move " << id << " " << k.x << " " << k.y << "\n";
            }
        }
        if (rng.Chance(2)) out << f << " key escape\n";
    }
    return out.str();
}

class RandomTouches : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(RandomTouches, NoCrashNoHangNoErrorLine) {
    const int seed = GetParam();
    e2e::GameProcess run;
    run.name = "random-" + std::to_string(seed);
    run.width = ScreenFor(uint64_t(seed)).width;
    run.height = ScreenFor(uint64_t(seed)).height;
    run.scriptText = RandomScript(uint64_t(seed), Frames());
    run.frames = 120;  // time for what the last touches started
    const e2e::GameExit r = e2e::RunGameProcess(run);
    EXPECT_EQ(r.signal, 0) << r.Summary();
    EXPECT_FALSE(r.hung) << r.Summary();
    EXPECT_TRUE(r.Clean()) << "seed " << seed << ": " << r.Summary();
    // A tap may end the game early (a quit button); whatever it ran, the verdict came.
    EXPECT_GT(r.FramesRun(), 0) << r.Summary();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, ::testing::Values(1, 2, 3, 4));
