/*
 * Pins the text forms of the reporting failures: square brackets around the code for a contract
 * failure, round ones for a refusal.
 */
#include "platform/reporting/repositories/reporting_exceptions.h"
#include "platform/common/error_text.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

TEST(ReportingExceptionsTest, TextForms) {
    const ReportingContractException contract("Binding is invalid", "BINDING_INVALID");
    EXPECT_EQ(errorText(contract), "ReportingContractException [BINDING_INVALID]: Binding is invalid");
    EXPECT_EQ(contract.code(), "BINDING_INVALID");
    // what() carries the message alone, without type name or code.
    EXPECT_STREQ(contract.what(), "Binding is invalid");
    // For a refusal the type name comes from the constructor's literal, not from a virtual
    // typeName().
    EXPECT_EQ(errorText(ReportChangedException()),
              "ReportChangedException(REPORT_CHANGED): The report was modified by another session. Reload before saving.");
    EXPECT_EQ(ReportDeactivatedException().code(), "REPORT_DEACTIVATED");
    EXPECT_EQ(errorText(ReportDeactivatedException()),
              "ReportDeactivatedException(REPORT_DEACTIVATED): Deactivated report asset cannot be modified.");
}

}  // namespace
}  // namespace nuvra::reporting
