/*
 * Checks the parsing of selection reports and document statistics against JSON fixtures, with some
 * hand-written cases for defaults, equality and text forms. A parsed object is turned back into
 * JSON by described, which uses the wire overloads for selection fields, and expectFields then
 * compares the members that a fixture row names. A new case can be added as a fixture row, but a
 * new field must first be entered in described before a row can expect it.
 */
#include "nuvra_documents/src/runtime/document_stats.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "platform/common/error_kinds.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

namespace {

// One overload per type keeps the JSON kinds apart: a qint64 of 12 dumps as 12 and a double of 12
// as 12.0, a difference the comparison by dump can see.
Json wire(bool value) { return value; }
Json wire(double value) { return value; }
Json wire(qint64 value) { return value; }
Json wire(const QString& value) { return toStdString(value); }

template <typename T>
Json wire(const std::optional<T>& value) {
    // An empty optional turns into null instead of being left out, so a row can state that a field
    // must be unset.
    return value ? wire(*value) : Json(nullptr);
}

// A selection value as the fixtures write it: {"value": v}, "mixed" or "unavailable".
template <typename T>
Json wire(const SelectionValue<T>& value) {
    switch (value.state) {
    // The value is dereferenced in this state alone; the other two hold none.
    case SelectionValueState::value: return Json{{"value", wire(*value.value)}};
    case SelectionValueState::mixed: return "mixed";
    case SelectionValueState::unavailable: break;
    }
    return "unavailable";
}

// Formatting and context fields share one flat object, which works because no name occurs in both
// halves.
Json described(const EditorSelectionState& s) {
    return {{"bold", wire(s.bold)},
            {"italic", wire(s.italic)},
            {"underline", wire(s.underline)},
            {"strikeout", wire(s.strikeout)},
            {"superscript", wire(s.superscript)},
            {"subscript", wire(s.subscript)},
            {"fontFamily", wire(s.fontFamily)},
            {"fontSize", wire(s.fontSize)},
            {"color", wire(s.color)},
            {"highlight", wire(s.highlight)},
            {"alignment", wire(s.alignment)},
            {"headingLevel", wire(s.headingLevel)},
            {"listType", wire(s.listType)},
            {"checklist", wire(s.checklist)},
            {"lineSpacing", wire(s.lineSpacing)},
            {"firstLineIndent", wire(s.firstLineIndent)},
            {"leftIndent", wire(s.leftIndent)},
            {"direction", wire(s.direction)},
            {"canUndo", wire(s.canUndo)},
            {"canRedo", wire(s.canRedo)},
            {"isPainterActive", wire(s.isPainterActive)},
            {"isTable", wire(s.isTable)},
            {"trIndex", wire(s.trIndex)},
            {"tdIndex", wire(s.tdIndex)},
            {"tableId", wire(s.tableId)},
            {"isImage", wire(s.isImage)},
            {"isControl", wire(s.isControl)},
            {"controlId", wire(s.controlId)},
            {"activeZone", wire(s.activeZone)},
            {"isReportObject", wire(s.isReportObject)},
            {"reportObjectKind", wire(s.reportObjectKind)},
            {"reportObjectPresentation", wire(s.reportObjectPresentation)},
            {"reportObjectGroupId", wire(s.reportObjectGroupId)}};
}

// The numbers go in without wire, so their JSON kind follows from the type of the member.
Json described(const DocumentStats& s) {
    return {{"pages", s.pages},
            {"page", s.page},
            {"words", s.words},
            {"characters", s.characters},
            {"selectedWords", s.selectedWords},
            {"selectedCharacters", s.selectedCharacters},
            {"zoomPercent", s.zoomPercent},
            {"paperWidth", s.paperWidth},
            {"paperHeight", s.paperHeight}};
}

// Every key the row expects, compared by its dump so 2 and 2.0 differ.
void expectFields(const Json& actual, const Json& expected) {
    // Members that the row leaves out are not compared, so a row can name just the fields it is
    // about.
    for (const auto& [key, value] : expected.items()) {
        // A failed ASSERT returns from this helper only, before at() could throw on the missing
        // key. The calling test carries on with its next row.
        ASSERT_TRUE(actual.contains(key)) << key;
        EXPECT_EQ(actual.at(key).dump(), value.dump()) << key;
    }
}

}  // namespace

