#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the in-game debug console plug-in: a registry of the options and buttons a
// tester sees, reached by name. Options are read and written as text, as the console's fields
// show them; buttons are methods without arguments. A failing button or a value the option
// refuses is reported by the console (logged) and leaves the rest untouched. Main thread.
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

    static void ResetForTests();
};

}  // namespace engine
