/*
 * Checks that named messages reach handlers with matching argument types, also when handlers are
 * added, removed, destroyed or throw during the run. The last test covers the MainThread queue,
 * which other threads fill and Drain empties.
 */
#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <thread>

using namespace engine;
using namespace coretest;

namespace {

// Subscribes through a pointer to the base's virtual member, so a broadcast lands in the override
// of a derived view. Unlisten names the same owner and member to find the subscription again.
struct View : Behaviour {
    std::vector<std::string> got;
    virtual void OnShowBanner(bool show) { got.push_back(show ? "base-on" : "base-off"); }
    void Listen() { MessageBus::Subscribe("ShowBanner", this, &View::OnShowBanner); }
    void Unlisten() { MessageBus::Unsubscribe("ShowBanner", this, &View::OnShowBanner); }
};
struct SplashView : View {
    void OnShowBanner(bool show) override { got.push_back(show ? "splash-on" : "splash-off"); }
};

}  // namespace

using MessageBusTest = CoreTest;

TEST_F(MessageBusTest, TypedArgumentsAndMismatchLogged) {
    LogCapture cap;
    std::string seen;
    MessageBus::Subscribe<int, std::string, float>("three", [&](int a, std::string b, float c) {
        seen = std::to_string(a) + b + std::to_string(int(c));
    });
    int zero = 0;
    MessageBus::Subscribe<>("zero", [&] { ++zero; });
    MessageBus::Broadcast("three", 1, "x", 2.0f);  // the literal travels as std::string
    MessageBus::Broadcast("zero");
    MessageBus::Broadcast("nobody", 5);
    EXPECT_EQ(seen, "1x2");
    EXPECT_EQ(zero, 1);
    // One argument where the handler takes three: the mismatch is logged as an error with the
    // message's name.
    MessageBus::Broadcast("three", 1);  // wrong shape
    EXPECT_TRUE(cap.Contains("three", LogLevel::Error));
}

TEST_F(MessageBusTest, ReentrantBroadcastAndChangesDuringBroadcast) {
    std::vector<std::string> order;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // the broadcast, after it has been assigned.
    SubscriptionId second = 0;
    MessageBus::Subscribe<int>("ping", [&](int depth) {
        order.push_back("a" + std::to_string(depth));
        // Only the outer broadcast, depth 0, changes the list and nests; without this test the
        // handler would broadcast to itself without end.
        if (depth == 0) {
            MessageBus::Unsubscribe(second);  // removed before its turn: not called
            MessageBus::Subscribe<int>("ping",
                                       [&](int d) { order.push_back("late" + std::to_string(d)); });
            MessageBus::Broadcast("ping", 1);  // re-entrant
        }
    });
    second = MessageBus::Subscribe<int>("ping",
                                        [&](int d) { order.push_back("b" + std::to_string(d)); });
    MessageBus::Broadcast("ping", 0);
    // The nested broadcast sees the late handler; the outer one does not.
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "a1", "late1"}));
    order.clear();
    // The late handler is now an ordinary one, and depth 2 adds no further copy of it.
    MessageBus::Broadcast("ping", 2);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "late2"}));
}

TEST_F(MessageBusTest, OverrideBoundMemberHandlerRemovesAndDiesWithOwner) {
    GameObject* go = GameObject::Create("Splash");
    SplashView* v = go->AddComponent<SplashView>();
    v->Listen();
    MessageBus::Broadcast("ShowBanner", true);
    v->Unlisten();
    MessageBus::Broadcast("ShowBanner", false);
    EXPECT_EQ(v->got, (std::vector<std::string>{"splash-on"}));
    v->Listen();
    EXPECT_EQ(MessageBus::ListenerCount("ShowBanner"), 1u);
    // The last argument makes v the owner of a handler that is no member of it, so destroying the
    // object must take the count from 2 to 0.
    MessageBus::Subscribe<bool>(
        "ShowBanner", [](bool) {}, v);
    Object::DestroyImmediate(go);
    EXPECT_EQ(MessageBus::ListenerCount("ShowBanner"), 0u);
    MessageBus::Broadcast("ShowBanner", true);  // nothing dangling is reached
}

TEST_F(MessageBusTest, HandlerExceptionDoesNotStopOthers) {
    LogCapture cap;
    int after = 0;
    // Subscribed first, so the counter below rises only if the bus carries on past the exception.
    MessageBus::Subscribe<>("k", [] { throw std::runtime_error("bad handler"); });
    MessageBus::Subscribe<>("k", [&] { ++after; });
    MessageBus::Broadcast("k");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.Contains("bad handler"));
}

TEST(MainThread, WorkFromOtherThreadsRunsAtDrainInOrder) {
    std::vector<int> got;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) MainThread::Post([&got, i] { got.push_back(i); });
    });
    // Joined before the drain, so got is touched by this thread alone and needs no lock.
    t.join();
    MainThread::Post([&] { MainThread::Post([&] { got.push_back(99); }); });
    // Three jobs from the thread and the outer one here; the inner job is queued while draining
    // and waits for the next call. The counts assume an empty queue at the start.
    EXPECT_EQ(MainThread::Drain(), 4u);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MainThread::Drain(), 1u);  // posted during the drain: the next one
    EXPECT_EQ(got.back(), 99);
}
