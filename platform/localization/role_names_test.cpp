#include "platform/localization/role_names.h"

#include "platform/localization/code_texts.h"
#include "platform/localization/localization_test_support.h"
#include "sandbox/security/role_seed.h"
#include "testing/run_task.h"

#include <QRegularExpression>

namespace nuvra {
namespace {

class RoleNames : public testsupport::LocalizationTest {
protected:
    void use(const char* language) { testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language))); }
};

// Every role the stand-in's security store seeds reads as a name in both
// languages, never as its code or the code made readable.
TEST_F(RoleNames, EveryDemoRoleHasItsNameInArabicAndEnglish) {
    static const QRegularExpression arabic(QStringLiteral("\\p{Arabic}"));
    ASSERT_FALSE(sandbox::security::roleSeeds().empty());
    for (const char* language : {"ar", "en"}) {
        use(language);
        ASSERT_EQ(PlatformLocalizationEngine::currentLanguage(), QString::fromLatin1(language));
        for (const sandbox::security::RoleSeed& seed : sandbox::security::roleSeeds()) {
            const QString shown = localizedRoleName(seed.code);
            SCOPED_TRACE(language + std::string(" ") + seed.code.toStdString());
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_NE(shown, seed.code);
            EXPECT_FALSE(looksLikeACode(shown));
            // The packaged name, not the fallback that puts the code in words.
            EXPECT_EQ(PlatformLocalizationEngine::findTranslation(QStringLiteral("role_") + seed.code), shown);
            EXPECT_EQ(shown.contains(arabic), QByteArray(language) == "ar") << shown.toStdString();
            EXPECT_EQ(localizedRoleName(seed.code.toLower()), shown) << "codes are read in any case";
        }
    }
}

TEST_F(RoleNames, CatalogueNamesFirstOtherTextsKept) {
    use("en");
    struct Case {
        QString role;
        QString catalogName;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"FACILITY_ADMIN", "Site lead", "Site lead"},                    // the organization's own name
        {"FACILITY_ADMIN", "FACILITY_ADMIN", "Facility administrator"},  // a catalogue that repeats the code
        {" TEACHER ", "", "Teacher"},
        {"QUALITY_LEAD", "", "Quality lead"},  // unknown code: in words
        {"Analyst", "", "Analyst"},            // a name already
        {"Head of QA", "", "Head of QA"},
        {"   ", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(localizedRoleName(c.role, c.catalogName), c.shown) << c.role.toStdString();
}

TEST(CodeTexts, OnlyCapitalsWithUnderscoresAreCodes) {
    for (const char* code : {"LAB_VIEWER", "ROLE_PERMISSIONS_UPDATED", "A_1"}) EXPECT_TRUE(looksLikeACode(code)) << code;
    for (const char* text : {"TEACHER", "Lab_viewer", "Head of QA", "_X", "X_", "", "CONC-CUBE-COMP", "دور_ما"})
        EXPECT_FALSE(looksLikeACode(QString::fromUtf8(text))) << text;
    EXPECT_EQ(codeInWords(QStringLiteral(" ROLE_BULK_ASSIGNED ")), QStringLiteral("Role bulk assigned"));
    EXPECT_EQ(codeInWords(QString()), QString());
}

}  // namespace
}  // namespace nuvra
