/*
 * Checks how the controller's field list, selection, dirty flags and draft payload change under
 * loading, adding, deleting, moving and editing. Cases load a workspace from JSON definitions, act
 * on the controller and then compare codes, flags, recorded messages and what draftPayload() would
 * send. Several tests run a table of rows, loading again for each row so that one row's edits do
 * not reach the next. No save or publish runs here; the payload is examined as built.
 */
#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include "platform/metadata/builder/workspace/field_builder_test_support.h"
#include "platform/metadata/builder/workspace/field_inspector_edits.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::metadata::builder {
namespace {

using namespace testing_support;
using nuvra::testing::runTask;

class FieldBuilderState : public BuilderControllerTest {
protected:
    QString selectedCode() const {
        const BuilderField* field = controller->selectedField();
        return field ? field->attributeCode : QString();
    }
    QList<bool> flags(bool BuilderField::*member) const {
        QList<bool> out;
        for (const BuilderField& field : controller->fields()) out << field.*member;
        return out;
    }
};

// The scope name alone does not make a field own: GLOBAL with scope id t-1 loads as inherited,
// while GLOBAL without one is own. The first field is selected whether inherited or not.
TEST_F(FieldBuilderState, TheLoadSplitsOwnFromInheritedAndSelectsTheFirstField) {
    const struct {
        Json definitions;
        QList<bool> inherited;
        const char* selected;
    } cases[] = {
        {Json::array({definition("a"), definition("b"), definition("c"), definition("t", "TENANT")}),
         {false, false, false, true},
         "a"},
        {Json::array({definition("scoped", "GLOBAL", "t-1"), definition("plain")}), {true, false}, "scoped"},
        {Json::array({definition("org", "ORGANIZATION", "o-1")}), {true}, "org"},
        {Json::array(), {}, ""},
    };
    for (const auto& row : cases) {
        load(row.definitions);
        EXPECT_FALSE(controller->loading());
        EXPECT_EQ(flags(&BuilderField::inherited), row.inherited) << row.definitions.dump();
        EXPECT_EQ(flags(&BuilderField::dirty), QList<bool>(row.inherited.size(), false));
        EXPECT_EQ(selectedCode(), QString::fromLatin1(row.selected));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FieldBuilderState, DefinitionsWithoutUuidGetDistinctLocalIds) {
    Json bare = definition("one");
    bare.erase("uuid");
    Json other = definition("two");
    other.erase("uuid");
    // Only definitions without a uuid draw from the local counter, so the third does not become
    // local-3.
    load(Json::array({bare, other, definition("three")}));
    ASSERT_EQ(controller->fields().size(), 3);
    EXPECT_EQ(controller->fields()[0].id, "local-1");
    EXPECT_EQ(controller->fields()[1].id, "local-2");
    EXPECT_EQ(controller->fields()[2].id, "u-three");
    controller->select("local-2");
    EXPECT_EQ(selectedCode(), "two");
}

// A gap is filled first: with FIELD_1 and FIELD_3, 1 is taken and 2 is free. Inherited codes block
// a number too, list order does not matter, and comparison is by exact text, so field_1 and
// FIELD_01 leave FIELD_1 free.
TEST(FieldBuilderCodes, TheNextCodeIsTheFirstFreeFieldNumber) {
    const auto field = [](const char* code, bool inherited = false) {
        BuilderField f;
        f.attributeCode = QString::fromLatin1(code);
        f.inherited = inherited;
        return f;
    };
    const struct {
        QList<BuilderField> fields;
        const char* next;
    } cases[] = {
        {{}, "FIELD_1"},
        {{field("FIELD_1"), field("FIELD_3")}, "FIELD_2"},
        {{field("FIELD_1", true)}, "FIELD_2"},
        {{field("FIELD_2"), field("FIELD_1")}, "FIELD_3"},
        {{field("field_1"), field("FIELD_01")}, "FIELD_1"},
    };
    for (const auto& row : cases) EXPECT_EQ(nextFieldCode(row.fields), QString::fromLatin1(row.next)) << row.next;
}

TEST_F(FieldBuilderState, AnAddedFieldIsSelectedWithItsDefaultsAndADistinctId) {
    // The inherited FIELD_3 blocks its number: the first add gets FIELD_2, the second finds 1, 2
    // and 3 taken and gets FIELD_4.
    load(Json::array({definition("FIELD_1"), definition("FIELD_3", "TENANT")}));
    controller->add(DynamicFieldType::select);
    controller->add(DynamicFieldType::text);
    ASSERT_EQ(controller->fields().size(), 4);
    // New fields go to the end of the list, so the two adds sit at 2 and 3.
    const BuilderField& added = controller->fields()[2];
    EXPECT_EQ(added.attributeCode, "FIELD_2");
    EXPECT_EQ(added.type, DynamicFieldType::select);
    EXPECT_EQ(added.displayNameAr, "حقل جديد");
    EXPECT_EQ(added.displayNameEn, "New field");
    EXPECT_EQ(added.scopeType, "GLOBAL");
    EXPECT_EQ(added.category, "GENERAL");
    EXPECT_TRUE(added.dirty);
    EXPECT_FALSE(added.inherited || added.required || added.defaultValue);
    EXPECT_TRUE(added.id.startsWith("new-"));
    EXPECT_NE(added.id, controller->fields()[3].id);
    EXPECT_EQ(controller->fields()[3].attributeCode, "FIELD_4");
    EXPECT_EQ(selectedCode(), "FIELD_4");
}

TEST_F(FieldBuilderState, TwoAddsInOneMicrosecondStillGetTwoIds) {
    server.served = Json::array();
    // The fixed clock returns 77 for both adds. The second finds new-77 in the list and counts up
    // to 78.
    controller = std::make_unique<FieldBuilderController>(server.service(), "facility", [] { return qint64(77); });
    runTask(controller->loadWorkspace());
    controller->add(DynamicFieldType::text);
    controller->add(DynamicFieldType::text);
    EXPECT_EQ(controller->fields()[0].id, "new-77");
    EXPECT_EQ(controller->fields()[1].id, "new-78");
}

TEST_F(FieldBuilderState, DeletingRemembersTheCodeUntilAFieldTakesItAgain) {
    load(Json::array({definition("kept"), definition("gone")}));
    selectCode("gone");
    controller->deleteSelected();
    EXPECT_EQ(codesOf(controller->fields()), QStringList{"kept"});
    EXPECT_EQ(selectedCode(), "kept");
    // With kept as the one field left, the add gets FIELD_1. It was never saved, yet deleting it
    // still records its code.
    controller->add(DynamicFieldType::text);
    controller->deleteSelected();
    EXPECT_EQ(controller->deletedCodes(), (QStringList{"gone", "FIELD_1"}));
    EXPECT_EQ(controller->draftPayload(), Json::array({deletionEntry("gone"), deletionEntry("FIELD_1")}));

    // A field added after the deletion takes the same code: its entry goes, the deletion not.
    controller->add(DynamicFieldType::number);
    // FIELD_1 is free again, because the next code is chosen from the fields in the list and not
    // from the deleted codes.
    ASSERT_EQ(selectedCode(), "FIELD_1");
    const Json payload = controller->draftPayload();
    // The deleted codes still hold FIELD_1; the payload leaves its deletion out because the new
    // field's entry carries that code.
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload[0], draftFieldEntry(*controller->selectedField()));
    EXPECT_EQ(payload[1], deletionEntry("gone"));

    // The last field deleted leaves nothing selected.
    controller->deleteSelected();
    // The first delete removed the added field and the selection fell to kept, which goes now. A
    // third call finds no selection and changes nothing.
    controller->deleteSelected();
    EXPECT_TRUE(controller->fields().isEmpty());
    EXPECT_EQ(controller->selectedField(), nullptr);
    controller->deleteSelected();
    // FIELD_1 was deleted twice but is listed once, at its first place.
    EXPECT_EQ(controller->deletedCodes(), (QStringList{"gone", "FIELD_1", "kept"}));
}

TEST_F(FieldBuilderState, AnInheritedFieldIsNotDeletedButItsFirstEditMakesItOwn) {
    Json tenant = definition("regional", "TENANT");
    // With these names blank, display_name in the draft is expected to take the English text typed
    // below.
    tenant["display_name_ar"] = "";
    tenant["display_name"] = "";
    load(Json::array({tenant}));
    controller->deleteSelected();
    ASSERT_EQ(controller->fields().size(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, BuilderMessageKind::warning);
    EXPECT_EQ(messages[0].text, "لا يمكن حذف حقل موروث. عدّله لإنشاء تخصيص خاص بهذه المنشأة.");
    EXPECT_TRUE(controller->deletedCodes().isEmpty());

    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::englishName, "Region"); });
    // Ownership rests on the inherited flag, which change() clears, and not on the scope type,
    // which still reads TENANT.
    const BuilderField& field = controller->fields()[0];
    EXPECT_FALSE(field.inherited);
    EXPECT_TRUE(field.dirty);
    EXPECT_EQ(field.scopeType, "TENANT");  // kept, never sent
    const Json payload = controller->draftPayload();
    ASSERT_EQ(payload.size(), 1u);
    EXPECT_EQ(payload[0]["display_name"], "Region");
    EXPECT_EQ(payload[0]["display_name_en"], "Region");
    // Now own, it can go.
    controller->deleteSelected();
    EXPECT_EQ(controller->deletedCodes(), QStringList{"regional"});
}

