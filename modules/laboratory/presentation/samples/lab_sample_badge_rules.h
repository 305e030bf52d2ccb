#pragma once

#include <QString>

#include <optional>

namespace nuvra::lab {

// The colour role a sample pill is drawn in.
enum class LabSampleBadgeTone { success, warning, info, danger, muted, laboratory };

// What one pill shows: a translation key of "laboratory", its tone, an
// optional icon and whether it has a thin border in the tone.
struct LabSampleBadgeFace {
    QString labelKey;
    LabSampleBadgeTone tone = LabSampleBadgeTone::muted;
    QString icon{};
    bool bordered = false;
    bool operator==(const LabSampleBadgeFace&) const = default;
};

// The lifecycle pill; none for PROCESSING.
std::optional<LabSampleBadgeFace> labSampleStatusFace(const QString& status);
// The testing-state pill; an absent state counts as NO_TESTS.
LabSampleBadgeFace labSampleTestingStateFace(const std::optional<QString>& testingState);
// The disposition pill; none for blank, NONE and unknown types.
std::optional<LabSampleBadgeFace> labSampleDispositionFace(const QString& dispositionType);

// Which of the three pills the combined row shows.
struct LabSampleBadgeRow {
    bool status = false;
    bool testingState = false;
    bool disposition = false;
    bool operator==(const LabSampleBadgeRow&) const = default;
};

LabSampleBadgeRow labSampleBadgeRow(const QString& status, const std::optional<QString>& testingState,
                                    const QString& dispositionType);

}  // namespace nuvra::lab
