#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the in-game debug console plug-in: a registry of the options and buttons a
// tester sees, reached by name. Options are read and written as text, as the console's fields
// show them; buttons are methods without arguments. A failing button or a value the option
// refuses is reported by the console (logged) and leaves the rest untouched.
//
// Once initialised, its trigger (F1 on the desktop) opens a page over the game listing every
// option with its value and every button, with a command line: typed keys (or lines on the
// standard input) such as "set SkipAdBoolean True", "press EFFECT_CLICK", "list" and "close".
// The trigger opens it only while enabled (debug builds). Main thread.
class DebugConsole {
public:
    struct Option {
        std::function<std::string()> get;
        // False when the text is no value of the option.
        std::function<bool(const std::string& value)> set;
    };

    // Adds or replaces.
    static void AddOption(const std::string& name, Option option);
    static void AddButton(const std::string& name, std::function<void()> press);

    // False, with an error logged, for an unknown option or a refused value.
    static bool SetOption(const std::string& name, const std::string& value);
    static std::optional<std::string> GetOption(const std::string& name);
    // False, with an error logged, for an unknown button or one that failed.
    static bool Press(const std::string& name);

    static std::vector<std::string> OptionNames();  // in the order they were added
    static std::vector<std::string> ButtonNames();

    // Makes the console ready: installs its frame stage (the trigger key, the page, the command
    // line). Idempotent.
    static void Init();
    static bool IsInitialized();
    // Whether the trigger may open the console (the set-up allows it in debug builds only).
    static void SetTriggerEnabled(bool enabled);
    static bool TriggerEnabled();
    // What the trigger does: opens or closes the page; refused (logged) while not enabled or not
    // initialised. True when the page is open afterwards.
    static bool Trigger();
    static bool IsOpen();
    static void Close();
    // Runs one command line and answers what the console prints for it.
    static std::string Execute(const std::string& line);
    // The page as text: one line per option ("name = value"), then the buttons.
    static std::string PageText();
    // The command line being typed on the page.
    static const std::string& CommandLine();

    static void ResetForTests();
};

}  // namespace engine
