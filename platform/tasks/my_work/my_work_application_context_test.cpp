/*
 * Runs current() over a table of resolver answers, installing and removing the static resolver for
 * each row.
 */
#include "platform/tasks/my_work/my_work_application_context.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(MyWorkApplicationContext, CurrentIsTheTrimmedCodeOrNothing) {
    struct Row {
        bool installed;
        std::optional<QString> given;
        std::optional<QString> expected;
    };
    const std::vector<Row> rows = {
        {false, std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt},
        {true, QStringLiteral(""), std::nullopt},
        {true, QStringLiteral("  \t "), std::nullopt},
        {true, QStringLiteral(" laboratory.core "), QStringLiteral("laboratory.core")},
        {true, QStringLiteral("LAB"), QStringLiteral("LAB")},
    };
    for (const Row& row : rows) {
        // Cleared first, so that a row without a resolver does not run with the previous row's.
        MyWorkApplicationContext::resolver = {};
        if (row.installed) MyWorkApplicationContext::resolver = [&row] { return row.given; };
        EXPECT_EQ(MyWorkApplicationContext::current(), row.expected) << row.given.value_or("<none>").toStdString();
    }
    // The static resolver would outlive this test, and its lambda refers to a row of the local
    // table, so it must go before the table does.
    MyWorkApplicationContext::resolver = {};
}

}  // namespace
}  // namespace nuvra
