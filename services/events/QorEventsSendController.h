#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/events/QorEventBatchedEventsModel.h"
#include "services/events/QorEventSender.h"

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
// it on its count trigger and puts the records of a failed upload back at the end of the batch.
// Delivery is at least once: every record is written to the preference store (in one save with
// whatever the caller changed there, such as a once key) before any upload can carry it, and it
// leaves the saved copy only when an upload that carried it was taken by the server. A crash,
// a kill, a quit or an outage thus loses nothing; a lost acknowledgement can repeat a record,
// which the server recognises by its `custom_local_event_id`: ids go on across runs (the last
// one is saved with the records), so no two records of a channel share one.
template <class T>
class QorEventsSendController {
public:
    static constexpr double Qor_Events_Min_Send_Interval = 5.0;

    QorEventsSendController(std::string typeName, std::shared_ptr<QorEventSender> sender,
                            int triggerCount, QorEventsSendHooks hooks = {})
        : mLocalSavedEventsKey(typeName + "_Local_Saved_Events_Key_V2"),
          mLastEventIdKey(typeName + "_Last_Custom_Local_Event_Id"),
          EventSendingTriggerCount(triggerCount),
          mEventsSender(std::move(sender)),
          hooks_(std::move(hooks)) {
        mLastCustomLocalEventId = std::max(0, engine::PlayerPrefs::GetInt(mLastEventIdKey, 0));
        std::string saved = engine::PlayerPrefs::GetString(mLocalSavedEventsKey, "");
        if (!saved.empty()) {
            if (auto batch = QorEventBatchedEventsModel<T>::FromJson(saved)) {
                mBatchedEventsModel = std::move(*batch);
                savedOnDisk_ = !mBatchedEventsModel.events.empty();
                for (const auto& r : mBatchedEventsModel.events)
                    mLastCustomLocalEventId =
                        std::max(mLastCustomLocalEventId, r.custom_local_event_id);
            } else {
                // Kept aside rather than overwritten, so the records can still be recovered.
                engine::Log::Get("QorEventsSendController")
                    .error("the saved batch under {} cannot be read; it is kept under {}",
                           mLocalSavedEventsKey, mLocalSavedEventsKey + "_Unreadable");
                engine::PlayerPrefs::SetString(mLocalSavedEventsKey + "_Unreadable", saved);
            }
        }
        if (!savedOnDisk_) {
            engine::PlayerPrefs::SetString(mLocalSavedEventsKey, "");
            SavePrefs();
        }
        SendCurrentEvents(false);
    }

    // Queues the record and makes it durable (with any pending preference change) before it can
    // be sent.
    void AddNewRecord(T record) {
        record.custom_local_event_id = NextEventId();
        auto now = Now();
        record.time = QorEventBaseData::FormatTime(now);
        record.milisecs_in_session = hooks_.milisecsInSession ? hooks_.milisecsInSession() : 0;
        mBatchedEventsModel.events.push_back(std::move(record));
        if (hooks_.commonData) mBatchedEventsModel.PopulateData(hooks_.commonData());
        WriteSavedCopy();
        if (static_cast<int>(mBatchedEventsModel.events.size()) >= EventSendingTriggerCount &&
            (!lastSendTime_ ||
             now - *lastSendTime_ >= std::chrono::duration<double>(Qor_Events_Min_Send_Interval))) {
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
            if (!*alive) return;  // the saved copy still holds the snapshot: sent again next run
            if (hooks_.reportToGate) hooks_.reportToGate(ok);
            std::erase_if(mEventsInSending, [&](const T& r) {
                for (const auto& s : *snapshot)
                    if (s.custom_local_event_id == r.custom_local_event_id) return true;
                return false;
            });
            if (!ok) {
                for (auto& r : *snapshot) mBatchedEventsModel.events.push_back(r);
                WriteSavedCopy();  // same records, in the order they will be sent again
            } else if (mBatchedEventsModel.events.empty() && mEventsInSending.empty()) {
                engine::PlayerPrefs::DeleteKey(mLocalSavedEventsKey);
                SavePrefs();
                savedOnDisk_ = false;
            } else {
                WriteSavedCopy();  // what is still pending, without what was delivered
            }
        });
    }

    void HandleAppEnterBackground() { SendCurrentEvents(true); }
    // The run ends: whatever is pending or in flight stays saved for the next run.
    void HandleAppQuit() {
        if (!mBatchedEventsModel.events.empty() || !mEventsInSending.empty()) WriteSavedCopy();
    }

    ~QorEventsSendController() { *alive_ = false; }

    const std::string mLocalSavedEventsKey;
    // Where the last id handed out is kept, so the next run goes on from it.
    const std::string mLastEventIdKey;
    std::int32_t mLastCustomLocalEventId = 0;
    QorEventBatchedEventsModel<T> mBatchedEventsModel;
    int EventSendingTriggerCount;
    std::vector<T> mEventsInSending;

private:
    std::chrono::system_clock::time_point Now() const {
        return hooks_.now ? hooks_.now() : std::chrono::system_clock::now();
    }

    std::int32_t NextEventId() {
        if (mLastCustomLocalEventId == std::numeric_limits<std::int32_t>::max()) {
            // The wire field is a 32-bit int; ids start over far past anything still pending.
            engine::Log::Get("QorEventsSendController")
                .warning("local event ids under {} start over at 1", mLocalSavedEventsKey);
            mLastCustomLocalEventId = 0;
        }
        return ++mLastCustomLocalEventId;
    }

    void SavePrefs() {
        if (!engine::PlayerPrefs::Save())
            engine::Log::Get("QorEventsSendController")
                .error("the records under {} could not be saved; they are kept in memory",
                       mLocalSavedEventsKey);
    }

    // The records in flight, which are not delivered yet, then the batch; with the last id.
    void WriteSavedCopy() {
        QorEventBatchedEventsModel<T> copy = mBatchedEventsModel;
        copy.events = mEventsInSending;
        copy.events.insert(copy.events.end(), mBatchedEventsModel.events.begin(),
                           mBatchedEventsModel.events.end());
        engine::PlayerPrefs::SetString(mLocalSavedEventsKey, copy.ToJson());
        engine::PlayerPrefs::SetInt(mLastEventIdKey, mLastCustomLocalEventId);
        SavePrefs();
        savedOnDisk_ = true;
    }

    std::shared_ptr<QorEventSender> mEventsSender;
    QorEventsSendHooks hooks_;
    std::optional<std::chrono::system_clock::time_point> lastSendTime_;  // none: never sent
    bool savedOnDisk_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace QorEventSystem
