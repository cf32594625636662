/*
 * Serves a simulated identifier request from one mutex-guarded state. The switches set beforehand
 * decide whether a request is refused, parked or posted to the main thread. Releasing posts the
 * parked answers in arrival order, with the id current at that moment.
 */
#include "engine/plugins/AdvertisingIdentifier.h"

#include <mutex>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine {

namespace {

struct State {
    bool supported = true;
    bool hold = false;
    std::string id = AdvertisingIdentifier::kDefaultId;
    std::vector<AdvertisingIdentifier::Answer> held;
    int requests = 0;
};

std::mutex& M() {
    static std::mutex m;
    return m;
}

State& S() {
    static State s;
    return s;
}

// The id travels inside the task by value, so a later SetId does not change an answer already
// posted. An empty callback is skipped when the task runs.
void Post(AdvertisingIdentifier::Answer answer, std::string id) {
    MainThread::Post([answer = std::move(answer), id = std::move(id)] {
        if (answer) answer(id, true, "");
    });
}

}  // namespace

bool AdvertisingIdentifier::RequestAsync(Answer answer) {
    std::lock_guard lock(M());
    // Counted before the support check, so refused requests show up in requestCount too.
    ++S().requests;
    if (!S().supported) return false;
    if (S().hold)
        S().held.push_back(std::move(answer));
    else
        Post(std::move(answer), S().id);
    return true;
}

void AdvertisingIdentifier::SetSupported(bool supported) {
    std::lock_guard lock(M());
    S().supported = supported;
}

void AdvertisingIdentifier::SetId(std::string id) {
    std::lock_guard lock(M());
    S().id = std::move(id);
}

void AdvertisingIdentifier::SetHoldAnswers(bool hold) {
    std::lock_guard lock(M());
    S().hold = hold;
}

// The hold switch stays as it was: requests made afterwards are parked again until
// SetHoldAnswers(false).
void AdvertisingIdentifier::ReleaseHeld() {
    std::lock_guard lock(M());
    for (auto& a : S().held) Post(std::move(a), S().id);
    S().held.clear();
}

int AdvertisingIdentifier::requestCount() {
    std::lock_guard lock(M());
    return S().requests;
}

void AdvertisingIdentifier::ResetForTests() {
    std::lock_guard lock(M());
    S() = State{};
}

}  // namespace engine
