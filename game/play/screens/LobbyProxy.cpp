/*
 * Moves customers through the lobby, holding at most one reference to an arriving character and
 * one to a leaving one. LoadMoveIn() lets the present character react and walk off, then walks the
 * next one in, while LoadStopPose() skips all movement and puts the character at the stop at once.
 * Both first kill the two sequences, so an earlier move does not go on steering a character.
 * Callbacks look the lobby up again, as it may be gone by then.
 */
#include "game/play/screens/LobbyProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "game/data/GameData.h"
#include "game/nail/CharacterProxy.h"
#include "game/play/screens/MainProxy.h"
#include "state/Global.h"

using namespace engine;

namespace {
constexpr Vector3 kFacingCamera{0, -180, 0};
constexpr Vector3 kFacingWalk{0, -90, 0};
}  // namespace

void LobbyProxy::Awake() {
    Instance = Ref<LobbyProxy>(this);
    if (Behaviour* p = PostProcessLayer.Get()) p->SetEnabled(false);
}

void LobbyProxy::OnDestroy() {
    InSequence.Kill();
    OutSequence.Kill();
    // Cleared only if it still points here, so destroying an older lobby does not drop a newer one
    // that has registered itself since.
    if (Instance.Get() == this) Instance = {};
}

void LobbyProxy::Show() {
    gameObject()->SetActive(true);
    if (MainProxy* m = MainProxy::Instance.Get()) {
        // The main scene's cameras are switched off while the lobby shows; Hide() does not switch
        // them on again.
        if (Camera* c = m->MainCamera.Get()) c->SetEnabled(false);
        if (Camera* c = m->FloorCamera.Get()) c->SetEnabled(false);
    }
}

void LobbyProxy::Hide() {
    gameObject()->SetActive(false);
}

GameObject* LobbyProxy::loadCharacter(const std::string& characterID, Vector3 position,
                                      Vector3 angles) {
    std::shared_ptr<Template> tpl = GameData::GetCharater(characterID);
    if (!tpl) {
        Log::Get("LobbyProxy").error("character template '{}' is missing", characterID);
        return nullptr;
    }
    GameObject* go = Instantiate(tpl, position, Quaternion::Euler(angles), transform());
    // LoadStopPose() compares this name with the requested ID to decide whether the character can
    // stay.
    if (go) go->name = characterID;
    return go;
}

void LobbyProxy::playFinshDisplay(std::function<void()> onDisplayFinish) {
    InSequence.Kill();
    OutSequence.Kill();
    GameObject* leaving = InCharacter.Get();
    // With nobody at the stop there is nothing to play, so the next customer may come at once.
    if (!leaving) {
        if (onDisplayFinish) onDisplayFinish();
        return;
    }
    // The character changes slots before its reaction, which frees InCharacter for the next
    // customer and tells loadNewChara() that someone is leaving.
    OutCharacter = InCharacter;
    InCharacter = {};
    Ref<LobbyProxy> self(this);
    auto afterReaction = [self, onDisplayFinish] {
        LobbyProxy* lobby = self.Get();
        GameObject* out = lobby ? lobby->OutCharacter.Get() : nullptr;
        if (!out) {
            if (onDisplayFinish) onDisplayFinish();
            return;
        }
        Transform* t = out->transform();
        t->SetPositionAndRotation(lobby->StopPos, Quaternion::Euler(kFacingCamera));
        // The dummy tween paces the next customer: at once on a phone, a second later on a tablet.
        auto dummy = std::make_shared<float>(0.0f);
        Tween wait =
            Tw::To<float>([dummy] { return *dummy; }, [dummy](const float& v) { *dummy = v; }, 1.0f,
                          Global::IS_IPAD ? 1.0f : 0.0f)
                .OnComplete([onDisplayFinish] {
                    if (onDisplayFinish) onDisplayFinish();
                });
        lobby->OutSequence = Tw::CreateSequence(TweenTarget::Of(lobby));
        // The turn runs from 0 to 0.5 s and the walk from 0.2 to 2.2 s, so the two overlap. The
        // character is destroyed when the sequence ends at 2.2 s, after the next customer has been
        // called in.
        lobby->OutSequence.Insert(0.0f, wait)
            .Insert(0.0f, Tw::DORotate(t, kFacingWalk, 0.5f).SetEase(Ease::Linear))
            .Insert(0.2f, Tw::DOMove(t, lobby->EndPos, 2.0f).SetEase(Ease::Linear));
        lobby->OutSequence.OnComplete([self] {
            if (LobbyProxy* l = self.Get()) {
                if (GameObject* o = l->OutCharacter.Get()) Object::Destroy(o);
                l->OutCharacter = {};
            }
        });
    };
    // A character without the proxy has no reaction to wait for and leaves immediately.
    if (CharacterProxy* c = leaving->GetComponent<CharacterProxy>())
        c->ChoosePlay(afterReaction);
    else
        afterReaction();
}