// A move changes the place of every own field after it: the draft carries
// them all, so the order read back is the order shown.
TEST_F(FieldBuilderState, ArrowMovesStopAtTheEndsAndMarkEveryOwnFieldChanged) {
    // The first two rows compute target -1 and 3 in a list of 3, so nothing moves and nothing
    // turns dirty. In the last row t goes from 2 to 1; a keeps its place but is marked as well,
    // since the draft sends the whole own order.
    const struct {
        const char* selected;
        int step;
        QStringList order;
        QList<bool> dirty;
    } cases[] = {
        {"a", -1, {"a", "b", "t"}, {false, false, false}}, {"t", +1, {"a", "b", "t"}, {false, false, false}},
        {"a", +1, {"b", "a", "t"}, {true, true, false}},   {"b", -1, {"b", "a", "t"}, {true, true, false}},
        {"t", -1, {"a", "t", "b"}, {true, false, true}},
    };
    for (const auto& row : cases) {
        load(Json::array({definition("a"), definition("b"), definition("t", "TENANT")}));
        selectCode(row.selected);
        controller->move(row.step);
        EXPECT_EQ(codesOf(controller->fields()), row.order) << row.selected << row.step;
        EXPECT_EQ(flags(&BuilderField::dirty), row.dirty) << row.selected << row.step;
        EXPECT_EQ(selectedCode(), QString::fromLatin1(row.selected));
    }
    // The moved inherited field stays inherited and is not sent; the own ones go in their new order.
    EXPECT_TRUE(controller->fields()[1].inherited);
    const Json payload = controller->draftPayload();
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload[0]["attribute_code"], "a");
    EXPECT_EQ(payload[1]["attribute_code"], "b");
}

