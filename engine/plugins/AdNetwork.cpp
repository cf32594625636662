/*
 * Simulates an ad network inside the engine: no ad is fetched, and outcomes follow from settings,
 * a seeded random generator and a clock of its own. The SDK-style calls record themselves, change
 * the shared state in S() and queue their answers with Post; Advance moves the clock, runs what
 * has come due and so raises the reports in R(). The first recorded call hooks Advance into the
 * frame's Update phase, and it can also be called directly. Nothing here locks, so calls,
 * listeners and Advance belong on one thread.
 */
#include "engine/plugins/AdNetwork.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace detail {
void LogAdNetworkListenerError(const char* what) {
    Log::Get("AdNetwork").error("a listener of an ad report failed: {}", what);
}
}  // namespace detail

namespace {

constexpr const char* kStageName = "AdNetwork";
// Above every game canvas: an ad covers the whole game.
constexpr int kAdScreenOrder = 32000;
constexpr float kBannerPixelHeight = 150.0f;

Logger& log() {
    return Log::Get("AdNetwork");
}

struct UnitState {
    bool loading = false;
    bool ready = false;
};

struct BannerState {
    AdNetworkBannerPosition position = AdNetworkBannerPosition::BottomCenter;
    // Stays true while the overlay is switched off, when `strip` is empty; IsBannerShowing reads
    // this flag, not the object.
    bool showing = false;
    Ref<GameObject> strip;
};

// One queued answer. `due` is a time on the simulated clock, and `seq` rises with each Post, so
// entries due at the same moment run in the order they were queued.
struct Pending {
    double due = 0;
    std::uint64_t seq = 0;
    std::function<void()> run;
};

struct Showing {
    bool active = false;
    bool rewarded = false;
    std::string unit;
    // Names this one showing, so that an end queued for an earlier ad cannot close a later one.
    std::uint64_t token = 0;
};

struct Settings {
    double fillRate = 1.0;
    float loadDelay = 1.0f;
    float showDuration = 5.0f;
    int displayFailureCode = 0;
    bool grantsReward = true;
    AdNetworkReward reward{"coins", 1};
    bool showsOverlay = true;
};

struct ReportSet {
    AdNetworkReport<> sdkInitialized;
    AdNetworkReport<const std::string&> interstitialLoaded;
    AdNetworkReport<const std::string&, int> interstitialLoadFailed;
    AdNetworkReport<const std::string&> interstitialDisplayed;
    AdNetworkReport<const std::string&, int> interstitialDisplayFailed;
    AdNetworkReport<const std::string&> interstitialHidden;
    AdNetworkReport<const std::string&> interstitialClicked;
    AdNetworkReport<const std::string&> rewardedLoaded;
    AdNetworkReport<const std::string&, int> rewardedLoadFailed;
    AdNetworkReport<const std::string&, int> rewardedDisplayFailed;
    AdNetworkReport<const std::string&> rewardedDisplayed;
    AdNetworkReport<const std::string&> rewardedClicked;
    AdNetworkReport<const std::string&> rewardedHidden;
    AdNetworkReport<const std::string&, const AdNetworkReward&> rewardedReward;
    AdNetworkReport<const std::string&, const AdNetworkAdInfo&> bannerLoaded;
};

struct State {
    std::string key;
    bool initialized = false;
    double now = 0;
    std::uint64_t seq = 0;
    std::vector<Pending> pending;
    std::map<std::string, UnitState> interstitials;
    std::map<std::string, UnitState> rewardeds;
    std::map<std::string, BannerState> banners;
    Showing showing;
    Ref<GameObject> adScreen;
    Settings settings;
    // The fixed seed gives the same run of fills and no-fills on each start until SetRandomSeed
    // changes it.
    std::mt19937 rng{20251226u};
    std::vector<std::string> calls;
    std::vector<std::string> reports;
};

State& S() {
    static State state;
    return state;
}

ReportSet& R() {
    static ReportSet reports;
    return reports;
}

// Looks the stage up by name on each recorded call, so it is added once and comes back if it has
// been removed. The unscaled frame time drives the ad clock.
void EnsureStage() {
    if (!FrameStages::Has(kStageName))
        FrameStages::AddOrReplace(FramePhase::Update, kStageName,
                                  [] { AdNetwork::Advance(Time::unscaledDeltaTime()); });
}

void Call(std::string entry) {
    EnsureStage();
    S().calls.push_back(std::move(entry));
}

// Queues work for Advance and never runs it at once, so a caller returns before its report is
// raised. With the clock at 10 and a delay of 1 the work is due at 11; a negative delay counts as
// 0.
void Post(float delay, std::function<void()> run) {
    State& s = S();
    s.pending.push_back({s.now + std::max(0.0f, delay), ++s.seq, std::move(run)});
}

// Records the report, then raises it.
template <class F>
void Deliver(std::string entry, F raise) {
    // The entry is stored before the listeners run, so a listener that reads Reports() finds its
    // own report there. `raise` is called before this returns, which is why callers may capture
    // locals by reference.
    log().debug("{}", entry);
    S().reports.push_back(std::move(entry));
    raise();
}

AdNetworkAdInfo InfoFor(const std::string& unit, const std::string& placement = "") {
    return {unit, "Simulated", placement, 0.0};
}

const char* PositionName(AdNetworkBannerPosition p) {
    static const char* names[] = {"TopLeft",    "TopCenter",    "TopRight",
                                  "Centered",   "CenterLeft",   "CenterRight",
                                  "BottomLeft", "BottomCenter", "BottomRight"};
    // The enum's number is the index, so the table must keep the enum's order; a value outside 0
    // to 8 falls back to the default position's name.
    const int i = static_cast<int>(p);
    return i >= 0 && i < 9 ? names[i] : "BottomCenter";
}

// With a zero size delta the rectangle is exactly its anchor area. Anchors 0.85 to 0.98 in a
// parent 1000 wide cover 850 to 980.
RectTransform* Stretch(GameObject* go, Vector2 min, Vector2 max) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

GameObject* OverlayCanvas(const std::string& name, int order, bool topLayer) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    // A full-screen ad goes on the last sorting layer, so it covers every canvas of the game,
    // whatever its layer.
    const std::vector<SortingLayer> layers = SortingLayer::layers();
    const auto top = std::max_element(
        layers.begin(), layers.end(),
        [](const SortingLayer& a, const SortingLayer& b) { return a.value < b.value; });
    // An empty layer list makes max_element return end(), which must not be dereferenced; the
    // canvas then keeps its default layer.
    if (topLayer && top != layers.end()) canvas->SetSortingLayerName(top->name);
    canvas->sortingOrder = order;
    root->AddComponent<GraphicRaycaster>();
    // The canvas outlives scene changes, so it stays until DestroyObject is called on the Ref that
    // holds it.
    DontDestroyOnLoad(root);
    return root;
}

