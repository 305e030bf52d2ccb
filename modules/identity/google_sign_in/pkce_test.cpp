#include "modules/identity/google_sign_in/pkce.h"
#include "modules/identity/google_sign_in/redirect_page.h"

#include <gtest/gtest.h>

#include <set>

namespace nuvra::google {
namespace {

TEST(Pkce, ChallengeOfTheRfc7636AppendixBVerifier) {
    EXPECT_EQ(codeChallengeFor(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}

TEST(Pkce, VerifiersStatesAndChallengesHaveTheirLengthsAndAlphabet) {
    for (int round = 0; round < 50; ++round) {
        const QString verifier = randomString(64);
        const QString state = randomString(32);
        ASSERT_EQ(verifier.size(), 64);
        ASSERT_EQ(state.size(), 32);
        for (const QChar c : verifier + state) ASSERT_TRUE(kPkceAlphabet.contains(c)) << int(c.unicode());
        const QString challenge = codeChallengeFor(verifier);
        ASSERT_EQ(challenge.size(), 43);
        ASSERT_FALSE(challenge.contains(QLatin1Char('=')));
    }
}

TEST(Pkce, RandomStringTakesTheDrawnIndexOfTheAlphabet) {
    std::vector<int> draws{0, 25, 26, 61, 62, 63, 64, 65};
    size_t next = 0;
    std::vector<int> bounds;
    const QString text = randomString(8, [&](int bound) {
        bounds.push_back(bound);
        return draws[next++];
    });
    EXPECT_EQ(text, QStringLiteral("AZa9-._~"));
    EXPECT_EQ(bounds, std::vector<int>(8, 66));
    EXPECT_THROW(randomString(1, [](int) { return 66; }), std::out_of_range);
}

TEST(Pkce, SecureIndexCoversTheWholeRangeAndNothingElse) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int value = secureRandomIndex(66);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 66);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 66u);
    EXPECT_THROW(secureRandomIndex(0), std::invalid_argument);
}

TEST(RedirectPage, BilingualPagesForBothOutcomes) {
    const QString good = QString::fromUtf8(page(true));
    const QString bad = QString::fromUtf8(page(false));
    const QString head = QStringLiteral(
        "<!doctype html><meta charset=\"utf-8\"><title>Quillon</title>"
        "<body style=\"font-family:sans-serif;text-align:center;margin-top:20vh\">");
    EXPECT_EQ(good, head + QStringLiteral("<h2>تم تسجيل الدخول — يمكنك إغلاق هذه النافذة</h2>"
                                          "<p>Signed in. You can close this window.</p></body>"));
    EXPECT_EQ(bad, head + QStringLiteral("<h2>تعذر تسجيل الدخول</h2>"
                                         "<p>Sign-in failed. Close this window and try again.</p></body>"));
    EXPECT_FALSE(good.contains(QLatin1Char('\n')));
}

}  // namespace
}  // namespace nuvra::google
