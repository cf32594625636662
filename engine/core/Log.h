#pragma once

#include <spdlog/fmt/fmt.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

// One line that went to a logger or to the console; what capture hooks receive.
struct LogRecord {
    std::string source;  // logger name, or "Console" for the engine console
    LogLevel level = LogLevel::Info;
    std::string message;
    bool console = false;  // true when it came through Debug::Log*
};

// A named levelled logger (one per class, named after it). Cheap to call when off: the message is
// not formatted unless it will be written. Safe to use from any thread.
class Logger {
public:
    explicit Logger(std::string name);

    const std::string& name() const { return name_; }

    template <class... A>
    void debug(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Debug, f, std::forward<A>(a)...);
    }
    template <class... A>
    void info(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Info, f, std::forward<A>(a)...);
    }
    template <class... A>
    void warning(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Warning, f, std::forward<A>(a)...);
    }
    template <class... A>
    void error(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Error, f, std::forward<A>(a)...);
    }
    template <class... A>
    void fatal(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Fatal, f, std::forward<A>(a)...);
    }

    // Writes an already formatted message.
    void Write(LogLevel level, std::string_view message);

    bool WillWrite(LogLevel level) const;

private:
    template <class... A>
    void Emit(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        if (WillWrite(level)) Write(level, fmt::format(f, std::forward<A>(a)...));
    }

    std::string name_;
};

// Registry of the levelled loggers and the global switches over them. Output goes to stderr
// through spdlog; a capture hook sees every record that passes the switches (tests use it).
class Log {
public:
    // The logger of that name, created on first use; the reference stays valid for the program.
    static Logger& Get(std::string_view name);

    // Global switch over every levelled logger (not the console). On by default.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Records below this level are dropped. Debug by default.
    static void SetLevel(LogLevel minimum);
    static LogLevel GetLevel();

    // Receives every record written by a logger or by the console (one hook; nullptr removes it).
    // Called on the writing thread, outside any logging lock.
    using CaptureHook = std::function<void(const LogRecord&)>;
    static void SetCaptureHook(CaptureHook hook);

    // When false, records still reach the capture hook but are not printed (quiet tests).
    static void SetPrintEnabled(bool print);

    // Every error and fatal record since the program started, whether printed or not, the
    // console's errors included while the console is off (the game's --strict), and the first
    // kKeptErrors of them as "[source] message".
    static constexpr size_t kKeptErrors = 20;
    static size_t ErrorCount();
    static std::vector<std::string> FirstErrors();

    // Internal: the shared path both loggers and the console write through.
    static void Dispatch(LogRecord record);
};

// The engine console: Log / LogWarning / LogError with one global on/off switch.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <class A0, class... A>
    static void Log(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        if (IsConsoleEnabled()) Log(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }
    template <class A0, class... A>
    static void LogWarning(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        if (IsConsoleEnabled())
            LogWarning(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }
    // Errors are formatted even with the console off: they are still counted (see ErrorCount).
    template <class A0, class... A>
    static void LogError(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
        LogError(fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
    }

    // Global console switch. On by default.
    static void SetConsoleEnabled(bool enabled);
    static bool IsConsoleEnabled();
};

// Installs a capture hook for its lifetime and keeps what was logged (tests).
class LogCapture {
public:
    explicit LogCapture(bool print = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    // True when some record at `level` or above contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Debug) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
