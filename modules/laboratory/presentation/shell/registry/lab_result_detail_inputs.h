#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace nuvra::lab {

// What the result detail screen is given, read from its page arguments.
struct LabResultDetailInputs {
    LabResultSetDTO resultSet;
    QString testUuid;
    QString displayName;
    std::optional<QString> requestNumber;
    std::optional<QString> sampleCode;
    std::optional<LaboratoryTestDTO> test;
};

// "resultSet" and "test" records, with the explicit texts first. Without a
// result set one is made from the test as a draft of revision 1. None when
// there is neither a result set, nor a test, nor a test uuid.
std::optional<LabResultDetailInputs> labResultDetailInputs(const QVariantMap& args);

}  // namespace nuvra::lab