TEST_F(FieldBuilderState, DragsMarkEveryOwnFieldAndNoInheritedOne) {
    // From 0 to 2, a is taken out of a, b, t and put at the end of b, t, giving b, t, a. Equal
    // places, a target of 3 in a list of 3 and a source of -1 are refused, with no field marked.
    const struct {
        int from, to;
        QStringList order;
        QList<bool> dirty;
    } cases[] = {
        {0, 2, {"b", "t", "a"}, {true, false, true}},    {2, 0, {"t", "a", "b"}, {false, true, true}},
        {1, 1, {"a", "b", "t"}, {false, false, false}},  {0, 3, {"a", "b", "t"}, {false, false, false}},
        {-1, 0, {"a", "b", "t"}, {false, false, false}},
    };
    for (const auto& row : cases) {
        load(Json::array({definition("a"), definition("b"), definition("t", "TENANT")}));
        controller->reorder(row.from, row.to);
        EXPECT_EQ(codesOf(controller->fields()), row.order) << row.from << "->" << row.to;
        EXPECT_EQ(flags(&BuilderField::dirty), row.dirty) << row.from << "->" << row.to;
    }
    // An arrow move of the inherited field marks the own one it passed, never itself.
    load(Json::array({definition("a"), definition("t", "TENANT")}));
    selectCode("t");
    controller->move(-1);
    // The list is now t, a, so index 0 is the inherited field.
    EXPECT_FALSE(controller->fields()[0].dirty);
    EXPECT_TRUE(controller->fields()[0].inherited);
    EXPECT_TRUE(controller->fields()[1].dirty);
}

