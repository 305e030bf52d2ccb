/*
 * Runs well-formed and malformed byte strings through both decoders, which must agree on what is
 * valid.
 */
#include "platform/localization/strict_utf8.h"

#include "platform/localization/localization_errors.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(StrictUtf8, AcceptsWellFormedAndRejectsMalformedBytes) {
    // The malformed rows each break a different rule: "\xc0\xaf" spells "/" in two bytes instead
    // of one, and "\xed\xa0\x80" would be the surrogate U+D800.
    struct Row {
        const char* name;
        QByteArray bytes;
        bool valid;
    } rows[] = {
        {"ascii", QByteArray("plain"), true},
        {"arabic", QStringLiteral("العربية").toUtf8(), true},
        {"empty", QByteArray(), true},
        {"lone continuation byte", QByteArray("a\x80z"), false},
        {"truncated sequence", QByteArray("\xd8"), false},
        {"overlong encoding", QByteArray("\xc0\xaf"), false},
        {"encoded surrogate", QByteArray("\xed\xa0\x80"), false},
        {"invalid lead byte", QByteArray("\xff"), false},
    };
    for (const Row& row : rows) {
        const auto decoded = decodeStrictUtf8(row.bytes);
        // Empty input counts as valid, so it gives an empty text and not a missing one.
        EXPECT_EQ(decoded.has_value(), row.valid) << row.name;
        if (row.valid) {
            // Encoding back to the same bytes shows that nothing was dropped or replaced.
            EXPECT_EQ(decoded->toUtf8(), row.bytes) << row.name;
        } else {
            EXPECT_THROW(decodeStrictUtf8OrThrow(row.bytes, QStringLiteral("x")), TextFormatError) << row.name;
        }
    }
}

}  // namespace
}  // namespace nuvra
