// End to end: the game's event system in a separate process against a local collector that
// fails for a while; the process is killed, quit and started again on the same data folder.
// Afterwards every event added has been delivered and repeats can be told by their ids.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/EventCollector.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run of the writer program, spoken to over its stdin and stdout.
class Writer {
public:
    Writer(const fs::path& data, const fs::path& settings, const fs::path& log) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LACQUERLY_EVENT_", 0) != 0) env.emplace_back(*e);
        env.push_back("LACQUERLY_EVENT_SETTINGS=" + settings.string());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = LQ_EVENT_WRITER, dir = data.string();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            int err = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (err >= 0) dup2(err, 2);
            close(in[1]);
            close(out[0]);
            char* argv[] = {exe.data(), dir.data(), nullptr};
            execve(exe.c_str(), argv, envp.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Writer() {
        if (pid_ > 0) Kill();
        if (to_ >= 0) close(to_);
        if (from_ >= 0) close(from_);
    }

    void Send(const std::string& command) {
        std::string line = command + "\n";
        if (write(to_, line.data(), line.size()) != ssize_t(line.size())) broken_ = true;
    }
    // The next answer line; empty when the writer ended or gave none within two minutes (a
    // guard against a hung writer, not a time limit of the test).
    std::string Answer() {
        while (true) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, 120000) <= 0) return {};
            char chunk[4096];
            ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, size_t(n));
        }
    }
    std::string Ask(const std::string& command) {
        Send(command);
        return Answer();
    }
    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }
    int Wait() {
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool started() const { return pid_ > 0 && !broken_; }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    bool broken_ = false;
    std::string buffer_;
};

class EventDeliveryTest : public ::testing::Test {
protected:
    lqtest::EventCollector collector;
    fs::path root = fs::temp_directory_path() /
                    ("lq_delivery_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    fs::path settings = root / "event_settings.json";
    fs::path log = root / "writer.log";

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(data);
        std::ofstream(settings) << R"({"event_host_development":")" << collector.url()
                                << R"(","event_host_production":")" << collector.url()
                                << R"(","event_key":")" << eventtest::kKey << R"("})";
    }
    void TearDown() override {
        if (!HasFailure())
            fs::remove_all(root);
        else
            std::printf("writer log kept in %s\n", log.c_str());
    }

    std::unique_ptr<Writer> Start(std::string* ready = nullptr) {
        auto w = std::make_unique<Writer>(data, settings, log);
        EXPECT_TRUE(w->started());
        std::string line = w->Answer();
        EXPECT_EQ(line.rfind("ok ready", 0), 0u) << line;
        if (ready) *ready = line;
        return w;
    }
    // Names of the behaviour records the writer restored: "ok ready N a b c".
    static std::vector<std::string> Restored(const std::string& ready) {
        std::istringstream in(ready);
        std::string ok, word;
        size_t n = 0;
        in >> ok >> word >> n;
        std::vector<std::string> names;
        while (in >> word) names.push_back(word);
        return names;
    }

    struct Tally {
        size_t delivered = 0;  // records taken, repeats included
        size_t distinct = 0;   // distinct ids
        size_t repeats = 0;    // records taken again under the id they were first taken with
        std::set<std::string> names;
    };
    // The behaviour records the collector took; fails the test when one id names two events or
    // one event comes under two ids (a repeat the server could not recognise).
    Tally Check() {
        Tally t;
        std::map<std::int64_t, std::string> nameOfId;
        std::map<std::string, std::int64_t> idOfName;
        std::string user;
        for (const auto& r : collector.taken()) {
            if (r.route != "in-app-behavior") continue;
            if (user.empty()) user = r.customer_user_id;
            EXPECT_EQ(r.customer_user_id, user);
            ++t.delivered;
            auto [it, fresh] = nameOfId.emplace(r.custom_local_event_id, r.event_name);
            if (!fresh) {
                EXPECT_EQ(it->second, r.event_name) << "id " << r.custom_local_event_id;
                ++t.repeats;
            }
            auto [jt, freshName] = idOfName.emplace(r.event_name, r.custom_local_event_id);
            if (!freshName) {
                EXPECT_EQ(jt->second, r.custom_local_event_id) << r.event_name << " sent twice";
            }
            t.names.insert(r.event_name);
        }
        t.distinct = nameOfId.size();
        return t;
    }
    static std::set<std::string> Names(int count) {
        std::set<std::string> s;
        for (int i = 0; i < count; ++i) s.insert("e" + std::to_string(i));
        return s;
    }
};

