/*
 * Checks how definitions, their fields, rules, change log entries and enum texts are read from
 * JSON, written back, copied, compared and hashed. Most tests build a value with fromJson, which
 * reaches down into the nested types, and then look at members or at the toJson result. They share
 * a fixed reading time and one fully filled sample document, both constant, so the tests can run
 * in any order. Reading is checked from three sides: text members accept other kinds, null counts
 * as missing, and a wrong kind elsewhere mostly throws.
 */
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::dynamic_builder {
namespace {

// Passed as `now` to fromJson, so a time that falls back can be compared exactly. With the default
// argument, the current clock, the fallback value would differ on each run.
const QDateTime readTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);

// Lists the keys of one level in the order the object holds them. The result is an array, so
// comparing two results depends on key order, and a failure prints just the keys rather than the
// whole content.
Json keysOf(const Json& object) {
    Json keys = Json::array();
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Sample in which every definition key and every field key is present and each value already has
// the form toJson writes, so a round trip must give back exactly this document. Edits have to keep
// to that form: a data type of "decimal" would come back as "DECIMAL", and a time ending in ".4"
// as ".400". Free-form parts hold mixed content on purpose, such as the text "20" beside the
// number 0, or an unknown capability key, to show that they pass through untouched.
Json fullDefinitionJson() {
    return Json::parse(R"({
      "id": "def-1", "definition_code": "CBC", "definition_version": 3, "schema_version": "1.0",
      "definition_type": "LAB_TEST", "scope": "ORGANIZATION", "name_ar": "تعداد", "name_en": "Blood count",
      "name_ku": "", "name_tr": "Kan", "category": "HEMATOLOGY", "description": "d", "status": "PUBLISHED",
      "fields": [{
        "field_code": "HGB", "data_type": "DECIMAL", "name_ar": "هيموغلوبين", "name_en": "Hemoglobin",
        "name_ku": "", "name_tr": "", "description": "", "category": "GENERAL", "is_required": true,
        "is_visible": true, "is_read_only": false, "default_value": 12.5, "display_order": 1,
        "group_name": "Main", "unit": "g/dL", "calculation_formula": null,
        "validation_rules": {"min": 0, "max": "20"}, "reference_range": {}, 
        "data_source": {"source_type": "ENTITY_LOOKUP", "source_key": "k", "static_options": ["A", "B"],
                        "parameters": {"z": 1, "a": 2}},
        "custom_properties": {"x": [1, 2]}
      }],
      "rules": [{"rule_id": "r1", "description": "", "conditions": [
                   {"field_code": "HGB", "operator": "greaterThan", "value": 10}],
                 "match_mode": "ANY", "action_type": "hideField", "target_field_code": "X",
                 "action_payload": {"p": true}}],
      "change_log": [{"version": "2.0", "summary_ar": "", "summary_en": "Changed", "author_name": "Lina",
                      "timestamp": "2025-01-02T03:04:05.678Z", "details": ["one"]}],
      "capabilities_data": {"turnaround": {"value": 2, "unit": "HOURS"}, "unknown_key": [1, "x"]},
      "metadata": {"requirements": "fasting"},
      "created_at": "2025-01-01T00:00:00.000Z", "updated_at": "2025-02-01T10:20:30.400"
    })");
}

// Goes from JSON to the value and back, then reads the output once more, so a loss on either side
// shows up.
TEST(DynamicDefinitionDTO, RoundTripKeepsContentAndKeyOrder) {
    const Json source = fullDefinitionJson();
    const DynamicDefinitionDTO definition = DynamicDefinitionDTO::fromJson(source, readTime);
    const Json written = definition.toJson();

    EXPECT_EQ(written, source);  // ordered JSON: equal only with the same key order
    // The comparisons by level repeat part of the check above, but tell which nested object has
    // its keys out of order when that one fails.
    EXPECT_EQ(keysOf(written), keysOf(source));
    EXPECT_EQ(keysOf(written["fields"][0]), keysOf(source["fields"][0]));
    EXPECT_EQ(keysOf(written["fields"][0]["data_source"]), keysOf(source["fields"][0]["data_source"]));
    EXPECT_EQ(keysOf(written["rules"][0]), keysOf(source["rules"][0]));
    EXPECT_EQ(keysOf(written["change_log"][0]), keysOf(source["change_log"][0]));
    // Compares values instead of JSON, which also covers members that operator== sees and shows
    // that the written form is itself readable.
    EXPECT_EQ(DynamicDefinitionDTO::fromJson(written, readTime), definition);
}

// Starts from an empty object, so each key found in the output was written from a default. It
// would fail if toJson left out empty, null or default members.
TEST(DynamicDefinitionDTO, WritesAllTwentyKeysInFieldOrder) {
    const Json written = DynamicDefinitionDTO::fromJson(Json::object(), readTime).toJson();
    const Json expected = Json::array({"id",
                                       "definition_code",
                                       "definition_version",
                                       "schema_version",
                                       "definition_type",
                                       "scope",
                                       "name_ar",
                                       "name_en",
                                       "name_ku",
                                       "name_tr",
                                       "category",
                                       "description",
                                       "status",
                                       "fields",
                                       "rules",
                                       "change_log",
                                       "capabilities_data",
                                       "metadata",
                                       "created_at",
                                       "updated_at"});
    EXPECT_EQ(keysOf(written), expected);
    // The same rule holds for a field: even a formula that was never set keeps its key, with null
    // as its value.
    const Json fieldKeys = keysOf(DynamicFieldDefinitionDTO::fromJson(Json::object()).toJson());
    EXPECT_EQ(fieldKeys, Json::array({"field_code",       "data_type",       "name_ar",      "name_en",
                                      "name_ku",          "name_tr",         "description",  "category",
                                      "is_required",      "is_visible",      "is_read_only", "default_value",
                                      "display_order",    "group_name",      "unit",         "calculation_formula",
                                      "validation_rules", "reference_range", "data_source",  "custom_properties"}));
}

// Pins the value each missing key reads as. Stored documents may leave keys out, so changing a
// default here changes what they mean when read. Text is compared with QString(), which in Qt
// equals any empty string, whether null or not.
TEST(DynamicDefinitionDTO, EmptyObjectReadsDefaults) {
    const DynamicDefinitionDTO d = DynamicDefinitionDTO::fromJson(Json::object(), readTime);
    EXPECT_EQ(d.id, QString());
    EXPECT_EQ(d.definitionVersion, 1);
    EXPECT_EQ(d.schemaVersion, QStringLiteral("1.0"));
    EXPECT_EQ(d.definitionType, QStringLiteral("GENERIC"));
    EXPECT_EQ(d.scope, QStringLiteral("FACILITY"));
    EXPECT_EQ(d.category, QStringLiteral("GENERAL"));
    EXPECT_EQ(d.status, DefinitionLifecycleStatus::draft);
    EXPECT_TRUE(d.fields.isEmpty());
    EXPECT_TRUE(d.rules.isEmpty());
    EXPECT_TRUE(d.changeLog.isEmpty());
    EXPECT_EQ(d.capabilitiesData, Json::object());
    EXPECT_EQ(d.metadata, Json::object());
    // Both times come from the `now` argument, not from a clock read inside fromJson.
    EXPECT_EQ(d.createdAt, readTime);
    EXPECT_EQ(d.updatedAt, readTime);
}

// The text form of a time tells whether it is UTC or local, and that must survive the round trip.
// If the local time were turned into UTC on writing, the expected text would depend on the time
// zone of the machine.
TEST(DynamicDefinitionDTO, DateTimesWriteUtcWithZAndLocalWithoutZone) {
    const Json read = DynamicDefinitionDTO::fromJson(
                          Json{{"created_at", "2025-01-01T08:09:10.123Z"}, {"updated_at", "2025-01-01T08:09:10.5"}}, readTime)
                          .toJson();
    // The UTC time keeps its "Z", while the one without a zone stays without it. The fraction is
    // padded to milliseconds, so ".5" comes out as ".500".
    EXPECT_EQ(read["created_at"], "2025-01-01T08:09:10.123Z");
    EXPECT_EQ(read["updated_at"], "2025-01-01T08:09:10.500");

    // A time that can't be parsed is no error, unlike a wrong kind in the numeric, boolean or list
    // members: both the word and the number 5 give the reading time.
    const DynamicDefinitionDTO unparsable =
        DynamicDefinitionDTO::fromJson(Json{{"created_at", "yesterday"}, {"updated_at", 5}}, readTime);
    EXPECT_EQ(unparsable.createdAt, readTime);
    EXPECT_EQ(unparsable.updatedAt, readTime);
}

// Members held as text never reject a number, boolean or list here but take its written form: 12
// gives "12" and the list with one number gives "[1]". This is why no text member appears in the
// table of wrong kinds below.
TEST(DynamicDefinitionDTO, TextFieldsTakeTheTextFormOfAnyValue) {
    const DynamicDefinitionDTO d = DynamicDefinitionDTO::fromJson(
        Json{{"id", 12}, {"definition_code", 2.5}, {"name_en", true}, {"description", Json::array({1})}}, readTime);
    EXPECT_EQ(d.id, QStringLiteral("12"));
    EXPECT_EQ(d.definitionCode, QStringLiteral("2.5"));
    EXPECT_EQ(d.nameEn, QStringLiteral("true"));
    EXPECT_EQ(d.description, QStringLiteral("[1]"));
}

// One row of the failing reads. The name becomes the last part of the test name, for which
// GoogleTest accepts only letters and digits and wants no duplicates within the suite.
struct WrongKindCase {
    const char* name;
    const char* json;
};

// Holds no state of its own; it only ties the rows to the test body, which gets its row through
// GetParam.
class WrongKindRead : public ::testing::TestWithParam<WrongKindCase> {};

// A wrong kind deep inside must make the whole read throw, so that no half-filled definition is
// returned. The text is parsed before EXPECT_THROW, so a typing mistake in a row ends as an
// unexpected parse error and can't pass for the expected JsonTypeError.
TEST_P(WrongKindRead, FailsTheWholeRead) {
    const Json json = Json::parse(GetParam().json);
    EXPECT_THROW(DynamicDefinitionDTO::fromJson(json, readTime), JsonTypeError) << GetParam().json;
}

// Each row has a single value of the wrong kind, so it can fail for that reason only. Numbers are
// not converted: 2.0 is refused as a version although it is whole, and so is the text "2". Rows
// nested under fields, rules or change_log show that the error of an inner read passes through the
// outer one. The lambda at the end supplies the test names. When a member with a strict kind is
// added, it needs a row here.
INSTANTIATE_TEST_SUITE_P(
    DynamicDefinitionDTO, WrongKindRead,
    ::testing::Values(
        WrongKindCase{"VersionReal", R"({"definition_version": 2.0})"},
        WrongKindCase{"VersionText", R"({"definition_version": "2"})"},
        WrongKindCase{"VersionBool", R"({"definition_version": true})"}, WrongKindCase{"FieldsObject", R"({"fields": {}})"},
        WrongKindCase{"FieldsElementText", R"({"fields": ["HGB"]})"}, WrongKindCase{"RulesText", R"({"rules": "none"})"},
        WrongKindCase{"RulesElementList", R"({"rules": [[]]})"}, WrongKindCase{"ChangeLogNumber", R"({"change_log": 1})"},
        WrongKindCase{"ChangeLogElementNumber", R"({"change_log": [1]})"},
        WrongKindCase{"CapabilitiesList", R"({"capabilities_data": []})"}, WrongKindCase{"MetadataText", R"({"metadata": "x"})"},
        WrongKindCase{"DisplayOrderReal", R"({"fields": [{"display_order": 1.5}]})"},
        WrongKindCase{"DisplayOrderText", R"({"fields": [{"display_order": "1"}]})"},
        WrongKindCase{"RequiredText", R"({"fields": [{"is_required": "true"}]})"},
        WrongKindCase{"VisibleNumber", R"({"fields": [{"is_visible": 1}]})"},
        WrongKindCase{"ReadOnlyText", R"({"fields": [{"is_read_only": "no"}]})"},
        WrongKindCase{"ValidationRulesList", R"({"fields": [{"validation_rules": []}]})"},
        WrongKindCase{"ReferenceRangeText", R"({"fields": [{"reference_range": "x"}]})"},
        WrongKindCase{"CustomPropertiesNumber", R"({"fields": [{"custom_properties": 3}]})"},
        WrongKindCase{"StaticOptionsText", R"({"fields": [{"data_source": {"static_options": "A"}}]})"},
        WrongKindCase{"ParametersList", R"({"fields": [{"data_source": {"parameters": []}}]})"},
        WrongKindCase{"ConditionsObject", R"({"rules": [{"conditions": {}}]})"},
        WrongKindCase{"ConditionElementText", R"({"rules": [{"conditions": ["a"]}]})"},
        WrongKindCase{"DetailsText", R"({"change_log": [{"details": "x"}]})"}, WrongKindCase{"NotAnObject", R"([])"}),
    [](const auto& info) { return std::string(info.param.name); });

// Null means the same as a missing key, for the definition and for its fields. The text given as
// data_source is a different case: it is a wrong kind, but this one member falls back to the
// default descriptor instead of throwing.
TEST(DynamicDefinitionDTO, NullAndAbsentKeysTakeDefaults) {
    const Json json = Json::parse(R"({"definition_version": null, "fields": [{"is_visible": null,
        "display_order": null, "data_source": "not an object"}], "metadata": null})");
    const DynamicDefinitionDTO d = DynamicDefinitionDTO::fromJson(json, readTime);
    EXPECT_EQ(d.definitionVersion, 1);
    // ASSERT stops the test here if the list has another size, since the next lines index element
    // 0 and must not run on an empty list.
    ASSERT_EQ(d.fields.size(), 1);
    EXPECT_TRUE(d.fields[0].isVisible);
    EXPECT_EQ(d.fields[0].displayOrder, 0);
    EXPECT_EQ(d.fields[0].dataSource, DynamicDataSourceDescriptor{});
    EXPECT_EQ(d.metadata, Json::object());
    // Counterpart to the null version above: a real integer is taken over, so the earlier 1 is the
    // default and not a sign that the key is ignored.
    EXPECT_EQ(DynamicDefinitionDTO::fromJson(Json{{"definition_version", 2}}, readTime).definitionVersion, 2);
}

