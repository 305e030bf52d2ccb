/*
 * Reads the document studio's JSON replies into plain records, each through its own static
 * fromJson on top of the shared tolerant readers. The records differ in strictness: the asset,
 * mutation result and approver readers can throw on a value of the wrong kind, while the issue
 * status reader asks for such values to be ignored and falls back to defaults.
 */
#include "platform/reporting/models/document_studio_records.h"

#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

namespace {

// The first of `keys` that is present and not null, in its text form.
QString firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        // The order of the keys decides: a null reportUuid with "definitionUuid": "d-1" and "id":
        // 7 gives "d-1". Numbers count too, so an id of 42 alone gives "42".
        if (auto form = optionalText(json, key)) return *form;
    }
    return {};
}

// A non-empty string, else none; other kinds are ignored.
std::optional<QString> filledText(const Json& json, std::string_view key) {
    std::optional<QString> value = string(json, key, WrongKind::ignored);
    if (value && value->isEmpty()) return std::nullopt;
    return value;
}

// Drops the fraction, so 2.9 gives 2, and yields 0 for a missing number or one sent as text.
qint64 lenientWholeNumber(const Json& json, std::string_view key) {
    return integer(json, key, WholeNumber::truncated, WrongKind::ignored).value_or(0);
}

}  // namespace

DocumentStudioAsset DocumentStudioAsset::fromJson(const Json& json) {
    DocumentStudioAsset asset;
    asset.reportUuid = firstText(json, {"reportUuid", "definitionUuid", "id"});
    asset.code = text(json, "code");
    const Json* name = findMember(json, "name");
    // A plain text name is filed under "en". With no name at all the map still gets an "en" entry,
    // holding an empty text.
    if (name != nullptr && name->is_object())
        asset.name = labelMap(json, "name");
    else
        asset.name.insert(QStringLiteral("en"), text(json, "name"));
    asset.applicationCode = text(json, "applicationCode");
    asset.visibility = text(json, "visibility", asset.visibility);
    asset.revision = integer(json, "revision").value_or(1);
    // An object under definitionJson wins. Any other kind, such as [1], lets the loop go on to
    // definition, and if neither is an object the default empty object stays.
    for (std::string_view key : {"definitionJson", "definition"}) {
        const Json* definition = findMember(json, key);
        if (definition != nullptr && definition->is_object()) {
            asset.definition = *definition;
            break;
        }
    }
    asset.definitionHash = text(json, "definitionHash");
    asset.validationStatus = text(json, "validationStatus", asset.validationStatus);
    // Both spellings are read before either is used, so a wrong kind in is_active throws even
    // beside a good isActive. When both are set isActive wins; a null gives way to the other, and
    // with neither the asset is active.
    const std::optional<bool> camel = flag(json, "isActive");
    const std::optional<bool> snake = flag(json, "is_active");
    asset.isActive = camel.value_or(snake.value_or(true));
    text(json, "category");
    for (std::string_view key : {"validatedAt", "createdAt", "updatedAt"}) dateTime(json, key);
    return asset;
}

DocumentStudioMutationResult DocumentStudioMutationResult::fromJson(const Json& json) {
    const Json* data = findMember(json, "data");
    // Both branches are lvalues, so source refers into the caller's JSON and nothing is copied.
    const Json& source = data != nullptr && data->is_object() ? *data : json;
    firstText(source, {"reportUuid", "definitionUuid"});
    // The flag results are not kept, but the calls still check the kind: an isActive of 1 here, or
    // a noOp of "no" below, throws ReportingTypeError. Note that noOp is read from the outer reply
    // and not from source.
    flag(source, "isActive");
    text(source, "validationStatus");
    flag(json, "noOp");
    return DocumentStudioMutationResult{.revision = integer(source, "revision").value_or(1),
                                        .definitionHash = text(source, "definitionHash")};
}

DocumentStudioApprover DocumentStudioApprover::fromJson(const Json& json) {
    return DocumentStudioApprover{.uuid = string(json, "uuid").value_or(QString()),
                                  .name = string(json, "name").value_or(QString())};
}

QString toString(DocumentStudioIssueState state) {
    // Indexed by the enumerator's value, so the order must match the enum's declaration, and a new
    // member there needs a name here.
    static const char* const names[] = {"none", "pending", "rejected", "issued"};
    return QStringLiteral("DocumentStudioIssueState.") + QLatin1String(names[int(state)]);
}

DocumentStudioIssueStatus DocumentStudioIssueStatus::fromJson(const Json& json) {
    using State = DocumentStudioIssueState;
    // Empty texts count as absent: the two optional uuids become nullopt, the other texts an empty
    // QString.
    return DocumentStudioIssueStatus{
        .state = readEnum(json, "state", {{"PENDING", State::pending}, {"REJECTED", State::rejected}, {"ISSUED", State::issued}},
                          State::none),
        .executionUuid = filledText(json, "execution_uuid"),
        .approvalCode = filledText(json, "approval_code").value_or(QString()),
        .currentStep = lenientWholeNumber(json, "current_step"),
        .totalSteps = lenientWholeNumber(json, "total_steps"),
        .officialNumber = filledText(json, "official_number").value_or(QString()),
        .verificationUrl = filledText(json, "verification_url").value_or(QString()),
        .officialPdfFileUuid = filledText(json, "official_pdf_file_uuid")};
}

DocumentStudioIssueStatus DocumentStudioIssueStatus::forExecution(const QString& uuid) const {
    // Copying first carries the state, steps and numbers over to the new execution and leaves this
    // object as it was.
    DocumentStudioIssueStatus copy = *this;
    copy.executionUuid = uuid;
    return copy;
}

}  // namespace nuvra::reporting
