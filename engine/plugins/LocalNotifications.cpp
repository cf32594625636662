/*
 * Keeps the notification schedule in a JSON file that is read afresh for each operation, with no
 * copy in memory. Send, Cancel and ClearShown read the list, change it and write it back under one
 * mutex, which also guards the call records for tests. Nothing here displays a notification; the
 * due time just decides which entries count as shown.
 */
#include "engine/plugins/LocalNotifications.h"

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

using nlohmann::json;

Logger& log() {
    return Log::Get("LocalNotifications");
}

struct State {
    std::mutex mutex;
    std::vector<int> cancelled;
    int clearShown = 0;
};

State& S() {
    static State s;
    return s;
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"delayMs", n.delayMs},
            {"title", n.title},
            {"text", n.text},
            {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"lights", n.lights},
            {"largeIcon", n.largeIcon},
            {"soundName", n.soundName},
            {"channel", n.channel},
            {"actions", n.actions},
            {"sentAtMs", n.sentAtMs},
            {"dueAtMs", n.dueAtMs}};
}

// Only the id and the delay are required, and at() throws when one is missing. Other absent fields
// take defaults, so a file lacking them still loads.
LocalNotification FromJson(const json& j) {
    LocalNotification n;
    n.id = j.at("id").get<int>();
    n.delayMs = j.at("delayMs").get<std::int64_t>();
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    // A colour that is absent or does not have exactly four parts leaves the default in place.
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4)
        n.color = {(*c)[0].get<std::uint8_t>(), (*c)[1].get<std::uint8_t>(),
                   (*c)[2].get<std::uint8_t>(), (*c)[3].get<std::uint8_t>()};
    n.sound = j.value("sound", true);
    n.vibrate = j.value("vibrate", true);
    n.lights = j.value("lights", true);
    n.largeIcon = j.value("largeIcon", "");
    n.soundName = j.value("soundName", "");
    n.channel = j.value("channel", "default");
    n.actions = j.value("actions", std::vector<std::string>{});
    n.sentAtMs = j.value("sentAtMs", std::int64_t(0));
    // Without a stored due time it is derived: sent at 1000 with a delay of 500 gives 1500.
    n.dueAtMs = j.value("dueAtMs", n.sentAtMs + n.delayMs);
    return n;
}

// Caller holds the state lock.
std::vector<LocalNotification> Read() {
    const auto path = LocalNotifications::FilePath();
    std::string error;
    auto data = AtomicFile::Read(path, &error);
    if (!data) {
        // A failed read without an error text simply yields an empty schedule; one with a text is
        // logged first.
        if (!error.empty()) log().error("cannot read {}: {}", path.string(), error);
        return {};
    }
    try {
        std::vector<LocalNotification> out;
        const json doc = json::parse(*data);
        // An exception from a single entry reaches the same handler as a syntax error, so one
        // unusable entry sets the whole file aside.
        for (const auto& j : doc.at("notifications")) out.push_back(FromJson(j));
        return out;
    } catch (const std::exception& e) {
        // Keep the damaged file for a look, start again with nothing scheduled.
        log().error("{} is damaged ({}); kept as .bad, starting empty", path.string(), e.what());
        // The error-code form of rename does not throw on a file system error, so a failed rename
        // still ends in an empty schedule.
        std::error_code ec;
        std::filesystem::rename(path, path.string() + ".bad", ec);
        return {};
    }
}

// Needs the state lock held as well. A failed save is logged here and not reported to the caller.
void Write(const std::vector<LocalNotification>& list) {
    json doc = {{"notifications", json::array()}};
    for (const auto& n : list) doc["notifications"].push_back(ToJson(n));
    std::string error;
    if (!AtomicFile::Write(LocalNotifications::FilePath(), doc.dump(2), &error))
        log().error("cannot save the scheduled notifications: {}", error);
}

}  // namespace

std::filesystem::path LocalNotifications::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / "LocalNotifications.json";
}

void LocalNotifications::Send(LocalNotification n) {
    std::lock_guard lock(S().mutex);
    n.sentAtMs = NowMs();
    // A negative delay counts as zero for the due time: sent at 5000 with a delay of -200 is due
    // at 5000, while delayMs itself is stored as given.
    n.dueAtMs = n.sentAtMs + std::max<std::int64_t>(0, n.delayMs);
    auto list = Read();
    // The old entry is removed and the new one appended, so a replaced id moves to the end and the
    // list stays in sending order.
    std::erase_if(list, [&](const LocalNotification& o) { return o.id == n.id; });
    log().info("notification {} scheduled in {} ms: {}", n.id, n.delayMs, n.title);
    // Comes after the log line because the move takes the title out of n.
    list.push_back(std::move(n));
    Write(list);
}

void LocalNotifications::Cancel(int id) {
    std::lock_guard lock(S().mutex);
    // Recorded even if no entry has this id, so tests see each call; the file is rewritten below
    // only when something was removed.
    S().cancelled.push_back(id);
    auto list = Read();
    if (std::erase_if(list, [&](const LocalNotification& o) { return o.id == id; })) Write(list);
}

void LocalNotifications::ClearShown() {
    std::lock_guard lock(S().mutex);
    ++S().clearShown;
    auto list = Read();
    const auto now = NowMs();
    // An entry due at exactly this millisecond already counts as shown.
    if (std::erase_if(list, [&](const LocalNotification& o) { return o.dueAtMs <= now; }))
        Write(list);
}

std::vector<LocalNotification> LocalNotifications::List() {
    std::lock_guard lock(S().mutex);
    return Read();
}

std::vector<int> LocalNotifications::cancelledIds() {
    std::lock_guard lock(S().mutex);
    return S().cancelled;
}

int LocalNotifications::clearShownCount() {
    std::lock_guard lock(S().mutex);
    return S().clearShown;
}

// Clears the fields one by one because State holds a mutex, which cannot be assigned and is locked
// at this point.
void LocalNotifications::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().cancelled.clear();
    S().clearShown = 0;
}

}  // namespace engine
