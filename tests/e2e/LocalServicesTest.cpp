// The game executable, headless, against the local peer: the whole service stack as it ships,
// with only the servers standing in.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LocalPeer.h"

// Starts the built game as a child process against a LocalPeer inside the test process, then
// compares what the game logged with what the peer received. The fixture owns a scratch directory
// that holds the game's data and its log. The peer's WriteSettings yields the environment that
// RunGame hands to the child, so the peer has to exist before the game starts. The second test
// needs no game: it sends requests straight to the peer and checks the status, the recorded events
// and the printed lines.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's
        // directories; remove_all clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("lq_local_services_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
    }
    // Runs after a failed assertion too, and takes the log with it, which is why the checks stream
    // the log into their messages.
    void TearDown() override { fs::remove_all(root_); }

    // Runs the game for `frames` headless frames with `environment` added; its output goes to
    // a file. Answers the exit status.
    int RunGame(const std::map<std::string, std::string>& environment, int frames) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            // An inherited variable that the caller also sets is dropped, so the child sees one
            // value per name: with A in the map, "A=1" is skipped here and only the map's A is
            // added below.
            if (!environment.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [name, value] : environment) env.push_back(name + "=" + value);
        std::vector<char*> envp;
        // Pointers are taken only once env is complete, because a later push_back could reallocate
        // it and leave them dangling.
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string framesText = std::to_string(frames);
        const std::string data = (root_ / "data").string();
        const std::string exe = LQ_GAME_EXE;
        std::vector<const char*> argv = {exe.c_str(),  "--headless", "--frames", framesText.c_str(),
                                         "--data-dir", data.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (root_ / "game.log").string();
        // The order matters: stdout is opened on the log first, then stderr is duplicated from it,
        // so both share one file offset and don't overwrite each other. O_TRUNC leaves only the
        // latest run in the log.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr,
                                        const_cast<char* const*>(argv.data()), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        // A child ended by a signal gives -1, like a failed spawn or wait; a normal exit gives 0
        // to 255, so the two can't be confused.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string GameLog() const {
        std::ifstream in(root_ / "game.log");
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root_;
};

// Accepts lower-case digits only and refuses an empty string. The unsigned char parameter matters
// because isdigit is undefined for negative values.
bool IsHex(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isdigit(c) || (c >= 'a' && c <= 'f');
    });
}

}  // namespace

