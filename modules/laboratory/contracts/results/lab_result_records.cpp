/*
 * Reads and writes laboratory results as nested records: a result set holds revisions, and a
 * revision holds the values measured for it. Key tables drive both directions, and an error in an
 * inner value passes up and ends the read of the whole set. The set uses two tables, of which only
 * the first is written, so display details arrive with a set but do not leave with it. Changes to
 * a set are made by copying it and replacing the members that were given.
 */
#include "modules/laboratory/contracts/results/lab_result_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

// Field and Given are separate types so that one helper can fill both plain and optional members:
// a given QString may land in a QString or in a std::optional<QString>. An unset value means keep,
// so an optional member cannot be cleared this way.
template <typename Field, typename Given>
void replaceIfGiven(Field& field, const std::optional<Given>& given) {
    if (given) field = *given;
}

using ResultValue = LabResultValueDTO;
// The numeric value may be absent, but if present it must be a number, or the read throws. Text
// values have a member of their own and are not turned into numbers.
constexpr auto kValueFields =
    jsonFields(jsonField("parameter_code", &ResultValue::parameterCode, fieldrule::text),
               jsonField("value_type", &ResultValue::valueType, fieldrule::text),
               jsonField("numeric_value", &ResultValue::numericValue, fieldrule::strictReal),
               jsonField("text_value", &ResultValue::textValue, fieldrule::optionalText),
               jsonField("unit_code", &ResultValue::unitCode, fieldrule::optionalText),
               jsonField("evaluation_status", &ResultValue::evaluationStatus, fieldrule::wireEnum<LabEvaluationStatus>),
               jsonField("reference_range_summary", &ResultValue::referenceRangeSummary, fieldrule::optionalText));

using Revision = LabResultRevisionDTO;
// The values are a strict list of records, each read through kValueFields, so one bad numeric
// value makes the whole revision unreadable.
constexpr auto kRevisionFields = jsonFields(
    jsonField("revision_number", &Revision::revisionNumber, fieldrule::numberCount),
    jsonField("result_values", &Revision::resultValues, fieldrule::records<LabResultValueDTO, ListRule::strict>),
    jsonField("author_user_id", &Revision::authorUserId, fieldrule::text),
    jsonField("reason_code", &Revision::reasonCode, fieldrule::optionalText),
    jsonField("notes", &Revision::notes, fieldrule::optionalText), jsonField("timestamp", &Revision::timestamp, fieldrule::text));

// The identity, review and work-item keys: read and written.
using ResultSet = LabResultSetDTO;
// Three members accept a second spelling: "uuid" for the id, "work_item_uuid" for the work item
// and "created_date" for the creation time. Output uses the first name in each entry, so a set
// read with the second spelling comes out with the first.
constexpr auto kResultSetFields =
    jsonFields(jsonField("id", &ResultSet::id, fieldrule::firstText<"uuid">),
               jsonField("work_item_id", &ResultSet::workItemId, fieldrule::firstText<"work_item_uuid">),
               jsonField("status", &ResultSet::status, fieldrule::wireEnum<LabResultStatus>),
               jsonField("current_revision_number", &ResultSet::currentRevisionNumber, fieldrule::numberCount),
               jsonField("revisions", &ResultSet::revisions, fieldrule::records<LabResultRevisionDTO, ListRule::strict>),
               jsonField("verifier_user_id", &ResultSet::verifierUserId, fieldrule::optionalText),
               jsonField("approver_user_id", &ResultSet::approverUserId, fieldrule::optionalText),
               jsonField("sample_barcode", &ResultSet::sampleBarcode, fieldrule::optionalText),
               jsonField("test_definition_id", &ResultSet::testDefinitionId, fieldrule::optionalText),
               jsonField("stage_code", &ResultSet::stageCode, fieldrule::optionalText),
               jsonField("stage_name_ar", &ResultSet::stageNameAr, fieldrule::optionalText),
               jsonField("stage_name_en", &ResultSet::stageNameEn, fieldrule::optionalText),
               jsonField("scheduled_at", &ResultSet::scheduledAt, fieldrule::optionalText),
               jsonField("due_at", &ResultSet::dueAt, fieldrule::optionalText),
               jsonField("work_item_status", &ResultSet::workItemStatus, fieldrule::optionalText),
               jsonField("created_at", &ResultSet::createdAt, fieldrule::optionalFirstText<"created_date">));