// Covers the reading rules special to a field: the older-style label keys, upper-casing of the
// type, the optional formula and the data source.
TEST(DynamicFieldDefinitionDTO, ReadsLabelsTypesAndSources) {
    const auto field = [](const char* text) { return DynamicFieldDefinitionDTO::fromJson(Json::parse(text)); };
    EXPECT_EQ(field(R"({"label_ar": "وزن"})").nameAr, QStringLiteral("وزن"));
    // An empty name is still present, so the label is not used. Only a missing or null name lets
    // the label in, as the next check shows.
    EXPECT_EQ(field(R"({"name_ar": "", "label_ar": "وزن"})").nameAr, QString());
    EXPECT_EQ(field(R"({"name_en": null, "label_en": "Weight"})").nameEn, QStringLiteral("Weight"));
    EXPECT_EQ(field(R"({"data_type": "decimal"})").dataType, QStringLiteral("DECIMAL"));
    EXPECT_EQ(field(R"({})").dataType, QStringLiteral("TEXT"));
    // A missing formula stays distinct from an empty one: it has no value in memory and is written
    // as null, not as "".
    EXPECT_FALSE(field(R"({})").calculationFormula.has_value());
    EXPECT_EQ(field(R"({})").toJson()["calculation_formula"], Json());
    EXPECT_EQ(field(R"({"data_source": {"source_type": "entity_lookup"}})").dataSource.sourceType,
              DynamicDataSourceType::entityLookup);
    // Letter case in the source type doesn't matter, but an unknown word is no error and gives
    // staticList.
    EXPECT_EQ(field(R"({"data_source": {"source_type": "LOOKUP"}})").dataSource.sourceType, DynamicDataSourceType::staticList);
    // Options are kept as texts, so numbers in the list are converted one by one, 2.5 becoming
    // "2.5".
    EXPECT_EQ(field(R"({"data_source": {"static_options": [1, "b", 2.5]}})").dataSource.staticOptions,
              QStringList({"1", "b", "2.5"}));
}

