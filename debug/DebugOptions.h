#pragma once

#include <functional>
#include <string>
#include <vector>

// The options a tester switches in the debug console. One current object for the run; each
// setter reports the change to the listeners (the console) with the option's name.
class DebugOptions {
public:
    static DebugOptions& Current();

    // Chinese label adjustment of the I18n texts; off until a tester switches it on.
    bool IsZhCNBoolean() const { return isZhCNBoolean_; }
    void SetIsZhCNBoolean(bool value);

    using ChangeListener = std::function<void(const std::string& option)>;
    void AddChangeListener(ChangeListener listener);

private:
    DebugOptions();
    void Report(const std::string& option);

    bool isZhCNBoolean_ = false;
    std::vector<ChangeListener> listeners_;
};
