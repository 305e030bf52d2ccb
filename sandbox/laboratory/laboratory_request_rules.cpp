/*
 * Decides from a request's JSON document alone whether it can be accepted, edited or deleted. The
 * three rules share one reading of the intake status and change nothing.
 */
#include "sandbox/laboratory/laboratory_request_rules.h"

#include <QStringList>

namespace nuvra::sandbox::laboratory {
namespace {

QString upper(const Json& request, const char* key) { return readString(request, key).toUpper(); }

// Falls back to "status" when a document has no intake status; both are upper-cased, so letter
// case does not matter.
QString intakeOf(const Json& request) {
    const QString intake = upper(request, "intake_status");
    return intake.isEmpty() ? upper(request, "status") : intake;
}

}  // namespace

bool awaitsIntakeDecision(const Json& request) {
    static const QStringList pending{"PENDING_APPROVAL", "SUBMITTED", "PENDING_LABORATORY_APPROVAL", "REQUESTED"};
    return pending.contains(intakeOf(request));
}

bool editableRequest(const Json& request) {
    static const QStringList open{"DRAFT", "PENDING_APPROVAL", "PENDING_LABORATORY_APPROVAL", "REQUESTED", "SUBMITTED"};
    if (!open.contains(intakeOf(request))) return false;
    // One test past READY_FOR_EXECUTION, for example IN_PROGRESS, locks the whole request.
    for (const Json& test : readArray(request, "tests")) {
        const QString status = upper(test, "status");
        if (status != QLatin1String("WAITING_SAMPLE") && status != QLatin1String("READY_FOR_EXECUTION")) return false;
    }
    for (const Json& task : readArray(request, "collection_tasks")) {
        if (readString(task, "status") != QLatin1String("ASSIGNED")) return false;
    }
    return true;
}

bool deletableRequest(const Json& request) {
    static const QStringList closed{"DRAFT", "REJECTED", "CANCELLED"};
    // A closed intake status wins before tests and tasks are looked at, so a cancelled request
    // with tests is still deletable.
    if (closed.contains(intakeOf(request))) return true;
    const QString processing = upper(request, "processing_status");
    if (processing == QLatin1String("REJECTED") || processing == QLatin1String("CANCELLED")) return true;
    if (!readArray(request, "collection_tasks").empty()) return false;
    static const QStringList underWay{"SAMPLES_COLLECTED", "RECEIVED", "IN_PROGRESS"};
    if (underWay.contains(processing)) return false;
    // An approved request with waiting tests ends here and stays.
    return readArray(request, "tests").empty();
}

}  // namespace nuvra::sandbox::laboratory
