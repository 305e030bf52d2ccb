/*
 * Checks the form rules and fixed texts as plain functions, with no screen or back end. Form cases
 * are table rows that pair an input with the expected translation key, and a small builder fills
 * the registration inputs. Several rows break more than one rule on purpose, so they pin the order
 * of the checks as well as the checks themselves.
 */
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Leaves the phone empty unless given, which the rules accept, so rows about other fields need not
// mention it.
SignInFormInput registration(QString first, QString email, QString password, QString confirmation, QString phone = {}) {
    SignInFormInput in;
    in.isRegistration = true;
    in.firstName = std::move(first);
    in.email = std::move(email);
    in.password = std::move(password);
    in.confirmation = std::move(confirmation);
    in.phone = std::move(phone);
    return in;
}

TEST(SignInFormRules, FirstBrokenRuleInTheScreensOrder) {
    struct Row {
        const char* name;
        SignInFormInput input;
        const char* key;  // empty: may be sent
    };
    SignInFormInput login;
    login.email = QStringLiteral("user@localhost");  // no pattern on the sign-in tab
    login.password = QStringLiteral("x");
    // The e-mail is filled in, so the blank password alone must cause the error.
    SignInFormInput blankLogin;
    blankLogin.email = QStringLiteral("a@b.io");
    blankLogin.password = QStringLiteral("   ");
    // The early registration rows use secret1, which has seven characters and would fail the
    // password rule too; expecting another key proves that the earlier check wins. Later rows
    // isolate one cause each: abcd123 has letters and digits but is one character short, and
    // 0770-123456 has ten digits, so only the hyphen is wrong. The padded abc123 is ten characters
    // as typed but six once trimmed, hence refused.
    const std::vector<Row> rows{
        {"sign-in without pattern", login, ""},
        {"sign-in blank password", blankLogin, "errorFillAllFields"},
        {"registration empty email", registration("A", "", "secret1", "secret1"), "errorFillAllFields"},
        {"registration spaces password", registration("A", "a@b.io", "  ", "  "), "errorFillAllFields"},
        {"first name before e-mail", registration(" ", "bad", "secret1", "secret1"), "errFirstNameRequired"},
        {"bad e-mail", registration("A", "a@localhost", "secret1", "secret1"), "errInvalidEmail"},
        {"seven characters", registration("A", "a@b.io", "abcd123", "abcd123"), "errPasswordShort"},
        {"six the back end refuses", registration("A", "a@b.io", "abc123", "abc123"), "errPasswordShort"},
        {"no digit", registration("A", "a@b.io", "abcdefgh", "abcdefgh"), "errPasswordShort"},
        {"no letter", registration("A", "a@b.io", "12345678", "12345678"), "errPasswordShort"},
        {"non-Latin letter", registration("A", "a@b.io", "كلمة1234", "كلمة1234"), ""},
        {"eight with spaces", registration("A", "a@b.io", " abcd1234 ", "abcd1234"), ""},
        {"spaces do not count", registration("A", "a@b.io", "  abc123  ", "abc123"), "errPasswordShort"},
        {"mismatch", registration("A", "a@b.io", "abcd1234", "abcd12345"), "errPasswordMismatch"},
        {"confirmation trimmed", registration("A", "a@b.io", "abcd1234", " abcd1234 "), ""},
        {"plus and thirteen digits", registration("A", "a@b.io", "abcd1234", "abcd1234", "+9647701234567"), ""},
        {"hyphen in phone", registration("A", "a@b.io", "abcd1234", "abcd1234", "0770-123456"), "errInvalidPhone"},
        {"seven digits", registration("A", "a@b.io", "abcd1234", "abcd1234", "1234567"), "errInvalidPhone"},
        {"empty phone", registration("A", "a@b.io", "abcd1234", "abcd1234", "  "), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No error becomes an empty string here, which matches the empty key of rows that may be
        // sent.
        EXPECT_EQ(firstFormError(row.input).value_or(QString()), QString::fromLatin1(row.key));
    }
}

TEST(SignInFormRules, HeaderFitAndFixedTexts) {
    struct Row {
        int width;
        bool label;
        bool separator;
    };
    // Widths sit on both sides of each threshold, so turning >= into > would fail at 400 and 600.
    for (const Row& row : std::vector<Row>{{399, false, false}, {400, false, true}, {599, false, true}, {600, true, true}}) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(headerFitFor(row.width).showBackLabel, row.label);
        EXPECT_EQ(headerFitFor(row.width).showSeparatorAndDiagnostics, row.separator);
    }
    EXPECT_EQ(backToHomeLabel("ar"), QStringLiteral("العودة إلى الصفحة الرئيسية"));
    EXPECT_EQ(backToHomeLabel("ku"), QStringLiteral("Zivirîna Malê"));
    EXPECT_EQ(backToHomeLabel("tr"), QStringLiteral("Ana Sayfaya Dön"));
    EXPECT_EQ(backToHomeLabel("en"), QStringLiteral("Back to Home"));
    EXPECT_EQ(securityNote("ar"), QStringLiteral("اتصال مشفر وآمن بمعايير الأمان الوطنية الموحدة"));
    // Kurdish has its own back label but shares the English security note.
    EXPECT_EQ(securityNote("ku"), QStringLiteral("Secure & encrypted with unified national standards"));

    // The Arabic name is left unset. The code and the English name differ in case, so the Arabic
    // lookup shows that the fallback is GOOGLE and not Google.
    OAuthProviderInfo provider;
    provider.providerCode = QStringLiteral("GOOGLE");
    provider.displayNameEn = QStringLiteral("Google");
    EXPECT_EQ(providerButtonLabel(provider, "ar"), QStringLiteral("GOOGLE"));
    EXPECT_EQ(providerButtonLabel(provider, "en"), QStringLiteral("Google"));
    // Blank text must come back absent, not as an empty string that a caller could take for a
    // value.
    EXPECT_EQ(trimmedOrAbsent(QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(trimmedOrAbsent(QStringLiteral(" K ")), QStringLiteral("K"));
}

}  // namespace
}  // namespace nuvra
