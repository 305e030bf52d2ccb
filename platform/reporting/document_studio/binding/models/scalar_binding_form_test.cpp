/*
 * Pins the rules behind the single field dialog, from the format kinds a data type offers to the
 * spec and display maps an edit writes. Larger cases are rows of a local table run in one loop,
 * with the row's input or expected text streamed into the failure message. JSON results are often
 * compared as dumped text, which makes key order and the difference between an integer and a real
 * part of the check. Stored bindings come from one helper that adds two spec keys and a fixed
 * field mapping, and both show up in later expectations.
 */
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using documents::BindingCardinality;
using documents::CompiledOutputField;
using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

// Both maps are taken by value, so the keys added here do not reach the caller's copy and one
// stored spec can serve several rows. The added keys go behind the caller's own, which is why
// "objectId" and "specVersion" follow "fallback" in the expected dumps further down. The fixed
// mapping from "mapped" is what the seed falls back to when the spec names no field.
DocumentStudioReportBinding scalarBindingWith(Json spec, Json display = Json::object()) {
    spec["objectId"] = "obj-1";
    spec["specVersion"] = "1.0";
    return DocumentStudioReportBinding(
        QStringLiteral("obj-1"), QStringLiteral("obj-1"), QStringLiteral("q1"), ReportObjectKind::scalar, BindingCardinality::one,
        {documents::FieldMapping{QStringLiteral("mapped"), QStringLiteral("value")}}, std::move(display), std::move(spec));
}

TEST(ScalarBindingForm, DataTypesAndTheirFormatKinds) {
    using K = ScalarFormatKind;
    // The kinds are compared as ordered lists, so offering them in another order fails just as a
    // missing or extra kind does.
    const QList<K> numeric{K::none, K::integer, K::decimal, K::currency, K::percent};
    const QList<K> date{K::none, K::date, K::dateTime};
    const QList<K> other{K::none, K::text};
    // Matching is on whole lower-cased words: "DECIMAL" is numeric, while "bigint", and " decimal"
    // with its leading blank, get only none and text. "BOOLEAN" and "bool" are offered the same
    // two kinds as a text field, so only the boolean flag tells them apart.
    const struct {
        const char* dataType;
        QList<K> kinds;
        bool boolean;
    } rows[] = {{"DECIMAL", numeric, false}, {"int", numeric, false},    {"double", numeric, false}, {"bigint", other, false},
                {" decimal", other, false},  {"Timestamp", date, false}, {"datetime", date, false},  {"BOOLEAN", other, true},
                {"bool", other, true},       {"text", other, false}};
    for (const auto& row : rows) {
        CompiledOutputField field;
        field.dataType = QString::fromLatin1(row.dataType);
        const QString type = scalarFieldDataType(&field);
        EXPECT_EQ(availableFormatKinds(type), row.kinds) << row.dataType;
        EXPECT_EQ(isScalarBooleanType(type), row.boolean) << row.dataType;
    }
    EXPECT_EQ(scalarFieldDataType(nullptr), QStringLiteral("string"));
    // The label key is all lower case although the wire text is "dateTime", so the key cannot be
    // made by putting a prefix before the wire text.
    EXPECT_EQ(formatKindLabelKey(K::dateTime), QStringLiteral("format_datetime"));
    EXPECT_EQ(formatKindLabelKey(K::none), QStringLiteral("format_none"));
}

TEST(ScalarBindingForm, FormatterMaps) {
    using K = ScalarFormatKind;
    // For a currency the code decides the places and the number passed in is ignored: IQD with 3
    // stores 0, USD with 0 stores 2. A decimal keeps its 3, and percent and date get no "options"
    // key at all.
    const struct {
        K kind;
        const char* currency;
        int places;
        const char* json;  // "" for none
    } rows[] = {{K::none, "IQD", 2, ""},
                {K::percent, "IQD", 2, R"({"kind":"percent"})"},
                {K::currency, "IQD", 3, R"({"kind":"currency","options":{"currencyCode":"IQD","decimalPlaces":0}})"},
                {K::currency, "USD", 0, R"({"kind":"currency","options":{"currencyCode":"USD","decimalPlaces":2}})"},
                {K::currency, "GBP", 0, R"({"kind":"currency","options":{"currencyCode":"GBP","decimalPlaces":2}})"},
                {K::decimal, "USD", 3, R"({"kind":"decimal","options":{"decimalPlaces":3}})"},
                {K::date, "USD", 3, R"({"kind":"date"})"}};
    for (const auto& row : rows) {
        const std::optional<Json> map = buildScalarFormatterConfig(row.kind, QString::fromLatin1(row.currency), row.places);
        // An absent map becomes an empty string here. That cannot be mistaken for a stored value,
        // because even a JSON null dumps as "null".
        EXPECT_EQ(map ? map->dump() : std::string(), row.json) << row.json;
    }
}

