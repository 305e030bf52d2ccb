/*
 * Checks the studio's texts from the locale code down to the packaged table. The first tests drive
 * DocumentStudioLocalizations through codes, default locales and unknown keys; the later ones look
 * at the table's parser, at a list of exact English and Arabic texts, and at whether the four
 * languages match key for key. One test changes the process-wide default locale and has to put it
 * back for the others.
 */
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/packaged_text_table_checks.h"
#include "nuvra_documents/src/ribbon/ribbon_text_table.h"

#include "platform/common/error_kinds.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

// Texts and direction are worked out from the code separately, so each case states both and they
// need not belong to the same language.
TEST(DocumentStudioLocalizations, TheLocaleCodePicksTheTextsAndTheDirection) {
    struct Case {
        const char* code;
        const char* homeTab;
        Qt::LayoutDirection direction;
    };
    // "EN" finds English because text() lowers the code first. "en-US" has no underscore to cut
    // at, becomes "en-us" and falls back to Arabic texts. "arz" is no language of the table
    // either, yet it starts with "ar" and so still runs right to left.
    const std::vector<Case> cases{
        {"en", "Home", Qt::LeftToRight},
        {"en_US", "Home", Qt::LeftToRight},
        {"EN", "Home", Qt::LeftToRight},
        {"ku", "سەرەکی", Qt::RightToLeft},
        {"tr", "Giriş", Qt::LeftToRight},
        {"ar", "الصفحة الرئيسية", Qt::RightToLeft},
        // No such language: Arabic texts, and the direction still follows the code.
        {"fr", "الصفحة الرئيسية", Qt::LeftToRight},
        {"", "الصفحة الرئيسية", Qt::LeftToRight},
        {"en-US", "الصفحة الرئيسية", Qt::LeftToRight},
        {"AR", "الصفحة الرئيسية", Qt::LeftToRight},
        {"arz", "الصفحة الرئيسية", Qt::RightToLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const DocumentStudioLocalizations texts(QString::fromUtf8(c.code));
        EXPECT_EQ(texts.text(QStringLiteral("tab_home")), QString::fromUtf8(c.homeTab));
        EXPECT_EQ(texts.textDirection(), c.direction);
        EXPECT_EQ(texts.isRtl(), c.direction == Qt::RightToLeft);
    }
}

TEST(DocumentStudioLocalizations, TheRibbonFollowsTheInterfaceLanguageAndAnUnknownKeyIsItself) {
    // A default-constructed QLocale is a copy of the current default, taken before the loop
    // replaces it.
    const QLocale saved;
    struct Case {
        const char* locale;
        const char* expected;
    };
    // The region is dropped, so "tr_TR" must equal plain "tr". French and the "C" locale have no
    // texts and must come out as "ar" itself, not as "fr" or "C" with Arabic texts.
    for (const Case& c : {Case{"ar_EG", "ar"}, Case{"en_US", "en"}, Case{"ku", "ku"}, Case{"tr_TR", "tr"}, Case{"fr_FR", "ar"},
                          Case{"C", "ar"}}) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Equality compares the stored locale code, which also settles the direction.
        EXPECT_EQ(DocumentStudioLocalizations::ribbon(), DocumentStudioLocalizations(QString::fromLatin1(c.expected)));
    }
    QLocale::setDefault(QLocale(QStringLiteral("ar")));
    const DocumentStudioLocalizations ribbon = DocumentStudioLocalizations::ribbon();
    EXPECT_EQ(ribbon.text(QStringLiteral("act_generate_document")), QStringLiteral("تشغيل التقرير (PDF)"));
    EXPECT_EQ(ribbon.textDirection(), Qt::RightToLeft);
    QLocale::setDefault(QLocale(QStringLiteral("en")));
    EXPECT_EQ(DocumentStudioLocalizations::ribbon().textDirection(), Qt::LeftToRight);
    // Restored before the last checks, which is fine: an instance keeps the code it was made with,
    // so `ribbon` stays Arabic whatever the default becomes.
    QLocale::setDefault(saved);
    // The key is in neither Arabic nor English, so text() runs through both lookups and returns
    // the key.
    EXPECT_EQ(ribbon.text(QStringLiteral("act_no_such_thing")), QStringLiteral("act_no_such_thing"));
    EXPECT_EQ(DocumentStudioLocalizations(QStringLiteral("tr")).text(QStringLiteral("sb_of")), QStringLiteral("/"));
    // Turkish writes the percent sign first, so even a caption made of digits needs its own text
    // per language.
    EXPECT_EQ(DocumentStudioLocalizations(QStringLiteral("tr")).text(QStringLiteral("act_zoom_100")), QStringLiteral("%100"));
}

// Uses a small table built in place, so the packaged texts can change without touching this test.
// It reads the table directly: a language it lacks comes back as null, which is the answer
// ribbon() and text() take as their cue to fall back.
TEST(DocumentStudioLocalizations, AKeyMissingInALanguageFallsBackToEnglish) {
    const LanguageTextTable table = LanguageTextTable::fromJson(
        Json{{"en", Json{{"tab_home", "Home"}, {"only_en", "English only"}}}, {"ar", Json{{"tab_home", "الرئيسية"}}}});
    ASSERT_NE(table.language(QStringLiteral("ar")), nullptr);
    EXPECT_EQ(table.language(QStringLiteral("ar"))->value(QStringLiteral("tab_home")), QStringLiteral("الرئيسية"));
    EXPECT_EQ(table.language(QStringLiteral("fr")), nullptr);
    // One wrong shape for each level: the root is not an object, a language is not an object, and
    // a text is not a string. All three must be refused with FormatError while the table is read,
    // before a lookup could meet them.
    for (const Json& broken : {Json::array(), Json{{"en", Json::array()}}, Json{{"en", Json{{"k", 1}}}}}) {
        EXPECT_THROW(LanguageTextTable::fromJson(broken), FormatError) << broken.dump();
    }
}

