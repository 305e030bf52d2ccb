/*
 * Turns catalog JSON into test versions, and a draft version back into a request body. A listing
 * is flattened: a definition's shared values are read once and combined with its version entries,
 * or the definition itself is read as a version. The answer to a single save or publish takes a
 * shorter path, without a surrounding definition. Version entries and single answers both get
 * their lifecycle status written into the configuration and are active only when published.
 */
#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <QRegularExpression>

namespace nuvra::lab {

namespace {

const QString kDefaultCategory = QStringLiteral("Custom Tests");
const QString kDefaultScope = QStringLiteral("FACILITY");
const QString kDraftStatus = QStringLiteral("DRAFT");
const QString kPublishedStatus = QStringLiteral("PUBLISHED");

// The member as given, null when missing.
Json valueOrNull(const Json& json, std::string_view key) {
    // A missing key becomes an explicit null, so the objects built from it still contain the key.
    const Json* member = findMember(json, key);
    return member == nullptr ? Json(nullptr) : *member;
}

// Used for names, so a version whose name is blank also takes the definition's.
QString nonEmptyOr(const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; }

struct DefinitionFields {
    QString code;
    QString nameAr;
    QString nameEn;
    QString category;
    QString scope;
    Json facilityId;
    Json organizationId;
    bool active = true;
};

DefinitionFields definitionFields(const Json& definition) {
    return {text(definition, "code"),
            text(definition, "name_ar"),
            text(definition, "name_en"),
            text(definition, "category", kDefaultCategory),
            text(definition, "scope", kDefaultScope),
            valueOrNull(definition, "facility_id"),
            valueOrNull(definition, "organization_id"),
            trueUnlessFalse(definition, "is_active")};
}

LabTestVersionDTO versionOfDefinition(const Json& definition, const DefinitionFields& fields, const Json& entry) {
    LabTestVersionDTO version;
    version.id = firstText(entry, {"uuid", "id"}).value_or(QString());
    version.testDefinitionId = fields.code;
    version.versionNumber = text(entry, "version_number", version.versionNumber);
    version.nameAr = nonEmptyOr(text(entry, "name_ar"), fields.nameAr);
    version.nameEn = nonEmptyOr(text(entry, "name_en"), fields.nameEn);
    version.parameters = recordList<LabTestParameterDefinitionDTO>(entry, "parameters", ListRule::lenient,
                                                                   &LabTestParameterDefinitionDTO::fromJson);
    const QString status = text(entry, "version_status", kDraftStatus);
    // Both must hold: a published version of an inactive definition is inactive, and an entry
    // without a status counts as a draft.
    version.isActive = status == kPublishedStatus && fields.active;

    // Layers go from weak to strong: the whole definition, then the entry's own configuration,
    // then the keys set below. With extra 1 in the definition and 2 in the entry, 2 stays, but an
    // entry scope of X is overwritten by the definition's scope. Changing the order changes which
    // value wins.
    Json configuration = definition;
    const Json own = objectOrEmpty(entry, "configuration");
    for (auto member = own.begin(); member != own.end(); ++member) configuration[member.key()] = member.value();
    configuration["category"] = textJson(fields.category);
    configuration["scope"] = textJson(fields.scope);
    configuration["facility_id"] = fields.facilityId;
    configuration["organization_id"] = fields.organizationId;
    configuration["version_status"] = textJson(status);
    configuration["is_active"] = version.isActive;
    configuration["schema_fingerprint"] = valueOrNull(entry, "schema_fingerprint");
    version.configuration = std::move(configuration);
    return version;
}

}  // namespace

std::vector<LabTestVersionDTO> LabCatalogMapper::versionsFromDefinitions(const Json& data) {
    if (!data.is_array()) throw LabRecordReadError("the catalog listing must be a list");
    std::vector<LabTestVersionDTO> versions;
    for (const Json& definition : data) {
        if (!definition.is_object()) throw LabRecordReadError("a catalog definition must be an object");
        const auto versionsKey = definition.find("versions");
        // Must come before the empty check: a JSON null also reports empty, so a null versions key
        // would otherwise pass for a definition without versions instead of being refused.
        if (versionsKey != definition.end() && !versionsKey->is_array()) {
            throw LabRecordReadError("versions must be a list");
        }
        if (versionsKey == definition.end() || versionsKey->empty()) {
            // Here the definition's own fields decide, and the published rule used for version
            // entries isn't applied.
            versions.push_back(LabTestVersionDTO::fromJson(definition));
            continue;
        }
        const DefinitionFields fields = definitionFields(definition);
        for (const Json& entry : *versionsKey) {
            // Stray entries are skipped rather than refused, so two objects and the number 7 give
            // two versions, and a list without objects gives none.
            if (entry.is_object()) versions.push_back(versionOfDefinition(definition, fields, entry));
        }
    }
    return versions;
}

LabTestVersionDTO LabCatalogMapper::fromLifecycleJson(const Json& answer) {
    Json configuration = objectOrEmpty(answer, "configuration");
    const QString status = text(answer, "version_status", kDraftStatus);
    // The configuration and active flag read here are replaced in the returned copy. An answer
    // with is_active true but no version_status counts as a draft and so comes out inactive.
    const LabTestVersionDTO version = LabTestVersionDTO::fromJson(answer);
    configuration["version_status"] = textJson(status);
    configuration["schema_fingerprint"] = valueOrNull(answer, "schema_fingerprint");
    const bool active = status == kPublishedStatus && trueUnlessFalse(answer, "is_active");
    return version.copyWith(std::move(configuration), active);
}

bool LabCatalogMapper::isServerUuid(const QString& id) {
    // Being static, the pattern is built once, on the first call.
    static const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return uuid.match(id).hasMatch();
}

Json LabCatalogMapper::draftBody(const LabTestVersionDTO& draft) {
    const Json& configuration = draft.configuration;
    Json body = Json::object();
    body["code"] = textJson(draft.testDefinitionId);
    body["name_ar"] = textJson(draft.nameAr);
    body["name_en"] = textJson(draft.nameEn);
    body["category"] = textJson(text(configuration, "category", kDefaultCategory));
    body["scope"] = textJson(text(configuration, "scope", kDefaultScope));
    body["facility_id"] = valueOrNull(configuration, "facility_id");
    body["organization_id"] = valueOrNull(configuration, "organization_id");
    // The key is left out for ids the builder made, such as test-def-1, so only an id shaped like
    // a UUID is sent as an existing version.
    if (isServerUuid(draft.id)) body["version_uuid"] = textJson(draft.id);
    body["configuration"] = configuration;
    body["parameters"] = recordsJson(draft.parameters);
    return body;
}

}  // namespace nuvra::lab