// Reading an enum ignores letter case and never throws here: an unknown or missing text gives a
// fallback, which differs by enum. Writing gives one fixed spelling.
TEST(DefinitionEnums, ReadWireTexts) {
    struct Case {
        std::optional<QString> text;
        DefinitionLifecycleStatus status;
    };
    // "ARCHIVED" is not among the known states, so it reads as draft, just like no text at all.
    for (const Case& c : std::vector<Case>{{QStringLiteral("Active"), DefinitionLifecycleStatus::active},
                                           {QStringLiteral("published"), DefinitionLifecycleStatus::published},
                                           {QStringLiteral("VALIDATED"), DefinitionLifecycleStatus::validated},
                                           {QStringLiteral("ARCHIVED"), DefinitionLifecycleStatus::draft},
                                           {std::nullopt, DefinitionLifecycleStatus::draft}}) {
        EXPECT_EQ(DefinitionLifecycleStatus::fromString(c.text), c.status) << c.text.value_or("(none)").toStdString();
    }
    EXPECT_EQ(DynamicRuleActionType::fromString(QStringLiteral("HIDEFIELD")), DynamicRuleActionType::hideField);
    // Only letter case is forgiven. The underscore makes this another word than hideField, so the
    // result is the fallback showField.
    EXPECT_EQ(DynamicRuleActionType::fromString(QStringLiteral("HIDE_FIELD")), DynamicRuleActionType::showField);
    EXPECT_EQ(DynamicRuleActionType(DynamicRuleActionType::assignReferenceRange).wireValue(),
              QStringLiteral("assignReferenceRange"));
    EXPECT_EQ(DynamicRuleOperator::fromString(QStringLiteral("ISNOTEMPTY")), DynamicRuleOperator::isNotEmpty);
    // Unknown operators fall back to equals, so a rule with a misspelled operator still loads, but
    // as a comparison for equality.
    EXPECT_EQ(DynamicRuleOperator::fromString(QStringLiteral("between")), DynamicRuleOperator::equals);
    // Wire spellings follow no common style: the states are upper case, while rule actions are
    // written in camel case.
    EXPECT_EQ(DefinitionLifecycleStatus(DefinitionLifecycleStatus::deprecated).wireValue(), QStringLiteral("DEPRECATED"));

    // Reading and writing a rule settles its spelling: "HIDEFIELD" goes in and "hideField" comes
    // out. The missing match mode is filled in as "ALL".
    const Json rule = DynamicRuleDefinitionDTO::fromJson(Json{{"action_type", "HIDEFIELD"}}).toJson();
    EXPECT_EQ(rule["action_type"], "hideField");
    EXPECT_EQ(rule["match_mode"], "ALL");
    EXPECT_EQ(ChangeLogEntryDTO::fromJson(Json::object(), readTime).authorName, QStringLiteral("Admin"));
}

