/*
 * Writes small JSON tables to a temporary folder and loads them through TextTable::packaged(), to
 * check the lookup fallbacks, the key order and the refusal of bad input.
 */
#include "platform/common/text_table.h"

#include "platform/common/error_kinds.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

class TextTableTest : public ::testing::Test {
protected:
    // A table file with `json` as its content.
    QString tableFile(const QByteArray& json) {
        // The counter gives each table its own name, so a test can write several without
        // overwriting an earlier one.
        const QString path = dir.filePath(QStringLiteral("table_%1.json").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        // The QFile closes as it goes out of scope, which flushes the content before the caller
        // opens the path.
        return path;
    }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(TextTableTest, LooksUpByLanguageThenEnglishThenTheKey) {
    const TextTable table = TextTable::packaged(tableFile(R"({
        "ar": {"title": "عنوان", "onlyArabic": "عربي"},
        "en": {"title": "Title", "onlyEnglish": "English"}
    })"));
    struct Case {
        const char16_t* locale;
        const char16_t* key;
        QString expected;
    };
    // "tr" is a known language without texts here and "fr" is an unknown one; both end at English.
    // "AR" does too, because case matters. The key "Title" exists in neither language, so that row
    // gets the key itself back, which happens to equal the English text.
    const Case cases[] = {
        {u"ar", u"title", QStringLiteral("عنوان")},     {u"ar-IQ", u"title", QStringLiteral("عنوان")},
        {u"en", u"title", QStringLiteral("Title")},     {u"ar", u"onlyEnglish", QStringLiteral("English")},
        {u"tr", u"title", QStringLiteral("Title")},     {u"fr", u"title", QStringLiteral("Title")},
        {u"AR", u"title", QStringLiteral("Title")},     {u"ar", u"Title", QStringLiteral("Title")},
        {u"en", u"missing", QStringLiteral("missing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.locale).toStdString() + " " + QString::fromUtf16(c.key).toStdString());
        EXPECT_EQ(table.get(c.locale, c.key), c.expected);
    }
    // text() has no fallback, so a key that exists in Arabic alone is null for English.
    EXPECT_TRUE(table.text(u"en", u"onlyArabic").isNull());
    EXPECT_TRUE(table.text(u"fr", u"title").isNull());
}

TEST_F(TextTableTest, KeysKeepTheFilesOrderForEveryKnownLanguage) {
    const TextTable table = TextTable::packaged(tableFile(R"({"ar": {"zeta": "ز", "alpha": "أ", "mid": "م"}})"));
    // This order is not alphabetical, so sorting the keys while parsing would show up here.
    const QStringList order = {QStringLiteral("zeta"), QStringLiteral("alpha"), QStringLiteral("mid")};
    EXPECT_EQ(table.keys(u"ar"), order);
    // The file has no "tr" texts, yet a known language still gets the shared key order.
    EXPECT_EQ(table.keys(u"tr"), order);
    EXPECT_TRUE(table.keys(u"fr").isEmpty());
    EXPECT_EQ(TextTable::languages(),
              QStringList({QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")}));
}

TEST_F(TextTableTest, AMissingOrDamagedTableIsRefused) {
    EXPECT_THROW(TextTable::packaged(dir.filePath(QStringLiteral("absent.json"))), FormatError);
    EXPECT_THROW(TextTable::packaged(tableFile("{not json")), FormatError);
    EXPECT_THROW(TextTable::packaged(tableFile(R"({"ar": ["a list"]})")), FormatError);
    // An empty object is valid JSON but has no language to take the keys from.
    EXPECT_THROW(TextTable::packaged(tableFile("{}")), FormatError);
}

}  // namespace
}  // namespace nuvra
