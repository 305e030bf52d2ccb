#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"

#include <QString>

namespace nuvra::lab {

// Which report actions a result set offers, and their labels.
struct LabResultReportActions {
    bool canCreateReport = false;
    bool canViewReport = false;
    QString viewLabelKey;
    QString createLabelKey;

    static LabResultReportActions of(const LabResultSetDTO& resultSet);
};

}  // namespace nuvra::lab
