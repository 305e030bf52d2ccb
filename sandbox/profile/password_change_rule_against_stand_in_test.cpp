// A password change against the stand-in run as its own process keeps
// sign-up's rule: a weak new password is refused with the same reason
// sign-up gives, in the interface language, and the old password stays.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kRuleChangePath = QStringLiteral("/api/v1/organizations/identity/change_password/");
const QString kRuleSignUpPath = QStringLiteral("/api/v1/identity/authenticate/");
const QString kRuleAccount = QStringLiteral("lab.viewer@demo.nuvra.local");

// The parameter is a language code, and the whole scenario runs once for each.
class PasswordChangeRuleAgainstStandIn : public StandInJourneyFixture, public ::testing::WithParamInterface<const char*> {
protected:
    PasswordChangeRuleAgainstStandIn() : StandInJourneyFixture("Rule") {}

    // The header is set before the test body sends anything, so both change and signUp get their
    // refusals in the tested language.
    void onStarted() override { extraHeaders.insert("Accept-Language", GetParam()); }

    // Hands back the raw answer without checking it, so the same helper serves the refusals and
    // the final success.
    JourneyAnswer change(const QString& token, const QString& from, const QString& to) {
        return call(token, "POST", kRuleChangePath,
                    Json{{"old_password", from.toStdString()}, {"new_password", to.toStdString()}}, QString(), QString());
    }
    JourneyAnswer signUp(const QString& email, const QString& password) {
        const std::string secret = password.toStdString();
        return call(QString(), "POST", kRuleSignUpPath,
                    Json{{"provider", "EMAIL"},
                         {"action", "register"},
                         {"email", email.toStdString()},
                         {"credential", secret},
                         {"password", secret},
                         {"first_name", "Sara"},
                         {"session_mode", "keepMeSignedIn"}},
                    QString(), QString());
    }
};

TEST_P(PasswordChangeRuleAgainstStandIn, AWeakNewPasswordIsRefusedWithSignUpsReasonAndTheOldOneStays) {
    // One token serves all the changes below, so a refused change must not end the session.
    const QString token = standIn.signIn(kRuleAccount, password);
    ASSERT_FALSE(token.isEmpty());
    int n = 0;
    QString reason;
    // The first candidate mixes letters and digits but has six characters; the other two have
    // eight, one without a digit and one without a letter.
    for (const char* weak : {"abc123", "abcdefgh", "12345678"}) {
        SCOPED_TRACE(weak);
        const QString candidate = QString::fromLatin1(weak);
        const JourneyAnswer refused = change(token, password, candidate);
        EXPECT_EQ(refused.status, 400) << refused.json.dump();
        EXPECT_EQ(readString(refused.json, "code"), QStringLiteral("PASSWORD_TOO_WEAK"));

        // The addresses run rule.1, rule.2, rule.3, so no attempt can be refused for an address
        // used before. The two endpoints differ in status (400 and 422) and in the key of the
        // text, so only the text itself is compared.
        const JourneyAnswer signUpRefused = signUp(QStringLiteral("rule.%1@example.com").arg(++n), candidate);
        ASSERT_EQ(signUpRefused.status, 422) << signUpRefused.json.dump();
        // Declared outside the loop, reason still holds the text for 12345678 when the language
        // check below needs it.
        reason = readString(refused.json, "message");
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(reason, readString(signUpRefused.json, "error")) << "one rule, one reason";

        // An empty token means a refused sign-in: the candidate must open nothing while the old
        // password still does.
        EXPECT_TRUE(standIn.signIn(kRuleAccount, candidate).isEmpty());
        EXPECT_FALSE(standIn.signIn(kRuleAccount, password).isEmpty());
    }

    // The reason follows the interface language.
    extraHeaders.insert("Accept-Language", "en");
    const QString english = readString(change(token, password, QStringLiteral("abcdefgh")).json, "message");
    // Both sides must agree: for "ar" the texts differ and the code is not "en", false on both
    // sides; for "en" both are true. The texts belong to different passwords, abcdefgh and
    // 12345678, so the English run also needs one wording for both.
    EXPECT_EQ(english == reason, QLatin1String(GetParam()) == QLatin1String("en")) << reason.toStdString();

    const QString strong = QStringLiteral("strong enough 7");
    // Four weak attempts with the right old password came before, and they must not block this
    // one.
    ASSERT_EQ(change(token, password, strong).status, 200);
    EXPECT_FALSE(standIn.signIn(kRuleAccount, strong).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, PasswordChangeRuleAgainstStandIn, ::testing::Values("en", "ar", "ku", "tr"));

}  // namespace
}  // namespace nuvra::sandbox
