/*
 * Turns request records and counts into the words shown in the requests hub. Keys go through
 * hubText, which looks them up under "laboratory", so the wording is fixed at the moment of the
 * call.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

QString hubText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

QString hubCountText(qint64 count, const char* singularKey, const char* pluralKey) {
    // Only exactly one takes the singular key; zero reads as a plural, as in "0 tests".
    return QString::number(count) + QLatin1Char(' ') + hubText(count == 1 ? singularKey : pluralKey);
}

qint64 labRequestExpectedSamples(const LaboratoryRequestDTO& request) {
    qint64 sum = 0;
    for (const LabRequestItemDTO& item : request.items) sum += item.expectedSamplesCount;
    return sum;
}

QString labRequestTestsText(const LaboratoryRequestDTO& request) {
    const qint64 tests = qint64(request.items.size());
    const qint64 samples = labRequestExpectedSamples(request);
    QString text = hubCountText(tests, "lbl_test", "lbl_tests");
    // Samples are named only when they add something: items expecting 1 and 1 give "2 tests",
    // while a single item expecting 3 gives "1 test • 3 samples".
    if (samples >= 1 && samples != tests) {
        text += QStringLiteral(" • ") + hubCountText(samples, "lbl_sample", "lbl_samples");
    }
    return text;
}

QString labRequestContextLine(const LaboratoryRequestDTO& request) {
    // A reference that is present but empty counts as absent and falls through to the project
    // name.
    if (request.incomingReferenceNumber && !request.incomingReferenceNumber->isEmpty()) {
        return hubText("lbl_incoming_ref") + QStringLiteral(": ") + *request.incomingReferenceNumber;
    }
    return request.projectName;
}

}  // namespace nuvra::lab
