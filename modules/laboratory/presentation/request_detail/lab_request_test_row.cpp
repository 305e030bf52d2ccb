/*
 * Turns the items of a request into rows of ready-made text, each joined to the request's test
 * that has the same code. Rows hold copies and do not refer back to the request. Their labels are
 * resolved when the row is built, so a change of language shows only in newly built rows.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_test_row.h"

#include "modules/laboratory/presentation/request_detail/lab_request_presentation_utils.h"

#include <algorithm>

namespace nuvra::lab {

LabRequestTestRow LabRequestTestRow::fromItem(const LabRequestItemDTO& item, const LaboratoryRequestDTO& request) {
    LabRequestTestRow row;
    const QString itemCode = item.laboratoryTestCode.value_or(QString());
    // Only an absent code falls back to the item's id; one that is present but empty is kept.
    row.code = item.laboratoryTestCode ? *item.laboratoryTestCode : item.id;
    row.displayName = LabRequestPresentationUtils::resolveLocalizedName(item.testNameAr.value_or(QString()),
                                                                        item.testNameEn.value_or(QString()));
    // Needs row.code, so the code has to be set first.
    if (row.displayName.isEmpty()) row.displayName = row.code;
    row.priorityLabel = LabRequestPresentationUtils::resolvePriorityLabel(item.priority);
    row.expectedSamplesCount = item.expectedSamplesCount;
    row.notes = item.notes;
    // Without this check an item with no code could be paired with a test whose code is empty.
    if (!itemCode.isEmpty()) {
        const auto match = std::find_if(request.tests.begin(), request.tests.end(),
                                        [&](const LaboratoryTestDTO& test) { return test.laboratoryTestCode == itemCode; });
        if (match != request.tests.end()) row.executionTest = *match;
    }
    return row;
}

std::vector<LabRequestTestRow> LabRequestTestRow::rowsOf(const LaboratoryRequestDTO& request) {
    std::vector<LabRequestTestRow> rows;
    rows.reserve(request.items.size());
    for (const LabRequestItemDTO& item : request.items) rows.push_back(fromItem(item, request));
    return rows;
}

// No paired test, no number and a blank number all give "-"; " 3 " gives "3".
QString LabRequestTestRow::versionText() const {
    if (executionTest && executionTest->testVersionNumber && !executionTest->testVersionNumber->trimmed().isEmpty())
        return executionTest->testVersionNumber->trimmed();
    return QStringLiteral("-");
}

}  // namespace nuvra::lab
