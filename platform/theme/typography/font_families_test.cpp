/*
 * Checks the family choice for a UI language and the fixed family lists. The first test runs a
 * table of languages, theme maps and user choices through resolveFontFamilyForLanguage; the second
 * pins the list's size, its ends and the name matching.
 */
#include "platform/theme/typography/font_families.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// One row of the table; an empty `user` means no choice was made.
struct FamilyCase {
    const char* language;
    Json themeFamilies;
    std::optional<QString> user;
    const char* expected;
};

TEST(ResolveFontFamilyForLanguage, ChoosesByUserThemeAndLanguage) {
    // "Comic Sans" is unsupported, so a pass with this map proves that the search moves on from
    // "primary" to "body".
    const Json arBody = Json{{"ar", {{"primary", "Comic Sans"}, {"body", "Tajawal"}}}};
    // Has an entry for en but none for ku, so the two languages take different branches: Changa by
    // name, Cairo through "default".
    const Json primaryMap = Json{{"primary", {{"en", "Changa"}, {"default", "Cairo"}}}};
    const FamilyCase cases[] = {
        {"ku", Json::object(), std::nullopt, "Noto Naskh Arabic"},
        {"en", Json::object(), std::nullopt, "Roboto"},
        {"tr", Json::object(), std::nullopt, "Roboto"},
        {"ar", Json::object(), std::nullopt, "Noto Sans Arabic"},
        {"fr", Json::object(), std::nullopt, "Noto Sans Arabic"},
        // A supported user choice wins; an unsupported one is ignored.
        {"en", arBody, QStringLiteral("Almarai"), "Almarai"},
        {"en", Json::object(), QStringLiteral("Helvetica"), "Roboto"},
        {"ar", arBody, QStringLiteral("Helvetica"), "Tajawal"},
        // Per-language entries: primary, body, default in that order.
        {"ar", arBody, std::nullopt, "Tajawal"},
        {"ar", Json{{"ar", {{"default", "Alexandria"}, {"primary", "Cairo"}}}}, std::nullopt, "Cairo"},
        // The "primary" map: the language's entry, else "default".
        {"en", primaryMap, std::nullopt, "Changa"},
        {"ku", primaryMap, std::nullopt, "Cairo"},
        {"en", Json{{"primary", {{"en", "Papyrus"}, {"default", "Cairo"}}}}, std::nullopt, "Roboto"},
        // Entries that are not maps are skipped.
        {"tr", Json{{"tr", "Cairo"}, {"primary", "Cairo"}}, std::nullopt, "Roboto"},
    };
    for (const auto& c : cases) {
        // The language and theme map are printed on failure, since rows share one assertion and
        // would otherwise be hard to tell apart.
        EXPECT_EQ(resolveFontFamilyForLanguage(QString::fromLatin1(c.language), c.themeFamilies, c.user),
                  QString::fromLatin1(c.expected))
            << c.language << " " << c.themeFamilies.dump();
    }
}

TEST(FontFamilies, SupportedListAndBundledOnes) {
    EXPECT_EQ(supportedFontFamilies().size(), 8);
    // The list's order is part of its contract, so both ends are pinned as well as the size.
    EXPECT_EQ(supportedFontFamilies().front(), u"Noto Sans Arabic");
    EXPECT_EQ(supportedFontFamilies().back(), u"Roboto");
    EXPECT_TRUE(isBundledFontFamily(QStringLiteral("Noto Naskh Arabic")));
    EXPECT_TRUE(isBundledFontFamily(QStringLiteral("Roboto")));
    // Cairo is supported but not bundled, which is what sends it through a font loader.
    EXPECT_FALSE(isBundledFontFamily(QStringLiteral("Cairo")));
    EXPECT_FALSE(isSupportedFontFamily(QStringLiteral("roboto")));
}

}  // namespace
}  // namespace nuvra::theme
