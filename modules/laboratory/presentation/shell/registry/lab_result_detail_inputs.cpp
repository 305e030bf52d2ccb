/*
 * Gathers what the result detail screen needs from loosely typed page arguments. The two records
 * are read first, then the test uuid is settled, and only then are the texts chosen: explicit
 * argument, result set, test. The request number must be known before a result set is made,
 * because the made one carries it.
 */
#include "modules/laboratory/presentation/shell/registry/lab_result_detail_inputs.h"

#include <initializer_list>

namespace nuvra::lab {

namespace {

template <typename Record>
std::optional<Record> recordOf(const QVariantMap& args, const char* key) {
    const QVariant value = args.value(QString::fromLatin1(key));
    // The stored type must match exactly; a missing key or a value of another type counts as no
    // record, without any conversion.
    if (value.metaType() != QMetaType::fromType<Record>()) return std::nullopt;
    return value.value<Record>();
}

std::optional<QString> textOf(const QVariantMap& args, const char* key) {
    const QVariant value = args.value(QString::fromLatin1(key));
    if (value.isNull() || !value.isValid()) return std::nullopt;
    return value.toString();
}

// Only presence counts: an empty text that is present ends the search.
std::optional<QString> firstOf(std::initializer_list<std::optional<QString>> candidates) {
    for (const std::optional<QString>& candidate : candidates) {
        if (candidate) return candidate;
    }
    return std::nullopt;
}

std::optional<QString> joined(const QStringList& codes) {
    // An empty list gives none rather than an empty text, so the search for a sample code can go
    // on to the test. Two codes "A1" and "A2" give "A1 / A2".
    if (codes.isEmpty()) return std::nullopt;
    return codes.join(QStringLiteral(" / "));
}

LabResultSetDTO resultSetFromTest(const std::optional<LaboratoryTestDTO>& test, const QString& testUuid,
                                  const std::optional<QString>& requestNumber) {
    LabResultSetDTO made;
    // Without a result set uuid the test's uuid stands in as the id.
    made.id = test && test->resultSetUuid ? *test->resultSetUuid : testUuid;
    made.workItemId = test ? test->id : QStringLiteral("work-item");
    made.laboratoryTestUuid = testUuid;
    made.status = test && test->resultStatus ? *test->resultStatus : LabResultStatus::draft;
    made.currentRevisionNumber = 1;
    if (test) {
        made.laboratoryTestCode = test->laboratoryTestCode;
        made.testNameAr = test->testNameAr;
        made.testNameEn = test->testNameEn;
        made.sampleCodes = test->sampleBarcodes;
    }
    made.requestNumber = requestNumber;
    made.reportIsOutdated = false;
    return made;
}

}  // namespace

std::optional<LabResultDetailInputs> labResultDetailInputs(const QVariantMap& args) {
    const std::optional<LabResultSetDTO> resultSet = recordOf<LabResultSetDTO>(args, "resultSet");
    const std::optional<LaboratoryTestDTO> test = recordOf<LaboratoryTestDTO>(args, "test");

    QString testUuid = textOf(args, "testUuid").value_or(QString());
    // An explicit uuid wins even when it is empty; the records are asked only when the key is
    // missing or null.
    if (!textOf(args, "testUuid")) {
        if (resultSet && resultSet->laboratoryTestUuid) {
            testUuid = *resultSet->laboratoryTestUuid;
        } else if (test) {
            testUuid = test->id;
        }
    }
    if (!resultSet && !test && testUuid.isEmpty()) return std::nullopt;

    LabResultDetailInputs inputs;
    inputs.testUuid = testUuid;
    inputs.test = test;
    const std::optional<QString> none;
    // Both names of the result set come before those of the test: a result set with only an
    // English name hides the test's Arabic one.
    const std::optional<QString> displayName =
        firstOf({textOf(args, "testDisplayName"), resultSet ? resultSet->testNameAr : none,
                 resultSet ? resultSet->testNameEn : none, test ? test->testNameAr : none, test ? test->testNameEn : none});
    inputs.displayName = displayName.value_or(test ? test->testDefinitionCode : QString());
    inputs.requestNumber = firstOf({textOf(args, "requestNumber"), resultSet ? resultSet->requestNumber : none,
                                    test ? std::optional<QString>(test->requestNumber) : none});
    inputs.sampleCode = firstOf({textOf(args, "sampleCode"), resultSet ? joined(resultSet->sampleCodes) : none,
                                 test ? joined(test->sampleBarcodes) : none});
    inputs.resultSet = resultSet ? *resultSet : resultSetFromTest(test, testUuid, inputs.requestNumber);
    return inputs;
}

}  // namespace nuvra::lab
