/*
 * Checks the JSON reading, writing and language fallback of translated objects, and then how
 * RuntimeTranslationCache loads such objects from the preferences. The cache is shared by the
 * whole process, so its tests depend on it being empty at the start, and they judge it by lookups,
 * remaining keys and log lines.
 */
#include "platform/localization/dynamic_object_translation.h"

#include "platform/localization/localization_errors.h"
#include "platform/localization/localization_test_support.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

DynamicObjectTranslationDTO withTexts(const std::vector<std::pair<QString, QString>>& texts) {
    return testsupport::translatedObject(QStringLiteral("platform"), QStringLiteral("c"), texts);
}

TEST(DynamicObjectTranslation, GetForLanguageFallsBackToArabicThenAnyThenEmpty) {
    // `texts` are pairs of language and text, in the order the object holds them; `asked` is the
    // interface language.
    struct Row {
        const char* name;
        std::vector<std::pair<QString, QString>> texts;
        QString asked;
        QString expected;
    } rows[] = {
        {"empty English falls back to Arabic", {{"en", ""}, {"ar", "عربي"}, {"tr", "Türkçe"}}, "en", "عربي"},
        {"own language found", {{"en", ""}, {"ar", "عربي"}, {"tr", "Türkçe"}}, "tr", "Türkçe"},
        {"only English for Kurdish", {{"en", "English"}}, "ku", "English"},
        {"first non-empty of any language", {{"tr", ""}, {"en", "E"}, {"ku", "K"}}, "ar", "E"},
        {"first matching entry wins", {{"en", "one"}, {"en", "two"}}, "en", "one"},
        {"no entries", {}, "en", ""},
        {"all empty", {{"ar", ""}, {"en", ""}}, "en", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(withTexts(row.texts).getForLanguage(row.asked), row.expected) << row.name;
    }
}

TEST(DynamicObjectTranslation, ReadsTolerantlyAndWritesInKeyOrder) {
    // The first element has an unusable flag and date and no language, the second is well formed,
    // so one read covers both the defaults and the real values.
    const auto dto = DynamicObjectTranslationDTO::fromJson(Json::parse(R"({
        "code": 42, "translations": [{"text": "x", "is_fallback": "yes", "last_modified": "nope"},
                                     {"language": "en", "text": "y", "is_fallback": true,
                                      "last_modified": "2024-03-05T10:00:00Z"}]})"));
    EXPECT_EQ(dto.code, QStringLiteral("42"));
    EXPECT_EQ(dto.ns, QStringLiteral("platform"));
    EXPECT_EQ(dto.version, QStringLiteral("1.0.0"));
    EXPECT_FALSE(dto.etag);
    ASSERT_EQ(dto.translations.size(), 2u);
    EXPECT_EQ(dto.translations[0].language, QStringLiteral("ar"));
    EXPECT_FALSE(dto.translations[0].isFallback);
    EXPECT_FALSE(dto.translations[0].lastModified);
    EXPECT_TRUE(dto.translations[1].isFallback);
    ASSERT_TRUE(dto.translations[1].lastModified);
    // Compared in UTC, so the result does not depend on the time zone of the machine.
    EXPECT_EQ(dto.translations[1].lastModified->toUTC(), QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));

    const Json written = dto.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    // Holds only while Json keeps insertion order; sorted keys would put "etag" and "metadata"
    // before "namespace".
    EXPECT_EQ(keys, (std::vector<std::string>{"code", "namespace", "version", "etag", "translations", "metadata"}));
    EXPECT_TRUE(written["translations"][0]["last_modified"].is_null());
    // The null date and null etag must read back as absent for the two objects to be equal.
    EXPECT_EQ(DynamicObjectTranslationDTO::fromJson(written), dto);
}

