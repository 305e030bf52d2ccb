/*
 * Checks the registry's presentation helpers without building a widget: badge texts and colours,
 * the wording for a single person, and card widths. Colours are compared with the built-in light
 * theme's own fields rather than fixed values, so a palette change does not break the tests.
 */
#include "modules/person/registry/person_badge_look.h"
#include "modules/person/registry/person_registry_layout.h"
#include "modules/person/registry/person_registry_texts.h"

#include <gtest/gtest.h>

namespace nuvra::person_registry {
namespace {

TEST(PersonRegistryPresentationTest, StatusAndAccountBadges) {
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    // Known statuses match in either letter case. An unknown one is shown as it came, and an empty
    // one stays empty.
    const struct {
        const char* status;
        const char* shown;
    } statuses[] = {
        {"ACTIVE", "نشط"},      {"active", "نشط"}, {"INACTIVE", "غير نشط"}, {"merged", "مدمج"}, {"MERGED", "مدمج"},
        {"Pending", "Pending"}, {"", ""},
    };
    for (const auto& row : statuses) {
        EXPECT_EQ(statusBadgeLook(QString::fromUtf8(row.status), theme).text, QString::fromUtf8(row.shown)) << row.status;
    }
    EXPECT_EQ(statusBadgeLook("ACTIVE", theme).foreground, theme.success);
    EXPECT_EQ(statusBadgeLook("MERGED", theme).background, theme.secondary);
    EXPECT_EQ(statusBadgeLook("Pending", theme).background, statusBadgeLook("INACTIVE", theme).background) << "neutral";

    const BadgeLook without = accountBadgeLook(false, theme);
    EXPECT_EQ(without.text, "بدون حساب");
    EXPECT_EQ(without.foreground, theme.warning);
    // The tolerance allows for the colour storing its alpha as a rounded integer.
    EXPECT_NEAR(without.background.alphaF(), 0.14, 0.01);
    const BadgeLook linked = accountBadgeLook(true, theme);
    EXPECT_EQ(linked.text, "مرتبط بحساب");
    EXPECT_EQ(linked.icon, "verified_user");
    EXPECT_TRUE(linked.bold);
}

TEST(PersonRegistryPresentationTest, TextsOfOnePerson) {
    PersonDTO person;
    person.gender = QStringLiteral("M");
    EXPECT_EQ(genderText(person), "ذكر");
    // Only the exact text "M" gives the male wording; lower-case "m", empty and unknown values all
    // take the other one.
    for (const char* other : {"F", "m", "", "X"}) {
        person.gender = QString::fromLatin1(other);
        EXPECT_EQ(genderText(person), "أنثى") << other;
    }
    EXPECT_EQ(orDash(std::nullopt), "—");
    EXPECT_EQ(orDash(QString()), "—");
    EXPECT_EQ(orDash(QStringLiteral("0770")), "0770");
}

TEST(PersonRegistryPresentationTest, CardTilesAreAtMost380Wide) {
    const struct {
        int row, tile;
    } cases[] = {{300, 300}, {380, 380}, {381, 184}, {772, 380}, {773, 249}, {1164, 380}, {1165, 282}};
    for (const auto& c : cases) EXPECT_EQ(cardTileWidth(c.row, 12), c.tile) << c.row;
}

}  // namespace
}  // namespace nuvra::person_registry