// A copy changes only what the caller names. Designated initializers leave the other optionals of
// Changes empty, and an empty optional means keep.
TEST(DynamicDefinitionDTO, CopyWithReplacesOnlyGivenArguments) {
    const DynamicDefinitionDTO original = DynamicDefinitionDTO::fromJson(fullDefinitionJson(), readTime);

    const DynamicDefinitionDTO renamed = original.copyWith({.nameEn = QStringLiteral("CBC")});
    EXPECT_EQ(renamed.nameEn, QStringLiteral("CBC"));
    EXPECT_EQ(renamed.nameAr, original.nameAr);
    EXPECT_EQ(renamed.fields, original.fields);

    // An empty text or list is a given argument and replaces the old value; it must not be
    // mistaken for a missing one. Rules and creation time have no member in Changes, so they are
    // carried over from the original.
    const DynamicDefinitionDTO emptied =
        original.copyWith({.description = QString(), .fields = QList<DynamicFieldDefinitionDTO>{}});
    EXPECT_TRUE(emptied.fields.isEmpty());
    EXPECT_EQ(emptied.description, QString());
    EXPECT_EQ(emptied.rules.size(), original.rules.size());
    EXPECT_EQ(emptied.toJson()["rules"], original.toJson()["rules"]);
    EXPECT_EQ(emptied.createdAt, original.createdAt);

    const DynamicFieldDefinitionDTO withFormula = original.fields[0].copyWith({.calculationFormula = QStringLiteral("[A] + 1")});
    // Changing the unit alone must not drop the formula set one step before.
    const DynamicFieldDefinitionDTO kept = withFormula.copyWith({.unit = QStringLiteral("mg")});
    EXPECT_EQ(kept.calculationFormula, QStringLiteral("[A] + 1"));
    EXPECT_EQ(kept.unit, QStringLiteral("mg"));
    // Passing an empty text stores a formula that is present but empty. The left side would
    // compare unequal if it had no value.
    EXPECT_EQ(withFormula.copyWith({.calculationFormula = QString()}).calculationFormula, QString());
}

