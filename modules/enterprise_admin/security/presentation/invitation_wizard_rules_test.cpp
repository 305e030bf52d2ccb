/*
 * Checks the wizard's rules as plain functions, with no dialog and no event loop. The address
 * cases run from a table, while the step and name cases are written out so that each differs from
 * a neighbour in the one input that matters.
 */
#include "modules/enterprise_admin/security/presentation/invitation_wizard_rules.h"

#include <gtest/gtest.h>

namespace nuvra::invitation_wizard {
namespace {

TEST(InvitationWizardRules, AddressPattern) {
    // The padded row passes because the text is trimmed before matching. The row with escaped
    // bytes is UTF-8, which is why the loop converts with fromUtf8, and it fails because the
    // classes hold ASCII letters only.
    const std::vector<std::pair<const char*, bool>> rows = {
        {"teacher@demo.nuvra.local", true},
        {"  first.last+tag_x-y@mail.example.co.uk ", true},
        {"a@b.c", true},
        {"no-dot@localhost", false},
        {"two@@example.com", false},
        {"a@b@example.com", false},
        {"", false},
        {"user name@example.com", false},
        {"\xc3\xa9t\xc3\xa9@example.com", false},
        {"user@exa_mple.com", false},
    };
    for (const auto& [address, valid] : rows) {
        EXPECT_EQ(isValidEmail(QString::fromUtf8(address)), valid) << address;
    }
}

TEST(InvitationWizardRules, NextIsEnabledByStep) {
    const QString email = QStringLiteral("a@b.io");
    // The values fill the struct in declaration order: step, e-mail, facility chosen, role chosen,
    // busy.
    EXPECT_TRUE(canGoNext({0, email, false, false, false}));
    EXPECT_FALSE(canGoNext({0, QString(), false, false, false}));
    EXPECT_FALSE(canGoNext({0, email, false, false, true}));
    // A chosen role does not help here, as step 1 looks at the facility alone.
    EXPECT_FALSE(canGoNext({1, email, false, true, false}));
    EXPECT_TRUE(canGoNext({1, email, true, false, false}));
    EXPECT_FALSE(canGoNext({2, email, true, false, false}));
    EXPECT_TRUE(canGoNext({2, email, true, true, false}));
    EXPECT_TRUE(canGoNext({3, email, true, true, false}));
    // Step 4 has no condition of its own, so the false comes from the busy flag alone.
    EXPECT_FALSE(canGoNext({4, email, true, true, true}));
}

TEST(InvitationWizardRules, TheTwoNameRules) {
    const Json full{{"display_name", "D"}, {"full_name_ar", "ع"}, {"full_name_en", "E"}, {"username", "u"}};
    EXPECT_EQ(registeredName(full), QStringLiteral("D"));
    EXPECT_EQ(reviewName(full), QStringLiteral("D"));
    const Json english{{"full_name_en", "E"}, {"username", "u"}};
    EXPECT_EQ(registeredName(english), QStringLiteral("E"));
    EXPECT_EQ(reviewName(english), QStringLiteral("u"));  // the review skips the English name
    const Json onlyUser{{"username", "u"}};
    EXPECT_EQ(registeredName(onlyUser), QStringLiteral("u"));
    EXPECT_EQ(reviewEmail(reviewName(onlyUser), QStringLiteral("u@x.io")), QStringLiteral("u (u@x.io)"));
    EXPECT_EQ(reviewEmail(QString(), QStringLiteral("u@x.io")), QStringLiteral("u@x.io"));
    // With none of the keys present the result is an empty string, which reviewEmail then treats
    // as "no name".
    EXPECT_TRUE(registeredName(Json::object()).isEmpty());
}

}  // namespace
}  // namespace nuvra::invitation_wizard