TEST(ScalarBindingForm, TypedFallbackEdges) {
    // Whole values count as integers however they are written, so "1e3" is stored as 1000 while
    // "3.5" is refused. Under a decimal type "12" stays the integer 12, but "2.5e2" becomes the
    // real 250.0. Words such as "nan" and "inf" and the hexadecimal "0x10" are refused as numbers.
    // A blank text is no error: it gives neither a value nor an error key.
    const struct {
        const char* dataType;
        const char* input;
        const char* stored;  // JSON text, "" for none
        const char* errorKey;
    } rows[] = {
        {"integer", "42", "42", ""},
        {"integer", " -7 ", "-7", ""},
        {"integer", "3.5", "", "fallback_integer_error"},
        {"int", "1e3", "1000", ""},
        {"integer", "abc", "", "fallback_integer_error"},
        {"integer", "   ", "", ""},
        {"decimal", "3.5", "3.5", ""},
        {"decimal", "12", "12", ""},
        {"number", "nan", "", "fallback_number_error"},
        {"float", "inf", "", "fallback_number_error"},
        {"double", "0x10", "", "fallback_number_error"},
        {"decimal", "2.5e2", "250.0", ""},
        {"date", "2026-09-20T12:00:00+03:00", "\"2026-09-20T12:00:00+03:00\"", ""},
        {"datetime", "2026-09-20T09:00:00Z", "\"2026-09-20T09:00:00Z\"", ""},
        {"timestamp", "2026-09-20T12:00:00+0300", "", "fallback_date_error"},
        {"date", "2026-09-20T12:00:00", "", "fallback_date_error"},
        {"date", "2026-09-20", "", "fallback_date_error"},
        {"date", "2026-09-20T09:00:00z", "", "fallback_date_error"},
        {"date", "not a dateZ", "", "fallback_date_error"},
        {"text", "  n/a ", "\"n/a\"", ""},
    };
    // The date rows need an explicit offset, either with a colon or as a capital "Z". So "+0300",
    // a small "z", a time without an offset and a bare date are all refused, and "not a dateZ"
    // shows that the ending alone is not enough. An accepted date is stored as it was typed, with
    // no conversion between zones.
    for (const auto& row : rows) {
        const TypedFallback fallback =
            buildTypedFallback(QString::fromLatin1(row.dataType), std::nullopt, QString::fromLatin1(row.input));
        // Comparing the dump checks the JSON type together with the value: 250 and 250.0 are equal
        // as numbers but differ as text.
        EXPECT_EQ(fallback.value ? fallback.value->dump() : std::string(), row.stored) << row.dataType << " " << row.input;
        EXPECT_EQ(fallback.errorKey.value_or(QString()), QString::fromLatin1(row.errorKey)) << row.input;
    }
    // A boolean field stores what the switch says, and nothing until it is touched.
    EXPECT_FALSE(buildTypedFallback(QStringLiteral("boolean"), std::nullopt, QStringLiteral("true")).value);
    // A switch set to false must store false, which is not the same as storing nothing. The flag
    // is optional to keep those two states apart.
    EXPECT_EQ(buildTypedFallback(QStringLiteral("bool"), false, {}).value, Json(false));
    // An integer keeps being an integer in JSON, a number with a fraction a real.
    EXPECT_TRUE(buildTypedFallback(QStringLiteral("integer"), std::nullopt, QStringLiteral("5")).value->is_number_integer());
}

TEST(ScalarBindingForm, IsoTextWithExplicitOffset) {
    const QDate day(2026, 9, 20);
    const QTime noon(12, 0);
    // Offsets are given in seconds east of UTC, so -(4 * 3600 + 30 * 60) is -16200 and prints as
    // "-04:30". The 999 milliseconds are cut off, not rounded up to the next second. The year 987
    // is padded to four digits, and a named zone prints the offset it has at that moment instead
    // of its name.
    const struct {
        QDateTime local;
        const char* text;
    } rows[] = {
        {QDateTime(day, noon, QTimeZone(3 * 3600)), "2026-09-20T12:00:00+03:00"},
        {QDateTime(day, noon, QTimeZone(0)), "2026-09-20T12:00:00Z"},
        {QDateTime(day, QTime(7, 5, 9, 999), QTimeZone(-(4 * 3600 + 30 * 60))), "2026-09-20T07:05:09-04:30"},
        {QDateTime(QDate(987, 1, 2), noon, QTimeZone(5 * 3600 + 45 * 60)), "0987-01-02T12:00:00+05:45"},
        {QDateTime(day, noon, QTimeZone("Asia/Baghdad")), "2026-09-20T12:00:00+03:00"},
    };
    for (const auto& row : rows) EXPECT_EQ(formatIsoWithExplicitOffset(row.local), QString::fromLatin1(row.text));
}

