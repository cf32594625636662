/*
 * Stores the player's progress as separate preference entries. Guide flags, counters and unlock
 * marks are integers that go through OrvaneSetting, while finger records are JSON text that goes
 * straight to the engine's PreferenceStore and is saved after each change. Nothing is cached here,
 * so a getter reads the stored value on every call.
 */
#include "data/UserData.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/OrvaneSetting.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("UserData");
}

bool Flag(const char* key) {
    return OrvaneSetting::GetInt(key, 0) != 0;
}

}  // namespace

bool UserData::HasPassGraffitiGuide() const {
    return Flag("PassGraffitiGuide");
}
void UserData::PassGraffitiGuide() {
    OrvaneSetting::SetInt("PassGraffitiGuide", 1);
}
bool UserData::HasPassFixFingerGuide() const {
    return Flag("PassFixFingerGuide");
}
void UserData::PassFixFingerGuide() {
    OrvaneSetting::SetInt("PassFixFingerGuide", 1);
}
bool UserData::HasEnterArtWorks() const {
    return Flag("EnterArtWorks");
}
void UserData::EnterArtWorks() {
    OrvaneSetting::SetInt("EnterArtWorks", 1);
}

// `#Name` turns the macro argument into the storage key, so the getter and setter cannot drift
// apart: CoinsCount yields CoinsCount(), SetCoinsCount() and the key "CoinsCount". Renaming an
// entry below therefore also abandons the value players already have stored.
#define LQ_INT_PREF(Name, Default)                    \
    int32_t UserData::Name() const {                  \
        return OrvaneSetting::GetInt(#Name, Default); \
    }                                                 \
    void UserData::Set##Name(int32_t value) {         \
        OrvaneSetting::SetInt(#Name, value);          \
    }

LQ_INT_PREF(CoinsCount, 0)
LQ_INT_PREF(FingerFinishCount, 0)
LQ_INT_PREF(FinishCutNailNumber, 1)
LQ_INT_PREF(FinishPolishNailNumber, 1)
LQ_INT_PREF(FinishColorNumber, 1)
LQ_INT_PREF(FinishPatternNumber, 1)
LQ_INT_PREF(FinishDecorsNumber, 1)
LQ_INT_PREF(FingerCompleteNumber, 1)

#undef LQ_INT_PREF

std::string UserData::FingerDataKey(int32_t fingerNum) {
    return "FingerDatas" + std::to_string(fingerNum);
}

// Null data deletes the record instead of storing an empty one, so GetFingerData then returns
// nullopt without logging an error.
void UserData::SaveFingerDatas(int32_t fingerNum, const FingerNailData* data) {
    auto& store = engine::PreferenceStore::Global();
    if (data)
        store.SetString(FingerDataKey(fingerNum), data->ToJson());
    else
        store.DeleteKey(FingerDataKey(fingerNum));
    if (!store.Save()) log().error("the finger record {} could not be saved", fingerNum);
}

// An absent record is normal and returns silently. A value that isn't text, or text that FromJson
// rejects, is logged and also returned as nullopt.
std::optional<FingerNailData> UserData::GetFingerData(int32_t fingerNum) const {
    auto value = engine::PreferenceStore::Global().Get(FingerDataKey(fingerNum));
    if (!value) return std::nullopt;
    std::optional<FingerNailData> record;
    if (value->is_string()) {
        record = FingerNailData::FromJson(value->get<std::string>());
    } else {
        log().error("the finger record {} is not JSON text", fingerNum);
    }
    if (!record) log().error("the finger record {} is unreadable and is ignored", fingerNum);
    return record;
}

void UserData::ClearFingerData() {
    auto& store = engine::PreferenceStore::Global();
    // Covers finger numbers 0 to 4; a record saved under another number stays.
    for (int32_t i = 0; i < 5; ++i) store.DeleteKey(FingerDataKey(i));
    if (!store.Save()) log().error("the cleared finger records could not be saved");
}

// Only the exact state "ad" can lock a resource; any other text, even empty, counts as Free.
GameData::ResState UserData::CheckState(const GameData::BaseRes& res) const {
    if (res.State == "ad")
        return HasUnlockRes(res) ? GameData::ResState::Free : GameData::ResState::Ad;
    return GameData::ResState::Free;
}

bool UserData::HasUnlockRes(const GameData::BaseRes& res) const {
    // The key is the type number followed directly by the name: type 3 with the name "Star" reads
    // "3Star".
    return OrvaneSetting::GetInt(std::to_string(res.ResType) + res.Name, 0) != 0;
}

void UserData::UnlockRes(const GameData::BaseRes&) {}
