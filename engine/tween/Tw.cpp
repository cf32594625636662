#include "engine/tween/Tw.h"

#include "engine/core/Log.h"

namespace engine::Tw {

TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Get("TweenManager").error("No tween manager is current; the tween is not made");
    return m;
}

Sequence CreateSequence(TweenTarget target) {
    TweenManager* m = Manager();
    return m ? m->CreateSequence(target) : Sequence();
}

int Kill(const TweenTarget& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(target, complete) : 0;
}

bool IsTweening(const TweenTarget& target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

}  // namespace engine::Tw
