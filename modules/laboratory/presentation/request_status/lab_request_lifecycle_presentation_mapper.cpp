/*
 * Derives a request's progress from its intake status, its processing status and the state of its
 * tests. Both public functions first reduce the request to the same signals: resolve turns them
 * into stages for a timeline, and resolveOperationalStatus into a single status code. They weigh
 * the signals differently, so a change to one does not carry over to the other.
 */
#include "modules/laboratory/presentation/request_status/lab_request_lifecycle_presentation_mapper.h"

#include "platform/localization/localization_extension.h"

#include <algorithm>
#include <initializer_list>

namespace nuvra::lab {

namespace {

// Compares exactly, so callers pass text that signalsOf has already upper-cased.
bool isOneOf(const QString& value, std::initializer_list<const char*> options) {
    return std::any_of(options.begin(), options.end(), [&](const char* option) { return value == QLatin1String(option); });
}

// `s` is the upper-cased intake status and `p` the upper-cased processing status. The flags
// summarize the tests and stay false for a request without any.
struct Signals {
    QString s;
    QString p;
    bool samplesSeen = false;
    bool testingStarted = false;
    bool allFinished = false;
};

Signals signalsOf(const LaboratoryRequestDTO& request) {
    Signals out{request.intakeStatus.toUpper(), request.processingStatus.toUpper()};
    const auto& tests = request.tests;
    // Needed because all_of is true for an empty list: without this return, a request with no
    // tests would count as finished.
    if (tests.empty()) return out;
    // A barcode is enough, whatever the test's status.
    out.samplesSeen = std::any_of(tests.begin(), tests.end(), [](const LaboratoryTestDTO& t) {
        return t.status == LabTestStatus::readyForExecution || t.status == LabTestStatus::inProgress ||
               t.status == LabTestStatus::completed || !t.sampleBarcodes.isEmpty();
    });
    out.testingStarted = std::any_of(tests.begin(), tests.end(), [](const LaboratoryTestDTO& t) {
        return t.status == LabTestStatus::inProgress || t.status == LabTestStatus::completed || t.resultStatus.has_value();
    });
    // Cancelled tests count as finished, so one completed and one cancelled test give true. An
    // approved result finishes a test whatever its status; an absent result never equals approved.
    out.allFinished = std::all_of(tests.begin(), tests.end(), [](const LaboratoryTestDTO& t) {
        return t.status == LabTestStatus::completed || t.status == LabTestStatus::cancelled ||
               t.resultStatus == LabResultStatus::approved;
    });
    return out;
}

bool isAwaitingIntake(const QString& s) {
    return isOneOf(s, {"PENDING_APPROVAL", "PENDING_LABORATORY_APPROVAL", "REQUESTED", "SUBMITTED"});
}

LabLifecycleStageViewModel stage(const char* code, LabLifecycleStageState state) {
    struct Face {
        const char* code;
        const char* labelKey;
        const char* icon;
    };
    static constexpr Face kFaces[] = {
        {"STAGE_SUBMITTED", "stage_submitted", "send_rounded"},
        {"STAGE_APPROVED", "stage_approved", "verified_outlined"},
        {"STAGE_SAMPLES", "stage_samples_received", "science_outlined"},
        {"STAGE_TESTING", "stage_testing_in_progress", "biotech_outlined"},
        {"STAGE_COMPLETED", "stage_completed", "task_alt_outlined"},
        {"STAGE_REJECTED", "stage_rejected", "cancel_outlined"},
        {"STAGE_CANCELLED", "stage_cancelled", "block_outlined"},
    };
    for (const Face& face : kFaces) {
        // Compares the characters, not the pointers, since equal literals need not share an
        // address.
        if (qstrcmp(face.code, code) == 0) {
            return {QString::fromLatin1(face.code), QString::fromLatin1(face.labelKey), state, QString::fromLatin1(face.icon)};
        }
    }
    // An unlisted code still yields a stage, but with an empty label key and icon.
    return {QString::fromLatin1(code), {}, state, {}};
}

using State = LabLifecycleStageState;

}  // namespace

QString toString(LabLifecycleStageState state) {
    switch (state) {
    case State::completed: return QStringLiteral("LabLifecycleStageState.completed");
    case State::active: return QStringLiteral("LabLifecycleStageState.active");
    case State::pending: return QStringLiteral("LabLifecycleStageState.pending");
    case State::terminalFailed: break;
    }
    return QStringLiteral("LabLifecycleStageState.terminalFailed");
}

QString LabLifecycleStageViewModel::getLocalizedLabel() const { return nuvra::tr(labelKey, {}, u"laboratory"); }

namespace LabRequestLifecyclePresentationMapper {

// Returns two or three stages for a rejected or cancelled request, otherwise five. The submitted
// stage is completed in every case, even for a draft.
std::vector<LabLifecycleStageViewModel> resolve(const LaboratoryRequestDTO& request) {
    const Signals in = signalsOf(request);
    const LabLifecycleStageViewModel submitted = stage("STAGE_SUBMITTED", State::completed);
    if (in.s == QLatin1String("REJECTED")) return {submitted, stage("STAGE_REJECTED", State::terminalFailed)};
    if (in.s == QLatin1String("CANCELLED")) return {submitted, stage("STAGE_CANCELLED", State::terminalFailed)};
    // Cancellation during processing shows approval as already completed, unlike cancellation at
    // intake above.
    if (in.p == QLatin1String("CANCELLED")) {
        return {submitted, stage("STAGE_APPROVED", State::completed), stage("STAGE_CANCELLED", State::terminalFailed)};
    }
    // Signs from the tests outrank the intake status. A request still marked SUBMITTED whose only
    // test has a barcode shows approval and samples as completed.
    const bool evidence = in.samplesSeen || in.testingStarted || in.allFinished;
    const bool approved = isOneOf(in.s, {"APPROVED", "IN_PROGRESS", "COMPLETED"}) || evidence;
    // Each later step requires approval, so a processing status of RECEIVED on an unapproved
    // request without test evidence moves nothing forward.
    const bool samplesIn =
        approved && (isOneOf(in.p, {"SAMPLES_COLLECTED", "RECEIVED", "IN_PROGRESS", "COMPLETED", "REPORT_ISSUED"}) || evidence);
    const bool testing =
        approved && (isOneOf(in.p, {"IN_PROGRESS", "COMPLETED", "REPORT_ISSUED"}) || in.testingStarted || in.allFinished);
    const bool done =
        approved && (in.s == QLatin1String("COMPLETED") || isOneOf(in.p, {"COMPLETED", "REPORT_ISSUED"}) || in.allFinished);
    // An unapproved request is active here only while it awaits intake; any other status, such as
    // DRAFT, leaves the stage pending.
    const State approvedState = approved ? State::completed : isAwaitingIntake(in.s) ? State::active : State::pending;
    const State samplesState = samplesIn ? State::completed : !approved ? State::pending : State::active;
    // Testing and completion share this state. With intake APPROVED, processing RECEIVED and no
    // tests, approval and samples are completed and both later stages pending; processing
    // IN_PROGRESS makes both active.
    const State laterState = done ? State::completed : testing ? State::active : State::pending;
    return {submitted, stage("STAGE_APPROVED", approvedState), stage("STAGE_SAMPLES", samplesState),
            stage("STAGE_TESTING", laterState), stage("STAGE_COMPLETED", laterState)};
}

// The first match wins, so the order of the checks is the rule. Terminal and pre-approval statuses
// come first, then progress from furthest to earliest.
QString resolveOperationalStatus(const LaboratoryRequestDTO& request) {
    const Signals in = signalsOf(request);
    if (in.s == QLatin1String("REJECTED")) return QStringLiteral("REJECTED");
    if (in.s == QLatin1String("CANCELLED")) return QStringLiteral("CANCELLED");
    // Passes on the upper-cased intake status as it stands, so the result is not limited to the
    // codes named in this function.
    if (in.p == QLatin1String("CANCELLED")) return in.s;
    if (in.s == QLatin1String("DRAFT")) return QStringLiteral("DRAFT");
    // Returns before the tests are considered: a SUBMITTED request with a test in progress stays
    // SUBMITTED here, although resolve shows it as approved.
    if (isAwaitingIntake(in.s)) return QStringLiteral("SUBMITTED");
    if (in.s == QLatin1String("COMPLETED") || isOneOf(in.p, {"COMPLETED", "REPORT_ISSUED"}) || in.allFinished) {
        return QStringLiteral("COMPLETED");
    }
    // Checked before the samples: processing RECEIVED with one test in progress gives IN_TESTING,
    // not SAMPLES_RECEIVED.
    if (in.s == QLatin1String("IN_PROGRESS") || in.p == QLatin1String("IN_PROGRESS") || in.testingStarted) {
        return QStringLiteral("IN_TESTING");
    }
    if (isOneOf(in.p, {"SAMPLES_COLLECTED", "RECEIVED"}) || in.samplesSeen) return QStringLiteral("SAMPLES_RECEIVED");
    // Also the result for unrecognized statuses when the tests show no progress.
    return QStringLiteral("AWAITING_SAMPLES");
}

}  // namespace LabRequestLifecyclePresentationMapper

}  // namespace nuvra::lab
