// A game-side writer of events for the delivery test: the real event system on a headless host,
// driven line by line from stdin so the test can add events, let frames run, kill the process at
// any moment or quit it cleanly, and start it again on the same data folder.
//
//   lq_event_writer DATA_DIR   (answers "ok ready N NAME..." with the N behaviour records it
//   restored) add NAME FIRST COUNT   tracks behaviour events NAME<FIRST> ... NAME<FIRST+COUNT-1>
//   frames N               runs N frames
//   drain MAX              runs frames until nothing waits or is in flight (at most MAX)
//   quit                   ends the run as closing the window does
// Each command is answered by one line starting with "ok" once it is done.

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "services/events/EventJavaClasses.h"
#include "services/events/QorEventNetworkManager.h"
#include "services/events/QorEventTracker.h"

namespace {

using QorEventSystem::QorEventTracker;

template <class H>
size_t Waiting(const H& handler) {
    const auto& c = *handler->mSenderController;
    return c.mBatchedEventsModel.events.size() + c.mEventsInSending.size();
}

size_t Waiting() {
    auto& t = QorEventTracker::Instance();
    return Waiting(t.mMonetizationEventHandler) + Waiting(t.mBehaviorEventHandler) +
           Waiting(t.mAdSDKInternalEventHandler);
}

// A frame, then a short wait for the answers of uploads in flight: headless frames take no real
// time, a local server does.
void Frame(engine::HeadlessHost& host) {
    host.RunFrame();
    if (QorEventSystem::QorEventNetworkManager::Instance().RequestsInFlight() > 0)
        engine::WebRequest::Poll(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lq_event_writer DATA_DIR\n";
        return 2;
    }
    engine::Application::SetPersistentDataPath(argv[1]);
    engine::Application::SetIdentifier("com.lacquerly.game");
    engine::Application::SetVersion("1.0.0");
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::HeadlessHost host;
    QorEventSystem::RegisterEventJavaClasses("writer-device");
    auto& tracker = QorEventTracker::Instance();
    tracker.InitQorEvent("lacquerly", "A");
    // What the behaviour channel restored from the last run, as "ok ready N name...".
    {
        const auto& c = *tracker.mBehaviorEventHandler->mSenderController;
        std::cout << "ok ready " << Waiting(tracker.mBehaviorEventHandler);
        for (const auto& r : c.mEventsInSending) std::cout << ' ' << r.event_name;
        for (const auto& r : c.mBatchedEventsModel.events) std::cout << ' ' << r.event_name;
        std::cout << std::endl;
    }
    host.RunFrames(2);  // the advertising id arrives, the scheduler starts

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd == "add") {
            std::string name;
            int first = 0, count = 0;
            in >> name >> first >> count;
            for (int i = first; i < first + count; ++i) {
                QorEventSystem::QorBehaviorEventModel m;
                m.event_name = name + std::to_string(i);
                tracker.TrackBehaviorEvent(m);
            }
            std::cout << "ok added " << count << std::endl;
        } else if (cmd == "frames") {
            int n = 0;
            in >> n;
            for (int i = 0; i < n; ++i) Frame(host);
            std::cout << "ok" << std::endl;
        } else if (cmd == "drain") {
            int max = 0;
            in >> max;
            int i = 0;
            for (; i < max && Waiting() > 0; ++i) Frame(host);
            std::cout << "ok waiting " << Waiting() << " frames " << i << std::endl;
        } else if (cmd == "quit") {
            engine::Application::Quit();
            host.Shutdown();
            std::cout << "ok quit" << std::endl;
            return 0;
        } else {
            std::cout << "error unknown command '" << cmd << "'" << std::endl;
        }
    }
    host.Shutdown();
    return 0;
}
