#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// Operations of other game parts that the sticker and decoration layers reach through a seam
// (InstallDecorHooks connects them; tests replace them). An unset hook does nothing.
struct DecorHooks {
    // PorcessController.FinishStickersAction of the guided step controller on `owner`: the
    // guided sticker drag is done.
    static inline std::function<void(engine::GameObject* owner)> FinishStickersAction;

    static void ResetForTests() { FinishStickersAction = {}; }
};
