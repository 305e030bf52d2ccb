/*
 * Exercises the studio's rules and labels on fields built in memory, without a page or a server.
 * Many of the tests run a table of cases in a loop and stream a text that names the failing row.
 * Some chain the functions in their order of use: definitions are loaded before own codes are
 * taken from them, and a payload's entries are handed to the check that follows a save.
 */
#include "platform/metadata/studio/model/forms_studio_model.h"
#include "platform/design_system/support/icons.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nuvra::metadata::studio {
namespace {

// The rules go by the `inherited` flag; the scope type is only set to agree with it, as it would
// in a GLOBAL workspace. Ids and names derive from the code, so two calls with the same arguments
// give equal fields.
BuilderField field(const char* code, bool dirty = false, bool inherited = false) {
    BuilderField f;
    f.id = QStringLiteral("id-") + QLatin1String(code);
    f.attributeCode = QString::fromLatin1(code);
    f.displayNameAr = QStringLiteral("اسم ") + QLatin1String(code);
    f.displayNameEn = QStringLiteral("Name ") + QLatin1String(code);
    f.scopeType = inherited ? QStringLiteral("TENANT") : kGlobalScope;
    f.dirty = dirty;
    f.inherited = inherited;
    return f;
}

// Takes every field in list order, inherited ones included, unlike ownCodes.
QStringList codes(const QList<BuilderField>& fields) {
    QStringList out;
    for (const auto& f : fields) out << f.attributeCode;
    return out;
}

TEST(FormsStudioRules, InheritedMeansAnotherScopeTypeOrAGlobalFieldWithAScopeId) {
    // The scope id decides only where both levels are GLOBAL: "t1" makes the field inherited,
    // while "" and no id do not. In the other rows the levels alone decide, so a TENANT field with
    // "t1" is still TENANT's own.
    const struct {
        const char* scopeType;
        std::optional<QString> scopeId;
        const char* selected;
        bool inherited;
    } cases[] = {
        {"TENANT", std::nullopt, "GLOBAL", true},          {"GLOBAL", QString("t1"), "GLOBAL", true},
        {"GLOBAL", QString(""), "GLOBAL", false},          {"GLOBAL", std::nullopt, "GLOBAL", false},
        {"GLOBAL", std::nullopt, "TENANT", true},          {"TENANT", QString("t1"), "TENANT", false},
        {"TENANT", QString("t1"), "ORGANIZATION", true},   {"ORGANIZATION", QString("o1"), "ORGANIZATION", false},
        {"ORGANIZATION", QString("o1"), "FACILITY", true}, {"FACILITY", QString("f1"), "FACILITY", false},
    };
    for (const auto& c : cases) {
        DynamicAttributeDefinitionDTO d;
        d.scopeType = QString::fromLatin1(c.scopeType);
        d.scopeId = c.scopeId;
        EXPECT_EQ(isInheritedFor(d, QString::fromLatin1(c.selected)), c.inherited) << c.scopeType << " " << c.selected;
    }
}

TEST(FormsStudioRules, LoadedFieldsWithoutUuidGetTheirOwnRowKeys) {
    DynamicAttributeDefinitionDTO a, b, c;
    a.attributeCode = "a";
    b.attributeCode = "b";
    b.uuid = "u-b";
    c.attributeCode = "c";
    c.scopeType = "TENANT";
    int next = 0;
    // The counter numbers the calls, not the rows. `b` brings its own uuid and makes no call, so
    // `c` gets "k2" and not "k3".
    const auto fields = fieldsFromDefinitions({a, b, c}, kGlobalScope, [&] { return QStringLiteral("k%1").arg(++next); });
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].id, "k1");
    EXPECT_EQ(fields[1].id, "u-b");
    EXPECT_EQ(fields[2].id, "k2");
    EXPECT_FALSE(fields[0].dirty);
    EXPECT_TRUE(fields[2].inherited);
    // `c` is a TENANT definition in a GLOBAL workspace and is left out. `a` and `b` set no scope
    // type and count as GLOBAL.
    EXPECT_EQ(ownCodes(fields), (QStringList{"a", "b"}));
}

TEST(FormsStudioRules, ScopeIdsComeFromTheContextAndMissingOnesDisableTheirLevel) {
    // One id of each kind: a usable one, an empty one and one that counts as a placeholder. The
    // last two both leave their level without an id.
    const ScopeIds ids{"t-1", "", "fac-main-01"};
    EXPECT_EQ(scopeIdOf("GLOBAL", ids), std::nullopt);
    EXPECT_EQ(scopeIdOf("TENANT", ids), QString("t-1"));
    EXPECT_EQ(scopeIdOf("ORGANIZATION", ids), std::nullopt);
    EXPECT_EQ(scopeIdOf("FACILITY", ids), std::nullopt);
    // GLOBAL needs nothing from the context, so it is available even when every id is empty.
    EXPECT_TRUE(isScopeAvailable("GLOBAL", {}));
    EXPECT_TRUE(isScopeAvailable("TENANT", ids));
    EXPECT_FALSE(isScopeAvailable("ORGANIZATION", ids));
    EXPECT_FALSE(isScopeAvailable("FACILITY", ids));
    EXPECT_EQ(scopeIdOf("FACILITY", ScopeIds{"", "", "f-9"}), QString("f-9"));
}

