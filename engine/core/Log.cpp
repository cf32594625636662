/*
 * Routes lines from named loggers and the Debug console into one Dispatch, which counts errors,
 * prints through spdlog and calls the capture hook. Logger lines must first pass the enabled and
 * level switches, while console lines have a switch of their own. Both share one LogState, with
 * atomic flags and a mutex over the logger table, the hook and the kept error texts. LogCapture
 * occupies the single hook slot while it lives.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    // The unique_ptr keeps each Logger at a fixed address as the map grows, which the references
    // from Log::Get rely on. std::less<> allows lookup by string_view without building a string.
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
    // Shared, so Dispatch can copy it under the lock and still call it if another thread replaces
    // it meanwhile.
    std::shared_ptr<Log::CaptureHook> hook;
    std::shared_ptr<spdlog::logger> out;
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<bool> print{true};
    std::atomic<int> level{static_cast<int>(LogLevel::Debug)};
    std::atomic<size_t> errors{0};
    std::vector<std::string> firstErrors;  // under mutex
};

LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();  // never destroyed: loggers may be used during static teardown
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->out = std::make_shared<spdlog::logger>("lacquerly", sink);
        s->out->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // Lets every level through spdlog; filtering has already happened in WillWrite.
        s->out->set_level(spdlog::level::trace);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Fatal:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

// The count goes on after the list is full: 25 errors give a count of 25 and 20 texts. It locks
// the mutex, which is not recursive, so the caller must not hold it.
void CountError(const LogRecord& record) {
    if (record.level < LogLevel::Error) return;
    LogState& s = State();
    s.errors.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(s.mutex);
    if (s.firstErrors.size() < Log::kKeptErrors)
        s.firstErrors.push_back("[" + record.source + "] " + record.message);
}

}  // namespace

Logger::Logger(std::string name) : name_(std::move(name)) {}

// Relies on LogLevel rising from Debug (0) to Fatal (4). With the minimum at Warning (2), Info (1)
// fails and Error (3) passes.
bool Logger::WillWrite(LogLevel level) const {
    const LogState& s = State();
    return s.enabled.load(std::memory_order_relaxed) &&
           static_cast<int>(level) >= s.level.load(std::memory_order_relaxed);
}

void Logger::Write(LogLevel level, std::string_view message) {
    // Tested here too because Write can be called directly, without the check in Emit.
    if (!WillWrite(level)) return;
    Log::Dispatch(LogRecord{name_, level, std::string(message), false});
}

// Lookup and insertion happen under one lock, so two threads asking for the same new name get the
// same logger.
Logger& Log::Get(std::string_view name) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.loggers.find(name);
    if (it == s.loggers.end())
        it =
            s.loggers.emplace(std::string(name), std::make_unique<Logger>(std::string(name))).first;
    return *it->second;
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetLevel(LogLevel minimum) {
    State().level = static_cast<int>(minimum);
}
LogLevel Log::GetLevel() {
    return static_cast<LogLevel>(State().level.load());
}
void Log::SetPrintEnabled(bool print) {
    State().print = print;
}

void Log::SetCaptureHook(CaptureHook hook) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An empty function is stored as a null pointer, so Dispatch needs to test only the pointer.
    s.hook = hook ? std::make_shared<CaptureHook>(std::move(hook)) : nullptr;
}

void Log::Dispatch(LogRecord record) {
    LogState& s = State();
    std::shared_ptr<CaptureHook> hook;
    CountError(record);
    {
        std::lock_guard lock(s.mutex);
        hook = s.hook;
    }
    if (s.print) {
        if (record.console)
            s.out->log(ToSpd(record.level), "{}", record.message);
        else
            s.out->log(ToSpd(record.level), "[{}] {}", record.source, record.message);
    }
    // Runs with the mutex released, so a hook that logs or replaces the hook does not deadlock.
    if (hook) (*hook)(record);
}

size_t Log::ErrorCount() {
    return State().errors.load(std::memory_order_relaxed);
}

std::vector<std::string> Log::FirstErrors() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.firstErrors;
}

void Debug::Log(std::string_view message) {
    if (IsConsoleEnabled())
        engine::Log::Dispatch(LogRecord{"Console", LogLevel::Info, std::string(message), true});
}
void Debug::LogWarning(std::string_view message) {
    if (IsConsoleEnabled())
        engine::Log::Dispatch(LogRecord{"Console", LogLevel::Warning, std::string(message), true});
}
// With the console off the record skips Dispatch, and so printing and the hook, and is counted
// directly. Either branch counts it once.
void Debug::LogError(std::string_view message) {
    if (IsConsoleEnabled())
        engine::Log::Dispatch(LogRecord{"Console", LogLevel::Error, std::string(message), true});
    else
        CountError(LogRecord{"Console", LogLevel::Error, std::string(message), true});
}
void Debug::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}
bool Debug::IsConsoleEnabled() {
    return State().console;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogRecord> records;
};

LogCapture::LogCapture(bool print) : state_(std::make_shared<State>()) {
    Log::SetPrintEnabled(print);
    // Weak, because another thread's Dispatch may have copied the hook and call it after this
    // capture is gone; lock then fails and the record is dropped.
    std::weak_ptr<State> weak = state_;
    Log::SetCaptureHook([weak](const LogRecord& r) {
        if (auto s = weak.lock()) {
            std::lock_guard lock(s->mutex);
            s->records.push_back(r);
        }
    });
}

// Sets no hook and printing on, whatever was set before the capture; earlier values are not
// brought back.
LogCapture::~LogCapture() {
    Log::SetCaptureHook(nullptr);
    Log::SetPrintEnabled(true);
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(state_->mutex);
    return state_->records;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    for (const auto& r : state_->records)
        if (r.level >= level && r.message.find(text) != std::string::npos) return true;
    return false;
}

// Matches the level exactly, unlike Contains, which also takes higher ones. With one Warning and
// one Error, Count of Warning is 1.
size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    size_t n = 0;
    for (const auto& r : state_->records) n += r.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->records.clear();
}

}  // namespace engine