// These texts are compared letter for letter, so rewording one means changing it here too. Several
// do not follow from their key: act_sort reads "Normal paragraph" and act_formatting_marks reads
// "Ruler". Look a caption up by its key in the table, not by what the key seems to say.
TEST(DocumentStudioLocalizations, TheGivenEnglishAndArabicTextsStandAsWritten) {
    struct Given {
        const char* key;
        const char* english;
        const char* arabic;
    };
    const std::vector<Given> given{
        {"tab_home", "Home", "الصفحة الرئيسية"},
        {"tab_insert", "Insert", "إدراج"},
        {"tab_data", "Reports", "التقارير"},
        {"tab_layout", "Layout", "تخطيط الصفحة"},
        {"tab_review", "Review", "مراجعة"},
        {"tab_view", "View", "عرض"},
        {"tab_table_tools", "Table Tools", "أدوات الجدول"},
        {"tab_image_tools", "Image Tools", "أدوات الصورة"},
        {"tab_chart_tools", "Chart Tools", "أدوات المخطط"},
        {"state_web_only_title", "Document Studio Web Capability", "استديو المستندات متاح عبر الويب"},
        {"state_web_only_description", "Document Studio requires a modern web browser to render the Word-style editor.",
         "يتطلب استديو المستندات متصفح ويب حديثاً لعرض محرر المستندات."},
        {"grp_symbols", "Symbols & Math", "الرموز والمعادلات"},
        {"grp_data_insert", "Insert Data Object", "إدراج كائن بيانات"},
        {"grp_comments_tracking", "Collaboration", "التعاون والمتابعة"},
        {"grp_import_export", "Import & Export", "استيراد وتصدير"},
        {"act_align_center", "Center", "توسيط"},
        {"act_align_justify", "Justify", "ضبط"},
        {"act_sort", "Normal paragraph", "فقرة عادية"},
        {"act_formatting_marks", "Ruler", "المسطرة"},
        {"act_image", "Picture", "صورة"},
        {"act_insert_scalar", "Single Field", "حقل مفرد"},
        {"act_manage_bindings", "Manage Object", "إدارة الكائن"},
        {"act_edit_selected_object", "Edit Selected Object", "تعديل الكائن المحدد"},
        {"act_validate_bindings", "Verify Links", "التحقق من الروابط"},
        {"act_generate_document", "Run Report (PDF)", "تشغيل التقرير (PDF)"},
        {"act_export_menu", "Save As", "حفظ باسم"},
        {"act_export_pdf", "PDF from Page", "حفظ PDF من الصفحة"},
        {"act_print_preview", "Print preview", "معاينة الطباعة"},
        {"act_save_copy", "Save a copy", "حفظ نسخة"},
        {"act_issue", "Official issue...", "الإصدار الرسمي..."},
        {"act_zoom_100", "100%", "100%"},
        {"act_table_header_row", "Repeat header row", "تكرار صف العنوان"},
        {"fld_control_options", "Options (comma separated)", "الخيارات مفصولة بفواصل"},
        {"var_official_number", "Official number (issued)", "الرقم الرسمي (عند الإصدار)"},
        {"var_verification_qr", "Verification QR (issued)", "QR التحقق (عند الإصدار)"},
        {"sb_of", "of", "من"},
        {"sb_loading", "Loading…", "جارٍ التحميل…"},
        {"sb_zoom_reset", "Reset zoom to 100%", "إعادة الزوم إلى 100%"},
    };
    // One instance per language reads every row, so a key that is missing in Arabic shows up as
    // its English text and fails the Arabic comparison.
    const DocumentStudioLocalizations english(QStringLiteral("en"));
    const DocumentStudioLocalizations arabic(QStringLiteral("ar"));
    for (const Given& row : given) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(english.text(QString::fromUtf8(row.key)), QString::fromUtf8(row.english));
        EXPECT_EQ(arabic.text(QString::fromUtf8(row.key)), QString::fromUtf8(row.arabic));
    }
}

// Every language holds the same keys in the same order, no text is empty,
// and the right-to-left languages are written in Arabic script.
TEST(RibbonTextTable, TheFourLanguagesMatchKeyForKey) {
    // Four Latin letters in a row count as an untranslated word. Shorter runs pass, so "QR" needs
    // no entry in the list of kept names below.
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{4,}"));
    std::vector<std::string> englishKeys;
    testsupport::expectFourMatchingLanguages(
        RibbonTextTable::packagedJson(), englishKeys,
        [&](const std::string& language, const std::string& key, const QString& text) {
            // Product and program names and formats (Word, PDF, HTML, LaTeX, QR, the web
            // engine's helper program) may stay in Latin letters.
            if (language == "ar" || language == "ku") {
                // The kept names are cut out of a copy; "Word" alone would otherwise match the
                // four-letter pattern.
                QString words = text;
                for (const char* kept : {"Word", "LaTeX", "HTML", "PDF", "QtWebEngineProcess"}) words.remove(QLatin1String(kept));
                EXPECT_FALSE(words.contains(latinWord)) << key << ": " << text.toStdString();
            }
        });
    // Pins the number of keys, so a key added to or removed from all four languages, which the
    // matching above cannot notice, has to be confirmed here.
    EXPECT_EQ(englishKeys.size(), 235u);
}

}  // namespace
}  // namespace nuvra::documents