TEST(DynamicObjectTranslation, WrongShapesFailTheRead) {
    // One wrong container per text: an object for the list, a number inside the list, a list for
    // the metadata, and a list as the whole document.
    for (const char* text : {R"({"translations": {}})", R"({"translations": [1]})", R"({"metadata": []})", "[]"}) {
        EXPECT_THROW(DynamicObjectTranslationDTO::fromJson(Json::parse(text)), JsonValueTypeError) << text;
    }
    // Null is no wrong shape; it counts as a missing field.
    EXPECT_NO_THROW(DynamicObjectTranslationDTO::fromJson(Json::parse(R"({"translations": null, "metadata": null})")));
}

class RuntimeCacheTest : public testsupport::LocalizationTest {};

TEST_F(RuntimeCacheTest, LoadsPersistedObjectsUnderTheirNamespaceAndSkipsBrokenOnes) {
    // Schema 2 is the one the cache accepts; with another value the entries below would be
    // discarded before being read.
    preferences->setInt(QStringLiteral("nuvra_runtime_l10n_schema"), 2);
    preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_a"),
                           QStringLiteral(R"({"code":"LAB","translations":[{"language":"ar","text":"مختبر"}]})"));
    preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_b"),
                           QStringLiteral(R"({"code":"X","namespace":"facilities","translations":[]})"));
    // This entry is valid JSON of the wrong shape and the next is no JSON at all. Neither may stop
    // the two good entries from loading.
    preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_c"), QStringLiteral(R"({"translations":5})"));
    preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_d"), QStringLiteral("not json"));
    testing::runTask(RuntimeTranslationCache::initializeStorage(*preferences));

    ASSERT_NE(RuntimeTranslationCache::get(u"LAB", u"platform"), nullptr);
    // The object has only an Arabic text, so asking for English returns that.
    EXPECT_EQ(RuntimeTranslationCache::get(u"LAB", u"platform")->getForLanguage(QStringLiteral("en")), QStringLiteral("مختبر"));
    EXPECT_NE(RuntimeTranslationCache::get(u"X", u"facilities"), nullptr);
    // The namespace is part of the lookup, so the same code is not found under another one.
    EXPECT_EQ(RuntimeTranslationCache::get(u"X", u"platform"), nullptr);
    EXPECT_EQ(logs->count(LogLevel::info, QStringLiteral("[RUNTIME_CACHE] Loaded 2 dynamic translation DTOs")), 1);
}

TEST_F(RuntimeCacheTest, AnOlderSchemaDiscardsEveryPersistedObject) {
    // Two rounds: an older schema number, and none stored at all, which must be treated the same
    // way.
    for (const std::optional<qint64> schema : {std::optional<qint64>(1), std::optional<qint64>()}) {
        // The cache outlives a round, so objects left over from one could hide or fake a result in
        // the next.
        RuntimeTranslationCache::clearForTesting();
        preferences->removeAll();
        if (schema) preferences->setInt(QStringLiteral("nuvra_runtime_l10n_schema"), *schema);
        preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_a"), QStringLiteral(R"({"code":"A"})"));
        preferences->setString(QStringLiteral("nuvra_runtime_l10n_cache_b"), QStringLiteral(R"({"code":"B"})"));
        // Lacks the cache prefix, so the clean-up must leave it alone.
        preferences->setString(QStringLiteral("other_key"), QStringLiteral("kept"));
        testing::runTask(RuntimeTranslationCache::initializeStorage(*preferences));

        EXPECT_TRUE(RuntimeTranslationCache::isEmpty());
        EXPECT_TRUE(preferences->keys(QStringLiteral("nuvra_runtime_l10n_cache_")).isEmpty());
        // The current schema is written after discarding, so the next start keeps what is saved
        // from now on.
        EXPECT_EQ(preferences->getInt(QStringLiteral("nuvra_runtime_l10n_schema")), 2);
        EXPECT_EQ(preferences->getString(QStringLiteral("other_key")), QStringLiteral("kept"));
    }
    // The 2 in the text is the number of entries dropped in a round; the count of 2 is one such
    // line for each round.
    EXPECT_EQ(logs->count(LogLevel::info, QStringLiteral("[RUNTIME_CACHE] Discarded 2 persisted translation DTOs")), 2);
}

}  // namespace
}  // namespace nuvra
