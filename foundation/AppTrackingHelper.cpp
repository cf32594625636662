/*
 * Forwards consent queries to TrackingConsent and keeps the handlers to run when a request is
 * answered. The list is never edited in place: writers publish a changed copy, and raising walks
 * one snapshot without a lock.
 */
#include "foundation/AppTrackingHelper.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/plugins/TrackingConsent.h"

namespace {

using Entry = std::pair<int, AppTrackingHelper::Handler>;
using List = std::vector<Entry>;

std::atomic<std::shared_ptr<const List>>& Handlers() {
    // Starts as an empty list, not null, so readers dereference it unchecked.
    static std::atomic<std::shared_ptr<const List>> handlers{std::make_shared<const List>()};
    return handlers;
}

std::atomic<int> nextToken{1};

// Replaces the list with `change` applied to it, retrying while another thread got in first.
template <class F>
void ReplaceHandlers(F change) {
    auto& handlers = Handlers();
    std::shared_ptr<const List> old = handlers.load();
    std::shared_ptr<const List> fresh;
    do {
        auto copy = std::make_shared<List>(*old);
        // A failed exchange reloads `old` and runs `change` again on a new copy, so `change` must
        // be repeatable. That is why adding copies the handler instead of moving it.
        change(*copy);
        fresh = std::move(copy);
    } while (!handlers.compare_exchange_weak(old, fresh));
}

}  // namespace

AppTrackingStatus AppTrackingHelper::TrackingStatus() {
    return static_cast<AppTrackingStatus>(engine::TrackingConsent::Status());
}

bool AppTrackingHelper::CanGetIDFA() {
    return engine::TrackingConsent::CanReadAdvertisingId();
}

int AppTrackingHelper::AddRequestStatusCallback(Handler handler) {
    const int token = nextToken++;
    ReplaceHandlers([&](List& list) { list.emplace_back(token, handler); });
    return token;
}

void AppTrackingHelper::RemoveRequestStatusCallback(int token) {
    ReplaceHandlers(
        [&](List& list) { std::erase_if(list, [&](const Entry& e) { return e.first == token; }); });
}

void AppTrackingHelper::RaiseRequestStatus() {
    // Handlers may add or remove entries while this runs; the snapshot is unaffected and the next
    // raise sees the change.
    std::shared_ptr<const List> snapshot = Handlers().load();
    for (const auto& [token, handler] : *snapshot)
        if (handler) handler();
}

void AppTrackingHelper::RequestAppTracking(Handler requestHandler) {
    engine::Debug::Log("[IDFA] RequestAppTracking");
    // Added before the request, so an immediate answer reaches it. Handlers stay listed:
    // requesting with A, then B, runs A, then A and B.
    AddRequestStatusCallback(std::move(requestHandler));
    engine::TrackingConsent::Request([](int) { RaiseRequestStatus(); });
}

void AppTrackingHelper::ResetForTests() {
    Handlers().store(std::make_shared<const List>());
}
