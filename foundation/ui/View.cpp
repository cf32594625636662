/*
 * Keeps a view's banner rectangle in step with the "ShowBanner" message between Init and Close,
 * and records in isHide whether the view was hidden.
 */
#include "foundation/ui/View.h"

#include "engine/core/MessageBus.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/FoundationUiSettings.h"

using namespace engine;

void View::Init(const ViewData&) {
    // The current state is applied by hand, since a message sent before the subscription would not
    // arrive.
    OnBannerLoaded(FoundationUiSettings::IsBannerActive());
    if (!subscribed_) {
        MessageBus::Subscribe("ShowBanner", this, &View::OnBannerLoaded);
        subscribed_ = true;
    }
}

void View::Hide(const std::string&) {
    isHide = true;
}

void View::ReShow(const std::string&) {
    isHide = false;
}

void View::ReActive(const std::string&) {
    isHide = false;
}

void View::Close() {
    // Clearing the flag as well lets a later Init subscribe again.
    MessageBus::Unsubscribe("ShowBanner", this, &View::OnBannerLoaded);
    subscribed_ = false;
}

void View::OnBannerLoaded(bool isBannerActive) {
    RectTransform* rect = BannerRect.Get();
    if (!rect) return;
    if (!isBannerActive) {
        isBannerLoaded = false;
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // Works only after isBannerLoaded is cleared above, as AddHeightWithoutBanner returns
        // while it is set.
        AddHeightWithoutBanner();
        return;
    }
    if (isBannerLoaded) return;
    isBannerLoaded = true;
    const float h = FoundationUiSettings::BannerHeight();
    // Equal lower and upper offsets move the rectangle without resizing it: a height of 50 lifts
    // both edges by 50.
    rect->SetOffsetMin({0, h});
    rect->SetOffsetMax({0, h});
}

void View::AddHeightWithoutBanner() {
    RectTransform* rect = BannerRect.Get();
    if (isBannerLoaded || !rect) return;
    rect->SetOffsetMin({0, AddHeight});
    rect->SetOffsetMax({0, AddHeight});
}

void View::addBannerRect() {
    if (BannerRect) return;
    GameObject* go = GameObject::Create("BannerRect");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(transform(), false);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    BannerRect = rt;
}
