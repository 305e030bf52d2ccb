/*
 * Guards the packaged studio texts against drift between languages and against accidental
 * rewording. Two tests read the raw JSON, because they need its key order and its entries, while
 * the wording test goes through the shared parsed table that callers get. The last test feeds
 * small hand-made tables to the parser to fix what it refuses and what it answers for an unknown
 * language.
 */
#include "platform/reporting/document_studio/localization/document_studio_text_table.h"

#include "nuvra_documents/src/ribbon/packaged_text_table_checks.h"
#include "platform/common/error_kinds.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace nuvra::reporting {
namespace {

// A multiset counts repeats but ignores position: "{step} of {total}" equals "{total} / {step}",
// while a text using {step} twice does not match one using it once. Translations may therefore
// reorder placeholders but not drop, add or rename them.
std::multiset<QString> placeholdersOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found.insert(match.captured());
    return found;
}

TEST(DocumentStudioTextTable, TheFourMapsHoldTheSameKeysInOrderWithTheSamePlaceholders) {
    const Json table = DocumentStudioTextTable::packagedJson();
    std::vector<std::string> englishKeys;
    // The helper walks the languages, fills englishKeys and calls back for the texts, where the
    // placeholder comparison with English is added.
    documents::testsupport::expectFourMatchingLanguages(
        table, englishKeys, [&](const std::string&, const std::string& key, const QString& text) {
            // A key lacking in English reads as empty text, so a translation with placeholders
            // then fails the comparison instead of throwing.
            const QString english = QString::fromStdString(table["en"].value(key, std::string()));
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(english)) << key;
        });
    // Adding or removing a key means changing this number as well.
    EXPECT_EQ(englishKeys.size(), 405u);
    // A set drops repeats, so equal sizes show that no key occurs twice.
    EXPECT_EQ(std::set<std::string>(englishKeys.begin(), englishKeys.end()).size(), englishKeys.size());
}

// Right-to-left texts are written in Arabic script: besides placeholders, Latin
// letters appear only as upper-case codes (PDF, KPI, SUM, ISO-8601), the
// product names Word and SmartArt, and the English glosses two given Arabic
// texts carry ("(Limit)", "(Dataset Alias)").
TEST(DocumentStudioTextTable, RightToLeftTextsHoldNoLatinWords) {
    const Json table = DocumentStudioTextTable::packagedJson();
    static const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}"));
    // Two or more letters make a word here, so a single Latin letter passes.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    const QStringList productNames{QStringLiteral("Word"), QStringLiteral("SmartArt"), QStringLiteral("Limit"),
                                   QStringLiteral("Dataset"), QStringLiteral("Alias")};
    for (const char* language : {"ar", "ku"}) {
        SCOPED_TRACE(language);
        for (const auto& [key, value] : table[language].items()) {
            QString text = QString::fromStdString(value.get<std::string>());
            // Placeholder names are Latin, so they must go before the search; otherwise "{total}"
            // would be reported as a Latin word.
            text.remove(placeholder);
            if (text.contains(latinWord)) {
                for (const QRegularExpressionMatch& word : latinWord.globalMatch(text)) {
                    const QString w = word.captured();
                    // Product names must match in exact case: "Word" and "PDF" pass, "word" and
                    // "Pdf" fail.
                    EXPECT_TRUE(w == w.toUpper() || productNames.contains(w)) << key << ": " << w.toStdString();
                }
            }
            // True when nothing is left but spaces, digits and the listed marks. A text such as
            // "{step} - {total}" shrinks to " - " and cannot be asked to hold an Arabic letter.
            const bool onlyPlaceholdersAndMarks = !text.contains(QRegularExpression(QStringLiteral("[^\\s•.,:()\\-0-9]")));
            // The hint is excused only from needing an Arabic letter; the Latin word check above
            // still applies to it.
            if (!onlyPlaceholdersAndMarks && key != "iso_timezone_hint") {
                EXPECT_TRUE(text.contains(arabicLetter)) << key;
            }
        }
    }
}

// Compares chosen texts letter by letter, so rewording one of them in the packaged file needs the
// same edit here. The rows name their language, as most keys are pinned in one language only.
TEST(DocumentStudioTextTable, QuotedTextsStandAsGiven) {
    const LanguageTextTable& table = DocumentStudioTextTable::instance();
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const std::vector<Case> cases{
        {"en", "object_repair_required", "This document needs repair before this operation can continue."},
        {"ar", "row_limit", "الحد الأقصى لعدد الصفوف (Limit)"},
        {"ar", "source_alias_required", "يجب تحديد مصدر البيانات (Dataset Alias)."},
        {"en", "object_query_changed", "The linked query changed. Review and repair this binding before continuing."},
        {"en", "object_mode_blocked", "This operation is not available in the current document mode."},
        {"en", "object_canvas_failed", "The editor could not apply this report object. Try again or repair the document."},
        {"ar", "object_mode_blocked", "هذه العملية غير متاحة في وضع المستند الحالي."},
        {"ku", "chart_legend_right", "ڕاست"},
        {"tr", "parameters_title", "Sorgu parametreleri"},
        {"en", "save_name_label", "Document name"},
        {"en", "import_report_item_sections",
         "Sections with a different page size or orientation (the first section's page is used throughout)"},
        {"en", "issue_err_SELF_APPROVAL", "You cannot be the only approver of your own document."},
        {"en", "chart_dimension_required", "Select a category or dimension field."},
        {"en", "chart_measure_required", "Select at least one chart value."},
        {"en", "chart_text_measure_requires_count", "A non-numeric field must use the COUNT calculation."},
        {"en", "chart_preview_hint", "The chart's shape only. Your chart is drawn with your data when you preview the document."},
        {"en", "chart_insert_description",
         "Choose the query, then select the category and the values used by the chart. You can add multiple series and "
         "choose how each field is calculated."},
        {"en", "no_binding_selected", "No bound object is selected."},
        {"en", "preview_no_bindings", "Add at least one data-bound object before previewing the report."},
        {"en", "bindings_valid", "Data bindings are valid."},
        {"en", "binding_removed", "Binding removed."},
        {"en", "move_object_failed", "The object could not be moved."},
        {"en", "rename_object_failed", "The name could not be changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const LanguageTextTable::Texts* texts = table.language(QString::fromUtf8(c.language));
        // Stops before the pointer is used, because an unknown language is answered with null.
        ASSERT_NE(texts, nullptr);
        EXPECT_EQ(texts->value(QString::fromUtf8(c.key)), QString::fromUtf8(c.text));
    }
}

// The three refused shapes are a table that is an array, a language that is an array, and a text
// that is a number.
TEST(DocumentStudioTextTable, MalformedTablesAreRefused) {
    for (const Json& broken : {Json::array(), Json{{"en", Json::array()}}, Json{{"en", Json{{"k", 1}}}}}) {
        EXPECT_THROW(LanguageTextTable::fromJson(broken), FormatError) << broken.dump();
    }
    // One language with one key is enough for the parser; that the packaged file has four matching
    // maps is checked by the first test alone.
    const LanguageTextTable table = LanguageTextTable::fromJson(Json{{"en", Json{{"k", "v"}}}});
    // An absent language gives null, not an empty map or another language's texts, so callers have
    // to test the pointer.
    EXPECT_EQ(table.language(QStringLiteral("fr")), nullptr);
    ASSERT_NE(table.language(QStringLiteral("en")), nullptr);
    EXPECT_EQ(table.language(QStringLiteral("en"))->value(QStringLiteral("k")), QStringLiteral("v"));
}

}  // namespace
}  // namespace nuvra::reporting