// Lists compare by position and JSON maps by content, and hashing has to follow the same rules.
TEST(DynamicDefinitionDTO, EqualityIsDeepAndOrderSensitiveForLists) {
    const DynamicDefinitionDTO base = DynamicDefinitionDTO::fromJson(fullDefinitionJson(), readTime);
    const DynamicFieldDefinitionDTO a = DynamicFieldDefinitionDTO::fromJson(Json{{"field_code", "A"}});
    const DynamicFieldDefinitionDTO b = DynamicFieldDefinitionDTO::fromJson(Json{{"field_code", "B"}});

    EXPECT_NE(base.copyWith({.fields = QList{a, b}}), base.copyWith({.fields = QList{b, a}}));
    // The two lists are built separately, so they can only be equal through their elements, not by
    // sharing storage.
    EXPECT_EQ(base.copyWith({.fields = QList{a, b}}), base.copyWith({.fields = QList{a, b}}));

    // Equal maps held in different key order.
    const DynamicDefinitionDTO first = base.copyWith({.capabilitiesData = Json::parse(R"({"x": 1, "y": {"p": 1, "q": 2.0}})")});
    // Differs from the first map in key order and in number kind, 1.0 for 1 and 2 for 2.0, at both
    // levels. Comparing ordered JSON directly would report a difference because of the key order.
    const DynamicDefinitionDTO second = base.copyWith({.capabilitiesData = Json::parse(R"({"y": {"q": 2, "p": 1}, "x": 1.0})")});
    EXPECT_EQ(first, second);
    // Equal values must have equal hashes, or lookups in QHash and QSet would miss them. The hash
    // therefore may not depend on key order or on whether a number is held as integer or real.
    EXPECT_EQ(qHash(first), qHash(second));
    // One changed number in the nested map is enough to break equality.
    EXPECT_NE(first, base.copyWith({.capabilitiesData = Json::parse(R"({"x": 1, "y": {"p": 1, "q": 3}})")}));
    EXPECT_NE(base, base.copyWith({.status = DefinitionLifecycleStatus::active}));
    EXPECT_NE(base.fields[0], base.fields[0].copyWith({.dataSource = DynamicDataSourceDescriptor{}}));
}

