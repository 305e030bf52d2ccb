/*
 * Turns a request and its samples into the plain rows that the document's tables print, without
 * any markup. Both row builders work down a list of sources and stop at the first that has
 * entries: registered samples (for sample rows only), then tests, then items, then a single
 * default row, so neither returns an empty list. For registered samples receipt is judged one by
 * one, while for planned rows isOverallReceived() decides it once for all.
 */
#include "modules/laboratory/presentation/request_document/lab_request_document_rows.h"

#include "modules/laboratory/presentation/request_document/lab_request_document_values.h"
#include "modules/laboratory/services/materials/lab_material_nature_classifier.h"

#include <algorithm>

namespace nuvra::lab::LabRequestDocumentRows {

namespace {

using LabRequestDocumentValues::materialLabel;
using LabRequestDocumentValues::resolveStorageAndContainer;
using LabRequestDocumentValues::t;

// Skips candidates that are missing or empty, in the order given, and returns an empty string when
// none is left.
QString firstFilled(std::initializer_list<std::optional<QString>> candidates) {
    for (const auto& candidate : candidates)
        if (candidate && !candidate->isEmpty()) return *candidate;
    return {};
}

// Prefers the Arabic name, then the English one, then the code.
QString testName(const LaboratoryTestDTO& test) {
    const QString name = firstFilled({test.testNameAr, test.testNameEn});
    return name.isEmpty() ? test.laboratoryTestCode : name;
}

QString itemCode(const LabRequestItemDTO& item) {
    const QString code = item.laboratoryTestCode.value_or(QString());
    return code.isEmpty() ? QStringLiteral("-") : code;
}

QString itemName(const LabRequestItemDTO& item) {
    const QString name = firstFilled({item.testNameAr, item.testNameEn, item.laboratoryTestCode});
    return name.isEmpty() ? QStringLiteral("-") : name;
}

// Listed barcodes outweigh the expected count: three barcodes with five expected give 3. Without
// barcodes the count is at least 1, so a test with 0 expected still gets a row.
qint64 unitsOf(const LaboratoryTestDTO& test) {
    if (!test.sampleBarcodes.isEmpty()) return test.sampleBarcodes.size();
    return std::max<qint64>(1, test.expectedSamplesCount);
}

// A planned row: the generated or given barcode, the classified material
// and the receipt the whole request decides.
LabDocumentSampleRow plannedRow(int counter, const LaboratoryRequestDTO& request, bool received, LabMaterialNature nature,
                                QString test, std::optional<QString> code, const QString& barcode = {}) {
    // An empty barcode does two things: it marks the code as given on receipt and has one
    // generated from the counter. The receipt note stays unset, as there is no sample to take a
    // date from.
    LabDocumentSampleRow row;
    row.number = counter;
    row.codeOnReceipt = barcode.isEmpty();
    row.barcode = barcode.isEmpty() ? generatedBarcode(request.requestNumber, counter) : barcode;
    row.material = materialLabel(nature);
    row.containerLabelKey = QStringLiteral("prt_container_planned");
    row.storage = resolveStorageAndContainer(nature);
    row.test = std::move(test);
    row.testCode = std::move(code);
    row.received = received;
    return row;
}

}  // namespace

// Ignores case and outer spaces, so " field " matches. Any other mode, an empty one included,
// counts as direct delivery.
bool isFieldCollection(const LaboratoryRequestDTO& request) {
    const QString mode = request.sampleDeliveryMode.trimmed().toUpper();
    return mode == QLatin1String("FIELD_COLLECTION") || mode == QLatin1String("FIELD");
}

// One sample with a status other than collected is enough, whatever the processing status says.
// With no such sample, or no samples at all, the processing status decides.
bool isOverallReceived(const LaboratoryRequestDTO& request, const std::vector<LabSampleDTO>& samples) {
    if (std::any_of(samples.begin(), samples.end(),
                    [](const LabSampleDTO& sample) { return sample.status != LabSampleStatus::collected; }))
        return true;
    const QString processing = request.processingStatus.trimmed().toUpper();
    return processing == QLatin1String("RECEIVED") || processing == QLatin1String("SAMPLES_COLLECTED") ||
           processing == QLatin1String("IN_PROGRESS") || processing == QLatin1String("COMPLETED");
}

std::vector<LabDocumentTestRow> testRows(const LaboratoryRequestDTO& request) {
    std::vector<LabDocumentTestRow> rows;
    if (!request.tests.empty()) {
        for (const LaboratoryTestDTO& test : request.tests)
            rows.push_back({test.laboratoryTestCode, testName(test), QStringLiteral("ASTM / AASHTO"), unitsOf(test)});
        return rows;
    }
    if (!request.items.empty()) {
        for (const LabRequestItemDTO& item : request.items)
            rows.push_back({itemCode(item), itemName(item), item.notes.value_or(QStringLiteral("ASTM / AASHTO")),
                            item.expectedSamplesCount});
        return rows;
    }
    // Reached only when the request has neither tests nor items; the specialization then stands in
    // the code column.
    rows.push_back({request.specializationSnapshot, t("lbl_default_engineering_test"), t("lbl_default_spec"), 1});
    return rows;
}

std::vector<LabDocumentSampleRow> sampleRows(const LaboratoryRequestDTO& request, const std::vector<LabSampleDTO>& samples) {
    std::vector<LabDocumentSampleRow> rows;
    const QString specialization = request.specializationSnapshot;
    if (!samples.empty()) {
        int number = 0;
        for (const LabSampleDTO& sample : samples) {
            // The classifier's hints go by position: a registered sample gives its type code in
            // the first place, while planned rows leave that empty and give the test code and
            // name.
            const LabMaterialNature nature =
                LabMaterialNatureClassifier::classify(specialization, {sample.sampleTypeCode, {}, {}});
            LabDocumentSampleRow row;
            row.number = ++number;
            row.barcode = sample.barcode;
            row.material = materialLabel(nature);
            row.containerLabelKey = QStringLiteral("prt_container_storage");
            row.storage = resolveStorageAndContainer(nature, sample.containerTypeCode);
            // Uses the first allocation only. A sample without one borrows the request's first
            // test, and without tests it shows a dash. The test code stays unset, so no code line
            // is printed below the name.
            if (!sample.allocations.empty()) {
                row.test = sample.allocations.front().resolveDisplayName(QStringLiteral("ar"));
            } else if (!request.tests.empty()) {
                const LaboratoryTestDTO& first = request.tests.front();
                row.test = first.testNameAr ? *first.testNameAr : first.testNameEn ? *first.testNameEn : first.testDefinitionCode;
            } else {
                row.test = QStringLiteral("-");
            }
            row.received = sample.status != LabSampleStatus::collected;
            if (row.received)
                row.receiptNote =
                    sample.receivedAt ? LabRequestDocumentValues::formatDate(sample.receivedAt) : t("prt_registered_accepted");
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // Only reached without samples, so the answer rests on the processing status alone.
    const bool received = isOverallReceived(request, samples);
    // Runs on across the tests and is not reset, so generated codes stay distinct: two tests with
    // two units each and no barcodes end in S01 to S04.
    int counter = 0;
    if (!request.tests.empty()) {
        for (const LaboratoryTestDTO& test : request.tests) {
            const QString name = testName(test);
            const LabMaterialNature nature =
                LabMaterialNatureClassifier::classify(specialization, {{}, test.laboratoryTestCode, name});
            const qint64 units = unitsOf(test);
            for (qint64 i = 0; i < units; ++i) {
                // Given barcodes are used by position. An empty entry, or a test without a list,
                // passes an empty string on, and plannedRow() then generates the code.
                const QString given = i < test.sampleBarcodes.size() ? test.sampleBarcodes[int(i)] : QString();
                rows.push_back(plannedRow(++counter, request, received, nature, name, test.laboratoryTestCode, given));
            }
        }
        return rows;
    }
    if (!request.items.empty()) {
        for (const LabRequestItemDTO& item : request.items) {
            const QString name = itemName(item);
            const LabMaterialNature nature =
                LabMaterialNatureClassifier::classify(specialization, {{}, item.laboratoryTestCode.value_or(QString()), name});
            // A count of zero or less becomes 1, so each item appears at least once.
            const qint64 units = item.expectedSamplesCount > 0 ? item.expectedSamplesCount : 1;
            for (qint64 i = 0; i < units; ++i)
                rows.push_back(plannedRow(++counter, request, received, nature, name, itemCode(item)));
        }
        return rows;
    }
    rows.push_back(plannedRow(1, request, received, LabMaterialNatureClassifier::classify(specialization),
                              t("lbl_default_engineering_test"), specialization));
    return rows;
}

QString generatedBarcode(const QString& requestNumber, int counter) {
    // Pads the counter to two digits and lets longer ones grow: for request "R", 3 gives "R-S03"
    // and 120 gives "R-S120".
    return requestNumber + QStringLiteral("-S") + QStringLiteral("%1").arg(counter, 2, 10, QLatin1Char('0'));
}

}  // namespace nuvra::lab::LabRequestDocumentRows
