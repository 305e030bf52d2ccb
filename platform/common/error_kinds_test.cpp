/*
 * Checks that the three error kinds give their prefix plus message through errorText(), by
 * reference and through an exception_ptr, and that a handler for one kind does not catch another.
 */
#include "platform/common/error_kinds.h"

#include <gtest/gtest.h>

using namespace nuvra;

TEST(ErrorKindsTest, TextFormIsPrefixAndMessage) {
    const QString message = QString::fromUtf8("تعذر: x");
    EXPECT_EQ(errorText(StateError(message)), "Bad state: " + message);
    EXPECT_EQ(errorText(FormatError(message)), "FormatException: " + message);
    EXPECT_EQ(errorText(TimeoutError(message)), "TimeoutException: " + message);
    EXPECT_EQ(errorText(std::make_exception_ptr(FormatError(QStringLiteral("bad")))), "FormatException: bad");
    EXPECT_EQ(FormatError(message).message(), message);
    EXPECT_EQ(QString::fromStdString(StateError(QStringLiteral("m")).what()), "m");
}

TEST(ErrorKindsTest, KindsAreDistinctTypes) {
    EXPECT_THROW(throw StateError(QStringLiteral("s")), StateError);
    // Handlers are tried in order, so the matching one comes last: a TimeoutError derived from
    // either other kind would hit a FAIL() first.
    try {
        throw TimeoutError(QStringLiteral("t"));
    } catch (const FormatError&) {
        FAIL() << "a time-out caught as a format error";
    } catch (const StateError&) {
        FAIL() << "a time-out caught as a state error";
    } catch (const TimeoutError& error) {
        EXPECT_EQ(error.message(), "t");
    }
}
