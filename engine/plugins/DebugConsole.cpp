#include "engine/plugins/DebugConsole.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
using Entries = std::vector<std::pair<std::string, T>>;

Entries<DebugConsole::Option>& Options() {
    static Entries<DebugConsole::Option> options;
    return options;
}

Entries<std::function<void()>>& Buttons() {
    static Entries<std::function<void()>> buttons;
    return buttons;
}

template <class T>
T* Find(Entries<T>& entries, const std::string& name) {
    for (auto& [n, e] : entries)
        if (n == name) return &e;
    return nullptr;
}

template <class T>
void Put(Entries<T>& entries, const std::string& name, T value) {
    if (T* e = Find(entries, name))
        *e = std::move(value);
    else
        entries.emplace_back(name, std::move(value));
}

Logger& Log_() {
    return Log::Get("DebugConsole");
}

}  // namespace

void DebugConsole::AddOption(const std::string& name, Option option) {
    Put(Options(), name, std::move(option));
}

void DebugConsole::AddButton(const std::string& name, std::function<void()> press) {
    Put(Buttons(), name, std::move(press));
}

bool DebugConsole::SetOption(const std::string& name, const std::string& value) {
    Option* o = Find(Options(), name);
    if (!o || !o->set) {
        Log_().error("no option {}", name);
        return false;
    }
    // Copied: a setter may re-register options.
    auto set = o->set;
    if (!set(value)) {
        Log_().error("option {} refuses the value \"{}\"", name, value);
        return false;
    }
    return true;
}

std::optional<std::string> DebugConsole::GetOption(const std::string& name) {
    Option* o = Find(Options(), name);
    if (!o || !o->get) return std::nullopt;
    return o->get();
}

bool DebugConsole::Press(const std::string& name) {
    auto* b = Find(Buttons(), name);
    if (!b || !*b) {
        Log_().error("no button {}", name);
        return false;
    }
    auto press = *b;
    try {
        press();
        return true;
    } catch (const std::exception& e) {
        Log_().error("{} failed: {}", name, e.what());
        return false;
    }
}

std::vector<std::string> DebugConsole::OptionNames() {
    std::vector<std::string> names;
    for (const auto& [n, o] : Options()) names.push_back(n);
    return names;
}

std::vector<std::string> DebugConsole::ButtonNames() {
    std::vector<std::string> names;
    for (const auto& [n, b] : Buttons()) names.push_back(n);
    return names;
}

void DebugConsole::ResetForTests() {
    Options().clear();
    Buttons().clear();
}

}  // namespace engine
