// Saves against SIGKILL: a writer of each kind of save (tests/reliability_writer) is killed at
// random moments, over and over; after every kill what the game would read on its next start
// must be either the state before the save in flight or the state after it, never a torn file,
// a record naming a cut-off or other picture, or a lost earlier save.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/UserData.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "game/play/screens/SaveFinishImageWidget.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A decoded picture, or nothing when the file is missing or not a whole PNG.
std::shared_ptr<engine::Texture2D> Picture(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return nullptr;
    const std::string bytes = ReadAll(p);
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    if (!t->LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
        return nullptr;
    return t;
}

// One run of the writer: started, left to save for `delay` (counted from its first finished
// save when `afterFirstSave`), killed. The generations it reported as saved are returned.
std::vector<long> RunAndKill(const std::string& kind, const fs::path& dir, long first,
                             bool afterFirstSave, std::chrono::microseconds delay) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        const std::string from = std::to_string(first);
        ::execl(LQ_SAVE_WRITER, LQ_SAVE_WRITER, kind.c_str(), dir.c_str(), from.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    // A loaded machine starts the writer slowly: its first save is awaited, within reason.
    auto end = Clock::now() +
               (afterFirstSave ? std::chrono::microseconds(std::chrono::seconds(20)) : delay);
    char buffer[256];
    for (;;) {
        if (afterFirstSave && text.find('\n') != std::string::npos) {
            afterFirstSave = false;
            end = Clock::now() + delay;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, int(left)) <= 0) continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the writer ended on its own: a failed save
        text.append(buffer, size_t(n));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << kind << " writer ended by itself (status " << status << "): a save failed";
    std::vector<long> saved;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (lines.good() || lines.eof()) saved.push_back(std::atol(line.c_str()));
    if (!text.empty() && text.back() != '\n') saved.pop_back();  // cut off mid-line
    return saved;
}

// What the next start of the game reads.
void Restart(const fs::path& dir) {
    engine::Application::SetPersistentDataPath(dir.string());
    engine::PlayerPrefs::Reload();
    engine::PreferenceStore::Global().Reload();
    UserData::ForgetSettledPictures();
}

bool SetAsideAny(const fs::path& dir) {
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

class CrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lq-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = fs::path(pattern) / "data";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::PlayerPrefs::Reload();
        engine::Application::ResetForTests();
        std::error_code ec;
        fs::remove_all(dir_.parent_path(), ec);
    }

    // Kills the writer `kKills` times; `state` reads the generation now on disk (checking
    // everything else as it goes) and must be the one before or after the save in flight.
    // Most kills land at a random moment of the save loop, some during the writer's start.
    template <class State>
    void KillRepeatedly(const std::string& kind, std::chrono::microseconds span, State state) {
        std::mt19937 random(20261229u + unsigned(std::hash<std::string>()(kind)));
        long now = 0;
        int saving = 0;  // kills that came while a save was running
        for (int kill = 0; kill < kKills && !HasFatalFailure(); ++kill) {
            SCOPED_TRACE("kill " + std::to_string(kill));
            std::uniform_int_distribution<long> pick(0, span.count());
            const bool inLoop = kill % 10 != 9;
            const auto saved =
                RunAndKill(kind, dir_, now + 1, inLoop, std::chrono::microseconds(pick(random)));
            const long before = saved.empty() ? now : saved.back();
            Restart(dir_);
            const long after = state();
            EXPECT_TRUE(after == before || after == before + 1)
                << "on disk " << after << ", saved " << before << " before the kill";
            EXPECT_FALSE(SetAsideAny(dir_)) << "a torn file was set aside";
            if (!saved.empty()) ++saving;
            now = after;
        }
        EXPECT_GE(saving, kKills * 8 / 10) << "most kills should land among saves";
        std::printf("[ crash    ] %s: %d kills, %d during saves, %ld saves on disk\n", kind.c_str(),
                    kKills, saving, now);
    }

    fs::path dir_;
};

TEST_F(CrashTest, PreferencesAreOldOrNewAfterEveryKill) {
    KillRepeatedly("prefs", std::chrono::milliseconds(20), [&] {
        const int g = engine::PlayerPrefs::GetInt("generation", 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("after", 0), g);
        EXPECT_EQ(engine::PlayerPrefs::GetFloat("half", 0), float(g) / 2);
        const std::string text = engine::PlayerPrefs::GetString("text");
        if (g > 0) {
            EXPECT_EQ(text, std::to_string(g) + std::string(60000, 'p'));
        }
        return long(g);
    });
}

TEST_F(CrashTest, FingerRecordAndPictureAreOldOrNewAfterEveryKill) {
    KillRepeatedly("finger", std::chrono::milliseconds(100), [&] {
        const auto record = UserData::Instance().GetFingerData(3);
        const auto picture = Picture(dir_ / "Fingers" / "3.png");
        if (!record) {
            // Only the very first save can be cut off before its record: no picture is kept.
            EXPECT_FALSE(picture);
            return 0L;
        }
        EXPECT_EQ(record->FinalMap, "3.png");
        // The record never names a picture that is not whole and durable.
        EXPECT_TRUE(picture) << "the record names a missing or cut-off picture";
        if (!picture) return long(record->localPosition.x);
        const auto px = picture->GetPixels32()[12345];
        const long shown = long(px.r) | long(px.g) << 8;
        const long recorded = long(record->localPosition.x);
        // The pair is old or new together: the picture is the record's own.
        EXPECT_EQ(shown, recorded & 0xffff) << "picture " << shown << ", record " << recorded;
        EXPECT_FALSE(fs::exists(UserData::PendingFingerPicture("3.png")));
        return recorded;
    });
}

TEST_F(CrashTest, GalleryPicturesAreWholeAfterEveryKill) {
    KillRepeatedly("gallery", std::chrono::milliseconds(40), [&] {
        const int next = UserData::Instance().FingerFinishCount();
        const long pictures = next > 1 ? next - 1 : 0;
        for (int n = 1; n <= next; ++n) {
            // Earlier pictures were checked whole when they were new: now they need only be there.
            if (n < next - 2) {
                EXPECT_TRUE(fs::exists(SaveFinishImageWidget::ImagePath(n))) << n;
                continue;
            }
            auto p = Picture(SaveFinishImageWidget::ImagePath(n));
            if (n < next) {
                EXPECT_TRUE(p) << "gallery picture " << n << " is missing or cut off";
            } else if (fs::exists(SaveFinishImageWidget::ImagePath(n))) {
                // Written, the counter not yet saved: whole all the same.
                EXPECT_TRUE(p) << "gallery picture " << n << " is cut off";
            }
        }
        return pictures;
    });
}

// A second game on the same data folder says so and leaves; the first one's saves are untouched.
TEST(SecondInstance, ASecondGameOnOneDataFolderSaysSoAndExits) {
    std::string pattern = (fs::temp_directory_path() / "lq-second-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    std::string error;
    auto held = engine::DataFolderLock::Acquire(dir, &error);
    ASSERT_TRUE(held) << error;
    const std::string command =
        std::string(LQ_GAME_EXE) + " --headless --frames 1 --data-dir '" + dir.string() + "' 2>&1";
    FILE* game = ::popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, game)) said += buffer;
    const int status = ::pclose(game);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
    EXPECT_NE(said.find("another Lacquerly is already running on the data folder"),
              std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(dir / "playerprefs.json")) << "the second game wrote nothing";
    held.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
