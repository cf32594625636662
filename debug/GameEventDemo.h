#pragma once

#include <string>

#include "debug/DebugInputField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Backend demo of the campaign calls; the demo scene's buttons call its operations.
class GameEventDemo : public engine::Behaviour {
public:
    // The ten digits, then the lower-case letters.
    static constexpr const char* constant = "0123456789abcdefghijklmnopqrstuvwxyz";

    engine::Ref<DebugInputField> GenerateNewUserAndReportScoreInput;

    // Forgets the stored user, signs in as a new one and reports the entered score.
    void GenerateNewUserAndReportScore();
    void FetchLeaderBoard();
    void FetchEventInfo();

    // `length` characters drawn from `constant`.
    static std::string GenerateRandomString(int length);

protected:
    void Start() override;
};
