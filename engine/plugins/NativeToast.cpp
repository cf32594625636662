/*
 * Records toast and activity-indicator calls in one mutex-guarded state and returns copies of it,
 * so a test can inspect the results while other threads keep calling.
 */
#include "engine/plugins/NativeToast.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::vector<NativeToast::Shown> toasts;
    bool activity = false;
    int activityShows = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void NativeToast::ShowToast(const std::string& message, double duration, int position) {
    std::lock_guard lock(S().mutex);
    S().toasts.push_back({message, duration, position});
    Log::Get("NativeToast").info("toast: {}", message);
}

// Visibility is a flag, not a nesting count: two shows followed by one hide leave the indicator
// hidden, with activityShowCount at 2.
void NativeToast::ShowActivity(int position) {
    std::lock_guard lock(S().mutex);
    S().activity = true;
    ++S().activityShows;
}

void NativeToast::HideActivity() {
    std::lock_guard lock(S().mutex);
    S().activity = false;
}

std::vector<NativeToast::Shown> NativeToast::toasts() {
    std::lock_guard lock(S().mutex);
    return S().toasts;
}

bool NativeToast::activityVisible() {
    std::lock_guard lock(S().mutex);
    return S().activity;
}

int NativeToast::activityShowCount() {
    std::lock_guard lock(S().mutex);
    return S().activityShows;
}

// Resets field by field, since the mutex in State is held here and cannot be assigned.
void NativeToast::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().toasts.clear();
    S().activity = false;
    S().activityShows = 0;
}

}  // namespace engine
