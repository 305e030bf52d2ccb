#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include "platform/localization/platform_localization_engine.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

QString texts(const char* language, const char* key, const StudioTextArgs& args = {}) {
    return PlatformDocumentStudioLocalizations(QString::fromUtf8(language)).text(QString::fromUtf8(key), args);
}

TEST(PlatformDocumentStudioLocalizations, TheLanguageCodePicksTheMapExactly) {
    struct Case {
        const char* code;
        const char* sideTitle;
    };
    const std::vector<Case> cases{
        {"ar", "التقارير"},
        {"ku", "ڕاپۆرتەکان"},
        {"tr", "Raporlar"},
        {"en", "Reports"},
        // Only the exact codes pick a map; everything else reads English.
        {"fr", "Reports"},
        {"", "Reports"},
        {"AR", "Reports"},
        {"ar_IQ", "Reports"},
        {"ckb", "Reports"},
        {"tr ", "Reports"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(texts(c.code, "side_title"), QString::fromUtf8(c.sideTitle));
    }
}

TEST(PlatformDocumentStudioLocalizations, LookUpAndPlaceholderRows) {
    struct Case {
        const char* language;
        const char* key;
        StudioTextArgs args;
        const char* expected;
    };
    const std::vector<Case> cases{
        // Without args the stored text comes back, braces included.
        {"en", "side_objects", {}, "Objects ({count})"},
        {"en", "side_objects", {{"count", "4"}}, "Objects (4)"},
        {"ar", "side_objects", {{"count", "4"}}, "الكائنات (4)"},
        {"en", "query_fields", {{"code", "Q1"}, {"count", "12"}}, "Q1 • 12 fields"},
        // A placeholder without an entry stays; an entry without a placeholder does nothing.
        {"en", "query_fields", {{"code", "Q1"}, {"other", "x"}}, "Q1 • {count} fields"},
        {"tr", "summary_sort", {{"field", "date"}, {"direction", "ASC"}}, "• Sıralama: date (ASC)"},
        // A value holding a later entry's placeholder is replaced again by it; an earlier one is not.
        {"en", "summary_sort", {{"field", "{direction}"}, {"direction", "DESC"}}, "• Sort: DESC (DESC)"},
        {"en", "summary_sort", {{"direction", "DESC"}, {"field", "{direction}"}}, "• Sort: {direction} (DESC)"},
        // A key no map holds is itself, with its placeholders still replaced.
        {"ar", "no_such_key", {}, "no_such_key"},
        {"tr", "missing {count} here {count}", {{"count", "7"}}, "missing 7 here 7"},
        {"en", "status_draft", {}, "Draft v1"},
        {"ar", "status_draft", {}, "مسودة v1"},
        {"ar", "status_repair_required", {}, "يتطلب إصلاحاً"},
        {"ku", "parameter_meta", {{"type", "date"}, {"source", "user"}}, "date • user"},
        {"en", "confirm_delete_binding", {{"name", "Total"}}, "Remove the binding for \"Total\" from this document?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        EXPECT_EQ(texts(c.language, c.key, c.args), QString::fromUtf8(c.expected));
    }
}

TEST(PlatformDocumentStudioLocalizations, CurrentAndOfFollowTheEngineAtTheMomentOfTheCall) {
    const QString engine = PlatformLocalizationEngine::currentLanguage();
    EXPECT_EQ(PlatformDocumentStudioLocalizations::current().languageCode(), engine);
    EXPECT_EQ(PlatformDocumentStudioLocalizations::of(nullptr).languageCode(), engine);
    EXPECT_EQ(PlatformDocumentStudioLocalizations::current().text(QStringLiteral("btn_close")),
              PlatformDocumentStudioLocalizations(engine).text(QStringLiteral("btn_close")));
}

}  // namespace
}  // namespace nuvra::reporting
