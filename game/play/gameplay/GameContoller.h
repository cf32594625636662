#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color32.h"
#include "foundation/SingletonClass.h"
#include "game/data/DecorationSaveData.h"
#include "game/data/FingerNailData.h"
#include "game/data/GameData.h"
#include "game/nail/LogEventParams.h"

namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine
class IPorcessController;
class PorcessController;

// The game flow: the two ways of play (free design and the guided nail book) and the way back to
// the lobby. The two play-mode objects are created once and serve every game of the run.
class GameContoller : public SingletonClass<GameContoller> {
public:
    // Base of the play modes: logs their start and end; closing returns to the lobby.
    class ModeGame {
    public:
        virtual ~ModeGame() = default;
        virtual void Start();
        virtual void Close();
        virtual const char* ClassName() const = 0;
    };

    // One free-design game: the finger in progress, its painted layers, the choices, the
    // previews of the five fingers and the analytics timers. Main thread, except the finger
    // save's fold and file write, which run on workers.
    class FreeModeGame : public ModeGame {
    public:
        std::shared_ptr<FingerNailData> CurrentData;
        std::shared_ptr<engine::Texture2D> BaseMap, SpongeMap, HighLightMap, ShadowMap, MaskMap,
            SVGMap, GraffitiMap;
        std::shared_ptr<GameData::BaseMapType> currentBaseMapType;
        std::shared_ptr<GameData::PatternType> currentPatternType;
        std::shared_ptr<GameData::BaseRes> currentPattern;
        float stickerStartTime = 0;
        int32_t ApplayStickerCount = 0, CancelStickerCount = 0;
        float decorationStartTime = 0;
        int32_t ApplayDecorationCount = 0, CancelDecorationCount = 0, ClearAllDecorationCount = 0;
        std::vector<std::shared_ptr<engine::Texture2D>> FingersTex;
        std::shared_ptr<GameData::Pose> currentPose;
        std::shared_ptr<GameData::Nail> currentNail;
        std::shared_ptr<GameData::Ring> currentRing;
        std::shared_ptr<GameData::PoseBackgroud> currentPoseBackground;
        float gameStartTime = 0;
        float startFixFingerTime = 0;
        std::vector<std::shared_ptr<GameData::BaseRes>> baseResList;

        const char* ClassName() const override { return "FreeModeGame"; }
        void Start() override;
        void Close() override;
        void StartGameAction();

        void InitFixNail(int32_t fingerNumber);
        void StartFixFingerAction();
        void FinishCurrentFinger();

        void FinishChooseBaseMap();
        void FinishSponge();
        void FinishMask();
        void FinishSvgShape();
        void FinishGraffiti();

        void ChangeNail(const std::string& nailID);
        void ChangeBaseMap(const GameData::BaseMapType& type, const GameData::BaseRes& baseMap);
        void ChangeSpongeType(const GameData::BaseMapType& type, const GameData::BaseRes& baseMap);
        void ChangeSpongeColor(const GameData::PatternColor& colorRes);
        void ChangePattern(std::shared_ptr<GameData::BaseRes> pattern);
        void ChangePatternColor(const GameData::PatternColor& colorRes);
        void ChangeSticker(const GameData::BaseRes& sticker);
        void ChangeDecoration(const GameData::BaseRes& decoration);
        void ChangePose(std::shared_ptr<GameData::BaseRes> item);
        void ChangeNail(std::shared_ptr<GameData::BaseRes> item);
        void ChangeRing(std::shared_ptr<GameData::BaseRes> item);
        void ChangePoseBackground(std::shared_ptr<GameData::BaseRes> item);

        void InitChooseSpongeColor();
        void InitChoosePatternColor();
        void InitChooseSticker();
        void InitChooseDecoration();
        void FinishChooseSticker();
        void FinishChooseDecoration();

        void RecordFingeTex(int32_t fingerNumber);
        std::shared_ptr<engine::Texture2D> GetPosTex(int32_t v) const;

        // Time buckets of the analytics "time" parameters.
        int SecondFromStartGame() const;
        std::string SecondFromStartGameToString(int interval) const;
        std::string SecondFromStartGameToString(float startTime, int interval) const;
        std::string EndFixFingerTimeString(int interval) const;
        static std::string Bucket(float seconds, int interval);

        // Finger save and restore.
        void SetFinalHighlightMapData();
        void SaveFingerData();
        void SaveDecorations(int32_t fingerNumber, const std::vector<DecorationSaveData>* list);
        void LoadDecorations(int32_t fingerNumber, engine::Transform* root,
                             const std::vector<DecorationSaveData>* list);
        void LoadProcess();

        // Side of the finger image; layers of another size are left out of the fold (logged).
        static constexpr int kFingerImageSize = 1024;
        // Folds the present layers (null = absent) in the fixed order into one picture.
        static void FoldLayers(const std::array<const std::vector<engine::Color32>*, 7>& layers,
                               std::vector<engine::Color32>& out);

    private:
        engine::GameObject* CurrentFingerBone() const;
        // Posts an analytics event to the delayed lane of the main-thread dispatcher.
        static void LogEvent(const std::string& name, LogEventParams params);
    };

    // The guided nail-book game, played by the guided step controller of the main root.
    class BookModeGame : public ModeGame {
    public:
        engine::Ref<::PorcessController> controller;
        std::shared_ptr<GameData::ProductData> currentData;
        float gameStartTime = 0;  // real seconds since start-up (kept, read by nothing)
        const char* ClassName() const override { return "BookModeGame"; }
        void Start() override;
        void OnFinishBaseMap();
        void OnFinishMask();

    private:
        void NextStep();
    };

    static FreeModeGame& freeModeGame();
    static BookModeGame& bookModeGame();

    void LoadLobby();
    void BackLobby();
    void ResetGame();

private:
    friend class SingletonClass<GameContoller>;
    GameContoller() = default;
};