void AddLabel(GameObject* parent, const std::string& text, int size, Vector2 min, Vector2 max) {
    GameObject* go = GameObject::Create("Label", parent->transform());
    Stretch(go, min, max);
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white);
    // Touches pass through the label to what lies beneath; otherwise the "X" could take the press
    // meant for the close button.
    label->raycastTarget = false;
}

void DestroyObject(Ref<GameObject>& ref) {
    // The object may already be gone, in which case only the reference is cleared; calling this on
    // an empty Ref does nothing.
    if (GameObject* go = ref.Get()) Object::Destroy(go);
    ref.Reset();
}

// The full-screen ad screen: a dark cover that swallows touches, a title and a close control.
void ShowAdScreen(bool rewarded) {
    State& s = S();
    DestroyObject(s.adScreen);
    // Without the overlay only the drawing is skipped. The ad still counts as showing and ends by
    // its timer or by CloseAd.
    if (!s.settings.showsOverlay) return;
    GameObject* root = OverlayCanvas("AdNetworkAdScreen", kAdScreenOrder, true);
    GameObject* cover = GameObject::Create("Cover", root->transform());
    Stretch(cover, {0, 0}, {1, 1});
    cover->AddComponent<Image>()->SetColor(Color{0.08f, 0.08f, 0.12f, 0.96f});
    AddLabel(root, rewarded ? "Rewarded video (simulated ad)" : "Advertisement (simulated)", 48,
             {0.05f, 0.4f}, {0.95f, 0.6f});
    GameObject* close = GameObject::Create("Close", root->transform());
    auto* rt = Stretch(close, {0.85f, 0.92f}, {0.98f, 0.99f});
    (void)rt;
    close->AddComponent<Image>()->SetColor(Color{0.3f, 0.3f, 0.35f, 1.0f});
    close->AddComponent<Button>()->onClick.AddListener([] { AdNetwork::CloseAd(); });
    AddLabel(close, "X", 40, {0, 0}, {1, 1});
    s.adScreen = root;
}