TEST_F(FieldBuilderState, DuplicateOwnCodesStopTheSaveByExactText) {
    // Just the first row has two own fields with one code. An own A beside an inherited A passes,
    // code and CODE differ by case, and both X fields are inherited, the second because of its
    // scope id.
    const struct {
        Json definitions;
        bool valid;
        const char* named;
    } cases[] = {
        {Json::array({definition("A"), definition("B"), definition("A")}), false, "A"},
        {Json::array({definition("A"), definition("A", "TENANT")}), true, ""},
        {Json::array({definition("code"), definition("CODE")}), true, ""},
        {Json::array({definition("X", "TENANT"), definition("X", "GLOBAL", "t-1")}), true, ""},
    };
    for (const auto& row : cases) {
        messages.clear();
        load(row.definitions);
        EXPECT_EQ(controller->validateWorkspace(), row.valid) << row.definitions.dump();
        if (row.valid) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, BuilderMessageKind::warning);
        EXPECT_EQ(messages[0].text, QStringLiteral("رمز الحقل مكرر: %1. يرجى تغيير الرمز قبل الحفظ.").arg(row.named));
    }
}

TEST_F(FieldBuilderState, OptionsThatAreNotTextsAreKeptUntilTheOptionsInputIsEdited) {
    Json odd = definition("odd");
    odd["data_type"] = "SELECT";
    // The option here is an object, not a text. Editing another input or switching the type must
    // leave the stored list as it is; typing in the options input replaces the list and keeps the
    // placeholder.
    odd["configuration_json"] = {{"options", {{{"value", "a"}}}}, {"placeholder", "p"}};
    load(Json::array({odd}));
    EXPECT_EQ(inputText(*controller->selectedField(), FieldInput::options), "");
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::englishName, "Odd"); });
    controller->change([](BuilderField& f) { f.type = DynamicFieldType::multiSelect; });
    EXPECT_EQ(controller->draftPayload()[0]["configuration_json"], odd["configuration_json"]);
    controller->change([](BuilderField& f) { applyInputText(f, FieldInput::options, "x"); });
    EXPECT_EQ(controller->draftPayload()[0]["configuration_json"], (Json{{"options", {"x"}}, {"placeholder", "p"}}));
}

// The three operations look up the selection first and return when there is none. deleteSelected
// gets no further either, so the warning for inherited fields is not sent.
TEST_F(FieldBuilderState, EditsWithoutASelectionDoNothing) {
    load(Json::array());
    controller->change([](BuilderField& f) { f.attributeCode = "X"; });
    controller->move(1);
    controller->deleteSelected();
    EXPECT_TRUE(controller->fields().isEmpty());
    EXPECT_TRUE(controller->deletedCodes().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FieldBuilderState, ThePreviewFlagFlipsAtAnyTime) {
    server.served = Json::array();
    controller = std::make_unique<FieldBuilderController>(server.service(), "facility");
    // A controller reports loading from construction, before loadWorkspace is called, and the
    // toggle works in that state.
    EXPECT_TRUE(controller->loading());
    EXPECT_FALSE(controller->preview());
    controller->togglePreview();
    EXPECT_TRUE(controller->preview());
    controller->togglePreview();
    EXPECT_FALSE(controller->preview());
}

}  // namespace
}  // namespace nuvra::metadata::builder
