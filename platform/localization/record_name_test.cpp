/*
 * Checks the choice of a record's name for full, partly blank and unusable records, always passing
 * the language so that the engine's current one plays no part.
 */
#include "platform/localization/record_name.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Has no "name_en" and no "name_ku", so English and Kurdish both have to fall back to "name".
const Json kFacility{{"name", "Central Laboratory"}, {"name_ar", "المختبر المركزي"}, {"name_tr", "Merkez Laboratuvarı"}};

TEST(RecordName, IsTheNameOfTheInterfaceLanguage) {
    struct Case {
        const char* language;
        const char* expected;
    } cases[] = {{"ar", "المختبر المركزي"},
                 {"en", "Central Laboratory"},
                 {"tr", "Merkez Laboratuvarı"},
                 {"ku", "Central Laboratory"},
                 {"ar-IQ", "المختبر المركزي"}};
    // "ar-IQ" must behave as "ar", because only the first two letters form the key.
    for (const Case& c : cases)
        EXPECT_EQ(recordName(kFacility, "name", QString::fromLatin1(c.language)), QString::fromUtf8(c.expected)) << c.language;
}

// Covers fallback in both directions: an Arabic name of two spaces gives way to "name", and a lone
// Arabic name serves English. Another base key gets the same suffix, and an array yields an empty
// text.
TEST(RecordName, FallsBackToTheOtherNameWhenOneIsBlank) {
    EXPECT_EQ(recordName(Json{{"name", "Central Laboratory"}, {"name_ar", "  "}}, "name", QStringLiteral("ar")),
              QStringLiteral("Central Laboratory"));
    EXPECT_EQ(recordName(Json{{"name_ar", "قسم التعليم"}}, "name", QStringLiteral("en")), QStringLiteral("قسم التعليم"));
    EXPECT_EQ(recordName(Json{{"facility_name", "Office"}, {"facility_name_ar", "مكتب"}}, "facility_name", QStringLiteral("ar")),
              QStringLiteral("مكتب"));
    EXPECT_EQ(recordName(Json::array(), "name", QStringLiteral("ar")), QString());
}

// The last two cases leave one name empty, so the other is shown whatever the language.
TEST(RecordName, ChoosesBetweenTwoNamesReadAlready) {
    EXPECT_EQ(nameInLanguage(QStringLiteral("Demo"), QStringLiteral("تجريبية"), QStringLiteral("ar")), QStringLiteral("تجريبية"));
    EXPECT_EQ(nameInLanguage(QStringLiteral("Demo"), QStringLiteral("تجريبية"), QStringLiteral("en")), QStringLiteral("Demo"));
    EXPECT_EQ(nameInLanguage(QStringLiteral("Demo"), QString(), QStringLiteral("ar")), QStringLiteral("Demo"));
    EXPECT_EQ(nameInLanguage(QString(), QStringLiteral("تجريبية"), QStringLiteral("tr")), QStringLiteral("تجريبية"));
}

}  // namespace
}  // namespace nuvra
