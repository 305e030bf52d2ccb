/*
 * Tests the list edits first, then the same reorder through FieldListModel. The edits are checked
 * by the codes and display orders they return, and the model by what it reports to its callback
 * and what it holds afterwards. threeFields() supplies the starting list, and codes() and orders()
 * reduce a list to what is compared.
 */
#include "platform/dynamic_builder/fields_panel/field_list_edits.h"
#include "platform/dynamic_builder/fields_panel/field_list_model.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

field_list::Fields threeFields() {
    field_list::Fields fields;
    for (const char* code : {"A", "B", "C"}) {
        DynamicFieldDefinitionDTO field;
        field.fieldCode = QString::fromLatin1(code);
        field.nameAr = QStringLiteral("اسم ") + field.fieldCode;
        field.nameEn = QStringLiteral("Name ") + field.fieldCode;
        field.nameKu = QStringLiteral("Nav ") + field.fieldCode;
        // The orders become 10, 20 and 30, so a result of 1, 2, 3 can only come from renumbering.
        field.displayOrder = 10 * (fields.size() + 1);  // stored numbers that differ from the position
        fields.append(field);
    }
    return fields;
}

QStringList codes(const field_list::Fields& fields) {
    QStringList out;
    for (const auto& field : fields) out << field.fieldCode;
    return out;
}

QList<qint64> orders(const field_list::Fields& fields) {
    QList<qint64> out;
    for (const auto& field : fields) out << field.displayOrder;
    return out;
}

TEST(FieldListEdits, ANewFieldIsNumberedAfterTheList) {
    const DynamicFieldDefinitionDTO field = field_list::newField(3);
    EXPECT_EQ(field.fieldCode, "field_4");
    EXPECT_EQ(field.nameAr, QStringLiteral("حقل جديد 4"));
    EXPECT_EQ(field.nameEn, "New Field 4");
    EXPECT_EQ(field.dataType, "TEXT");
    EXPECT_EQ(field.category, "GENERAL");
    EXPECT_EQ(field.displayOrder, 4);
    EXPECT_FALSE(field.calculationFormula);
    EXPECT_TRUE(field.defaultValue.is_null());
    EXPECT_TRUE(field.isVisible);
    EXPECT_FALSE(field.isRequired);
    EXPECT_TRUE(field.dataSource.staticOptions.isEmpty());
}