void LobbyProxy::loadNewChara(const std::string& characterID, std::function<void()> onFinish) {
    Vector3 entry = StarPos;
    float walkTime = 2.0f, turnTime = 1.8f;
    // With nobody leaving, the newcomer starts from FirstPos and walks 1.46 s instead of 2 s.
    if (!OutCharacter.Get()) {
        entry = FirstPos;
        walkTime = 1.46f;
        turnTime = 1.4f;
    }
    GameObject* go = loadCharacter(characterID, entry, kFacingWalk);
    InCharacter = Ref<GameObject>(go);
    // A missing template still reports completion, so the caller's flow goes on without a
    // character.
    if (!go) {
        if (onFinish) onFinish();
        return;
    }
    Ref<GameObject> character(go);
    if (CharacterProxy* c = go->GetComponent<CharacterProxy>()) c->Walk();
    Transform* t = go->transform();
    InSequence = Tw::CreateSequence(TweenTarget::Of(this));
    // The turn toward the camera begins just before the walk ends: at 1.8 of 2.0 s, or at 1.4 of
    // 1.46 s for a first customer. It takes 0.5 s, so onFinish comes at 2.3 s or 1.9 s.
    InSequence
        .Insert(0.0f,
                Tw::DOMove(t, StopPos, walkTime).SetEase(Ease::Linear).OnComplete([character] {
                    if (GameObject* g = character.Get())
                        if (CharacterProxy* c = g->GetComponent<CharacterProxy>()) c->Idle();
                }))
        .Insert(turnTime, Tw::DORotate(t, kFacingCamera, 0.5f).SetEase(Ease::Linear));
    InSequence.OnComplete([onFinish] {
        if (onFinish) onFinish();
    });
}

void LobbyProxy::LoadMoveIn(const std::string& characterID, std::function<void()> onFinish) {
    Ref<LobbyProxy> self(this);
    // The newcomer is loaded from the leave callback, while OutCharacter is normally still set and
    // walking away, which selects the longer entry.
    playFinshDisplay([self, characterID, onFinish] {
        if (LobbyProxy* l = self.Get()) l->loadNewChara(characterID, onFinish);
    });
}

void LobbyProxy::LoadStopPose(const std::string& characterID, std::function<void()> onFinish) {
    InSequence.Kill();
    OutSequence.Kill();
    if (GameObject* o = OutCharacter.Get()) Object::Destroy(o);
    OutCharacter = {};
    // A character with the requested ID is kept and reused; another one is destroyed to make room.
    if (GameObject* in = InCharacter.Get(); in && in->name != characterID) {
        Object::Destroy(in);
        InCharacter = {};
    }
    if (!InCharacter.Get())
        InCharacter = Ref<GameObject>(loadCharacter(characterID, StopPos, kFacingCamera));
    if (GameObject* in = InCharacter.Get()) {
        // Needed for a reused character, which may have been stopped partway through its walk or
        // turn.
        in->transform()->SetPositionAndRotation(StopPos, Quaternion::Euler(kFacingCamera));
        // The killed entry sequence may not have reached the step that calls Idle(), so the walk
        // flag is cleared here.
        if (Animator* a = in->GetComponent<Animator>()) a->SetBool("walk", false);
    }
    if (onFinish) onFinish();
}
