/*
 * Checks how caught exceptions become failures, how failures compare and hash, and how the
 * exception prints itself. The first test runs a table of errors through describe(), while the
 * others look at single cases. The raised() helper wraps laboratory exceptions in the
 * exception_ptr form that describe() and message() take.
 */
#include "modules/laboratory/contracts/errors/lab_error_text.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

#include <QSet>

namespace nuvra::lab {
namespace {

// Differs from the keys describe() picks by itself, so a row that expects it shows that the
// fallback path was taken.
const QString kFallback = QStringLiteral("msg_sample_action_failed");

// E has to be the concrete subtype, because make_exception_ptr stores its argument by static type.
template <typename E>
std::exception_ptr raised(const char* message, const char* code) {
    return std::make_exception_ptr(E(QString::fromUtf8(message), QString::fromUtf8(code)));
}

TEST(LabErrorTextTest, DescribeFollowsTheRuleOrder) {
    struct Row {
        const char* name;
        std::exception_ptr error;
        QString key;
        // Empty when the server's words must not reach the user; an empty optional does not equal
        // an empty string.
        std::optional<QString> detail;
    };
    // Some rows meet two rules at once to pin the order: the second has both a network code and
    // the field collection marker, and the code wins. The NuvraApiException row carries
    // NETWORK_ERROR yet expects the fallback, since the code is read only from the
    // LabDomainException family.
    const std::vector<Row> rows{
        {"timeout wins", raised<LabDomainRuleException>("anything", "TIMEOUT_ERROR"), "msg_network_error", {}},
        {"network code beats the marker",
         raised<LabDomainRuleException>("source_collection_task_uuid is required for FIELD_COLLECTION", "NETWORK_ERROR"),
         "msg_network_error",
         {}},
        {"server detail trimmed", raised<LabDomainRuleException>("  Sample already accepted  ", "DOMAIN_RULE_VIOLATION"),
         kFallback, QStringLiteral("Sample already accepted")},
        {"wrapped local failure",
         raised<LabDomainRuleException>("Failed to accept sample: x", "DOMAIN_RULE_VIOLATION"),
         kFallback,
         {}},
        {"generic code", raised<LabNotFoundException>("Not here", "API_ERROR"), kFallback, {}},
        {"field collection marker inside text",
         raised<LabValidationException>("Bad: source_collection_task_uuid is required for FIELD_COLLECTION.", "X"),
         "err_field_collection_use_reception_tab",
         {}},
        {"blank message", raised<LabPermissionDeniedException>("   ", "FORBIDDEN"), kFallback, {}},
        {"not a laboratory failure",
         std::make_exception_ptr(NuvraApiException(ApiError{"NETWORK_ERROR", "offline", 0, std::nullopt})),
         kFallback,
         {}},
        {"format error", std::make_exception_ptr(std::invalid_argument("bad")), kFallback, {}},
        {"nothing caught", std::exception_ptr(), kFallback, {}},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since the rows share the same two expectations.
        SCOPED_TRACE(row.name);
        const LabFailure failure = LabErrorText::describe(row.error, kFallback);
        EXPECT_EQ(failure.messageKey(), row.key);
        EXPECT_EQ(failure.serverDetail(), row.detail);
    }
}

TEST(LabErrorTextTest, TextShowsTheServerDetailAndFailuresCompareByKeyAndDetail) {
    const auto error = raised<LabDomainRuleException>(" Sample is locked ", "DOMAIN_RULE_VIOLATION");
    EXPECT_EQ(LabErrorText::message(error, kFallback), QStringLiteral("Sample is locked"));
    EXPECT_EQ(LabFailure(kFallback), LabFailure(kFallback));
    EXPECT_NE(LabFailure(kFallback, QStringLiteral("x")), LabFailure(kFallback));
    // Three inserts leave two entries: the equal pair collapses and the one with a detail stays
    // apart, which needs qHash to agree with operator==.
    QSet<LabFailure> set{LabFailure(kFallback), LabFailure(kFallback), LabFailure(kFallback, QStringLiteral("x"))};
    EXPECT_EQ(set.size(), 2);
}

// Built as a subtype to show that the printed class name does not follow the dynamic type.
TEST(LabErrorTextTest, ExceptionTextNamesCodeAndMessage) {
    const LabNotFoundException error(QStringLiteral("Result set not found"), QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(error.text(), QStringLiteral("LabDomainException: [NOT_FOUND] Result set not found"));
    EXPECT_STREQ(error.what(), "LabDomainException: [NOT_FOUND] Result set not found");
}

}  // namespace
}  // namespace nuvra::lab
