// The catalogs packaged with the program: every language translates exactly
// the English keys, keeps their placeholders, and the right-to-left languages
// are written in Arabic script (Kurdish with the Kurdish letters).

#include "platform/common/json.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/packaged_assets.h"
#include "platform/localization/supported_languages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace nuvra {
namespace {

using KeySets = std::map<std::string, std::set<std::string>>;  // namespace -> keys

// Reads by the store's own asset path, so a wrong path or missing file throws here and fails the
// test that asked.
Json packagedCatalog(const QString& language) {
    return Json::parse(PackagedAssets::readText(CatalogStore::assetPath(language)).toStdString());
}

KeySets keySetsOf(const Json& catalog) {
    KeySets sets;
    for (const auto& [ns, texts] : catalog["namespaces"].items()) {
        // A namespace gets its entry with its first key, so one without texts does not appear in
        // the result and does not count as a difference.
        for (const auto& [key, value] : texts.items()) sets[ns].insert(key);
    }
    return sets;
}

// The result is a set, so a translation may reorder or repeat placeholders; "{role} {count}
// {role}" gives the two names {role} and {count}.
std::set<QString> placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
    std::set<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// Latin may appear only in placeholders, the product name and the sample address.
bool isArabicScriptText(QString text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*\\}"));
    static const QRegularExpression latin(QStringLiteral("\\p{Latin}"));
    static const QRegularExpression arabic(QStringLiteral("\\p{Arabic}"));
    // The sample address is accepted only as the whole text; inside a longer sentence its Latin
    // letters would fail the check below.
    if (text == QLatin1String("name@example.com")) return true;
    // The permitted Latin parts must go before the script test, or the names inside placeholders
    // would count as Latin text.
    text.remove(placeholder).remove(QStringLiteral("Quillon"));
    // At least one Arabic letter must be left: "{count}" becomes empty after the removal and is
    // therefore refused.
    return !text.contains(latin) && text.contains(arabic);
}

// Arabic kaf, yeh, alef maksura and teh marbuta stand in for Kurdish letters.
bool usesKurdishLetters(const QString& text) {
    static const QRegularExpression arabicOnly(QStringLiteral("[\\x{0643}\\x{064A}\\x{0649}\\x{0629}]"));
    return !text.contains(arabicOnly);
}

// Tests the two helpers themselves, since the catalog tests below prove little if these accept too
// much. The fourth to last row mixes in an ordinary Latin word and fails the script check; the
// last two are Arabic words with kaf and yeh, and with teh marbuta, and fail the letter check.
TEST(PackagedCatalogs, ScriptChecksTellKurdishFromOtherWriting) {
    const struct {
        const char* text;
        bool arabicScript;
        bool kurdishLetters;
    } rows[] = {
        {"چوونەژوورەوە", true, true},          {"ڕۆڵەکەت: {role}", true, true}, {"پلاتفۆرمی Quillon", true, true},
        {"name@example.com", true, true},      {"Têketin", false, true},        {"{count}", false, true},
        {"ناوی Quillon و email", false, true}, {"كتابي", true, false},          {"منصة", true, false},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf8(row.text);
        EXPECT_EQ(isArabicScriptText(text), row.arabicScript) << row.text;
        EXPECT_EQ(usesKurdishLetters(text), row.kurdishLetters) << row.text;
    }
}

TEST(PackagedCatalogs, EveryLanguageHasExactlyTheEnglishKeysAndPlaceholders) {
    const Json english = packagedCatalog(QStringLiteral("en"));
    const KeySets englishKeys = keySetsOf(english);
    // Without this stop, empty catalogs would compare equal to an empty English one and the test
    // would pass with nothing checked.
    ASSERT_FALSE(englishKeys.empty());
    for (const SupportedLanguage& language : supportedLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        const Json catalog = packagedCatalog(language.code);
        EXPECT_EQ(catalog["language"], toStdString(language.code));
        EXPECT_GE(catalog["sequence"].get<qint64>(), 1);
        EXPECT_FALSE(catalog["revision"].get<std::string>().empty());
        // Whole maps are compared, so a missing key and an extra key both fail, as does a key
        // filed under another namespace.
        EXPECT_EQ(keySetsOf(catalog), englishKeys);
        for (const auto& [ns, texts] : catalog["namespaces"].items()) {
            for (const auto& [key, value] : texts.items()) {
                const QString text = toQString(value.get<std::string>());
                EXPECT_FALSE(text.trimmed().isEmpty()) << ns << ":" << key;
                const Json* source = english["namespaces"].contains(ns) ? findMember(english["namespaces"][ns], key) : nullptr;
                // A key that English lacks was already reported by the key set comparison, so only
                // its placeholder check is skipped.
                if (source == nullptr) continue;
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(toQString(source->get<std::string>()))) << ns << ":" << key;
            }
        }
    }
}

TEST(PackagedCatalogs, RightToLeftLanguagesAreWrittenInArabicScript) {
    for (const SupportedLanguage& language : supportedLanguages()) {
        // The direction in the language table selects what is tested, so a newly added
        // right-to-left language is covered without a change here.
        if (language.direction != Qt::RightToLeft) continue;
        const bool kurdish = language.code == QLatin1String("ku");
        const Json catalog = packagedCatalog(language.code);
        for (const auto& [ns, texts] : catalog["namespaces"].items()) {
            for (const auto& [key, value] : texts.items()) {
                const QString text = toQString(value.get<std::string>());
                EXPECT_TRUE(isArabicScriptText(text)) << language.code.toStdString() << " " << ns << ":" << key;
                // The letter rule is for Kurdish alone; the same four letters are normal in Arabic
                // texts.
                if (kurdish) {
                    EXPECT_TRUE(usesKurdishLetters(text)) << ns << ":" << key << " " << value;
                }
            }
        }
    }
}

}  // namespace
}  // namespace nuvra
