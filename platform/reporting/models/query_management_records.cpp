/*
 * Reads the query management list from JSON. QueryManagementPayload::fromJson first insists on its
 * two keys, then builds the workspace rights and one row per query; each row in turn reads its own
 * rights and compatibility. Several row members are read without being stored, because the row has
 * no field for them.
 */
#include "platform/reporting/models/query_management_records.h"

#include "platform/common/error_kinds.h"
#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

QueryWorkspaceActions QueryWorkspaceActions::fromJson(const Json& json) {
    defaultFalseFlag(json, "canViewManagement");
    return QueryWorkspaceActions{.canCreateQuery = defaultFalseFlag(json, "canCreateQuery")};
}

QueryAllowedActions QueryAllowedActions::fromJson(const Json& json) {
    return QueryAllowedActions{.canEdit = defaultFalseFlag(json, "canEdit"),
                               .canPreview = defaultFalseFlag(json, "canPreview"),
                               .canDuplicate = defaultFalseFlag(json, "canDuplicate"),
                               .canDelete = defaultFalseFlag(json, "canDelete")};
}

SimpleCompatibilityInfo SimpleCompatibilityInfo::fromJson(const Json& json) {
    // Returns the compatible default, whereas an object lacking `compatible` goes on to the flag's
    // default of false.
    if (!json.is_object()) return {};
    return SimpleCompatibilityInfo{.compatible = defaultFalseFlag(json, "compatible"),
                                   .incompatibilityCode = string(json, "incompatibilityCode")};
}

QueryManagementRow QueryManagementRow::fromJson(const Json& json) {
    QueryManagementRow row;
    // The uuid is the fallback id. As an argument it is evaluated first, so it is read even when
    // `id` is present.
    row.id = text(json, "id", text(json, "uuid"));
    row.code = text(json, "code");
    row.name = labelMap(json, "name");
    row.applicationCode = text(json, "applicationCode");
    row.semanticModelCode = text(json, "semanticModelCode");
    row.revision = integer(json, "revision", WholeNumber::truncated).value_or(1);
    // The check has to come before the read, because SimpleCompatibilityInfo::fromJson would turn
    // a value that is no object into "compatible".
    checkObject(json, "simpleCompatibility");
    if (const Json* compatibility = findMember(json, "simpleCompatibility"))
        row.simpleCompatibility = SimpleCompatibilityInfo::fromJson(*compatibility);
    row.allowedActions = QueryAllowedActions::fromJson(object(json, "allowedActions"));
    const Json& parameters = list(json, "parameters");
    row.parameters = QList<Json>(parameters.begin(), parameters.end());
    list(json, "outputSchema");
    checkObject(json, "description");
    checkObject(json, "queryBinding");
    string(json, "outputShape");
    integer(json, "fieldsCount", WholeNumber::truncated);
    return row;
}

QString QueryManagementRow::localizedName(const QString& languageCode) const {
    // Arabic is tried before English, unlike in displayLabel: with "ar" and "en" present, a
    // request for "fr" gives the Arabic name. An empty name that is present is returned as it is.
    for (const QString& language : {languageCode, QStringLiteral("ar"), QStringLiteral("en")}) {
        if (auto it = name.constFind(language); it != name.constEnd()) return *it;
    }
    return code;
}

QueryManagementPayload QueryManagementPayload::fromJson(const Json& json) {
    // findMember reports null as missing, so a null `queries` fails here, while an empty list
    // passes and gives a payload without rows.
    if (findMember(json, "workspaceActions") == nullptr || findMember(json, "queries") == nullptr) {
        throw FormatError(
            QStringLiteral("Invalid query management response contract: workspaceActions and queries are required."));
    }
    QueryManagementPayload payload;
    payload.workspaceActions = QueryWorkspaceActions::fromJson(object(json, "workspaceActions"));
    payload.queries = objectList(json, "queries", &QueryManagementRow::fromJson, OtherElements::fail);
    return payload;
}

}  // namespace nuvra::reporting
