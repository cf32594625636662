#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "events/QorEventBatchedEventsModel.h"
#include "events/QorEventSender.h"

namespace QorEventSystem {

// What a batcher needs of the rest of the event system: the clock, reachability, the shared
// retry gate and the tracker's common data. Unset hooks mean: system clock, reachable, gate open,
// no common data, 0 ms in the session.
struct QorEventsSendHooks {
    std::function<std::chrono::system_clock::time_point()> now;
    std::function<bool()> reachable;
    std::function<bool()> gateOpen;
    std::function<void(bool success)> reportToGate;
    std::function<const QorEventBaseData*()> commonData;
    std::function<std::int64_t()> milisecsInSession;
    // Of the ad-SDK channel: engine unscaled seconds and ms since the first launch.
    std::function<double()> unscaledTime;
    std::function<std::int64_t()> miliSecondsSinceFirstLaunch;
};

// One channel's batcher: numbers and stamps records, collects them in the current batch, sends
// it on its count trigger, keeps it in the preference store across restarts and puts the records
// of a failed upload back at the end of the batch. The saved copy stays on disk until the
// records it holds have been delivered, so neither a restart nor a crash loses or repeats them.
template <class T>
class QorEventsSendController {
public:
    static constexpr double Qor_Events_Min_Send_Interval = 5.0;

    QorEventsSendController(std::string typeName, std::shared_ptr<QorEventSender> sender,
                            int triggerCount, QorEventsSendHooks hooks = {})
        : mLocalSavedEventsKey(typeName + "_Local_Saved_Events_Key_V2"),
          EventSendingTriggerCount(triggerCount),
          mEventsSender(std::move(sender)),
          hooks_(std::move(hooks)) {
        std::string saved = engine::PlayerPrefs::GetString(mLocalSavedEventsKey, "");
        if (!saved.empty()) {
            if (auto batch = QorEventBatchedEventsModel<T>::FromJson(saved)) {
                mBatchedEventsModel = std::move(*batch);
                savedOnDisk_ = !mBatchedEventsModel.events.empty();
                // New records continue after the restored ones, so ids stay unique in a batch.
                for (const auto& r : mBatchedEventsModel.events)
                    mLastCustomLocalEventId = std::max(mLastCustomLocalEventId, r.custom_local_event_id);
            } else {
                engine::Log::Get("QorEventsSendController")
                    .error("the saved batch under {} cannot be read; it is dropped",
                           mLocalSavedEventsKey);
            }
        }
        if (!savedOnDisk_) {
            engine::PlayerPrefs::SetString(mLocalSavedEventsKey, "");
            engine::PlayerPrefs::Save();
        }
        SendCurrentEvents(false);
    }

    void AddNewRecord(T record) {
        record.custom_local_event_id = ++mLastCustomLocalEventId;
        auto now = Now();
        record.time = QorEventBaseData::FormatTime(now);
        record.milisecs_in_session = hooks_.milisecsInSession ? hooks_.milisecsInSession() : 0;
        mBatchedEventsModel.events.push_back(std::move(record));
        if (hooks_.commonData) mBatchedEventsModel.PopulateData(hooks_.commonData());
        if (static_cast<int>(mBatchedEventsModel.events.size()) >= EventSendingTriggerCount &&
            (!lastSendTime_ || now - *lastSendTime_ >= std::chrono::duration<double>(
                                                          Qor_Events_Min_Send_Interval))) {
            lastSendTime_ = now;
            SendCurrentEvents(false);
        }
    }

    void SendCurrentEvents(bool saveBeforeSending) {
        if (mBatchedEventsModel.events.empty()) return;
        if (saveBeforeSending) WriteSavedCopy();
        if (hooks_.reachable && !hooks_.reachable()) return;
        if (hooks_.gateOpen && !hooks_.gateOpen()) return;
        mBatchedEventsModel.time = QorEventBaseData::FormatTime(Now());
        auto snapshot = std::make_shared<std::vector<T>>(mBatchedEventsModel.events);
        for (const auto& r : *snapshot) mEventsInSending.push_back(r);
        std::string json = mBatchedEventsModel.ToJson();
        mBatchedEventsModel.events.clear();
        auto alive = alive_;
        mEventsSender->SendEventsData(json, [this, alive, snapshot](bool ok) {
            if (!*alive) return;
            if (hooks_.reportToGate) hooks_.reportToGate(ok);
            std::erase_if(mEventsInSending, [&](const T& r) {
                for (const auto& s : *snapshot)
                    if (s.custom_local_event_id == r.custom_local_event_id) return true;
                return false;
            });
            if (!ok) {
                for (auto& r : *snapshot) mBatchedEventsModel.events.push_back(r);
            } else if (savedOnDisk_) {
                if (mBatchedEventsModel.events.empty() && mEventsInSending.empty()) {
                    engine::PlayerPrefs::DeleteKey(mLocalSavedEventsKey);
                    engine::PlayerPrefs::Save();
                    savedOnDisk_ = false;
                } else {
                    WriteSavedCopy();  // what is still pending, without what was delivered
                }
            }
        });
    }

    void HandleAppEnterBackground() { SendCurrentEvents(true); }

    ~QorEventsSendController() { *alive_ = false; }

    const std::string mLocalSavedEventsKey;
    std::int32_t mLastCustomLocalEventId = 0;
    QorEventBatchedEventsModel<T> mBatchedEventsModel;
    int EventSendingTriggerCount;
    std::vector<T> mEventsInSending;

private:
    std::chrono::system_clock::time_point Now() const {
        return hooks_.now ? hooks_.now() : std::chrono::system_clock::now();
    }

    // The batch with the records in flight, which are not delivered yet either.
    void WriteSavedCopy() {
        QorEventBatchedEventsModel<T> copy = mBatchedEventsModel;
        copy.events = mEventsInSending;
        copy.events.insert(copy.events.end(), mBatchedEventsModel.events.begin(),
                           mBatchedEventsModel.events.end());
        engine::PlayerPrefs::SetString(mLocalSavedEventsKey, copy.ToJson());
        engine::PlayerPrefs::Save();
        savedOnDisk_ = true;
    }

    std::shared_ptr<QorEventSender> mEventsSender;
    QorEventsSendHooks hooks_;
    std::optional<std::chrono::system_clock::time_point> lastSendTime_;  // none: never sent
    bool savedOnDisk_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QorEventSystem
