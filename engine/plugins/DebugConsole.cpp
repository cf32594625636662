/*
 * Holds named options and buttons and runs text commands against them. Init installs Step as a
 * frame stage; Step toggles the page on F1 and, while the console is open, gathers typed
 * characters and lines from the standard input. Both sources go through Answer to Execute, and the
 * result is printed and kept for the page. The page object draws from this same static state,
 * which has no lock.
 */
#include "engine/plugins/DebugConsole.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <sstream>
#include <utility>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Gui.h"

namespace engine {
namespace {

// A vector of pairs rather than a map, so that entries are listed in the order they were added;
// lookup is a linear search by name.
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

// The pointer leads into the vector, so adding or clearing entries can leave it dangling. Don't
// keep it across a callback that might register something.
template <class T>
T* Find(Entries<T>& entries, const std::string& name) {
    for (auto& [n, e] : entries)
        if (n == name) return &e;
    return nullptr;
}

// Replacing happens in place, so a re-registered name keeps its position in the listing.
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

constexpr const char* kStageName = "DebugConsole";
constexpr const char* kPageObject = "DebugConsolePage";

struct ConsoleState {
    bool initialized = false;
    bool triggerEnabled = false;
    bool open = false;
    // Turns false at end of input or on a read error, after which the standard input is no longer
    // polled until the state is reset.
    bool stdinOpen = true;
    std::string commandLine;
    std::string stdinBuffer;
    std::string lastAnswer;
};

ConsoleState& St() {
    static ConsoleState s;
    return s;
}

// The page over the game while the console is open.
class DebugConsolePage : public GuiBehaviour {
public:
    // The text is built anew on every pass, which runs the getter of each option each time;
    // getters should therefore be cheap and free of side effects.
    void OnGUI() override {
        GUIStyle box = GUIStyle::Box();
        box.normal.background = Color{0.0f, 0.0f, 0.0f, 0.85f};
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        GUI::Box(Rect{0, 0, w, h}, "", box);
        GUIStyle text;
        text.fontSize = 16;
        std::string page = "Debug console (F1 closes)\n\n" + DebugConsole::PageText() + "\n> " +
                           DebugConsole::CommandLine() + "_";
        if (!St().lastAnswer.empty()) page += "\n" + St().lastAnswer;
        GUI::Label(Rect{10, 10, w - 20, h - 20}, page, text);
    }
};

// Finds the page by its object name instead of keeping a pointer, so showing it twice or hiding it
// when it is absent does nothing.
void ShowPage(bool show) {
    GameObject* page = GameObject::Find(kPageObject);
    if (show && !page) {
        GUI::Install();
        page = GameObject::Create(kPageObject);
        page->AddComponent<DebugConsolePage>()->guiDepth = -100;  // above every other pass
        // Keeps the page when another scene is loaded while the console is open.
        SceneManager::DontDestroyOnLoad(page);
    } else if (!show && page) {
        Object::Destroy(page);
    }
}

void Answer(const std::string& line) {
    const std::string answer = DebugConsole::Execute(line);
    St().lastAnswer = answer;
    std::fprintf(stdout, "%s\n", answer.c_str());
    std::fflush(stdout);
}

// Complete lines waiting on the standard input, without blocking; none once it has ended.
void ReadStandardInput() {
    ConsoleState& s = St();
    if (!s.stdinOpen) return;
    // The zero timeout below makes poll return at once, so a frame does not wait for input.
    // POLLHUP is accepted as well because a closed pipe can report a hang-up without POLLIN; the
    // read then returns 0 and marks the end.
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    while (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLIN | POLLHUP))) {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            s.stdinOpen = false;
            break;
        }
        s.stdinBuffer.append(buffer, size_t(n));
    }
    // Runs the complete lines and keeps the rest for a later frame: "list\r\nget Fp" runs "list"
    // and leaves "get Fp" in the buffer. Lines already buffered still run after a "close" among
    // them.
    for (size_t end; (end = s.stdinBuffer.find('\n')) != std::string::npos;) {
        std::string line = s.stdinBuffer.substr(0, end);
        s.stdinBuffer.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Answer(line);
    }
}