// 80 events: 30 added, killed during the outage; 25 added, quit cleanly during the outage; the
// outage ends after a few more refusals while the last 25 are added and everything drains.
TEST_F(EventDeliveryTest, OutageKillQuitAndRestartLoseNothingAndRepeatNothing) {
    std::mt19937 rng(20261229);
    collector.RefuseNext(1000000);
    {
        auto w = Start();
        EXPECT_EQ(w->Ask("add e 0 30"), "ok added 30");
        w->Send("frames 100000");
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 40));
        w->Kill();
    }
    {
        auto w = Start();
        EXPECT_EQ(w->Ask("add e 30 25"), "ok added 25");
        EXPECT_EQ(w->Ask("frames 4000"), "ok");  // a periodic flush or two, refused
        EXPECT_EQ(w->Ask("quit"), "ok quit");
        EXPECT_EQ(w->Wait(), 0);
    }
    EXPECT_EQ(Check().delivered, 0u);
    collector.RefuseNext(5);
    {
        auto w = Start();
        EXPECT_EQ(w->Ask("add e 55 25"), "ok added 25");
        const std::string drained = w->Ask("drain 400000");
        EXPECT_EQ(drained.rfind("ok waiting 0 ", 0), 0u) << drained;
        EXPECT_EQ(w->Ask("quit"), "ok quit");
        EXPECT_EQ(w->Wait(), 0);
    }
    Tally t = Check();
    EXPECT_EQ(t.names, Names(80));
    EXPECT_EQ(t.distinct, 80u);
    EXPECT_EQ(t.repeats, 0u);
    EXPECT_GT(collector.uploadsRefused(), 5);
    EXPECT_EQ(collector.unreadable(), 0);
    std::printf(
        "events added 80, delivered %zu (distinct ids %zu), duplicated %zu; uploads "
        "refused %d, taken %d\n",
        t.delivered, t.distinct, t.repeats, collector.uploadsRefused(), collector.uploadsTaken());
}

// The event queue under kills at random moments while it saves, uploads and takes answers, the
// collector refusing now and then: after every kill the next run restores every record added
// and not yet taken (the old or the new state of the queue, never a torn or lost one), and in
// the end each event is delivered under one id; repeats from lost answers keep that id.
TEST_F(EventDeliveryTest, KillsAtRandomMomentsNeverLoseARecordOfTheQueue) {
    constexpr int kKills = 100;
    std::mt19937 rng(1229);
    std::set<std::string> added;
    int next = 0;
    for (int k = 0; k < kKills; ++k) {
        // What the collector has taken so far: all of it reached the server before this run.
        std::set<std::string> taken;
        for (const auto& r : collector.taken())
            if (r.route == "in-app-behavior") taken.insert(r.event_name);
        collector.RefuseNext(int(rng() % 3));
        std::string ready;
        auto w = Start(&ready);
        // The queue is the old or the new state: every record added and not taken is back, and
        // nothing that was never added. Taken ones may be back too (their answer was lost).
        std::set<std::string> restored;
        for (const auto& n : Restored(ready)) {
            EXPECT_TRUE(added.count(n)) << n << " restored but never added (kill " << k << ")";
            restored.insert(n);
        }
        for (const auto& n : added)
            if (!taken.count(n)) {
                EXPECT_TRUE(restored.count(n)) << n << " lost by kill " << k;
            }
        const int count = 1 + int(rng() % 4);
        EXPECT_EQ(w->Ask("add e " + std::to_string(next) + " " + std::to_string(count)),
                  "ok added " + std::to_string(count));
        for (int i = next; i < next + count; ++i) added.insert("e" + std::to_string(i));
        next += count;
        w->Send("frames 100000");
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        w->Kill();
    }
    collector.RefuseNext(0);
    auto w = Start();
    const std::string drained = w->Ask("drain 400000");
    EXPECT_EQ(drained.rfind("ok waiting 0 ", 0), 0u) << drained;
    EXPECT_EQ(w->Ask("quit"), "ok quit");
    EXPECT_EQ(w->Wait(), 0);
    Tally t = Check();
    EXPECT_EQ(t.names, added);
    EXPECT_EQ(t.distinct, added.size());
    EXPECT_EQ(collector.unreadable(), 0);
    std::printf(
        "queue kills %d: events added %zu, delivered %zu (distinct ids %zu), repeats "
        "recognised by id %zu\n",
        kKills, added.size(), t.delivered, t.distinct, t.repeats);
}

}  // namespace
