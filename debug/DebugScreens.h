#pragma once

#include <string>
#include <vector>

// The developer screens and demos a tester opens from the debug console: one console button
// "Show <type>" per screen, which puts the screen's component on an object of that name, or
// takes it away again when it is showing, and one button "<type>.<operation>" per operation the
// screen registers (what its buttons would call). Registered by the set-up in debug builds only.
class DebugScreens {
public:
    // The component type names, as the console buttons name them.
    static const std::vector<std::string>& Names();
    static void RegisterWithConsole();
    // Shows or hides one screen; false (logged) for a type the registry does not know.
    static bool Toggle(const std::string& typeName);
    // Calls a registered operation of a shown screen (console buttons "<type>.<operation>");
    // false when the screen is not showing.
    static bool Call(const std::string& typeName, const std::string& operation);
};
