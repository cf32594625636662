#pragma once

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// The in-app store review: asks the store-review plug-in for a review flow and, when that
// succeeds, launches it. Every step is written to the console at error level, so a tester sees
// it in a release log. Nothing in the game asks for a rating yet.
class GoogleReviewManager : public Singleton<GoogleReviewManager> {
public:
    void AskRatings();

private:
    engine::Routine ReviewRoutine();
};
