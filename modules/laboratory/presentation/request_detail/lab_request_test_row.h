#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// One requested test as the detail's tests section shows it.
struct LabRequestTestRow {
    QString code;
    QString displayName;
    QString priorityLabel;
    qint64 expectedSamplesCount = 0;
    std::optional<QString> notes;
    // The first of the request's tests with the item's code.
    std::optional<LaboratoryTestDTO> executionTest;

    static LabRequestTestRow fromItem(const LabRequestItemDTO& item, const LaboratoryRequestDTO& request);
    static std::vector<LabRequestTestRow> rowsOf(const LaboratoryRequestDTO& request);
    // The execution test's version number, else "-".
    QString versionText() const;
};

}  // namespace nuvra::lab
