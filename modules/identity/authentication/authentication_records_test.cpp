/*
 * Pins the reading and writing rules of the authentication records with small JSON texts, without
 * any network. The table tests hold one input per row and name it through SCOPED_TRACE, so a
 * failed check shows which row broke. Key priority, defaults, the strict boolean rule and the
 * exact JSON output are all covered, so a change to any of them in the readers shows up here.
 */
#include "modules/identity/authentication/authentication_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The first account uses a numeric id and the second phone key; the other has a null id, so the
// search must move on to uuid.
TEST(AuthenticatedUserTest, ReadsTheFirstPresentKeyAsTextAndRefusesAnEmptyId) {
    const AuthenticatedUser a = AuthenticatedUser::fromJson(
        Json::parse(R"({"id":42,"username":"u","email":"e@x.io","phone_number":"0770","is_verified":"true"})"));
    EXPECT_EQ(a.id, QStringLiteral("42"));
    EXPECT_EQ(a.phone, QStringLiteral("0770"));
    EXPECT_FALSE(a.isVerified);  // only the boolean true counts

    const AuthenticatedUser b = AuthenticatedUser::fromJson(Json::parse(R"({"id":null,"uuid":"u-1","is_verified":true})"));
    EXPECT_EQ(b.id, QStringLiteral("u-1"));
    EXPECT_TRUE(b.isVerified);
    // An absent username is empty text, while an absent phone is an unset optional.
    EXPECT_EQ(b.username, QString());
    EXPECT_FALSE(b.phone.has_value());

    // No key at all, an empty id, an empty uuid and an array instead of an object must all end in
    // the same error.
    for (const char* bad : {R"({})", R"({"id":""})", R"({"uuid":""})", R"([1])"}) {
        SCOPED_TRACE(bad);
        try {
            AuthenticatedUser::fromJson(Json::parse(bad));
            // Reached only when nothing was thrown; without it an accepted bad payload would pass
            // the test silently.
            ADD_FAILURE();
        } catch (const AuthenticationPayloadError& e) {
            EXPECT_STREQ(e.what(), "Invalid authentication payload: Missing User ID");
        }
    }
    // Compares the whole text, so key names, key order and left-out fields are all fixed. The
    // phone was read from phone_number but is written as phone, and the string "true" has become
    // false.
    EXPECT_EQ(a.toJson().dump(), R"({"id":"42","username":"u","email":"e@x.io","phone":"0770","is_verified":false})");
    EXPECT_EQ(b.toJson().dump(), R"({"id":"u-1","username":"","email":"","is_verified":true})");
}

TEST(AuthenticatedPersonTest, FullNameRuleAndTheUnnamedDefault) {
    struct Row {
        const char* json;
        const char* firstName;
        const char* fullName;
    };
    // The rows cover no names at all, a blank middle part, the second set of key names, a
    // ready-made full name, a surname alone and names sent empty. With a surname alone the
    // placeholder fills the first name but must not enter the full name.
    const std::vector<Row> rows{
        {R"({})", "مستخدم", "مستخدم"},
        {R"({"first_name":"Ali","second_name":"  ","surname":"Hasan"})", "Ali", "Ali Hasan"},
        {R"({"given_name":"Sara","middle_name":"M","third_name":"K","family_name":"Z"})", "Sara", "Sara M K Z"},
        {R"({"first_name":"Ali","display_name":"Dr. Ali"})", "Ali", "Dr. Ali"},
        {R"({"surname":"Hasan"})", "مستخدم", "Hasan"},
        {R"({"first_name":"","full_name":""})", "مستخدم", "مستخدم"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const AuthenticatedPerson p = AuthenticatedPerson::fromJson(Json::parse(row.json));
        // The expected names are UTF-8 bytes with Arabic text in them, so they are decoded as
        // UTF-8 before the comparison.
        EXPECT_EQ(p.firstName, QString::fromUtf8(row.firstName));
        EXPECT_EQ(p.fullName, QString::fromUtf8(row.fullName));
    }
    // A numeric uuid becomes the text "7". The missing second name leaves neither a key in the
    // output nor a gap in "A C".
    const AuthenticatedPerson p =
        AuthenticatedPerson::fromJson(Json::parse(R"({"uuid":7,"person_code":"P1","first_name":"A","third_name":"C"})"));
    EXPECT_EQ(p.toJson().dump(), R"({"id":"7","code":"P1","first_name":"A","third_name":"C","full_name":"A C"})");
}

TEST(OAuthProviderInfoTest, ActiveFlagFromTheKeyOrFromTheRawState) {
    struct Row {
        const char* json;
        const char* state;
        bool active;
        const char* nameEn;
    };
    // The first two rows differ only in whether the state was sent: both show ENABLED, but only
    // the second is active. The next two show is_active overruling the state both ways, with "yes"
    // not counting as true. The last two check that the Arabic name stands in for a missing
    // English one.
    const std::vector<Row> rows{
        {R"({"provider_code":"GOOGLE"})", "ENABLED", false, ""},
        {R"({"state":"ENABLED"})", "ENABLED", true, ""},
        {R"({"state":"DISABLED","is_active":true})", "DISABLED", true, ""},
        {R"({"state":"ENABLED","is_active":"yes"})", "ENABLED", false, ""},
        {R"({"display_name_ar":"جوجل"})", "ENABLED", false, "جوجل"},
        {R"({"display_name_ar":"جوجل","display_name_en":"Google"})", "ENABLED", false, "Google"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const OAuthProviderInfo info = OAuthProviderInfo::fromJson(Json::parse(row.json));
        EXPECT_EQ(info.state, QString::fromUtf8(row.state));
        EXPECT_EQ(info.isActive, row.active);
        EXPECT_EQ(info.displayNameEn, QString::fromUtf8(row.nameEn));
    }
}

// Each factory must leave the other one's fields unset.
TEST(AuthenticationResultTest, TheTwoWaysToMakeOne) {
    const auto failure = AuthenticationResult::failure(QStringLiteral("no"));
    EXPECT_FALSE(failure.isSuccess);
    EXPECT_EQ(failure.status, QStringLiteral("ERROR"));
    EXPECT_EQ(failure.error, QStringLiteral("no"));
    EXPECT_EQ(failure.accessTokenExpiresInSeconds, 900);
    EXPECT_FALSE(failure.user || failure.person || failure.sessionId || failure.accessToken || failure.refreshToken);

    AuthenticatedUser user;
    user.id = QStringLiteral("1");
    const auto success =
        AuthenticationResult::success(user, std::nullopt, QStringLiteral("s"), QStringLiteral("a"), std::nullopt);
    EXPECT_TRUE(success.isSuccess);
    EXPECT_EQ(success.status, QStringLiteral("SUCCESS"));
    EXPECT_FALSE(success.error.has_value());
    EXPECT_EQ(success.accessTokenExpiresInSeconds, 900);
    // Leaving the lifetime out is the same as passing 900. The comparison with 901 shows that the
    // lifetime takes part in equality.
    EXPECT_EQ(success,
              AuthenticationResult::success(user, std::nullopt, QStringLiteral("s"), QStringLiteral("a"), std::nullopt, 900));
    EXPECT_NE(success,
              AuthenticationResult::success(user, std::nullopt, QStringLiteral("s"), QStringLiteral("a"), std::nullopt, 901));
}

}  // namespace
}  // namespace nuvra
