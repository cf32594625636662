#pragma once

#include <memory>
#include <string>

namespace MivraMediation {

// The records and enumerations the mediation SDK facade exchanges with the game, and two
// helpers every facade object may use.
class MediationSdkBase {
public:
    // One served ad as the SDK describes it.
    class AdInfo {
    public:
        std::string AdUnitIdentifier;
        std::string NetworkName;
        double Price = 0.0;  // the ad's CPM as the SDK reports it
        std::string Currency;

        // "[AdInfo adUnitIdentifier: ..., networkName: ..., Price : ...]" (no currency).
        std::string ToString() const;
    };

    struct Reward {
        std::string Label;
        int Amount = 0;

        std::string ToString() const;  // "Reward: " amount " " label
        bool IsValid() const { return !Label.empty() && Amount > 0; }
    };

    enum class ConsentDialogState { UNKNOWN = 0, APPLIES = 1, DOES_NOT_APPLY = 2 };

    class SdkConfiguration {
    public:
        MediationSdkBase::ConsentDialogState ConsentDialogState =
            MediationSdkBase::ConsentDialogState::UNKNOWN;
    };

    enum class AdViewPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        CenterLeft = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };
    enum class BannerPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        CenterLeft = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };

    // Logs an error naming the purpose when the id is empty.
    static void ValidateAdUnitIdentifier(const std::string& adUnitIdentifier,
                                         const std::string& debugPurpose);
    // The meta data the SDK is told: "OrvaneVersion" -> the engine's version.
    static std::string GenerateMetaData();
};

// The member's name ("UNKNOWN", "APPLIES", "DOES_NOT_APPLY").
const char* ToString(MediationSdkBase::ConsentDialogState state);

}  // namespace MivraMediation
