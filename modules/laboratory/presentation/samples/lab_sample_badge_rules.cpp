/*
 * Turns the wire texts for status, testing state and disposition into pill faces, and separately
 * decides which of the pills a combined row shows. The face functions do not consult
 * labSampleBadgeRow, so a caller showing the row has to apply both. All of them are free of shared
 * state and depend on their arguments alone.
 */
#include "modules/laboratory/presentation/samples/lab_sample_badge_rules.h"

#include "modules/laboratory/contracts/samples/lab_sample_status.h"

namespace nuvra::lab {

namespace {

using Tone = LabSampleBadgeTone;
using S = LabSampleStatus;

// The comparisons below use upper-case words, so " accepted " has to become "ACCEPTED" first.
QString normalised(const QString& text) { return text.trimmed().toUpper(); }

bool hasDisposition(const QString& normalisedType) {
    return !normalisedType.isEmpty() && normalisedType != QLatin1String("NONE");
}

}  // namespace

std::optional<LabSampleBadgeFace> labSampleStatusFace(const QString& status) {
    const QString text = normalised(status);
    const std::optional<S::Value> parsed = S::tryParseWire(text);
    // An empty optional is unequal to any status, so text that does not parse goes on to the muted
    // tone.
    if (parsed == S::processing) return std::nullopt;
    Tone tone = Tone::muted;
    if (parsed) {
        switch (*parsed) {
        case S::accepted: tone = Tone::success; break;
        case S::received:
        case S::stored: tone = Tone::info; break;
        case S::collected: tone = Tone::laboratory; break;
        case S::rejected: tone = Tone::danger; break;
        default: tone = Tone::muted; break;
        }
    }
    // The key comes from the text and not from the parsed value, so an unparsed "WAITING_SAMPLE"
    // keeps its own key, "status_waiting_sample".
    return LabSampleBadgeFace{QStringLiteral("status_") + text.toLower(), tone};
}

LabSampleBadgeFace labSampleTestingStateFace(const std::optional<QString>& testingState) {
    const QString state = normalised(testingState.value_or(QStringLiteral("NO_TESTS")));
    struct Row {
        const char* state;
        Tone tone;
        const char* icon;
    };
    static const Row kRows[] = {
        {"COMPLETED", Tone::success, "check_circle"},
        {"IN_PROGRESS", Tone::info, "science"},
        {"NOT_STARTED", Tone::warning, "hourglass_empty"},
        {"BLOCKED", Tone::danger, "block"},
    };
    for (const Row& row : kRows) {
        if (state == QLatin1String(row.state)) {
            return {QStringLiteral("testing_state_") + state.toLower(), row.tone, QString::fromLatin1(row.icon), true};
        }
    }
    // NO_TESTS has no row in the table; it lands here together with words the table does not know.
    return {QStringLiteral("testing_state_no_tests"), Tone::muted, QStringLiteral("remove_circle_outline"), true};
}

std::optional<LabSampleBadgeFace> labSampleDispositionFace(const QString& dispositionType) {
    const QString type = normalised(dispositionType);
    // Shares the label key of the STORED status, so both read the same.
    if (type == QLatin1String("RETAINED")) return LabSampleBadgeFace{QStringLiteral("status_stored"), Tone::info, "archive"};
    if (type == QLatin1String("CONSUMED")) {
        return LabSampleBadgeFace{QStringLiteral("status_consumed"), Tone::warning, "local_fire_department"};
    }
    if (type == QLatin1String("DISPOSED")) {
        return LabSampleBadgeFace{QStringLiteral("status_disposed"), Tone::danger, "delete_forever"};
    }
    return std::nullopt;
}

LabSampleBadgeRow labSampleBadgeRow(const QString& status, const std::optional<QString>& testingState,
                                    const QString& dispositionType) {
    const std::optional<S::Value> parsed = S::tryParseWire(normalised(status));
    const bool disposed = hasDisposition(normalised(dispositionType));
    LabSampleBadgeRow row;
    // These statuses say the same as a disposition. STORED with RETAINED shows only the
    // disposition pill, while REJECTED with DISPOSED shows both.
    const bool standsForStatus = parsed == S::stored || parsed == S::consumed || parsed == S::disposed;
    row.status = parsed != S::processing && !(disposed && standsForStatus);
    // Collected and received samples show no testing pill whatever the state. The state is
    // compared as it came, so only the exact "NO_TESTS" hides the pill.
    row.testingState =
        parsed != S::collected && parsed != S::received && testingState && *testingState != QLatin1String("NO_TESTS");
    row.disposition = disposed;
    return row;
}

}  // namespace nuvra::lab
