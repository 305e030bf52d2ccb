/*
 * Runs personInitials over a table in which each row brings its own rule, so empty, one-word and
 * longer names are checked by the same loop.
 */
#include "platform/common/person_initials.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(PersonInitials, WholeCharactersSplitAtAnyWhiteSpace) {
    // The two rules differ in both fields, so a result shows which fallback text and which
    // character limit were used.
    const InitialsRule twoOfOneWord{QStringLiteral("U"), 2};
    const InitialsRule oneOfOneWord{QStringLiteral("?"), 1};
    // U+10428 is a small letter outside the basic plane with the capital U+10400, so its rows show
    // that upper-casing also handles surrogate pairs. The emoji has no capital and comes out
    // unchanged.
    struct Row {
        const char* name;
        InitialsRule rule;
        QString expected;
    } rows[] = {
        {"", twoOfOneWord, QStringLiteral("U")},
        {" \t\u2003\u3000", twoOfOneWord, QStringLiteral("U")},
        {" \t ", oneOfOneWord, QStringLiteral("?")},
        {"x", twoOfOneWord, QStringLiteral("X")},
        {"abc", twoOfOneWord, QStringLiteral("AB")},
        {"abc", oneOfOneWord, QStringLiteral("A")},
        {"abc def ghi", twoOfOneWord, QStringLiteral("AD")},
        {"  sara \t ali ", oneOfOneWord, QStringLiteral("SA")},
        // An em space, an ideographic space and a no-break space separate words.
        {"sara\u2003ali", twoOfOneWord, QStringLiteral("SA")},
        {"sara\u3000ali", twoOfOneWord, QStringLiteral("SA")},
        {"sara\u00a0ali", oneOfOneWord, QStringLiteral("SA")},
        {"\u0633\u0627\u0631\u0629 \u0639\u0644\u064a", twoOfOneWord, QStringLiteral("\u0633\u0639")},
        // Characters outside the basic plane are taken whole.
        {"\U0001F600ahmed", twoOfOneWord, QStringLiteral("\U0001F600A")},
        {"\U0001F600 ahmed", twoOfOneWord, QStringLiteral("\U0001F600A")},
        {"\U0001D49C", oneOfOneWord, QStringLiteral("\U0001D49C")},
        {"\U00010428\U00010429", twoOfOneWord, QStringLiteral("\U00010400\U00010401")},
        {"\U00010428bc", oneOfOneWord, QStringLiteral("\U00010400")},
    };
    for (const Row& row : rows) {
        // The names are narrow literals holding UTF-8, so they are decoded before the call.
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(personInitials(name, row.rule), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace nuvra