TEST_F(LocalServicesTest, TheGameSignsInWithItsDeviceUsesTheRemoteCatalogueAndUploadsEvents) {
    localpeer::LocalPeer peer({LQ_CONTENT_DIR, ""});
    const auto environment = peer.WriteSettings(root_ / "settings");
    ASSERT_EQ(RunGame(environment, 900), 0) << GameLog();
    const std::string log = GameLog();

    // One signed sign-in carrying the simulated device and its advertising id.
    const auto signIns = peer.signIns();
    ASSERT_EQ(signIns.size(), 1u) << log;
    const auto& signIn = signIns.front();
    EXPECT_TRUE(signIn.signatureOk);
    EXPECT_EQ(signIn.route, "/user/no_user_id");
    EXPECT_EQ(signIn.action, "sign_in");
    EXPECT_EQ(peer.refusedSignatures(), 0);
    const auto& body = signIn.body;
    const std::string deviceId = body["device_info"].value("device_id", "");
    const std::string adId = body["device_info"].value("advertise_id", "");
    EXPECT_EQ(deviceId.size(), 16u);
    EXPECT_TRUE(IsHex(deviceId)) << deviceId;
    // 32 hex digits and 4 hyphens make 36 characters.
    EXPECT_EQ(adId.size(), 36u);
    EXPECT_NE(adId, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(body["login_info"].value("device_id", ""), deviceId);
    EXPECT_EQ(body["device_info"].value("device_model", ""), "Lacquerly Desktop");
    EXPECT_EQ(body["device_info"].value("os_TypeVersion", ""), "Android 13");
    EXPECT_EQ(body["login_info"].value("carrier", ""), "Lacquerly Mobile");
    EXPECT_EQ(body["user"].value("country_code", ""), "US");

    // The catalogue came from the content location the sign-in named.
    const auto served = peer.served();
    EXPECT_TRUE(std::any_of(served.begin(), served.end(),
                            [](const std::string& p) { return p.starts_with("Config/"); }));
    // A served file alone doesn't show that the game could use it, so the log must also lack the
    // line saying that reading the remote configuration failed.
    EXPECT_EQ(log.find("读取远程配置失败"), std::string::npos) << log;

    // Event batches arrive readable, from the same device, each record once.
    const auto events = peer.events();
    ASSERT_FALSE(events.empty()) << log;
    std::set<std::string> seen;
    int withAdId = 0;
    for (const auto& e : events) {
        SCOPED_TRACE(e.record.dump());
        EXPECT_FALSE(e.record.value("event_name", "").empty());
        EXPECT_EQ(e.batch.value("android_id", ""), deviceId);
        // Batches sent before the event system's own fetch answered carry no advertising id yet.
        const std::string gaid = e.batch.value("gaid", "");
        if (!gaid.empty()) {
            EXPECT_EQ(gaid, adId);
        }
        withAdId += !gaid.empty();
        // The route is part of the key, so equal ids on two routes are different records. A record
        // without an id counts as 0, and a second such record on the same route would fail as a
        // duplicate.
        const std::string id =
            e.route + "/" + std::to_string(e.record.value("custom_local_event_id", 0LL));
        EXPECT_TRUE(seen.insert(id).second) << "received twice: " << id;
    }
    const auto count = [&](const std::string& name) {
        return std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.record.value("event_name", "") == name;
        });
    };
    // SetUp made the data directory empty, so this run is a first launch.
    EXPECT_EQ(count("first_launch"), 1);
    // The loop tolerates events without an advertising id, so this makes sure at least one carried
    // it.
    EXPECT_GT(withAdId, 0);
}

TEST_F(LocalServicesTest, ThePeerRefusesWhatTheRealServersWouldRefuse) {
    localpeer::LocalPeer peer({LQ_CONTENT_DIR, "1.0.0"});
    std::vector<std::string> printed;
    // The callback may run on another thread than the test's, so both sides take this lock around
    // printed.
    std::mutex printedMutex;
    peer.SetPrint([&](const std::string& line) {
        std::lock_guard lock(printedMutex);
        printed.push_back(line);
    });
    httplib::Client client(peer.url());
    struct Case {
        const char* name;
        // Stored as a callable so that each request is sent inside the loop, under its own trace
        // name.
        std::function<httplib::Result()> send;
        int status;
    } cases[] = {
        {"unsigned sign-in",
         [&] {
             return client.Post("/qor/v2/user/no_user_id?accesskey=00", R"({"action":"sign_in"})",
                                "application/json");
         },
         403},
        {"wrong IP lookup key", [&] { return client.Get("/ip/json?key=nope"); }, 403},
        {"unreadable event batch",
         [&] {
             return client.Post("/events/v2/in-app-behavior", R"({"data":"AAAA"})",
                                "application/json");
         },
         400},
        {"a path out of the content", [&] { return client.Get("/cdn/../CMakeLists.txt"); }, 404},
        {"another version's catalogue", [&] { return client.Get("/cdn/Config/9.9.9.json"); }, 404},
        {"this version's catalogue", [&] { return client.Get("/cdn/Config/1.0.0.json"); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = c.send();
        // A result is false when no response came at all, and it must not be dereferenced then.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
    // Only the unsigned sign-in counts here; the wrong lookup key also gets 403 but is no refused
    // signature.
    EXPECT_EQ(peer.refusedSignatures(), 1);
    EXPECT_TRUE(peer.events().empty());
    std::lock_guard lock(printedMutex);
    EXPECT_EQ(printed.size(), std::size(cases));  // one line per request
    // The secrets are never printed.
    for (const std::string& line : printed) {
        EXPECT_EQ(line.find(peer.secrets().requestSalt + "\""), std::string::npos);
        EXPECT_EQ(line.find(peer.secrets().eventKey), std::string::npos);
    }
}
