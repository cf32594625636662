/*
 * Keeps the player's progress in two stores: flags and counters go through `OrvaneSetting`, finger
 * records and picture digests through the global `PreferenceStore`. A finger's picture is a file
 * beside them, so the two are tied together by order. `StartFingerPicture` names the waiting file,
 * the caller writes it, and `CommitFingerDatas` saves record and digest before renaming it.
 * `GetFingerData` settles what an interrupted save left behind by comparing that digest with the
 * waiting file. The set of settled fingers is shared by the starting and reading sides under one
 * mutex.
 */
#include "game/data/UserData.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/Digest.h"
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

// The accessor's name is also its preference key, so renaming an accessor leaves the stored value
// behind and starts again from the default.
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

// The picture digest is not touched here; only `CommitFingerDatas` writes it.
void UserData::SaveFingerDatas(int32_t fingerNum, const FingerNailData* data) {
    auto& store = engine::PreferenceStore::Global();
    if (data)
        store.SetString(FingerDataKey(fingerNum), data->ToJson());
    else
        store.DeleteKey(FingerDataKey(fingerNum));
    if (!store.Save()) log().error("the finger record {} could not be saved", fingerNum);
}

std::string UserData::FingerPictureKey(int32_t fingerNum) {
    return "FingerPicture" + std::to_string(fingerNum);
}

std::string UserData::PendingFingerPicture(const std::string& finalMap) {
    return engine::Application::persistentDataPath() + "/Fingers/" + finalMap + ".new";
}

bool UserData::CommitFingerDatas(int32_t fingerNum, const FingerNailData& data,
                                 const std::string& pictureDigest) {
    auto& store = engine::PreferenceStore::Global();
    store.SetString(FingerDataKey(fingerNum), data.ToJson());
    // Record and digest go out in the same `Save`, so a digest found on disk tells which picture
    // the saved record belongs to.
    store.SetString(FingerPictureKey(fingerNum), pictureDigest);
    if (!store.Save()) {
        log().error("the finger record {} could not be saved", fingerNum);
        // The rename is skipped, so the old picture stays under its final name.
        return false;
    }
    std::string error;
    const std::string pending = PendingFingerPicture(data.FinalMap);
    // From here the record is already saved, so a failed rename still returns true. The waiting
    // file keeps its name and matches the saved digest, which lets a later start finish the move.
    if (!engine::AtomicFile::Rename(
            pending, engine::Application::persistentDataPath() + "/Fingers/" + data.FinalMap,
            &error))
        log().error("the finger picture {} could not be put in place: {}", fingerNum, error);
    return true;
}

namespace {

// Fingers whose waiting picture this run has looked at (at the first read) or is writing: a
// leftover is settled once, at the first read, and never while this run's own save is on.
std::mutex& SettleMutex() {
    static std::mutex m;
    return m;
}
std::set<std::pair<std::string, int32_t>>& Settled() {
    static std::set<std::pair<std::string, int32_t>> s;
    return s;
}

}  // namespace

std::string UserData::StartFingerPicture(int32_t fingerNum, const std::string& finalMap) {
    std::lock_guard lock(SettleMutex());
    // Must come before the file is written: a read that came first would find a picture without a
    // matching digest and delete it. The data path is part of the key, so the same finger under
    // another data folder is settled separately.
    Settled().insert({engine::Application::persistentDataPath(), fingerNum});
    return PendingFingerPicture(finalMap);
}

void UserData::ForgetSettledPictures() {
    std::lock_guard lock(SettleMutex());
    Settled().clear();
}

namespace {

// The name comes from stored JSON and is joined to a path, so empty names, dot names and names
// with a separator are refused to keep the file inside the Fingers folder.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

// A picture left waiting by a crash: its record was saved (same digest) or it was not.
void SettlePicture(int32_t fingerNum, const std::optional<FingerNailData>& record) {
    std::lock_guard lock(SettleMutex());
    // `insert` reports false when the finger is already in the set, which ends every later call
    // early. The lock is held to the end, so `StartFingerPicture` cannot hand out the path while a
    // leftover is being moved or removed.
    if (!Settled().insert({engine::Application::persistentDataPath(), fingerNum}).second) return;
    // Without a usable name the finger number supplies one, such as "3.png" for finger 3.
    const std::string finalMap = record && PlainName(record->FinalMap)
                                     ? record->FinalMap
                                     : std::to_string(fingerNum) + ".png";
    const std::string pending = UserData::PendingFingerPicture(finalMap);
    std::error_code ec;
    // The `error_code` overload does not throw on a file system error; a failed check is treated
    // as no waiting picture.
    if (!std::filesystem::exists(pending, ec)) return;
    auto digest = engine::PreferenceStore::Global().Get(UserData::FingerPictureKey(fingerNum));
    std::string error;
    // The file name alone proves nothing, since an old and a new record may share it. Only an
    // equal digest shows that the record was saved after this picture was written.
    if (record && digest && digest->is_string() &&
        Digest::Md5FileHex(pending) == digest->get<std::string>()) {
        if (engine::AtomicFile::Rename(
                pending, engine::Application::persistentDataPath() + "/Fingers/" + finalMap,
                &error))
            log().info("finger picture {}: the save cut short is finished", fingerNum);
        else
            log().error("finger picture {} could not be put in place: {}", fingerNum, error);
        // Also reached when the rename failed: the picture belongs to the saved record and must
        // not fall through to the removal below.
        return;
    }
    std::filesystem::remove(pending, ec);
    log().info("finger picture {}: a save cut short before its record is dropped", fingerNum);
}

}  // namespace

std::optional<FingerNailData> UserData::GetFingerData(int32_t fingerNum) const {
    auto value = engine::PreferenceStore::Global().Get(FingerDataKey(fingerNum));
    std::optional<FingerNailData> record;
    if (!value) {
        // A save can be cut short before the finger's first record exists, so a leftover is looked
        // for here too.
        SettlePicture(fingerNum, record);
        return std::nullopt;
    }
    if (value->is_string()) {
        record = FingerNailData::FromJson(value->get<std::string>());
    } else {
        log().error("the finger record {} is not JSON text", fingerNum);
    }
    if (!record) log().error("the finger record {} is unreadable and is ignored", fingerNum);
    // Runs after parsing because it needs `FinalMap`. An unreadable record arrives as empty, so
    // its waiting picture is dropped.
    SettlePicture(fingerNum, record);
    return record;
}

void UserData::ClearFingerData() {
    auto& store = engine::PreferenceStore::Global();
    // The digest keys stay; without a record `SettlePicture` does not accept a digest as a match.
    for (int32_t i = 0; i < 5; ++i) store.DeleteKey(FingerDataKey(i));
    if (!store.Save()) log().error("the cleared finger records could not be saved");
}

GameData::ResState UserData::CheckState(const GameData::BaseRes& res) const {
    // Only the exact state "ad" can lock an item; any other text counts as free.
    if (res.State == "ad")
        return HasUnlockRes(res) ? GameData::ResState::Free : GameData::ResState::Ad;
    return GameData::ResState::Free;
}

bool UserData::HasUnlockRes(const GameData::BaseRes& res) const {
    return OrvaneSetting::GetInt(std::to_string(res.ResType) + res.Name, 0) != 0;
}

void UserData::UnlockRes(const GameData::BaseRes&) {}