TEST(ScalarBindingForm, SeedsFromAStoredBinding) {
    // The spec's "field" is expected to win over the helper's mapping, giving "total" and not
    // "mapped". The stored 5 places are kept for GBP on reading, although building a new GBP
    // format writes 2. The extra "pattern" option causes no refusal.
    Json spec = Json::parse(R"({"sourceAlias":"main","field":"total","cardinalityPolicy":"first",
        "formatter":{"kind":"currency","options":{"currencyCode":"GBP","decimalPlaces":5,"pattern":"x"}},"fallback":3.5})");
    ScalarBindingFormSeed seed = seedScalarBindingForm(scalarBindingWith(spec, Json::parse(R"({"label":"Shown"})")));
    EXPECT_EQ(seed.selectedQueryRef, QStringLiteral("q1"));
    EXPECT_EQ(seed.sourceAlias, QStringLiteral("main"));
    EXPECT_EQ(seed.fieldKey, QStringLiteral("total"));
    EXPECT_EQ(seed.label, QStringLiteral("Shown"));
    EXPECT_EQ(seed.cardinalityPolicy, ScalarCardinalityPolicy::first);
    EXPECT_EQ(seed.formatKind, ScalarFormatKind::currency);
    EXPECT_EQ(seed.currencyCode, QStringLiteral("GBP"));
    EXPECT_EQ(seed.decimalPlaces, 5);
    EXPECT_EQ(seed.fallbackText, QStringLiteral("3.5"));
    EXPECT_TRUE(seed.refusals.isEmpty());

    // The preview's precedence: formatterConfig, then formatter_config, then formatter.
    const struct {
        const char* spec;
        ScalarFormatKind kind;
        int places;
    } precedence[] = {
        {R"({"formatter":"percent","formatter_config":{"kind":"date"},"formatterConfig":{"kind":"decimal","options":{"decimalPlaces":3}}})",
         ScalarFormatKind::decimal, 3},
        {R"({"formatter":"percent","formatter_config":{"kind":"date"}})", ScalarFormatKind::date, 2},
        {R"({"formatter":"PERCENT"})", ScalarFormatKind::percent, 2},
        {R"({"formatter":{"kind":"decimal","options":{"decimalPlaces":2.5}}})", ScalarFormatKind::decimal, 2},
        {R"({"formatter":{"options":{"decimalPlaces":1}}})", ScalarFormatKind::none, 1},
    };
    // Places are read apart from the kind: the last row has no "kind" and so gives none, yet its 1
    // place is taken. Where places are missing or not whole, as with 2.5, the default 2 stays.
    for (const auto& row : precedence) {
        seed = seedScalarBindingForm(scalarBindingWith(Json::parse(row.spec)));
        EXPECT_EQ(seed.formatKind, row.kind) << row.spec;
        EXPECT_EQ(seed.decimalPlaces, row.places) << row.spec;
    }

    // Words the readers refuse open with the defaults and are reported.
    seed = seedScalarBindingForm(scalarBindingWith(Json::parse(R"({"formatter":"money","cardinalityPolicy":"ANY"})")));
    EXPECT_EQ(seed.formatKind, ScalarFormatKind::none);
    EXPECT_EQ(seed.cardinalityPolicy, ScalarCardinalityPolicy::singleExact);
    // One refusal for "money" and one for "ANY": a refused format does not stop the policy from
    // being read.
    EXPECT_EQ(seed.refusals.size(), 2);

    // Field key from the mapping, label from the key, boolean fallback.
    seed = seedScalarBindingForm(scalarBindingWith(Json::parse(R"({"fallback":false})")));
    EXPECT_EQ(seed.fieldKey, QStringLiteral("mapped"));
    EXPECT_EQ(seed.label, QStringLiteral("mapped"));
    // The optional is compared with false directly. An empty optional is unequal to false, so this
    // also proves that a value was read.
    EXPECT_EQ(seed.booleanFallback, false);
    EXPECT_TRUE(seed.fallbackText.isEmpty());

    // Without a stored binding there is no query to preselect, and the defaults declared in the
    // seed are what the dialog opens with.
    seed = seedScalarBindingForm(std::nullopt);
    EXPECT_FALSE(seed.selectedQueryRef);
    EXPECT_EQ(seed.sourceAlias, QStringLiteral("primary"));
    EXPECT_EQ(seed.currencyCode, QStringLiteral("IQD"));
    EXPECT_EQ(seed.decimalPlaces, 2);
}