void ShowBannerStrip(BannerState& banner) {
    DestroyObject(banner.strip);
    if (!S().settings.showsOverlay) return;
    // At 31999 the banner sits one step below the ad screen, and it is not moved to the last
    // sorting layer.
    GameObject* root = OverlayCanvas("AdNetworkBanner", kAdScreenOrder - 1, false);
    GameObject* strip = GameObject::Create("Strip", root->transform());
    const bool top = banner.position <= AdNetworkBannerPosition::TopRight;
    auto* rt = strip->AddComponent<RectTransform>();
    // Anchor and pivot share the same edge, so the strip grows inwards: down from 1 at the top, up
    // from 0 at the bottom. Equal vertical anchors make the height come from the size delta alone,
    // while the width spans the parent.
    rt->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    rt->SetPivot({0.5f, top ? 1.0f : 0.0f});
    rt->SetSizeDelta({0, kBannerPixelHeight});
    rt->SetAnchoredPosition({0, 0});
    strip->AddComponent<Image>()->SetColor(Color{0.95f, 0.85f, 0.3f, 1.0f});
    AddLabel(strip, "Banner ad (simulated)", 32, {0, 0}, {1, 1});
    // Keeps the canvas root rather than the strip itself, so destroying it removes the whole
    // banner.
    banner.strip = root;
}

// Ends the showing named by `token`, and may be called more than once for it. If ad 7 is closed
// early, its timer still fires later, finds either no active ad or another token, and returns
// without a second report.
void Finish(std::uint64_t token, bool ranToEnd) {
    State& s = S();
    if (!s.showing.active || s.showing.token != token) return;
    // Cleared before any report goes out, so a listener can show the next ad straight away. That
    // would overwrite `s.showing`, hence the copy of the unit below.
    s.showing.active = false;
    DestroyObject(s.adScreen);
    const std::string unit = s.showing.unit;
    if (s.showing.rewarded) {
        if (ranToEnd && s.settings.grantsReward) {
            // Copied so that a listener calling SetReward cannot change the value while it is
            // being delivered.
            const AdNetworkReward reward = s.settings.reward;
            Deliver("RewardedAdReceivedReward:" + unit,
                    [&] { R().rewardedReward.Raise(unit, reward); });
        }
        // The reward, if there is one, is reported before the close, so a listener for the close
        // already knows whether it was earned.
        Deliver("RewardedAdHidden:" + unit, [&] { R().rewardedHidden.Raise(unit); });
    } else {
        Deliver("InterstitialHidden:" + unit, [&] { R().interstitialHidden.Raise(unit); });
    }
}

void Load(bool rewarded, const std::string& unit) {
    State& s = S();
    Call(std::string(rewarded ? "LoadRewardedAd:" : "LoadInterstitial:") + unit);
    UnitState& state = (rewarded ? s.rewardeds : s.interstitials)[unit];
    if (state.loading) return;  // one answer per load in flight
    state.loading = true;
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // The outcome is settled when the load starts, so changing the fill rate later does not affect
    // it. At rate 1 nothing is drawn and the random sequence stays where it was; at 0 a draw from
    // [0, 1) is never below the rate, so each load fails.
    const bool filled = s.settings.fillRate >= 1.0 || draw(s.rng) < s.settings.fillRate;
    Post(s.settings.loadDelay, [rewarded, unit, filled] {
        UnitState& st = (rewarded ? S().rewardeds : S().interstitials)[unit];
        // Both flags are set before the report, so a listener may show the ad, or load again after
        // a failure, from inside its callback.
        st.loading = false;
        st.ready = filled;
        const std::string kind = rewarded ? "RewardedAd" : "Interstitial";
        if (filled) {
            Deliver(kind + "Loaded:" + unit,
                    [&] { (rewarded ? R().rewardedLoaded : R().interstitialLoaded).Raise(unit); });
        } else {
            Deliver(kind + "LoadFailed:" + unit + ":" + std::to_string(AdNetwork::kNoFill), [&] {
                (rewarded ? R().rewardedLoadFailed : R().interstitialLoadFailed)
                    .Raise(unit, AdNetwork::kNoFill);
            });
        }
    });
}

