/*
 * Reads, writes, copies and judges a laboratory test. The JSON fields are split into groups
 * because they are written differently: some go out twice, under their own key and a snapshot key,
 * some need special handling of times and lists, and some are only read. fromJson fills one record
 * group by group and then takes the turnaround and due time by hand; toJson goes through the
 * groups in the same order without the read-only one. The due time stays text in the record and is
 * parsed when lateness is asked for.
 */
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QSet>

namespace nuvra::lab {

namespace {

// Absent and unparsable text both give nullopt, so a bad time never throws. Text without a zone or
// offset is taken by Qt as local time.
std::optional<QDateTime> isoDateTime(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

// Ignores the fallback argument: a time that is missing or unreadable leaves the field unset.
std::optional<QDateTime> isoDateTimeRule(const Json& json, std::string_view key, const std::optional<QDateTime>&) {
    return isoDateTime(optionalText(json, key));
}

// Keeps absent apart from draft, which LabResultStatus::fromWireString alone would merge: no key
// gives nullopt, while an unlisted text still gives draft.
std::optional<LabResultStatus::Value> optionalResultStatus(const Json& json, std::string_view key,
                                                           const std::optional<LabResultStatus::Value>&) {
    const auto wire = optionalText(json, key);
    if (!wire) return std::nullopt;
    return LabResultStatus::fromWireString(wire);
}

// An integer under the key, else a number under its snapshot key, else one.
qint64 expectedCount(const Json& json, std::string_view key, const qint64& fallback) {
    // With only "expected_samples_count_snapshot": 4 in the input, this first lookup finds nothing
    // and the snapshot supplies 4.
    if (auto integer = readInt(json, key)) return *integer;
    const std::string snapshotKey = std::string(key) + "_snapshot";
    const Json* snapshot = findMember(json, snapshotKey);
    // The type is checked first because numberCount throws on something that is not a number; a
    // text under the snapshot key therefore gives the fallback.
    if (snapshot != nullptr && snapshot->is_number()) return numberCount(json, snapshotKey, fallback);
    return fallback;
}

// The times in ISO form with milliseconds, a result status and the stages
// only when there are any.
struct LabTestWriter : LabFieldWriter {
    using LabFieldWriter::operator();
    // Without the using line above, these overloads would hide the ones inherited from
    // LabFieldWriter. An unset time writes no key.
    void operator()(Json& out, const std::string& key, const std::optional<QDateTime>& value) const {
        // Milliseconds are always written, so "2025-03-01T09:00:00" comes back as
        // "2025-03-01T09:00:00.000": the same moment, but not the same text.
        if (value) out[key] = textJson(value->toString(Qt::ISODateWithMs));
    }
    void operator()(Json& out, const std::string& key, const std::optional<LabResultStatus::Value>& value) const {
        if (value) out[key] = textJson(wireText(*value));
    }
    void operator()(Json& out, const std::string& key, const std::vector<LabTestWorkItemDTO>& value) const {
        if (!value.empty()) out[key] = recordsJson(value);
    }
};

// These go out twice: under the key and under its snapshot key.
struct SnapshotWriter {
    // A test name "Slump" in English goes out as both "test_name_en" and "test_name_en_snapshot".
    // Either key is enough for fromJson to read it back.
    template <typename T>
    void operator()(Json& out, const std::string& key, const T& value) const {
        LabFieldWriter{}(out, key, value);
        LabFieldWriter{}(out, key + "_snapshot", value);
    }
};

using Test = LaboratoryTestDTO;
// The id may arrive as "uuid" or "id" but is written as "uuid".
constexpr auto kTestHeadFields = jsonFields(jsonField("uuid", &Test::id, fieldrule::firstText<"id">),
                                            jsonField("laboratory_test_code", &Test::laboratoryTestCode, fieldrule::text),
                                            jsonField("request_number", &Test::requestNumber, fieldrule::text));

// Whichever key supplied a value, it is written under the main key and its snapshot key; a code
// taken from "test_definition_id" thus goes out as a definition code.
constexpr auto kTestSnapshotFields =
    jsonFields(jsonField("test_definition_code", &Test::testDefinitionCode,
                         fieldrule::firstText<"test_definition_code_snapshot", "test_definition_id">),
               jsonField("test_name_ar", &Test::testNameAr, fieldrule::optionalFirstText<"test_name_ar_snapshot">),
               jsonField("test_name_en", &Test::testNameEn, fieldrule::optionalFirstText<"test_name_en_snapshot">),
               jsonField("project_name", &Test::projectName, fieldrule::optionalFirstText<"project_name_snapshot">));

// Where no display name is sent, the user id stands in for it and is later written under the
// display name's key.
constexpr auto kTestProgressFields = jsonFields(jsonField("status", &Test::status, fieldrule::wireEnum<LabTestStatus>),
                                                jsonField("started_at", &Test::startedAt, isoDateTimeRule),
                                                jsonField("started_by_display_name", &Test::startedByDisplayName,
                                                          fieldrule::optionalFirstText<"started_by_user_id", "started_by">),
                                                jsonField("completed_at", &Test::completedAt, isoDateTimeRule),
                                                jsonField("completed_by_display_name", &Test::completedByDisplayName,
                                                          fieldrule::optionalFirstText<"completed_by_user_id", "completed_by">));

// Kept as its own group because the count needs SnapshotWriter, while the progress fields written
// before it need LabTestWriter.
constexpr auto kTestCountFields = jsonFields(jsonField("expected_samples_count", &Test::expectedSamplesCount, expectedCount));

// Read only.
constexpr auto kTestUsageFields = jsonFields(jsonField("usable_samples_count", &Test::usableSamplesCount, fieldrule::numberCount),
                                             jsonField("result_set_uuid", &Test::resultSetUuid, fieldrule::optionalText),
                                             jsonField("result_set_status", &Test::resultSetStatus, optionalResultStatus));

// The turnaround and the due time follow.
constexpr auto kTestTailFields =
    jsonFields(jsonField("sample_barcodes", &Test::sampleBarcodes, fieldrule::lenientTextList),
               jsonField("result_status", &Test::resultStatus, optionalResultStatus),
               jsonField("is_reporting_ready", &Test::isReportingReady, fieldrule::trueOnly),
               jsonField("created_at", &Test::createdAt, fieldrule::optionalText),
               jsonField("approved_at", &Test::approvedAt, fieldrule::optionalText),
               jsonField("test_version_number", &Test::testVersionNumber, fieldrule::optionalText),
               jsonField("project_part_code", &Test::projectPartCode, fieldrule::optionalText),
               jsonField("incoming_reference_number", &Test::incomingReferenceNumber, fieldrule::optionalText),
               jsonField("incoming_reference_date", &Test::incomingReferenceDate, fieldrule::optionalText),
               jsonField("stages", &Test::stages, fieldrule::records<LabTestWorkItemDTO, ListRule::lenient>));

// For plain members. It cannot serve optional ones: T would be deduced as the optional from the
// field but as its content from the change, and the call would not compile.
template <typename T>
void replaceIfGiven(T& field, const std::optional<T>& change) {
    if (change) field = *change;
}

// For optional members; an unset change leaves the old value alone.
template <typename T>
void replaceIfGiven(std::optional<T>& field, const std::optional<T>& change) {
    if (change) field = change;
}

}  // namespace

LaboratoryTestDTO LaboratoryTestDTO::fromJson(const Json& json) {
    // Creates the record; the later groups fill in the same object, so each member belongs in one
    // group only.
    LaboratoryTestDTO test = readRecord<LaboratoryTestDTO>(json, kTestHeadFields);
    readJsonFields(json, test, kTestSnapshotFields);
    readJsonFields(json, test, kTestProgressFields);
    readJsonFields(json, test, kTestCountFields);
    readJsonFields(json, test, kTestUsageFields);
    readJsonFields(json, test, kTestTailFields);
    if (const auto turnaround = optionalObject(json, "turnaround")) {
        // Looking for the key first keeps a missing value unset and not 0. With {"unit":"DAYS"}
        // the unit is set and the value stays empty.
        if (findMember(*turnaround, "value") != nullptr) test.turnaroundValue = numberCount(*turnaround, "value", 0);
        test.turnaroundUnit = optionalText(*turnaround, "unit");
    }
    test.dueAt = optionalText(json, "due_at");
    return test;
}

// The usable count and the result set's uuid and status are not written, so they are lost when a
// record is written and read again.
Json LaboratoryTestDTO::toJson() const {
    Json out = writeRecord(*this, kTestHeadFields);
    writeJsonFields(*this, out, kTestSnapshotFields, SnapshotWriter{});
    writeJsonFields(*this, out, kTestProgressFields, LabTestWriter{});
    writeJsonFields(*this, out, kTestCountFields, SnapshotWriter{});
    writeJsonFields(*this, out, kTestTailFields, LabTestWriter{});
    // The value decides whether the object is written at all; a unit without a value is left out.
    if (turnaroundValue) {
        Json turnaround = Json::object();
        turnaround["value"] = *turnaroundValue;
        putIfSet(turnaround, "unit", turnaroundUnit);
        out["turnaround"] = turnaround;
    }
    putIfSet(out, "due_at", dueAt);
    return out;
}

// Works on a copy and leaves this record as it was. An unset change means "keep", so an optional
// member can be replaced here but not cleared. Members without a line below, such as completedAt,
// are carried over.
LaboratoryTestDTO LaboratoryTestDTO::copyWith(const LaboratoryTestChanges& changes) const {
    LaboratoryTestDTO copy = *this;
    replaceIfGiven(copy.approvedAt, changes.approvedAt);
    replaceIfGiven(copy.dueAt, changes.dueAt);
    replaceIfGiven(copy.incomingReferenceDate, changes.incomingReferenceDate);
    replaceIfGiven(copy.incomingReferenceNumber, changes.incomingReferenceNumber);
    replaceIfGiven(copy.projectName, changes.projectName);
    replaceIfGiven(copy.projectPartCode, changes.projectPartCode);
    replaceIfGiven(copy.requestNumber, changes.requestNumber);
    replaceIfGiven(copy.sampleBarcodes, changes.sampleBarcodes);
    replaceIfGiven(copy.stages, changes.stages);
    replaceIfGiven(copy.startedAt, changes.startedAt);
    replaceIfGiven(copy.startedByDisplayName, changes.startedByDisplayName);
    replaceIfGiven(copy.status, changes.status);
    replaceIfGiven(copy.testVersionNumber, changes.testVersionNumber);
    replaceIfGiven(copy.turnaroundUnit, changes.turnaroundUnit);
    replaceIfGiven(copy.turnaroundValue, changes.turnaroundValue);
    return copy;
}

// Parses on each call, so it follows changes to dueAt; nullopt means no due time or one that
// cannot be read.
std::optional<QDateTime> LaboratoryTestDTO::dueAtDate() const { return isoDateTime(dueAt); }

bool LaboratoryTestDTO::isOverdue(const QDateTime& nowUtc) const {
    const auto due = dueAtDate();
    // A finished or cancelled test is not late however old its due time, and neither is one
    // without a readable due time.
    if (!due || status == LabTestStatus::completed || status == LabTestStatus::cancelled) return false;
    // Both sides are brought to UTC and the comparison is strict. Due at
    // "2025-03-01T12:00:00+03:00" means 09:00 UTC: at exactly 09:00 the test is still on time, one
    // second later it is overdue.
    return nowUtc.toUTC() > due->toUTC();
}

// True as soon as one stage has a milestone, even a single stage; otherwise two different stage
// codes are needed. Two stages that are both "INITIAL" give a set of size 1 and so false, as does
// an empty list.
bool LaboratoryTestDTO::isMultiStage() const {
    QSet<QString> codes;
    for (const auto& stage : stages) {
        if (stage.milestone) return true;
        codes.insert(stage.stageCode);
    }
    return codes.size() > 1;
}

}  // namespace nuvra::lab
