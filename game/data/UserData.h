#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/FingerNailData.h"
#include "game/data/GameData.h"
#include "foundation/SingletonClass.h"

// What the game remembers about the player between runs: guide flags, coins, finished designs,
// the first-times counters of one-off analytics events (ints in the engine's preference store,
// written without an explicit save) and the saved record of each finger of the hand in progress
// (JSON text in the global set of the file-backed preference store, saved at once). Also the
// availability check of catalogue items. Main thread only.
class UserData : public SingletonClass<UserData> {
public:
    // Ad pacing: finished fingers since the last interstitial. Never stored.
    int32_t PlayInterstitialTimes = 1;

    bool HasPassGraffitiGuide() const;
    void PassGraffitiGuide();
    bool HasPassFixFingerGuide() const;
    void PassFixFingerGuide();
    bool HasEnterArtWorks() const;
    void EnterArtWorks();

    int32_t CoinsCount() const;
    void SetCoinsCount(int32_t value);
    int32_t FingerFinishCount() const;
    void SetFingerFinishCount(int32_t value);

    // Ordinals of the next numbered first-times events (1 on a fresh install).
    int32_t FinishCutNailNumber() const;
    void SetFinishCutNailNumber(int32_t value);
    int32_t FinishPolishNailNumber() const;
    void SetFinishPolishNailNumber(int32_t value);
    int32_t FinishColorNumber() const;
    void SetFinishColorNumber(int32_t value);
    int32_t FinishPatternNumber() const;
    void SetFinishPatternNumber(int32_t value);
    int32_t FinishDecorsNumber() const;
    void SetFinishDecorsNumber(int32_t value);
    int32_t FingerCompleteNumber() const;
    void SetFingerCompleteNumber(int32_t value);

    // Stores the record of a finger (null removes it) and saves the set to its file at once.
    void SaveFingerDatas(int32_t fingerNum, const FingerNailData* data);
    void SaveFingerDatas(int32_t fingerNum, const FingerNailData& data) {
        SaveFingerDatas(fingerNum, &data);
    }
    // A finger record and its new picture as one change. The picture waits whole and durable
    // beside the old one (PendingFingerPicture) until the record naming it is saved together
    // with the picture's digest; then it replaces the old picture. A crash in between leaves the
    // old record with the old picture or the new record with the new one (finished by the next
    // GetFingerData). False (logged) when the record could not be saved.
    bool CommitFingerDatas(int32_t fingerNum, const FingerNailData& data,
                           const std::string& pictureDigest);
    // Where a finger's new picture waits: "<data>/Fingers/<FinalMap>.new".
    static std::string PendingFingerPicture(const std::string& finalMap);
    // The same, for a save about to write it (any thread): from now on this run's reads leave
    // the waiting picture to the save instead of settling it as a crash's leftover.
    static std::string StartFingerPicture(int32_t fingerNum, const std::string& finalMap);
    // Lets the next reads settle waiting pictures again, as the next start of the game would.
    static void ForgetSettledPictures();
    // The record of a finger; nothing when there is none, or (logged) when it cannot be read.
    // An unreadable record is left in place, never overwritten here. A picture a crash left
    // waiting is put in place first when the saved record is its own, else dropped.
    std::optional<FingerNailData> GetFingerData(int32_t fingerNum) const;
    // Removes the records of fingers 0 to 4, then saves once.
    void ClearFingerData();

    static std::string FingerDataKey(int32_t fingerNum);
    static std::string FingerPictureKey(int32_t fingerNum);

    // Availability of a catalogue item for the pickers.
    GameData::ResState CheckState(const GameData::BaseRes& res) const;
    // Reads the int preference named by the decimal `ResType` followed by `Name` ("10heart").
    bool HasUnlockRes(const GameData::BaseRes& res) const;
    // Called after a rewarded video paid out for the item; the unlock lasts as long as the
    // picker holds it, so nothing is stored.
    void UnlockRes(const GameData::BaseRes& res);

private:
    friend class SingletonClass<UserData>;
    UserData() = default;
};
