/*
 * Checks how JSON answers become numbering schemes, versions, bindings and ledger entries, and how
 * some of these records are written back. The tests pass small hand-made objects to the static
 * fromJson readers and compare the resulting fields, which pins the fallbacks, the strict kinds
 * and the derived values. Several tests loop over a table of local rows and put the row's name or
 * JSON into the failure output, so that a failing case can be found. The tests share no state,
 * only the small helper that builds a version.
 */
#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The id is derived from the number, so version(2, "DRAFT") has the id "v2" and a test can tell
// from the id alone which version was picked.
Json version(int number, const char* status) {
    return Json{{"id", "v" + std::to_string(number)}, {"version_number", number}, {"status", status}};
}

// A row leaves activeId empty when the scheme must have no active version; the number then stays
// at its default of 1 and the count at 0.
TEST(DocumentRegistryRecords, SchemeDerivesItsActiveVersionNumberAndCount) {
    struct Row {
        const char* name;
        Json json;
        std::optional<QString> activeId;
        qint64 activeNumber;
        qint64 count;
    };
    // The first row puts the draft with the higher number in front, so picking by position or by
    // highest number would give v2 instead of the published v1. In the last row the sent values
    // beat the derived ones: 7.9 loses its fraction and gives 7 although the active version is 2,
    // and the count is 4 although the list holds one version.
    const std::vector<Row> rows{
        {"draft v2 before published v1", Json{{"versions", Json::array({version(2, "DRAFT"), version(1, "PUBLISHED")})}},
         QStringLiteral("v1"), 1, 2},
        {"no versions", Json::object(), std::nullopt, 1, 0},
        {"only drafts: the first", Json{{"versions", Json::array({version(3, "DRAFT"), version(2, "DRAFT")})}},
         QStringLiteral("v3"), 3, 2},
        {"sent numbers win",
         Json{{"versions", Json::array({version(2, "PUBLISHED")})}, {"active_version_number", 7.9}, {"versions_count", 4}},
         QStringLiteral("v2"), 7, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto scheme = DocumentNumberingSchemeDTO::fromJson(row.json);
        // Comparing optionals rather than plain ids keeps a missing active version distinct from
        // one whose id is empty.
        EXPECT_EQ(scheme.activeVersion ? std::optional<QString>(scheme.activeVersion->id) : std::nullopt, row.activeId);
        EXPECT_EQ(scheme.activeVersionNumber, row.activeNumber);
        EXPECT_EQ(scheme.versionsCount, row.count);
    }
}

// A missing or null reset policy takes the member's default, yearly, while an unknown text such as
// "WEEKLY" becomes never. For the status both cases end at active. Lower case is accepted, as
// "monthly" shows.
TEST(DocumentRegistryRecords, EnumsFallBackDifferentlyForMissingAndUnknownTexts) {
    struct Row {
        Json json;
        ResetPolicy policy;
        SchemeStatus status;
    };
    const std::vector<Row> rows{
        {Json::object(), ResetPolicy::yearly, SchemeStatus::active},
        {Json{{"reset_policy", nullptr}}, ResetPolicy::yearly, SchemeStatus::active},
        {Json{{"reset_policy", "monthly"}, {"status", "deprecated"}}, ResetPolicy::monthly, SchemeStatus::deprecated},
        {Json{{"reset_policy", "WEEKLY"}, {"status", "GONE"}}, ResetPolicy::never, SchemeStatus::active},
        // No trimming.
        {Json{{"reset_policy", " YEARLY"}, {"status", "INACTIVE "}}, ResetPolicy::never, SchemeStatus::active},
    };
    for (const Row& row : rows) {
        const auto scheme = DocumentNumberingSchemeDTO::fromJson(row.json);
        // These rows have no name, so the dumped JSON identifies the one that failed.
        EXPECT_EQ(scheme.resetPolicy, row.policy) << row.json.dump();
        EXPECT_EQ(scheme.status, row.status) << row.json.dump();
    }
    // "void" is not the wire text of the voided status, so it counts as unknown and falls back to
    // issued; the next line shows the spelling that is recognised.
    EXPECT_EQ(OfficialDocumentRegistryEntryDTO::fromJson(Json{{"status", "void"}}).status, OfficialRegistryStatus::issued);
    EXPECT_EQ(OfficialDocumentRegistryEntryDTO::fromJson(Json{{"status", "voided"}}).status, OfficialRegistryStatus::voided);
    EXPECT_EQ(OfficialDocumentRegistryEntryDTO::fromJson(Json{{"direction", "incoming"}}).direction,
              OfficialRegistryDirection::incoming);
}

// An empty object must give a usable draft: version 1 with the default pattern and a padding of 5.
TEST(DocumentRegistryRecords, VersionDefaultsAndSchemeIdSources) {
    const auto bare = DocumentNumberingSchemeVersionDTO::fromJson(Json::object());
    EXPECT_EQ(bare.pattern, QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}"));
    EXPECT_EQ(bare.padding, 5);
    EXPECT_EQ(bare.versionNumber, 1);
    EXPECT_EQ(bare.status, SchemeVersionStatus::draft);
    // When both members are sent, "scheme" wins over "scheme_id", and its number 12 is read as the
    // text "12". The next line covers "scheme_id" standing alone.
    EXPECT_EQ(DocumentNumberingSchemeVersionDTO::fromJson(Json{{"scheme", 12}, {"scheme_id", "x"}}).schemeId, "12");
    EXPECT_EQ(DocumentNumberingSchemeVersionDTO::fromJson(Json{{"scheme_id", "s-9"}}).schemeId, "s-9");
    const auto read = DocumentNumberingSchemeVersionDTO::fromJson(
        Json{{"pattern", "A-{SEQ}"}, {"prefix", "P"}, {"suffix", "S"}, {"padding", 3}, {"published_at", "2025-03-05T10:00:00Z"}});
    // Comparing the dumped text pins the order of the members as well as their values; "pattern"
    // before "padding" is not alphabetical. The id, status and dates must stay out of the body.
    EXPECT_EQ(read.toJson().dump(), R"({"pattern":"A-{SEQ}","prefix":"P","suffix":"S","padding":3})");
    // ASSERT ends the test here if the date was not read, because the next line dereferences the
    // optional.
    ASSERT_TRUE(read.publishedAt);
    EXPECT_EQ(read.publishedAt->toUTC(), QDateTime(QDate(2025, 3, 5), QTime(10, 0), Qt::UTC));
}

// A member of the wrong JSON kind must fail the whole read with RecordFormatError instead of
// falling back to a default.
TEST(DocumentRegistryRecords, StrictKindsFailTheRead) {
    struct Row {
        const char* name;
        // Holds the read as a callable, so that it runs inside EXPECT_THROW and not while the
        // table is being built.
        std::function<void()> read;
    };
    const std::vector<Row> rows{
        {"padding as text",
         [] {
             // The text "5" is rejected even though it looks like a number; integers are not
             // parsed out of texts.
             DocumentNumberingSchemeVersionDTO::fromJson(Json{{"padding", "5"}});
         }},
        {"version number as boolean",
         [] {
             DocumentNumberingSchemeVersionDTO::fromJson(Json{{"version_number", true}});
         }},
        {"versions not a list",
         [] {
             DocumentNumberingSchemeDTO::fromJson(Json{{"versions", Json::object()}});
         }},
        {"versions of texts",
         [] {
             // Here the list itself has the right kind, but its item is a text where an object is
             // needed.
             DocumentNumberingSchemeDTO::fromJson(Json{{"versions", Json::array({"v1"})}});
         }},
        {"nested bad padding",
         [] {
             // An error inside one version must pass through the scheme's reader; the bad version
             // is neither skipped nor given defaults.
             DocumentNumberingSchemeDTO::fromJson(Json{{"versions", Json::array({Json{{"padding", "5"}}})}});
         }},
        {"is_active as text",
         [] {
             DocumentNumberingBindingDTO::fromJson(Json{{"is_active", "true"}});
         }},
        {"sequence as object",
         [] {
             OfficialDocumentRegistryEntryDTO::fromJson(Json{{"sequence_value", Json::object()}});
         }},
    };
    for (const Row& row : rows) EXPECT_THROW(row.read(), RecordFormatError) << row.name;
    // The contrast to the rows above: text members are tolerant, so the number 42 becomes "42" and
    // a null name does not throw.
    EXPECT_EQ(DocumentNumberingSchemeDTO::fromJson(Json{{"code", 42}, {"name", nullptr}}).code, "42");
}

// A binding may carry its scheme as an object or as an id with flat code and name members. Both
// forms must give the same record.
TEST(DocumentRegistryRecords, BindingReadsTheNestedOrTheFlatScheme) {
    const auto nested = DocumentNumberingBindingDTO::fromJson(
        Json{{"scheme", Json{{"id", "s1"}, {"code", "OUT"}, {"name", "Outgoing"}}}, {"scheme_code", "IGNORED"}});
    const auto flat =
        DocumentNumberingBindingDTO::fromJson(Json{{"scheme", "s1"}, {"scheme_code", "OUT"}, {"scheme_name", "Outgoing"}});
    // The binding's equality is defaulted and compares its members one by one, so this also proves
    // that the flat "IGNORED" code did not leak into the nested reading.
    EXPECT_EQ(nested, flat);
    EXPECT_EQ(nested.schemeId, "s1");
    // Once the scheme is an object, the flat members are not even a fallback: the nested scheme
    // has no code, so the code stays empty despite the sent "OUT".
    const auto withoutCode = DocumentNumberingBindingDTO::fromJson(Json{{"scheme", Json{{"id", "s1"}}}, {"scheme_code", "OUT"}});
    EXPECT_EQ(withoutCode.schemeCode, QString());
    EXPECT_EQ(DocumentNumberingBindingDTO::fromJson(Json{{"scheme_id", "s2"}}).schemeId, "s2");

    struct Level {
        const char* scope;
        ScopeType type;
        int level;
    };
    // The level follows from the scope type and grows as the scope narrows, from 1 for the
    // platform to 5 for a unit. The unknown "galaxy" falls back to tenant and so to level 2.
    for (const Level& row : std::vector<Level>{{"unit", ScopeType::unit, 5},
                                               {"FACILITY", ScopeType::facility, 4},
                                               {"organization", ScopeType::organization, 3},
                                               {"PLATFORM", ScopeType::platform, 1},
                                               {"galaxy", ScopeType::tenant, 2}}) {
        const auto binding = DocumentNumberingBindingDTO::fromJson(Json{{"scope_type", row.scope}});
        EXPECT_EQ(binding.scopeType, row.type) << row.scope;
        EXPECT_EQ(binding.scopeLevel, row.level) << row.scope;
    }
    const auto defaults = DocumentNumberingBindingDTO::fromJson(Json::object());
    EXPECT_TRUE(defaults.isActive);
    EXPECT_EQ(defaults.documentTypeCode, "GENERAL");
    EXPECT_EQ(defaults.scopeType, ScopeType::tenant);
}

// A binding without a scope must leave the scope_id member out altogether, not send it as null or
// as an empty text.
TEST(DocumentRegistryRecords, BindingJsonLeavesOutAnEmptyScope) {
    DocumentNumberingBindingDTO binding;
    binding.documentTypeCode = QStringLiteral("LTR");
    binding.scopeType = ScopeType::facility;
    binding.schemeId = QStringLiteral("s1");
    binding.isActive = false;
    // Covers both ways a scope can be empty: no value at all, and a value that holds an empty
    // string.
    for (const std::optional<QString>& scope : {std::optional<QString>(), std::optional<QString>(QString())}) {
        binding.scopeId = scope;
        EXPECT_EQ(binding.toJson().dump(),
                  R"({"document_type_code":"LTR","scope_type":"FACILITY","scheme":"s1","is_active":false})");
    }
    binding.scopeId = QStringLiteral("f1");
    EXPECT_EQ(binding.toJson().dump(),
              R"({"document_type_code":"LTR","scope_type":"FACILITY","scope_id":"f1","scheme":"s1","is_active":false})");
    // Unlike the scope id, an empty name and description are still written. The enums go out in
    // upper case.
    DocumentNumberingSchemeDTO scheme;
    scheme.code = QStringLiteral("C");
    scheme.resetPolicy = ResetPolicy::monthly;
    scheme.status = SchemeStatus::deprecated;
    EXPECT_EQ(scheme.toJson().dump(),
              R"({"code":"C","name":"","description":"","reset_policy":"MONTHLY","status":"DEPRECATED"})");
}

// A ledger entry without a readable date must show none. The registry year is the sent one, else
// the year of the date, else absent; the two are independent, so 2023 may stand beside a date in
// 2024.
TEST(DocumentRegistryRecords, LedgerDatesAreNeverMadeUp) {
    struct Row {
        const char* name;
        Json json;
        std::optional<QDate> date;
        std::optional<qint64> year;
    };
    const std::vector<Row> rows{
        {"no date, no year", Json::object(), std::nullopt, std::nullopt},
        {"unreadable date", Json{{"official_date", "yesterday"}}, std::nullopt, std::nullopt},
        {"date alone gives its year", Json{{"official_date", "2024-03-15"}}, QDate(2024, 3, 15), 2024},
        {"date and time", Json{{"official_date", "2024-03-15T09:30:00+03:00"}}, QDate(2024, 3, 15), 2024},
        {"sent year wins", Json{{"official_date", "2024-03-15"}, {"registry_year", 2023}}, QDate(2024, 3, 15), 2023},
        {"year without a date", Json{{"registry_year", 2022}}, std::nullopt, 2022},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto entry = OfficialDocumentRegistryEntryDTO::fromJson(row.json);
        // Taking the day alone lets the rows with and without a time share one expected value, 15
        // March 2024.
        EXPECT_EQ(entry.officialDate ? std::optional<QDate>(entry.officialDate->date()) : std::nullopt, row.date);
        EXPECT_EQ(entry.registryYear, row.year);
        // Reading the same JSON twice must give equal entries, which a value taken from the clock
        // could break.
        EXPECT_EQ(entry, OfficialDocumentRegistryEntryDTO::fromJson(row.json));
    }
}

TEST(DocumentRegistryRecords, LedgerReadsNestedSnapshotsAndComparesOnlyItsEqFields) {
    // The scheme, document, subject and recipient arrive as nested objects here, and the fraction
    // of 12.7 must be dropped, not rounded to 13.
    const Json nested{{"id", "e1"},
                      {"scheme", Json{{"id", "s1"}, {"code", "OUT"}, {"name", "Outgoing"}}},
                      {"document", Json{{"id", "d1"}, {"document_code", "DOC-1"}}},
                      {"subject_snapshot", Json{{"subject", "Budget"}}},
                      {"recipient_snapshot", Json{{"name", "Ministry"}}},
                      {"sequence_value", 12.7}};
    const auto entry = OfficialDocumentRegistryEntryDTO::fromJson(nested);
    EXPECT_EQ(entry.schemeId, QStringLiteral("s1"));
    EXPECT_EQ(entry.schemeName, QStringLiteral("Outgoing"));
    EXPECT_EQ(entry.documentCode, QStringLiteral("DOC-1"));
    EXPECT_EQ(entry.subject, QStringLiteral("Budget"));
    EXPECT_EQ(entry.recipient, QStringLiteral("Ministry"));
    EXPECT_EQ(entry.sequenceValue, 12);
    EXPECT_EQ(entry.issuerScopeType, ScopeType::facility);

    // The same values as flat members. The recipient snapshot is a text and not an object, so the
    // reader must pass over it and take the flat "recipient".
    const auto flat = OfficialDocumentRegistryEntryDTO::fromJson(Json{{"scheme", "s2"},
                                                                      {"scheme_code", "IN"},
                                                                      {"document", "d2"},
                                                                      {"subject", "Flat"},
                                                                      {"recipient_snapshot", "text"},
                                                                      {"recipient", "R"}});
    EXPECT_EQ(flat.schemeId, QStringLiteral("s2"));
    EXPECT_EQ(flat.schemeCode, QStringLiteral("IN"));
    EXPECT_EQ(flat.documentId, QStringLiteral("d2"));
    EXPECT_EQ(flat.subject, QStringLiteral("Flat"));
    EXPECT_EQ(flat.recipient, QStringLiteral("R"));

    // Fields outside props(), such as the scheme name, the subject and the void reason, may differ
    // without making two entries unequal.
    auto changedDisplay = entry;
    changedDisplay.schemeName = QStringLiteral("Other");
    changedDisplay.subject = QStringLiteral("Other");
    changedDisplay.voidReason = QStringLiteral("typo");
    EXPECT_EQ(changedDisplay, entry);
    // The counter-check: the official number is part of props(), so changing it must break
    // equality.
    auto changedNumber = entry;
    changedNumber.officialNumber = QStringLiteral("OUT/1");
    EXPECT_NE(changedNumber, entry);

    // A scheme compares its version list in depth. activeVersion is a separate copy that keeps the
    // old pattern in both records, so the inequality comes from the list alone.
    auto scheme = DocumentNumberingSchemeDTO::fromJson(Json{{"versions", Json::array({version(1, "PUBLISHED")})}});
    auto other = scheme;
    other.versions[0].pattern = QStringLiteral("X{SEQ}");
    EXPECT_NE(scheme, other);
}

}  // namespace
}  // namespace nuvra
