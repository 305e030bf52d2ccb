/*
 * Pins down which presets a field is offered, what each tested preset carries, and what an id
 * lookup gives when nothing matches. The tests are tables of rows run through forField or byId on
 * a field built from a data type alone. The ids, label keys and JSON texts are written out
 * literally, so a change to a helper in the preset code shows up as a failing row.
 */
#include "platform/reporting/document_studio/binding/models/field_group_format_preset.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// The data type is what decides the presets; the code "f" is just a filler.
documents::CompiledOutputField presetField(const char* dataType) {
    documents::CompiledOutputField field;
    field.code = QStringLiteral("f");
    field.dataType = QString::fromLatin1(dataType);
    return field;
}

// Reduces presets to their ids in list order, so comparing the result checks the order offered as
// well as the content.
QStringList presetIds(const QList<FieldGroupFormatPreset>& presets) {
    QStringList ids;
    for (const FieldGroupFormatPreset& preset : presets) ids.append(preset.presetId());
    return ids;
}

TEST(FieldGroupFormatPreset, PresetsPerFieldClass) {
    const QStringList numeric{"auto",      "none",      "integer",   "decimal:1",    "decimal:2",
                              "decimal:3", "percent:0", "percent:1", "currency:IQD", "currency:USD"};
    const QStringList dates{"auto",
                            "none",
                            "date:yyyy-MM-dd",
                            "date:dd/MM/yyyy",
                            "date:MM/dd/yyyy",
                            "dateTime:yyyy-MM-dd HH:mm",
                            "dateTime:dd/MM/yyyy HH:mm"};
    const QStringList other{"auto", "text"};
    // The rows mix case and padding on purpose: " decimal " passes only if the type is trimmed and
    // upper-cased before it is classed. The empty type must give the "other" list.
    const struct {
        const char* dataType;
        QStringList ids;
    } rows[] = {{"INTEGER", numeric}, {" decimal ", numeric}, {"bigint", numeric}, {"Numeric", numeric},
                {"TIMESTAMP", dates}, {"DateTime", dates},    {"time", dates},     {"date", dates},
                {"BOOLEAN", other},   {"text", other},        {"", other}};
    for (const auto& row : rows)
        EXPECT_EQ(presetIds(FieldGroupFormatPreset::forField(presetField(row.dataType))), row.ids) << row.dataType;
}

TEST(FieldGroupFormatPreset, LabelsAndConfigs) {
    // Empty strings stand for absence here: no argName means the preset must have no label
    // arguments, and no config means it must have no formatter config.
    const struct {
        const char* dataType;
        const char* id;
        const char* labelKey;
        const char* argName;
        const char* argValue;
        const char* config;  // "" for none
    } rows[] = {
        {"decimal", "auto", "fgfmt_auto", "", "", ""},
        {"decimal", "none", "fgfmt_as_stored", "", "", R"({"kind":"none"})"},
        {"decimal", "integer", "fgfmt_integer", "", "", R"({"kind":"integer"})"},
        {"decimal", "decimal:2", "fgfmt_decimal", "n", "2", R"({"kind":"decimal","options":{"decimalPlaces":2}})"},
        {"decimal", "percent:0", "fgfmt_percent", "n", "0", R"({"kind":"percent","options":{"decimalPlaces":0}})"},
        {"decimal", "currency:IQD", "fgfmt_currency", "code", "IQD",
         R"({"kind":"currency","options":{"currencyCode":"IQD","decimalPlaces":0}})"},
        {"decimal", "currency:USD", "fgfmt_currency", "code", "USD",
         R"({"kind":"currency","options":{"currencyCode":"USD","decimalPlaces":2}})"},
        {"date", "date:dd/MM/yyyy", "fgfmt_date", "pattern", "dd/MM/yyyy",
         R"({"kind":"date","options":{"pattern":"dd/MM/yyyy"}})"},
        {"date", "dateTime:yyyy-MM-dd HH:mm", "fgfmt_datetime", "pattern", "yyyy-MM-dd HH:mm",
         R"({"kind":"dateTime","options":{"pattern":"yyyy-MM-dd HH:mm"}})"},
        {"text", "text", "fgfmt_text", "", "", R"({"kind":"text"})"},
    };
    for (const auto& row : rows) {
        const FieldGroupFormatPreset preset =
            FieldGroupFormatPreset::byId(presetField(row.dataType), QString::fromLatin1(row.id));
        // Checked first because byId never fails: a misspelt id in a row would come back as
        // "auto", and this line exposes that.
        EXPECT_EQ(preset.presetId(), QString::fromLatin1(row.id));
        EXPECT_EQ(preset.labelKey(), QString::fromLatin1(row.labelKey)) << row.id;
        if (*row.argName) {
            // An assertion that ends the test, since front() on an empty vector in the next lines
            // would be undefined behaviour.
            ASSERT_EQ(preset.labelArgs().size(), 1u) << row.id;
            EXPECT_EQ(preset.labelArgs().front().first, QString::fromLatin1(row.argName));
            EXPECT_EQ(preset.labelArgs().front().second, QString::fromLatin1(row.argValue));
        } else {
            EXPECT_TRUE(preset.labelArgs().empty()) << row.id;
        }
        // Compares the exact dumped text, so key order and spacing count. A preset without a
        // config yields an empty string to match the table.
        EXPECT_EQ(preset.config() ? preset.config()->toJson().dump() : std::string(), row.config) << row.id;
    }
}

// Covers a missing id, an id that no class offers ("decimal:9"), and ids that belong to another
// class, such as "integer" on a date. "none" on a date and "text" on a boolean show that valid ids
// still get through.
TEST(FieldGroupFormatPreset, ByIdFallsBackToAutomatic) {
    const struct {
        const char* dataType;
        std::optional<QString> id;
        const char* expected;
    } rows[] = {{"decimal", std::nullopt, "auto"},
                {"decimal", QStringLiteral("decimal:9"), "auto"},
                {"text", QStringLiteral("decimal:2"), "auto"},
                {"boolean", QStringLiteral("text"), "text"},
                {"date", QStringLiteral("integer"), "auto"},
                {"date", QStringLiteral("none"), "none"}};
    for (const auto& row : rows) {
        EXPECT_EQ(FieldGroupFormatPreset::byId(presetField(row.dataType), row.id).presetId(), QString::fromLatin1(row.expected));
    }
    EXPECT_FALSE(FieldGroupFormatPreset::automatic().config());
    // Equal addresses show that callers share one instance rather than getting a fresh preset per
    // call.
    EXPECT_EQ(&FieldGroupFormatPreset::automatic(), &FieldGroupFormatPreset::automatic());
}

}  // namespace
}  // namespace nuvra::reporting