TEST(EditorSelectionStateTest, FixtureCases) {
    const Json cases = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/selection-change.json"));
    ASSERT_TRUE(cases.is_array());
    for (const Json& row : cases) {
        SCOPED_TRACE(row.at("name").get<std::string>());
        // A row with "error" must be refused with exactly that message; a row without it must
        // carry "expect".
        if (row.contains("error")) {
            try {
                EditorSelectionState::fromPayload(row.at("payload"));
                // Reached only when nothing was thrown. Without it, a payload accepted by mistake
                // would pass unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const FormatError& error) {
                EXPECT_EQ(toStdString(error.message()), row.at("error").get<std::string>());
            }
            continue;
        }
        expectFields(described(EditorSelectionState::fromPayload(row.at("payload"))), row.at("expect"));
    }
}

TEST(EditorSelectionStateTest, DefaultsEqualityAndTextForm) {
    const Json empty = Json::parse(R"({"seq": 1, "formatting": {}, "context": {}})");
    // Ties the defaults in the struct to those the parser fills in: changing "left", "ltr" or
    // "main" on one side only makes this fail.
    EXPECT_EQ(EditorSelectionState::fromPayload(empty), EditorSelectionState{});
    // Covers the conditions for a report object, which needs controlId, kind and presentation
    // together. The mixed bold is expected to print as false below.
    const EditorSelectionState state = EditorSelectionState::fromPayload(Json::parse(R"({
        "seq": 2,
        "formatting": {"bold": "mixed", "italic": true, "alignment": "center", "headingLevel": "first"},
        "context": {"isTable": true, "controlId": "rb-7", "isReportObject": true, "reportObjectKind": "TABLE",
                    "reportObjectPresentation": "TABLE", "activeZone": "footer"}})"));
    EXPECT_FALSE(state == EditorSelectionState{});
    EXPECT_EQ(state.text(),
              "EditorSelectionState(bold: false, italic: true, alignment: center, heading: first, table: true, "
              "controlId: rb-7, reportObject: true/TABLE/TABLE, zone: footer)");
    EXPECT_EQ(EditorSelectionState{}.text(),
              "EditorSelectionState(bold: false, italic: false, alignment: left, heading: null, table: false, "
              "controlId: null, reportObject: false/null/null, zone: main)");
    // The integer 12 becomes a double here, and the text form must show the point.
    EXPECT_EQ(SelectionValue<double>::of(12).text(), "SelectionValue(12.0)");
    EXPECT_EQ(SelectionValue<QString>::mixed().text(), "SelectionValue.mixed()");
    EXPECT_EQ(SelectionValue<bool>::unavailable().text(), "SelectionValue.unavailable()");
    // A reported false and an unreported property differ in state and must not compare equal.
    EXPECT_FALSE(SelectionValue<bool>::of(false) == SelectionValue<bool>::unavailable());
}

TEST(DocumentStatsTest, FixtureCases) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/document-stats.json"));
    ASSERT_TRUE(fixture.contains("cases"));
    for (const Json& row : fixture.at("cases")) {
        SCOPED_TRACE(row.at("name").get<std::string>());
        // The payload comes from the fixture's shared base combined with the row.
        const auto stats = DocumentStats::tryParse(nuvra::testing::patchedJson(fixture.at("base"), row));
        // A null "expect" marks a payload that must give an empty optional; unlike the selection
        // parser, a refusal here is not expected to throw.
        if (row.at("expect").is_null()) {
            EXPECT_FALSE(stats.has_value());
            continue;
        }
        // Guards the dereference below. This ASSERT sits in the test body, so a failure ends the
        // test and later rows do not run.
        ASSERT_TRUE(stats.has_value());
        expectFields(described(*stats), row.at("expect"));
    }
    // A root that is an array must be turned down as well.
    EXPECT_FALSE(DocumentStats::tryParse(Json::array()).has_value());
}

TEST(DocumentStatsTest, PaperLabels) {
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/document-stats.json"));
    ASSERT_TRUE(fixture.contains("paperLabels"));
    for (const Json& row : fixture.at("paperLabels")) {
        // A fresh object for each row with only the two paper sizes set, so the label has to
        // follow from these while the other members keep their defaults.
        DocumentStats stats;
        stats.paperWidth = row.at("width").get<qint64>();
        stats.paperHeight = row.at("height").get<qint64>();
        EXPECT_EQ(toStdString(stats.paperLabel()), row.at("label").get<std::string>()) << row.dump();
    }
}