// Reports through the queue, as a successful showing does, so the caller has returned from Show
// before hearing of the failure. Only a rewarded ad gets a hidden report after it.
void DisplayFailed(bool rewarded, const std::string& unit, int code) {
    Post(0, [rewarded, unit, code] {
        if (rewarded) {
            Deliver("RewardedAdDisplayFailed:" + unit + ":" + std::to_string(code),
                    [&] { R().rewardedDisplayFailed.Raise(unit, code); });
            // A failed video is also closed, so its caller always hears the end.
            Deliver("RewardedAdHidden:" + unit, [&] { R().rewardedHidden.Raise(unit); });
        } else {
            Deliver("InterstitialDisplayFailed:" + unit + ":" + std::to_string(code),
                    [&] { R().interstitialDisplayFailed.Raise(unit, code); });
        }
    });
}

void Show(bool rewarded, const std::string& unit, const std::string& placement) {
    State& s = S();
    Call(std::string(rewarded ? "ShowRewardedAd:" : "ShowInterstitial:") + unit);
    UnitState& state = (rewarded ? s.rewardeds : s.interstitials)[unit];
    // Checked before `ready` is cleared, so an ad refused because another is on screen stays
    // loaded. A unit never loaded has a fresh entry with `ready` false and is refused as not
    // ready.
    if (s.showing.active) return DisplayFailed(rewarded, unit, AdNetwork::kAlreadyShowing);
    if (!state.ready) return DisplayFailed(rewarded, unit, AdNetwork::kNotReady);
    state.ready = false;  // an ad is shown once
    // A forced failure comes after the ad is used up, so the unit must be loaded again before
    // another try.
    if (s.settings.displayFailureCode != 0)
        return DisplayFailed(rewarded, unit, s.settings.displayFailureCode);
    // The token comes from the counter that Post uses, so it is not repeated within a run: from 6,
    // the token is 7 and the two entries below get 8 and 9. The ad counts as showing from here,
    // before its displayed report.
    s.showing = {true, rewarded, unit, ++s.seq};
    const std::uint64_t token = s.showing.token;
    ShowAdScreen(rewarded);
    Post(0, [rewarded, unit] {
        if (rewarded)
            Deliver("RewardedAdDisplayed:" + unit, [&] { R().rewardedDisplayed.Raise(unit); });
        else
            Deliver("InterstitialDisplayed:" + unit,
                    [&] { R().interstitialDisplayed.Raise(unit); });
    });
    // Queued after the displayed report, so even with a duration of 0 the lower `seq` puts
    // displayed before hidden.
    Post(s.settings.showDuration, [token] { Finish(token, true); });
}

}  // namespace

void AdNetwork::SetSdkKey(const std::string& key) {
    // The record holds only the call's name; the key itself is kept apart and read through SdkKey.
    Call("SetSdkKey");
    S().key = key;
}

void AdNetwork::InitializeSdk() {
    Call("InitializeSdk");
    Post(0, [] {
        // Tested when the answer runs, not when the call is made: two calls before the next
        // Advance queue two answers, but only the first one reports. Load and Show do not consult
        // this flag.
        if (S().initialized) return;
        S().initialized = true;
        Deliver("SdkInitialized", [] { R().sdkInitialized.Raise(); });
    });
}

bool AdNetwork::IsInitialized() {
    return S().initialized;
}

void AdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Load(false, adUnitId);
}

bool AdNetwork::IsInterstitialReady(const std::string& adUnitId) {
    auto it = S().interstitials.find(adUnitId);
    return it != S().interstitials.end() && it->second.ready;
}

void AdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(false, adUnitId, placement);
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(true, adUnitId);
}