// Two tests of a name differ on purpose: hasAnyName ignores blanks, while the localized name takes
// the text as held. A name of two spaces therefore doesn't count as a name, yet it is returned for
// "tr".
TEST(DynamicDefinitionDTO, NamesAndImmutability) {
    const DynamicDefinitionDTO blanksOnly = DynamicDefinitionDTO{}.copyWith({.nameTr = QStringLiteral("  ")});
    EXPECT_FALSE(blanksOnly.hasAnyName());
    EXPECT_EQ(blanksOnly.getLocalizedName(QStringLiteral("tr")), QStringLiteral("  "));
    EXPECT_TRUE(DynamicDefinitionDTO{}.copyWith({.nameKu = QStringLiteral("k")}).hasAnyName());

    struct Case {
        const char* language;
        const char* ar;
        const char* en;
        const char* ku;
        const char* tr;
        const char* expected;
    };
    // The rows fix the order of fallback. The language code ignores case, as "AR" shows. A missing
    // Kurdish name falls back to Arabic and then English, but a missing Turkish one to English and
    // then Arabic. Other codes take English, then Arabic. The last row has only Kurdish and
    // Turkish names and gives an empty text for "de", because those two are used for their own
    // language alone.
    for (const Case& c : std::vector<Case>{{"AR", "a", "e", "k", "t", "a"},
                                           {"ar", "", "e", "k", "t", "e"},
                                           {"ku", "a", "e", "k", "t", "k"},
                                           {"ku", "a", "e", "", "t", "a"},
                                           {"ku", "", "e", "", "t", "e"},
                                           {"tr", "a", "e", "k", "t", "t"},
                                           {"tr", "a", "e", "k", "", "e"},
                                           {"tr", "a", "", "k", "", "a"},
                                           {"en", "a", "", "k", "t", "a"},
                                           {"de", "a", "e", "k", "t", "e"},
                                           {"de", "", "", "k", "t", ""}}) {
        EXPECT_EQ(localizedName(QString::fromUtf8(c.language), QString::fromUtf8(c.ar), QString::fromUtf8(c.en),
                                QString::fromUtf8(c.ku), QString::fromUtf8(c.tr)),
                  QString::fromUtf8(c.expected))
            << c.language << " " << c.ar << "/" << c.en << "/" << c.ku << "/" << c.tr;
    }

    for (auto status :
         {DefinitionLifecycleStatus::published, DefinitionLifecycleStatus::active, DefinitionLifecycleStatus::deprecated}) {
        EXPECT_TRUE(DynamicDefinitionDTO{}.copyWith({.status = status}).isImmutable());
    }
    // Validation alone doesn't lock a definition; together with draft, the state of a
    // default-built value, it stays editable.
    EXPECT_FALSE(DynamicDefinitionDTO{}.copyWith({.status = DefinitionLifecycleStatus::validated}).isImmutable());
    EXPECT_FALSE(DynamicDefinitionDTO{}.isImmutable());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
