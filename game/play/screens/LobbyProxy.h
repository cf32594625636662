#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

// The lobby root: the salon scene between two designs. Brings customers in (walk to the stop
// point, turn to the camera) and out (react, turn, walk to the exit) with tweens only.
class LobbyProxy : public engine::Behaviour {
public:
    static inline engine::Ref<LobbyProxy> Instance;

    engine::Vector3 FirstPos;  // entry of the first customer of a run
    engine::Vector3 StarPos;   // entry of every later customer
    engine::Vector3 EndPos;    // exit
    engine::Vector3 StopPos;   // where a customer waits
    engine::Ref<engine::Behaviour> PostProcessLayer;
    engine::Ref<engine::GameObject> InCharacter;
    engine::Sequence InSequence;
    engine::Ref<engine::GameObject> OutCharacter;
    engine::Sequence OutSequence;

    void Show();
    void Hide();
    void LoadMoveIn(const std::string& characterID, std::function<void()> onFinish);
    void playFinshDisplay(std::function<void()> onDisplayFinish);
    void loadNewChara(const std::string& characterID, std::function<void()> onFinish);
    engine::GameObject* loadCharacter(const std::string& characterID, engine::Vector3 position,
                                      engine::Vector3 angles);
    void LoadStopPose(const std::string& characterID, std::function<void()> onFinish);

protected:
    void Awake() override;
    void OnDestroy() override;
};
