#include "state/GameConfig.h"

#include "state/Global.h"

float GameConfig::BannerHeight() {
    // One rule for the whole game: the single-precision ratio test of the launch state.
    return Global::BannerHeight();
}
