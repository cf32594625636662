/*
 * Drives the game-event calls of the backend client against the demo servers and logs their
 * answers as JSON. Start must have run before the three calls, since it switches the client to
 * those servers; all three use the event id from the debug settings.
 */
#include "debug/GameEventDemo.h"

#include <cstring>
#include <random>

#include "services/backend/Client.h"
#include "services/backend/QorUserInfoCache.h"
#include "debug/DebugToolSettings.h"
#include "debug/DemoBackend.h"
#include "engine/core/Log.h"

namespace {

const std::string& EventId() {
    return DebugToolSettings::Current().demo_event_id;
}

void LogFailure(const NetworkError& error) {
    engine::Debug::Log("=======Failed: " + error.ToString());
}

}  // namespace

void GameEventDemo::Start() {
    ConfigDemoBackend();
}

void GameEventDemo::GenerateNewUserAndReportScore() {
    // Read now and captured by value, because the login callback may run after this method has
    // returned. Without an input field the score is empty.
    const std::string score =
        GenerateNewUserAndReportScoreInput ? GenerateNewUserAndReportScoreInput->text() : "";
    QorUserInfoCache::Instance().DeleteUserFromDevice();
    // The score goes out only from the login's first callback, so a login has to succeed, after
    // the stored user was deleted, before anything is reported.
    Client::Login(
        [score](const LoginAPOutput&) {
            Client::UpdateUserScoreInGameEvent(
                EventId(), score, std::string("0"),
                [](const EventUpdateScoreAPIOutput& answer) {
                    engine::Debug::Log("[ClientDemo] : UpdateUserScoreInGameEvent -> " +
                                       QorJson::ToJson(answer).dump());
                },
                nullptr);
        },
        nullptr);
}

void GameEventDemo::FetchLeaderBoard() {
    Client::FetchLeaderBoardInfo(
        EventId(),
        [](const LeaderBoardAPIOutput& answer) {
            engine::Debug::Log("[ClientDemo] : FetchLeaderBoardInfo -> " +
                               QorJson::ToJson(answer).dump());
        },
        LogFailure);
}

void GameEventDemo::FetchEventInfo() {
    Client::FetchSpecificEventInfo(
        EventId(),
        [](const EventSpecificAPIOutput& answer) {
            engine::Debug::Log("[ClientDemo] : FetchEventInfo -> " +
                               QorJson::ToJson(answer).dump());
        },
        LogFailure);
}

std::string GameEventDemo::GenerateRandomString(int length) {
    std::string text;
    if (length <= 0) return text;
    std::mt19937 random{std::random_device{}()};
    // Both ends are included, so the upper one is the length minus 1: for "abc" it picks 0 to 2.
    std::uniform_int_distribution<std::size_t> pick(0, std::strlen(constant) - 1);
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) text.push_back(constant[pick(random)]);
    return text;
}
