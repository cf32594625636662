#pragma once

#include <string_view>

namespace QorEventSystem {

// Member names are the wire values of the event server.
enum class QorEventAdPlatformEnum {
    fb_an = 0,
    admob = 1,
    vungle = 2,
    applovin = 3,
    adcolony = 4,
    youappi = 5,
    tapjoy = 6,
    mopub = 7,
    altamob = 8,
    duapp = 9,
    yeahmobi = 10,
    weinisi = 11,
    orvane = 12,
    chartboost = 13,
    appnext = 14,
    fyber = 15,
    ironsource = 16,
    mobvista = 17,
    trialpay = 18,
    promotion = 19,
    bytedance_union = 20,
    sen = 21,
    mintegral = 22,
    count = 23,
};

inline std::string_view ToString(QorEventAdPlatformEnum v) {
    switch (v) {
        case QorEventAdPlatformEnum::fb_an: return "fb_an";
        case QorEventAdPlatformEnum::admob: return "admob";
        case QorEventAdPlatformEnum::vungle: return "vungle";
        case QorEventAdPlatformEnum::applovin: return "applovin";
        case QorEventAdPlatformEnum::adcolony: return "adcolony";
        case QorEventAdPlatformEnum::youappi: return "youappi";
        case QorEventAdPlatformEnum::tapjoy: return "tapjoy";
        case QorEventAdPlatformEnum::mopub: return "mopub";
        case QorEventAdPlatformEnum::altamob: return "altamob";
        case QorEventAdPlatformEnum::duapp: return "duapp";
        case QorEventAdPlatformEnum::yeahmobi: return "yeahmobi";
        case QorEventAdPlatformEnum::weinisi: return "weinisi";
        case QorEventAdPlatformEnum::orvane: return "orvane";
        case QorEventAdPlatformEnum::chartboost: return "chartboost";
        case QorEventAdPlatformEnum::appnext: return "appnext";
        case QorEventAdPlatformEnum::fyber: return "fyber";
        case QorEventAdPlatformEnum::ironsource: return "ironsource";
        case QorEventAdPlatformEnum::mobvista: return "mobvista";
        case QorEventAdPlatformEnum::trialpay: return "trialpay";
        case QorEventAdPlatformEnum::promotion: return "promotion";
        case QorEventAdPlatformEnum::bytedance_union: return "bytedance_union";
        case QorEventAdPlatformEnum::sen: return "sen";
        case QorEventAdPlatformEnum::mintegral: return "mintegral";
        case QorEventAdPlatformEnum::count: return "count";
    }
    return "";
}

}  // namespace QorEventSystem