// One table covers the edits that change a list of three; each result must have the expected codes
// and orders running from 1 without a gap.
TEST(FieldListEdits, EveryChangeRenumbersFromThePosition) {
    const field_list::Fields fields = threeFields();
    struct Case {
        const char* name;
        field_list::Fields result;
        QStringList codes;
    };
    const Case cases[] = {
        {"append", field_list::appended(fields, field_list::newField(3)), {"A", "B", "C", "field_4"}},
        {"delete the second", field_list::removed(fields, 1), {"A", "C"}},
        {"duplicate the first", field_list::duplicated(fields, 0), {"A", "A_copy", "B", "C"}},
        {"first below the last", field_list::moved(fields, 0, 2), {"B", "C", "A"}},
        {"last to the top", field_list::moved(fields, 2, 0), {"C", "A", "B"}},
        {"toggle required", field_list::requiredToggled(fields, 1), {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes(c.result), c.codes);
        QList<qint64> expected;
        // The expected orders are built from the number of codes, so each case needs only its
        // codes listed.
        for (qint64 i = 1; i <= c.codes.size(); ++i) expected << i;
        EXPECT_EQ(orders(c.result), expected);
    }
    EXPECT_EQ(orders(fields), (QList<qint64>{10, 20, 30})) << "the given list is never changed";
    // Equality covers the display orders too, so these lines also show that a refused edit leaves
    // 10, 20, 30 alone. Position 7 is past the end, and 3 is one past the last landing place.
    EXPECT_EQ(field_list::removed(fields, 7), fields);
    EXPECT_EQ(field_list::moved(fields, 0, 3), fields);
}

// Two fields remain after the delete, so the new one is numbered 3 although the list once held
// three.
TEST(FieldListEdits, DeleteThenAddGivesTheNextNumberWithoutClashingOrders) {
    const field_list::Fields fields = field_list::removed(threeFields(), 1);
    const field_list::Fields after = field_list::appended(fields, field_list::newField(fields.size()));
    EXPECT_EQ(after.back().fieldCode, "field_3");
    EXPECT_EQ(orders(after), (QList<qint64>{1, 2, 3}));
}

TEST(FieldListEdits, ADuplicateMarksCodeAndNamesAndKeepsTheRest) {
    field_list::Fields fields = threeFields();
    fields[0].isRequired = true;
    fields[0].unit = QStringLiteral("mg/dL");
    const field_list::Fields once = field_list::duplicated(fields, 0);
    const DynamicFieldDefinitionDTO& copy = once[1];
    EXPECT_EQ(copy.fieldCode, "A_copy");
    EXPECT_EQ(copy.nameAr, QStringLiteral("اسم A (نسخة)"));
    EXPECT_EQ(copy.nameEn, "Name A (Copy)");
    // The Kurdish name carries no copy mark, unlike the Arabic and English ones.
    EXPECT_EQ(copy.nameKu, "Nav A");
    EXPECT_TRUE(copy.isRequired);
    EXPECT_EQ(copy.unit, "mg/dL");
    // Copying the copy adds the suffix again; the new row sits at 2, right below the copied row at
    // 1.
    EXPECT_EQ(field_list::duplicated(once, 1)[2].fieldCode, "A_copy_copy");
}

TEST(FieldListEdits, ToggleFlipsOnlyRequired) {
    const field_list::Fields toggled = field_list::requiredToggled(threeFields(), 2);
    EXPECT_TRUE(toggled[2].isRequired);
    // A second toggle restores the first value.
    EXPECT_FALSE(field_list::requiredToggled(toggled, 2)[2].isRequired);
    EXPECT_FALSE(toggled[0].isRequired);
}

TEST(FieldListModelMoves, DraggingTheFirstBelowTheLastGivesBCA) {
    field_list::Fields reported;
    FieldListModel model([&](const field_list::Fields& fields) { reported = fields; });
    model.setFields(threeFields(), false);
    // Qt counts the destination in the list as it is: below the last is row 3.
    ASSERT_TRUE(model.moveRows({}, 0, 1, {}, 3));
    EXPECT_EQ(codes(reported), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(orders(reported), (QList<qint64>{1, 2, 3}));
    // The model must hold the same order it reported, not just pass it on.
    EXPECT_EQ(codes(model.fields()), codes(reported));
}

TEST(FieldListModelMoves, ADropOnItsOwnPlaceOrAReadOnlyListReportsNothing) {
    int reports = 0;
    FieldListModel model([&](const field_list::Fields&) { ++reports; });
    model.setFields(threeFields(), false);
    // For row 1, destinations 1 and 2 are the gaps just above and just below it, so neither moves
    // anything; 9 is past the end of three rows.
    EXPECT_FALSE(model.moveRows({}, 1, 1, {}, 1));
    EXPECT_FALSE(model.moveRows({}, 1, 1, {}, 2));
    EXPECT_FALSE(model.moveRows({}, 0, 1, {}, 9));
    // The list equals the one already held, so only the read-only flag changes here.
    model.setFields(threeFields(), true);
    EXPECT_FALSE(model.moveRows({}, 0, 1, {}, 3));
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(reports, 0);
    // The comma expression makes the model writable again before the move, so the refusals above
    // are shown not to be lasting. Destination 0 lies above row 2 and needs no adjustment.
    ASSERT_TRUE((model.setFields(threeFields(), false), model.moveRows({}, 2, 1, {}, 0)));
    EXPECT_EQ(codes(model.fields()), (QStringList{"C", "A", "B"}));
    // Only the successful move reached the callback; setFields() never calls it.
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
