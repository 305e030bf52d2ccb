/*
 * Checks the error text for each kind of failure with one table of exceptions and expected
 * strings.
 */
#include "modules/laboratory/presentation/reporting/lab_report_error_text.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::lab {
namespace {

// The rows cover each way out of the function: the two exception types with a code, a standard
// exception shown by its what() text, and two cases that have no text of their own. Those are a
// thrown int, which no typed handler catches, and a null pointer, which is never rethrown.
TEST(LabReportErrorText, CodeAndMessageForEveryFailureThatHasThem) {
    struct Row {
        std::exception_ptr error;
        QString shown;
    };
    const std::vector<Row> rows{
        {std::make_exception_ptr(LabDomainException(QStringLiteral("No such facility."), QStringLiteral("NOT_FOUND"), 404)),
         QStringLiteral("[NOT_FOUND] No such facility.")},
        {std::make_exception_ptr(
             NuvraApiException(ApiError{QStringLiteral("PERMISSION_DENIED"), QStringLiteral("Not allowed."), 403, std::nullopt})),
         QStringLiteral("[PERMISSION_DENIED] Not allowed.")},
        {std::make_exception_ptr(std::runtime_error("disk full")), QStringLiteral("disk full")},
        {std::make_exception_ptr(42), QStringLiteral("Unknown error")},
        {nullptr, QStringLiteral("Unknown error")},
    };
    for (const Row& row : rows) EXPECT_EQ(labReportErrorText(row.error), row.shown);
}

}  // namespace
}  // namespace nuvra::lab
