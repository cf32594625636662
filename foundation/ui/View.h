#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// The data items a screen is opened with (any value; the screen knows what it expects).
using ViewData = std::vector<std::any>;

// Base of every stacked screen: the component on the root of a view template. The view stack
// (ViewController) initialises, shows, hides, uncovers and closes it. While open it follows the
// bottom banner: its banner rectangle moves up by the banner height while the banner shows and by
// its own `AddHeight` while it does not. Subclasses override Init and Close and call the base.
class View : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> BannerRect;  // may be absent: the banner is then ignored
    bool isHide = false;
    bool isBannerLoaded = false;
    float AddHeight = 0.0f;  // reference pixels; set on the template

    virtual void Init(const ViewData& data);
    virtual void Show() {}
    virtual void Hide(const std::string& topViewName);
    virtual void ReShow(const std::string& lastViewName);
    virtual void ReActive(const std::string& lastViewName);
    virtual void Close();
    virtual void OnBannerLoaded(bool isBannerActive);
    virtual void AddHeightWithoutBanner();

    bool IsHide() const { return isHide; }
    // Gives the view a "BannerRect" child filling it when it has none (template preparation).
    void addBannerRect();

private:
    bool subscribed_ = false;
};