bool AdNetwork::IsRewardedAdReady(const std::string& adUnitId) {
    auto it = S().rewardeds.find(adUnitId);
    return it != S().rewardeds.end() && it->second.ready;
}

void AdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(true, adUnitId, placement);
}

void AdNetwork::CreateBanner(const std::string& adUnitId, AdNetworkBannerPosition position) {
    Call("CreateBanner:" + adUnitId + ":" + PositionName(position));
    State& s = S();
    // A second call for the same unit is recorded but keeps the first position and brings no
    // further report.
    if (s.banners.count(adUnitId)) return;
    s.banners[adUnitId].position = position;
    Post(s.settings.loadDelay, [adUnitId] {
        if (!S().banners.count(adUnitId)) return;  // destroyed meanwhile
        const AdNetworkAdInfo info = InfoFor(adUnitId);
        Deliver("BannerAdLoaded:" + adUnitId, [&] { R().bannerLoaded.Raise(adUnitId, info); });
    });
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    Call("ShowBanner:" + adUnitId);
    auto it = S().banners.find(adUnitId);
    if (it == S().banners.end()) {
        log().warning("ShowBanner: no banner was created for this ad unit");
        return;
    }
    it->second.showing = true;
    // Any strip already up is replaced, so repeated calls leave one. The loaded report need not
    // have arrived first.
    ShowBannerStrip(it->second);
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    Call("HideBanner:" + adUnitId);
    auto it = S().banners.find(adUnitId);
    if (it == S().banners.end()) return;
    // The banner's entry and position remain, so ShowBanner can build the strip again; after
    // DestroyBanner it would only log a warning.
    it->second.showing = false;
    DestroyObject(it->second.strip);
}

void AdNetwork::DestroyBanner(const std::string& adUnitId) {
    Call("DestroyBanner:" + adUnitId);
    auto it = S().banners.find(adUnitId);
    if (it == S().banners.end()) return;
    // Must come before the erase, which drops the reference needed to find the canvas.
    DestroyObject(it->second.strip);
    S().banners.erase(it);
}

// This and the accessors below return references into a static set that ResetForTests assigns in
// place, so the references themselves stay valid.
AdNetworkReport<>& AdNetwork::OnSdkInitializedEvent() {
    return R().sdkInitialized;
}
AdNetworkReport<const std::string&>& AdNetwork::OnInterstitialLoadedEvent() {
    return R().interstitialLoaded;
}
AdNetworkReport<const std::string&, int>& AdNetwork::OnInterstitialLoadFailedEvent() {
    return R().interstitialLoadFailed;
}
AdNetworkReport<const std::string&>& AdNetwork::OnInterstitialDisplayedEvent() {
    return R().interstitialDisplayed;
}
AdNetworkReport<const std::string&, int>& AdNetwork::OnInterstitialDisplayFailedEvent() {
    return R().interstitialDisplayFailed;
}
AdNetworkReport<const std::string&>& AdNetwork::OnInterstitialHiddenEvent() {
    return R().interstitialHidden;
}
AdNetworkReport<const std::string&>& AdNetwork::OnInterstitialClickedEvent() {
    return R().interstitialClicked;
}
AdNetworkReport<const std::string&>& AdNetwork::OnRewardedAdLoadedEvent() {
    return R().rewardedLoaded;
}
AdNetworkReport<const std::string&, int>& AdNetwork::OnRewardedAdLoadFailedEvent() {
    return R().rewardedLoadFailed;
}
AdNetworkReport<const std::string&, int>& AdNetwork::OnRewardedAdDisplayFailedEvent() {
    return R().rewardedDisplayFailed;
}
AdNetworkReport<const std::string&>& AdNetwork::OnRewardedAdDisplayedEvent() {
    return R().rewardedDisplayed;
}
AdNetworkReport<const std::string&>& AdNetwork::OnRewardedAdClickedEvent() {
    return R().rewardedClicked;
}
AdNetworkReport<const std::string&>& AdNetwork::OnRewardedAdHiddenEvent() {
    return R().rewardedHidden;
}
AdNetworkReport<const std::string&, const AdNetworkReward&>&
AdNetwork::OnRewardedAdReceivedRewardEvent() {
    return R().rewardedReward;
}
AdNetworkReport<const std::string&, const AdNetworkAdInfo&>& AdNetwork::OnBannerAdLoadedEvent() {
    return R().bannerLoaded;
}

