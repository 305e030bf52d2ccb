/*
 * Carries a test's new status over to the samples of the same request. The test row is stored
 * first. Then the stored samples are scanned, and each one holding an allocation with the test's
 * code takes the status and has its testing state worked out again from its allocations. A changed
 * sample is written twice, to its own row and to the copy inside the request, so both must stay
 * paired.
 */
#include "sandbox/laboratory/laboratory_sample_progress.h"

#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::laboratory {
namespace {

bool startedStatus(const QString& status) {
    return status == QLatin1String("IN_PROGRESS") || status == QLatin1String("COMPLETED");
}

// The testing state the sample's allocations give; empty when they give none.
QString testingStateOf(const Json& sample) {
    const Json& allocations = sample.value("allocations", Json::array());
    if (!allocations.is_array() || allocations.empty()) return QString();
    // Starting from true works only because an empty list has already returned; without that
    // return a sample with no allocations would read COMPLETED. One COMPLETED and one PENDING
    // allocation give IN_PROGRESS: not all are done, but one has started.
    bool allCompleted = true;
    bool anyStarted = false;
    for (const Json& allocation : allocations) {
        const QString status = readString(allocation, "laboratory_test_status");
        allCompleted = allCompleted && status == QLatin1String("COMPLETED");
        anyStarted = anyStarted || startedStatus(status);
    }
    if (allCompleted) return QStringLiteral("COMPLETED");
    return anyStarted ? QStringLiteral("IN_PROGRESS") : QStringLiteral("NOT_STARTED");
}

}  // namespace

void saveTestAndFollowSamples(SandboxServer& server, const ResourceRow& row, const Json& test) {
    server.resources().update(row, test);
    const QString request = readString(test, "request_uuid");
    mirrorIntoRequest(server, request, "tests", test);
    const QString code = readString(test, "laboratory_test_code");
    const QString status = readString(test, "status");
    for (const ResourceRow& sampleRow : rowsIn(server, kSamples, ResourceScope{})) {
        if (readString(sampleRow.document, "request_uuid") != request) continue;
        Json sample = sampleRow.document;
        bool allocated = false;
        // On a sample without the key this adds a null, which loops zero times; the altered copy
        // is then dropped because nothing was allocated.
        for (Json& allocation : sample["allocations"]) {
            if (readString(allocation, "laboratory_test_code") != code) continue;
            allocation["laboratory_test_status"] = toStdString(status);
            allocated = true;
        }
        if (!allocated) continue;
        // Only a sample in the laboratory's hands takes part in testing.
        const QString sampleStatus = readString(sample, "status");
        if (sampleStatus == QLatin1String("ACCEPTED") || sampleStatus == QLatin1String("PROCESSING")) {
            const QString state = testingStateOf(sample);
            if (!state.isEmpty()) sample["testing_state"] = toStdString(state);
            // The status moves forward only: if the test later falls back to an unstarted status,
            // the testing state follows but the sample stays PROCESSING.
            if (sampleStatus == QLatin1String("ACCEPTED") && state != QLatin1String("NOT_STARTED"))
                sample["status"] = "PROCESSING";
        }
        if (sample == sampleRow.document) continue;
        server.resources().update(sampleRow, sample);
        mirrorIntoRequest(server, request, "samples", sample);
    }
}

}  // namespace nuvra::sandbox::laboratory