TEST(ScalarBindingForm, EditSpecKeepsOrderDropsMetricKeyAndWritesTheFormatWhereItIsRead) {
    // The stored map puts "custom", "label" and "formatter" in an unusual order, so that a rebuilt
    // map could be told from one edited in place. "metricKey" and the second format key are there
    // to be removed.
    const Json stored = Json::parse(
        R"({"custom":1,"label":"Old","metricKey":"m","formatter":"percent","formatter_config":{"kind":"date"},"fallback":"x"})");
    ScalarBindingEdit edit{QStringLiteral("main"),
                           QStringLiteral("total"),
                           QStringLiteral("Total"),
                           ScalarCardinalityPolicy::singleExact,
                           Json::parse(R"({"kind":"integer"})"),
                           Json(7)};
    // The TEXT row rewrites "formatter" where it stood. The FIELD_GROUP row drops both stored
    // format keys and appends "formatterConfig" last, since that key was not there before. With no
    // format or fallback in the edit the stored ones are removed, so the old "x" does not survive
    // in the last two rows.
    const struct {
        const char* presentation;
        bool withFormat;
        bool withFallback;
        const char* spec;
    } rows[] = {
        {"TEXT", true, true,
         R"({"custom":1,"label":"Total","formatter":{"kind":"integer"},"fallback":7,"objectId":"obj-1","specVersion":"1.0","type":"scalar","bindingType":"SCALAR","sourceAlias":"main","fieldKey":"total","field":"total","cardinalityPolicy":"SINGLE_EXACT"})"},
        {"FIELD_GROUP", true, false,
         R"({"custom":1,"label":"Total","objectId":"obj-1","specVersion":"1.0","type":"scalar","bindingType":"SCALAR","sourceAlias":"main","fieldKey":"total","field":"total","cardinalityPolicy":"SINGLE_EXACT","formatterConfig":{"kind":"integer"}})"},
        {"CARD", false, false,
         R"({"custom":1,"label":"Total","objectId":"obj-1","specVersion":"1.0","type":"scalar","bindingType":"SCALAR","sourceAlias":"main","fieldKey":"total","field":"total","cardinalityPolicy":"SINGLE_EXACT"})"},
    };
    for (const auto& row : rows) {
        Json display = Json::object();
        display["presentation"] = row.presentation;
        // Each row works on its own copy, otherwise a format or fallback reset for one row would
        // be missing in the next.
        ScalarBindingEdit rowEdit = edit;
        if (!row.withFormat) rowEdit.formatter.reset();
        if (!row.withFallback) rowEdit.fallback.reset();
        EXPECT_EQ(editedScalarSpec(scalarBindingWith(stored, display), rowEdit).dump(), row.spec) << row.presentation;
    }
    // A member stored with "formatterConfig" keeps it in place.
    const Json member = Json::parse(R"({"formatterConfig":{"kind":"text"},"label":"L"})");
    Json display = Json::object();
    display["presentation"] = "FIELD_GROUP";
    const Json spec = editedScalarSpec(scalarBindingWith(member, display), edit);
    // The first key shows the position: "formatterConfig" stood before "label" in the stored map,
    // and an erase followed by an insert would have moved it to the end.
    EXPECT_EQ(spec.begin().key(), "formatterConfig");
    EXPECT_EQ(spec.at("formatterConfig"), Json::parse(R"({"kind":"integer"})"));
    EXPECT_FALSE(spec.contains("formatter"));

    // With the KPI flag set, the stored presentation "x" is replaced by "CARD" in its old place,
    // ahead of the label.
    const Json shown = editedScalarDisplay(scalarBindingWith(stored, Json::parse(R"({"presentation":"x","label":"a"})")),
                                           QStringLiteral("New"), true);
    EXPECT_EQ(shown.dump(), R"({"presentation":"CARD","label":"New"})");
    EXPECT_EQ(scalarValueMapping(QStringLiteral("total")).dump(), R"([{"sourceField":"total","targetRole":"value"}])");
}

TEST(ScalarBindingForm, KpiModeAlsoFromAStoredCard) {
    // The stored word is in lower case on purpose: "card" must count as a KPI card just as "CARD"
    // does.
    const auto card = scalarBindingWith(Json::object(), Json::parse(R"({"presentation":"card"})"));
    const auto plain = scalarBindingWith(Json::object(), Json::parse(R"({"presentation":"TEXT"})"));
    EXPECT_TRUE(isKpiScalarBinding(DocumentStudioScalarBindingMode::scalar, card));
    EXPECT_FALSE(isKpiScalarBinding(DocumentStudioScalarBindingMode::scalar, plain));
    EXPECT_TRUE(isKpiScalarBinding(DocumentStudioScalarBindingMode::kpi, std::nullopt));
    EXPECT_FALSE(isKpiScalarBinding(DocumentStudioScalarBindingMode::scalar, std::nullopt));
}

}  // namespace
}  // namespace nuvra::reporting
