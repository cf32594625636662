#pragma once

// Other test programs open and close windows on the same display, so real focus changes and
// pointer crossings come and go (a window appearing under the pointer moves it "into" ours). The
// host tests see only the events they push themselves, marked with kPushed.

#include <SDL.h>

namespace hosttest {

constexpr int kPushed = 0x5eed;

// An SDL event filter: keeps everything but the pointer and focus events nobody pushed.
inline int DropForeignEvents(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION:
            return e->motion.which == Uint32(kPushed);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e->button.which == Uint32(kPushed);
        case SDL_WINDOWEVENT:
            switch (e->window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    return e->window.data2 == kPushed;
                default:
                    return 1;
            }
        default:
            return 1;
    }
}

}  // namespace hosttest