void AdNetwork::SetFillRate(double rate) {
    // Values outside the range are pulled in, so 1.5 becomes 1 and -0.2 becomes 0. Only loads
    // started afterwards use the new rate.
    S().settings.fillRate = std::clamp(rate, 0.0, 1.0);
}
void AdNetwork::SetLoadDelay(float seconds) {
    S().settings.loadDelay = std::max(0.0f, seconds);
}
void AdNetwork::SetShowDuration(float seconds) {
    S().settings.showDuration = std::max(0.0f, seconds);
}
void AdNetwork::SetDisplayFailureCode(int code) {
    S().settings.displayFailureCode = code;
}
void AdNetwork::SetGrantsReward(bool grants) {
    S().settings.grantsReward = grants;
}
void AdNetwork::SetReward(AdNetworkReward reward) {
    S().settings.reward = std::move(reward);
}
void AdNetwork::SetShowsOverlay(bool shows) {
    S().settings.showsOverlay = shows;
}
void AdNetwork::SetRandomSeed(unsigned seed) {
    S().rng.seed(seed);
}

// Moves the clock in one step, then runs due work by time and, on a tie, by queueing order. An ad
// shown at 10 for 5 seconds has entries due at 10 and 15; Advance(6) from there runs both. Work
// queued by a listener during that call counts from 16, and runs in the same call if its delay is
// 0.
void AdNetwork::Advance(float seconds) {
    State& s = S();
    s.now += std::max(0.0f, seconds);
    for (;;) {
        auto due = s.pending.end();
        for (auto it = s.pending.begin(); it != s.pending.end(); ++it) {
            if (it->due > s.now) continue;
            if (due == s.pending.end() || it->due < due->due ||
                (it->due == due->due && it->seq < due->seq))
                due = it;
        }
        if (due == s.pending.end()) return;
        // Taken out and erased before it runs, because the work may queue more and reallocate the
        // vector, leaving `due` invalid. The search starts afresh each round for the same reason.
        std::function<void()> run = std::move(due->run);
        s.pending.erase(due);
        try {
            run();
        } catch (const std::exception& e) {
            log().error("delivering an ad report failed: {}", e.what());
        }
    }
}

void AdNetwork::CloseAd() {
    State& s = S();
    if (!s.showing.active) return;
    s.calls.push_back("CloseAd");
    const std::uint64_t token = s.showing.token;
    // The screen goes at once, but the ad counts as showing until the queued end runs, so a Show
    // before then is refused. An ad shown at 10 for 5 seconds and closed at 14 has ends due at 14
    // and 15; the earlier one wins even if the clock jumps to 16, so no reward is given.
    DestroyObject(s.adScreen);
    Post(0, [token] { Finish(token, false); });
}

bool AdNetwork::IsAdShowing() {
    return S().showing.active;
}

bool AdNetwork::IsBannerCreated(const std::string& adUnitId) {
    return S().banners.count(adUnitId) > 0;
}

bool AdNetwork::IsBannerShowing(const std::string& adUnitId) {
    auto it = S().banners.find(adUnitId);
    return it != S().banners.end() && it->second.showing;
}

std::string AdNetwork::SdkKey() {
    return S().key;
}

// Returns a copy, so a caller can walk it while further calls are being recorded.
std::vector<std::string> AdNetwork::Calls() {
    return S().calls;
}

std::vector<std::string> AdNetwork::Reports() {
    return S().reports;
}

// Empties the two records only; queued answers, loaded ads and settings carry on.
void AdNetwork::ClearRecords() {
    S().calls.clear();
    S().reports.clear();
}

void AdNetwork::ResetForTests() {
    State& s = S();
    // Screen objects go first, since replacing the state drops the references to canvases that
    // survive scene changes. The new state also empties the queue, sets the clock to 0 and
    // restores the default settings and seed.
    DestroyObject(s.adScreen);
    for (auto& [unit, banner] : s.banners) DestroyObject(banner.strip);
    s = State{};
    R() = ReportSet{};
}

}  // namespace engine