TEST(FormsStudioRules, CountsOfLoadedAddedEditedAndInheritedFields) {
    QList<BuilderField> fields{field("loaded"), field("added", true), field("edited", true), field("inherited", false, true)};
    // In order: total, published, drafts, inherited. The "loaded" and "inherited" fields are not
    // dirty, so both count as published.
    EXPECT_EQ(studioCounts(fields), (StudioCounts{4, 2, 2, 1}));
    EXPECT_EQ(studioCounts({}), (StudioCounts{0, 0, 0, 0}));
}

TEST(FormsStudioRules, SearchMatchesCodeAndNamesInAnyCase) {
    BuilderField f = field("license_number");
    f.displayNameEn = "License Number";
    f.displayNameAr = "رقم الترخيص";
    // The Arabic query can match only the Arabic name. "license_x" fails although it begins like
    // the code, because the whole query has to occur in one of the texts.
    const struct {
        const char* query;
        bool passes;
    } cases[] = {{"", true}, {"LICENSE", true}, {"number", true}, {"الترخيص", true}, {"zzz", false}, {"license_x", false}};
    for (const auto& c : cases) EXPECT_EQ(passesSearch(f, QString::fromUtf8(c.query)), c.passes) << c.query;
}

TEST(FormsStudioRules, NewFieldsAndTheDialogsValues) {
    // The direction changes only the text placed in the Arabic name; all other expected values are
    // the same in both rounds.
    for (const bool rtl : {true, false}) {
        const BuilderField added = newStudioField("new-1", 1700000012345, rtl, "TENANT");
        EXPECT_EQ(added.attributeCode, "field_2345");
        EXPECT_EQ(added.displayNameAr, rtl ? QStringLiteral("حقل جديد") : QStringLiteral("New Field"));
        EXPECT_EQ(added.displayNameEn, "New Field");
        EXPECT_EQ(added.category, "GENERAL");
        EXPECT_EQ(added.type, DynamicFieldType::text);
        EXPECT_EQ(added.scopeType, "TENANT");
        EXPECT_TRUE(added.dirty);
        EXPECT_FALSE(added.required || added.inherited);
        EXPECT_EQ(added.defaultValue, std::nullopt);
    }
    // The remainder of 1700000010007 is 7, written without leading zeros.
    EXPECT_EQ(newStudioField("n", 1700000010007, false, "GLOBAL").attributeCode, "field_7");

    BuilderField f = field("old");
    // Given a value first, so that the blank default from the dialog is seen to clear it.
    f.defaultValue = "x";
    // The order is code, Arabic name, English name, type, category, default value, required. The
    // category and the default value consist only of spaces and so count as empty.
    applyFieldDialog(f, {"  code_1 ", " عربي ", " English ", DynamicFieldType::select, "  ", "   ", true});
    EXPECT_EQ(f.attributeCode, "code_1");
    EXPECT_EQ(f.displayNameAr, "عربي");
    EXPECT_EQ(f.displayNameEn, "English");
    EXPECT_EQ(f.category, "GENERAL");
    EXPECT_EQ(f.defaultValue, std::nullopt);
    EXPECT_EQ(f.type, DynamicFieldType::select);
    EXPECT_TRUE(f.required);
    EXPECT_TRUE(f.dirty);
    applyFieldDialog(f, {"c", "", "", DynamicFieldType::text, " Physical ", " 5 ", false});
    // A category and a default value that are not blank are kept, without their outer spaces.
    EXPECT_EQ(f.category, "Physical");
    EXPECT_EQ(f.defaultValue, QString("5"));

    // An inherited field takes no edit here: it is defined at its own level.
    BuilderField inherited = field("regional", false, true);
    applyFieldDialog(inherited, {"x", "س", "Region", DynamicFieldType::number, "Other", "7", true});
    EXPECT_EQ(inherited.attributeCode, "regional");
    EXPECT_EQ(inherited.type, field("regional").type);
    EXPECT_FALSE(inherited.required);
    // The edit must not leave even the dirty mark, or the field would be counted as a draft.
    EXPECT_FALSE(inherited.dirty);
}

