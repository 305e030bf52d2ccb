/*
 * Table-driven tests for key labels and placeholder filling, covering separator-only keys, a
 * script without letter case and the effect of argument order. Each row goes through the function
 * under test, and a failure prints the row's key or name.
 */
#include "platform/localization/translation_text.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// "..." and "_-." become blank and so come back as they were, while "_leading_and_trailing_" loses
// its outer blanks and keeps the inner ones. Only the first character changes case, so
// "alreadyCamel" keeps its inner capital, and upper-casing leaves the Arabic row as it is.
TEST(HumanizeTranslationKey, TurnsSeparatorsIntoBlanksAndCapitalises) {
    struct Row {
        QString key;
        QString expected;
    } rows[] = {
        {QStringLiteral("user_profile.display-name"), QStringLiteral("User profile display name")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("..."), QStringLiteral("...")},
        {QStringLiteral("_-."), QStringLiteral("_-.")},
        {QStringLiteral("_leading_and_trailing_"), QStringLiteral("Leading and trailing")},
        {QStringLiteral("alreadyCamel"), QStringLiteral("AlreadyCamel")},
        {QStringLiteral("apps.laboratory"), QStringLiteral("Apps laboratory")},
        {QStringLiteral("ب_ج"), QStringLiteral("ب ج")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(humanizeTranslationKey(row.key), row.expected) << row.key.toStdString();
    }
}

// The last two rows show both directions of nesting. "{a}" turns into "{b}!" and then "B!",
// because b is applied after a; the "{a}" brought in by b stays, because the pass for a is already
// over.
TEST(ApplyTranslationArgs, ReplacesPlaceholdersInEntryOrder) {
    struct Row {
        const char* name;
        QString text;
        TranslationArgs args;
        QString expected;
    } rows[] = {
        {"both given",
         QStringLiteral("{count} {unit} left"),
         {{QStringLiteral("count"), QStringLiteral("3")}, {QStringLiteral("unit"), QStringLiteral("days")}},
         QStringLiteral("3 days left")},
        {"no arguments", QStringLiteral("{count} {unit} left"), {}, QStringLiteral("{count} {unit} left")},
        {"unknown placeholder stays",
         QStringLiteral("{a} and {b}"),
         {{QStringLiteral("a"), QStringLiteral("1")}},
         QStringLiteral("1 and {b}")},
        {"every occurrence", QStringLiteral("{x}-{x}"), {{QStringLiteral("x"), QStringLiteral("7")}}, QStringLiteral("7-7")},
        {"value holding a later placeholder is replaced again",
         QStringLiteral("{a}"),
         {{QStringLiteral("a"), QStringLiteral("{b}!")}, {QStringLiteral("b"), QStringLiteral("B")}},
         QStringLiteral("B!")},
        {"value holding an earlier placeholder stays",
         QStringLiteral("{b}"),
         {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), QStringLiteral("{a}")}},
         QStringLiteral("{a}")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(applyTranslationArgs(row.text, row.args), row.expected) << row.name;
    }
}

}  // namespace
}  // namespace nuvra
