#pragma once

#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "platform/common/json.h"

#include <QMap>
#include <QString>

#include <vector>

namespace nuvra::lab {

// One page of the test list with the server's counts per status.
struct LabTestsPage {
    std::vector<LaboratoryTestDTO> tests;
    qint64 count = 0;
    qint64 totalPages = 0;
    QMap<QString, qint64> statusCounts;
    qint64 overdueCount = 0;

    qint64 countOf(LabTestStatus::Value status) const;
    qint64 countOfAll() const;

    // The client's unwrapped answer; a bare array (or one under "data") is a
    // single page without counts. Throws LabRecordReadError for a count that
    // is no number or a test that is no object.
    static LabTestsPage fromAnswer(const Json& data, qint64 requestedPageSize);
};

}  // namespace nuvra::lab