TEST(FormsStudioRules, MovingAFieldTakesItOutAndPutsItAtTheNewPlace) {
    // Targets count positions after the removal. {0, 2} and {0, 9} both put "a" last, the second
    // by clamping 9 to 2. In {5, 0} the source is outside the list, so nothing moves.
    const struct {
        int from, to;
        QStringList order;
    } cases[] = {
        {0, 2, {"b", "c", "a"}}, {2, 0, {"c", "a", "b"}}, {1, 1, {"a", "b", "c"}},
        {0, 9, {"b", "c", "a"}}, {5, 0, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        QList<BuilderField> fields{field("a"), field("b"), field("c", true)};
        moveField(fields, c.from, c.to);
        EXPECT_EQ(codes(fields), c.order) << c.from << "->" << c.to;
        // Only "c" starts dirty. Looking it up by its place in the expected order shows that the
        // flag travels with the field.
        EXPECT_TRUE(fields[c.order.indexOf("c")].dirty);
    }
}

TEST(FormsStudioRules, ADraftIsKeptOnlyWhenTheOwnFieldsReadBackAsSentInOrder) {
    const QList<BuilderField> sentFields{field("a"), field("b")};
    // The payload ends with a deletion of "gone", which is not expected to be read back. The last
    // row of the table returns that field all the same, and the draft then counts as not kept.
    const Json sent = draftPayload(sentFields, {"a", "b", "gone"}).entries;
    // Only the English name differs, which is enough for the draft to count as lost.
    BuilderField renamed = field("b");
    renamed.displayNameEn = "Other";
    BuilderField withoutArabic = field("a");
    withoutArabic.displayNameAr = "";
    const struct {
        const char* name;
        QList<BuilderField> reloaded;
        bool kept;
    } rows[] = {
        {"as sent, an inherited one beside", {field("a"), field("x", false, true), field("b")}, true},
        {"another order", {field("b"), field("a")}, false},
        {"a change lost", {field("a"), renamed}, false},
        {"a field missing", {field("a")}, false},
        {"a deleted field still there", {field("a"), field("b"), field("gone")}, false},
    };
    for (const auto& row : rows) EXPECT_EQ(draftKept(sent, row.reloaded), row.kept) << row.name;
    // The Arabic name left empty reads back as the display name.
    const Json withoutName = draftPayload({withoutArabic}, {}).entries;
    BuilderField readBack = withoutArabic;
    // Now the two differ only in the Arabic name, which is not among the compared members.
    readBack.displayNameAr = withoutArabic.displayNameEn;
    EXPECT_TRUE(draftKept(withoutName, {readBack}));
}

TEST(FormsStudioRules, DraftPayloadSendsOwnFieldsInOrderThenDeletions) {
    QList<BuilderField> fields{field("b", true), field("inh", false, true), field("a")};
    // Two own fields and one deletion make three entries: "inh" is skipped, and "gone" is deleted
    // once although it was loaded twice.
    DraftPayload payload = draftPayload(fields, {"a", "b", "gone", "gone"});
    ASSERT_FALSE(payload.refusedCode);
    ASSERT_EQ(payload.entries.size(), 3u);
    EXPECT_EQ(payload.entries[0]["attribute_code"], "b");
    EXPECT_EQ(payload.entries[1]["attribute_code"], "a");
    // Comparing the whole text shows that a deletion carries the code and the mark and nothing
    // else.
    EXPECT_EQ(payload.entries[2].dump(), R"({"attribute_code":"gone","deleted":true})");

    // A loaded code taken by a remaining own field is not deleted; inherited fields never are.
    fields[2].attributeCode = "renamed";
    // The field that was "a" is now "renamed", so it goes out under the new code, and the loaded
    // "a" that no field carries any more is deleted.
    payload = draftPayload(fields, {"a", "b"});
    ASSERT_EQ(payload.entries.size(), 3u);
    EXPECT_EQ(payload.entries[1]["attribute_code"], "renamed");
    EXPECT_EQ(payload.entries[2].dump(), R"({"attribute_code":"a","deleted":true})");

    // With no own fields the entries are an empty array and not null, whether the list is empty or
    // holds only inherited fields.
    EXPECT_EQ(draftPayload({}, {}).entries, Json::array());
    EXPECT_EQ(draftPayload({field("only", false, true)}, {}).entries, Json::array());

    // The second row is refused with an empty text, which is why the optional itself is asserted
    // first below. The third shows that the repeated codes need not be neighbours.
    const struct {
        QList<BuilderField> fields;
        QString refused;
    } refusals[] = {
        {{field("a"), field("a", true)}, "a"},
        {{field("a"), field("")}, ""},
        {{field("b"), field("c"), field("b")}, "b"},
    };
    for (const auto& r : refusals) {
        // "a" is passed as loaded, yet even the third row, where no field carries it, yields no
        // deletion: the refusal returns before deletions are gathered.
        const DraftPayload refused = draftPayload(r.fields, {"a"});
        ASSERT_TRUE(refused.refusedCode);
        EXPECT_EQ(*refused.refusedCode, r.refused);
        EXPECT_EQ(refused.entries, Json::array());
    }
    // Only own fields count: an inherited field may share an own field's code.
    EXPECT_FALSE(draftPayload({field("x", false, true), field("x")}, {}).refusedCode);
}

TEST(FormsStudioRules, PreviewDefinitionsAreGlobalCopiesOfTheFields) {
    // Dirty, inherited and without an Arabic name: neither mark may show in the copy, and the
    // display name has to fall back to the English one.
    BuilderField f = field("size", true, true);
    f.displayNameAr = "";
    f.type = DynamicFieldType::multiSelect;
    f.configuration = Json{{"options", {"S"}}};
    f.defaultValue = "S";
    const auto definitions = previewDefinitions({f, field("b")}, "LabSample");
    ASSERT_EQ(definitions.size(), 2);
    const Json d = definitions[0].toJson();
    // The scope is GLOBAL although the field itself says TENANT, and the uuid is the field's row
    // key. The searchable and filterable marks, the status and the version are not set by
    // previewDefinitions; they are the definition's own defaults.
    EXPECT_EQ(d.dump(),
              R"({"uuid":"id-size","attribute_code":"size","display_name":"Name size","data_type":"MULTI_SELECT",)"
              R"("target_entity_type":"LabSample","category":"GENERAL","is_required":false,"is_searchable":true,)"
              R"("is_filterable":true,"default_value":"S","scope_type":"GLOBAL","scope_id":null,"status":"ACTIVE","version":1,)"
              R"("configuration_json":{"options":["S"]},"validation_rules_json":{},"layout_rules_json":{},)"
              R"("display_name_ar":"","display_name_en":"Name size"})");
    // With both names present the Arabic one becomes the display name.
    EXPECT_EQ(definitions[1].displayName, "اسم b");
}

TEST(FormsStudioRules, ThePrinterWritesEveryEntryWithItsComma) {
    EXPECT_EQ(prettyPrintMap({}), "{\n}");
    OrderedMap<QVariant> values;
    values.set("name", QString("He said \"hi\""));
    values.set("ready", true);
    values.set("count", QString("12"));
    // Setting a key again replaces its value but keeps its place, so "name" is still printed
    // first.
    values.set("name", QString("again"));
    // "12" was stored as text and so is printed in quotes, while the boolean is not.
    EXPECT_EQ(prettyPrintMap(values), "{\n  \"name\": \"again\",\n  \"ready\": true,\n  \"count\": \"12\",\n}");
    OrderedMap<QVariant> dated;
    // A UTC time, so the printed text ends in "Z" and does not depend on the machine's time zone.
    // Dates are printed without quotes.
    dated.set("on", QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC));
    dated.set("no", false);
    EXPECT_EQ(prettyPrintMap(dated), "{\n  \"on\": 2026-01-05T08:00:00.000Z,\n  \"no\": false,\n}");
}