void Step() {
    if (Input::GetKeyDown(KeyCode::F1)) DebugConsole::Trigger();
    ConsoleState& s = St();
    if (!s.open) return;
    // Drops control characters, including delete (0x7f); Backspace and Return are handled as keys
    // below.
    for (char c : Input::inputString())
        if (c >= ' ' && c != 0x7f) s.commandLine += c;
    if (Input::GetKeyDown(KeyCode::Backspace) && !s.commandLine.empty()) s.commandLine.pop_back();
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Taken out before it runs, so the command finds the command line already empty and the
        // next one starts fresh.
        const std::string line = std::move(s.commandLine);
        s.commandLine.clear();
        Answer(line);
    }
    // Tested again because a typed "close" may have shut the console in this very frame; waiting
    // input then stays unread until it is reopened.
    if (s.open) ReadStandardInput();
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
    // An option registered without a setter is reported the same way as an unknown one.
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
    // Nullopt covers both an unknown name and an option that has no getter.
    if (!o || !o->get) return std::nullopt;
    return o->get();
}

bool DebugConsole::Press(const std::string& name) {
    auto* b = Find(Buttons(), name);
    if (!b || !*b) {
        Log_().error("no button {}", name);
        return false;
    }
    // Copied so that the callable stays alive while it runs, even if it replaces its own entry or
    // adds buttons and the vector reallocates.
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

void DebugConsole::Init() {
    if (St().initialized) return;
    St().initialized = true;
    FrameStages::AddOrReplace(FramePhase::Update, kStageName, Step);
    Log_().info("debug console ready");
}

bool DebugConsole::IsInitialized() {
    return St().initialized;
}

// Disabling also closes a page that is open; enabling just permits the trigger and opens nothing.
void DebugConsole::SetTriggerEnabled(bool enabled) {
    St().triggerEnabled = enabled;
    if (!enabled) Close();
}

bool DebugConsole::TriggerEnabled() {
    return St().triggerEnabled;
}

bool DebugConsole::Trigger() {
    ConsoleState& s = St();
    if (!s.initialized || !s.triggerEnabled) {
        Log_().warning("the debug console is not available in this build");
        return false;
    }
    if (s.open) {
        Close();
        return false;
    }
    s.open = true;
    // An answer from the previous session would otherwise appear on the freshly opened page.
    s.lastAnswer.clear();
    ShowPage(true);
    std::fprintf(stdout,
                 "debug console open; commands: list, set NAME VALUE, get NAME, press NAME, "
                 "close\n%s",
                 PageText().c_str());
    std::fflush(stdout);
    return true;
}

bool DebugConsole::IsOpen() {
    return St().open;
}

// Discards a half-typed command but keeps the registered options and buttons, so reopening shows
// the same list.
void DebugConsole::Close() {
    ConsoleState& s = St();
    if (!s.open) return;
    s.open = false;
    s.commandLine.clear();
    ShowPage(false);
}

// Splits the line into command, name and the remaining text: "set Title a b" gives "set", "Title"
// and "a b". Whitespace before the value is dropped, whitespace inside or after it is kept. A get,
// set or press without a name falls through to the unknown-command answer.
std::string DebugConsole::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command, name;
    in >> command >> name;
    std::string value;
    std::getline(in >> std::ws, value);
    if (command.empty()) return "";
    if (command == "list") return PageText();
    if (command == "close") {
        Close();
        return "closed";
    }
    if (command == "get" && !name.empty()) {
        auto v = GetOption(name);
        return v ? name + " = " + *v : "no option " + name;
    }
    if (command == "set" && !name.empty()) {
        if (!SetOption(name, value)) return "refused: set " + name + " " + value;
        // Reads the option back, so the answer shows what it now holds, which may differ from the
        // text typed.
        return name + " = " + GetOption(name).value_or("");
    }
    if (command == "press" && !name.empty()) {
        // Button names may have spaces ("Show Fps"): the rest of the line is the name.
        const std::string button = value.empty() ? name : name + " " + value;
        return Press(button) ? "pressed " + button : "failed: press " + button;
    }
    return "unknown command \"" + line + "\" (list, set NAME VALUE, get NAME, press NAME, close)";
}

std::string DebugConsole::PageText() {
    std::string page = "options:\n";
    for (const auto& [n, o] : Options())
        page += "  " + n + " = " + (o.get ? o.get() : std::string()) + "\n";
    page += "buttons:\n";
    for (const auto& [n, b] : Buttons()) page += "  " + n + "\n";
    return page;
}

const std::string& DebugConsole::CommandLine() {
    return St().commandLine;
}

// Close has to come first: it needs the open flag, which the state reset clears, to know that
// there is a page object to destroy.
void DebugConsole::ResetForTests() {
    Close();
    Options().clear();
    Buttons().clear();
    St() = ConsoleState{};
    // No handle is kept from Init, so an empty stage is put under the same name to obtain one that
    // Remove accepts. This also works if Init was not called.
    FrameStages::Remove(FrameStages::AddOrReplace(FramePhase::Update, kStageName, [] {}));
}

}  // namespace engine