// What the result screens show: read only.
constexpr auto kResultSetShownFields = jsonFields(
    jsonField("laboratory_test_uuid", &ResultSet::laboratoryTestUuid, fieldrule::optionalFirstText<"laboratory_test_id">),
    jsonField("laboratory_test_code", &ResultSet::laboratoryTestCode, fieldrule::optionalText),
    jsonField("test_name_ar", &ResultSet::testNameAr, fieldrule::optionalText),
    jsonField("test_name_en", &ResultSet::testNameEn, fieldrule::optionalText),
    jsonField("request_number", &ResultSet::requestNumber, fieldrule::optionalText),
    jsonField("project_name", &ResultSet::projectName, fieldrule::optionalText),
    jsonField("project_code", &ResultSet::projectCode, fieldrule::optionalText),
    jsonField("sample_codes", &ResultSet::sampleCodes, fieldrule::strictTextList),
    jsonField("overall_evaluation", &ResultSet::overallEvaluation, fieldrule::optionalText),
    jsonField("primary_result_summary", &ResultSet::primaryResultSummary, fieldrule::optionalText),
    jsonField("entered_by_name", &ResultSet::enteredByName, fieldrule::optionalText),
    jsonField("entered_at", &ResultSet::enteredAt, fieldrule::optionalText),
    jsonField("verified_by_name", &ResultSet::verifiedByName, fieldrule::optionalText),
    jsonField("verified_at", &ResultSet::verifiedAt, fieldrule::optionalText),
    jsonField("approved_by_name", &ResultSet::approvedByName, fieldrule::optionalText),
    jsonField("approved_at", &ResultSet::approvedAt, fieldrule::optionalText),
    jsonField("reportability_state", &ResultSet::reportabilityState, fieldrule::optionalText),
    jsonField("report_action", &ResultSet::reportAction, fieldrule::optionalText),
    jsonField("report_is_outdated", &ResultSet::reportIsOutdated, fieldrule::trueOnly),
    jsonField("report_outdated_reason", &ResultSet::reportOutdatedReason, fieldrule::optionalText),
    jsonField("document_uuid", &ResultSet::documentUuid, fieldrule::optionalText),
    jsonField("document_code", &ResultSet::documentCode, fieldrule::optionalText),
    jsonField("pdf_file_uuid", &ResultSet::pdfFileUuid, fieldrule::optionalText));

}  // namespace

LabResultValueDTO LabResultValueDTO::fromJson(const Json& json) { return readRecord<LabResultValueDTO>(json, kValueFields); }

// Passes LabFieldWriterWithNulls, as the revision does, while the result set relies on
// writeRecord's default writer. Dropping the argument would change how unset members such as the
// text value or unit appear in the output.
Json LabResultValueDTO::toJson() const { return writeRecord(*this, kValueFields, LabFieldWriterWithNulls{}); }

LabResultRevisionDTO LabResultRevisionDTO::fromJson(const Json& json) {
    return readRecord<LabResultRevisionDTO>(json, kRevisionFields);
}

// The writer given here handles this revision's own fields; the nested values go out as part of
// "result_values".
Json LabResultRevisionDTO::toJson() const { return writeRecord(*this, kRevisionFields, LabFieldWriterWithNulls{}); }

// Reads in two passes over the same JSON: the first table builds the set, the second adds the
// display members to it. The tables share no member, so neither pass overwrites the other.
LabResultSetDTO LabResultSetDTO::fromJson(const Json& json) {
    LabResultSetDTO set = readRecord<LabResultSetDTO>(json, kResultSetFields);
    // Mostly lenient optional text, with two exceptions: the sample codes must be a proper list or
    // the read throws, and the outdated flag is set by the JSON value true alone.
    readJsonFields(json, set, kResultSetShownFields);
    return set;
}

// Uses the first table only. Reading the output again gives a set without test names, sample
// codes, the laboratory test uuid or report details, so it is no substitute for copying the
// record.
Json LabResultSetDTO::toJson() const { return writeRecord(*this, kResultSetFields); }

// Leaves this set untouched and returns the changed copy. For example, changes holding only a
// status and an approver give a copy with those two replaced and its revisions, verifier and other
// members as before. Nothing checks whether the new status fits the old one.
LabResultSetDTO LabResultSetDTO::copyWith(const LabResultSetChanges& changes) const {
    LabResultSetDTO copy = *this;
    // A given but empty text still counts as given and replaces the current one.
    replaceIfGiven(copy.id, changes.id);
    replaceIfGiven(copy.status, changes.status);
    replaceIfGiven(copy.approverUserId, changes.approverUserId);
    // The names and the approval time set from here on are display members, so the copy shows them
    // but toJson does not send them.
    replaceIfGiven(copy.enteredByName, changes.enteredByName);
    replaceIfGiven(copy.approvedByName, changes.approvedByName);
    replaceIfGiven(copy.approvedAt, changes.approvedAt);
    return copy;
}

}  // namespace nuvra::lab