TEST(FormsStudioLabels, TypesScopesAndEntityIcons) {
    EXPECT_EQ(typeLabel(DynamicFieldType::dateTime, true), "تاريخ ووقت (DateTime)");
    EXPECT_EQ(typeLabel(DynamicFieldType::dateTime, false), "Date & Time");
    EXPECT_EQ(typeLabel(DynamicFieldType::json, false), "Custom JSON Object");
    EXPECT_EQ(scopeLabel("FACILITY", true), "منشأة (FACILITY)");
    EXPECT_EQ(scopeLabel("TENANT", false), "Tenant Level");
    EXPECT_EQ(entityIcon("LabSample"), "science_rounded");
    EXPECT_EQ(entityIcon("ServiceCatalogItem"), "inventory_2_rounded");
    EXPECT_EQ(entityIcon("Vehicle"), "widgets_rounded");
    // The codes are case-sensitive: "facility" is as unknown as "Vehicle".
    EXPECT_EQ(entityIcon("facility"), "widgets_rounded");

    // Every icon the studio names is one the icon font draws.
    QStringList names;
    for (const DynamicFieldType type : kAllDynamicFieldTypes) names << typeIcon(type);
    // "Other" is in no table and brings in the general icon. The codes are listed by hand, so a
    // new entry in the entity icon table is checked only once it is added here too.
    for (const char* code : {"Facility", "Organization", "Person", "Patient", "Employee", "ServiceCatalogItem", "WorkGroup",
                             "LabSample", "Inspection", "CustomForm", "Other"}) {
        names << entityIcon(QString::fromLatin1(code));
    }
    // A failed expectation does not end the loop, so one run names every icon the font lacks.
    for (const QString& name : names) EXPECT_TRUE(design::isKnownIcon(name)) << name.toStdString();
}

}  // namespace
}  // namespace nuvra::metadata::studio
