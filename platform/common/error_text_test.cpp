/*
 * Checks the text form for described, standard, non-standard and null errors, and the difference
 * between stripping one leading prefix and removing all occurrences.
 */
#include "platform/common/error_text.h"

#include <gtest/gtest.h>

using namespace nuvra;

namespace {
class OwnTextError : public std::runtime_error, public DescribedError {
public:
    // The what() text differs from text(), so a result built from the wrong one would show.
    OwnTextError() : std::runtime_error("ignored") {}
    QString text() const override { return QStringLiteral("LabDomainError[E42] bad sample"); }
};
}  // namespace

TEST(ErrorTextTest, TextForms) {
    EXPECT_EQ(errorText(GenericError(QString::fromUtf8("تعذر الحفظ"))), QString::fromUtf8("Exception: تعذر الحفظ"));
    EXPECT_EQ(errorText(std::runtime_error("plain")), "Exception: plain");
    EXPECT_EQ(errorText(OwnTextError()), "LabDomainError[E42] bad sample");
    EXPECT_EQ(errorText(std::make_exception_ptr(OwnTextError())), "LabDomainError[E42] bad sample");
    EXPECT_EQ(errorText(std::make_exception_ptr(std::logic_error("x"))), "Exception: x");
    EXPECT_EQ(errorText(std::make_exception_ptr(42)), "Exception: Unknown error");
    EXPECT_EQ(errorText(std::exception_ptr()), "Exception: Unknown error");
}

TEST(ErrorTextTest, PrefixRemoval) {
    EXPECT_EQ(withoutExceptionPrefix("Exception: Exception: x"), "Exception: x");
    EXPECT_EQ(withoutExceptionPrefix("no prefix"), "no prefix");
    // The tail of "LabDomainException: " matches the prefix too, so removal inside the word leaves
    // "LabDomain[E1] m".
    EXPECT_EQ(withoutAnyExceptionPrefix("Exception: LabDomainException: [E1] m"), "LabDomain[E1] m");
}
