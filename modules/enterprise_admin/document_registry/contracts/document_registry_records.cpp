#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include "modules/enterprise_admin/document_registry/contracts/registry_fields.h"
#include "modules/enterprise_admin/security/models/record_reading.h"

#include <algorithm>

namespace nuvra {

namespace fields = registry_fields;

namespace {

std::string utf8(const QString& text) { return toStdString(text); }

template <typename E>
E enumField(const Json& json, std::string_view key, E missing, E (*fromString)(const QString&)) {
    const auto text = fields::optionalText(json, key);
    return text ? fromString(*text) : missing;
}

// The nested object's text, else the flat one (only when there is no nested object).
std::optional<QString> nestedOrFlat(const Json* nested, std::string_view nestedKey, const Json& json, std::string_view flatKey) {
    if (nested) return fields::optionalText(*nested, nestedKey);
    return fields::optionalText(json, flatKey);
}

}  // namespace

DocumentNumberingSchemeVersionDTO DocumentNumberingSchemeVersionDTO::fromJson(const Json& json) {
    DocumentNumberingSchemeVersionDTO version;
    version.id = fields::text(json, "id");
    version.schemeId = fields::optionalText(json, "scheme").value_or(fields::text(json, "scheme_id"));
    version.versionNumber = fields::integer(json, "version_number").value_or(1);
    version.pattern = fields::text(json, "pattern", kDefaultNumberPattern);
    version.prefix = fields::text(json, "prefix");
    version.suffix = fields::text(json, "suffix");
    version.padding = fields::integer(json, "padding").value_or(5);
    version.status = enumField(json, "status", SchemeVersionStatus::draft, &schemeVersionStatusFromString);
    version.publishedAt = fields::dateTime(json, "published_at");
    version.createdAt = fields::dateTime(json, "created_at");
    return version;
}

Json DocumentNumberingSchemeVersionDTO::toJson() const {
    return Json{{"pattern", utf8(pattern)}, {"prefix", utf8(prefix)}, {"suffix", utf8(suffix)}, {"padding", padding}};
}

DocumentNumberingSchemeDTO DocumentNumberingSchemeDTO::fromJson(const Json& json) {
    DocumentNumberingSchemeDTO scheme;
    scheme.id = fields::text(json, "id");
    scheme.tenantId = fields::text(json, "tenant_id");
    scheme.code = fields::text(json, "code");
    scheme.name = fields::text(json, "name");
    scheme.description = fields::text(json, "description");
    scheme.resetPolicy = enumField(json, "reset_policy", ResetPolicy::yearly, &resetPolicyFromString);
    scheme.status = enumField(json, "status", SchemeStatus::active, &schemeStatusFromString);
    scheme.versions = records::strictObjectList<DocumentNumberingSchemeVersionDTO>(json, "versions",
                                                                                   &DocumentNumberingSchemeVersionDTO::fromJson);
    const auto published = std::find_if(scheme.versions.begin(), scheme.versions.end(),
                                        [](const auto& version) { return version.status == SchemeVersionStatus::published; });
    if (published != scheme.versions.end()) {
        scheme.activeVersion = *published;
    } else if (!scheme.versions.empty()) {
        scheme.activeVersion = scheme.versions.front();
    }
    const qint64 derivedNumber = scheme.activeVersion ? scheme.activeVersion->versionNumber : 1;
    scheme.activeVersionNumber = fields::integer(json, "active_version_number").value_or(derivedNumber);
    scheme.versionsCount = fields::integer(json, "versions_count").value_or(qint64(scheme.versions.size()));
    scheme.createdAt = fields::dateTime(json, "created_at");
    scheme.updatedAt = fields::dateTime(json, "updated_at");
    return scheme;
}

Json DocumentNumberingSchemeDTO::toJson() const {
    return Json{{"code", utf8(code)},
                {"name", utf8(name)},
                {"description", utf8(description)},
                {"reset_policy", utf8(wireText(resetPolicy))},
                {"status", utf8(wireText(status))}};
}

DocumentNumberingBindingDTO DocumentNumberingBindingDTO::fromJson(const Json& json) {
    DocumentNumberingBindingDTO binding;
    binding.id = fields::text(json, "id");
    binding.tenantId = fields::text(json, "tenant_id");
    binding.documentTypeCode = fields::text(json, "document_type_code", QStringLiteral("GENERAL"));
    binding.scopeType = enumField(json, "scope_type", ScopeType::tenant, &scopeTypeFromString);
    binding.scopeId = fields::optionalText(json, "scope_id");
    if (const Json* scheme = fields::nestedObject(json, "scheme")) {
        binding.schemeId = fields::text(*scheme, "id");
        binding.schemeCode = fields::text(*scheme, "code");
        binding.schemeName = fields::text(*scheme, "name");
    } else {
        binding.schemeId = fields::optionalText(json, "scheme").value_or(fields::text(json, "scheme_id"));
        binding.schemeCode = fields::text(json, "scheme_code");
        binding.schemeName = fields::text(json, "scheme_name");
    }
    binding.isActive = fields::boolean(json, "is_active", true);
    binding.scopeLevel = nuvra::scopeLevel(binding.scopeType);
    binding.createdAt = fields::dateTime(json, "created_at");
    binding.updatedAt = fields::dateTime(json, "updated_at");
    return binding;
}

Json DocumentNumberingBindingDTO::toJson() const {
    Json json{{"document_type_code", utf8(documentTypeCode)}, {"scope_type", utf8(wireText(scopeType))}};
    if (scopeId && !scopeId->isEmpty()) json["scope_id"] = utf8(*scopeId);
    json["scheme"] = utf8(schemeId);
    json["is_active"] = isActive;
    return json;
}

OfficialDocumentRegistryEntryDTO OfficialDocumentRegistryEntryDTO::fromJson(const Json& json) {
    OfficialDocumentRegistryEntryDTO entry;
    entry.id = fields::text(json, "id");
    entry.tenantId = fields::text(json, "tenant_id");
    entry.officialNumber = fields::text(json, "official_number");
    entry.officialDate = fields::dateTime(json, "official_date");
    entry.direction = enumField(json, "direction", OfficialRegistryDirection::outgoing, &officialRegistryDirectionFromString);
    entry.documentTypeCode = fields::text(json, "document_type_code", QStringLiteral("GENERAL"));
    entry.status = enumField(json, "status", OfficialRegistryStatus::issued, &officialRegistryStatusFromString);
    entry.sequenceValue = fields::integer(json, "sequence_value").value_or(0);
    entry.registryYear = fields::integer(json, "registry_year");
    if (!entry.registryYear && entry.officialDate) entry.registryYear = entry.officialDate->date().year();
    entry.registryMonth = fields::integer(json, "registry_month");
    const Json* scheme = fields::nestedObject(json, "scheme");
    entry.schemeId = nestedOrFlat(scheme, "id", json, "scheme");
    entry.schemeCode = nestedOrFlat(scheme, "code", json, "scheme_code");
    entry.schemeName = nestedOrFlat(scheme, "name", json, "scheme_name");
    entry.schemeVersionNumber = fields::integer(json, "scheme_version_number");
    const Json* document = fields::nestedObject(json, "document");
    entry.documentId = nestedOrFlat(document, "id", json, "document");
    entry.documentCode = nestedOrFlat(document, "document_code", json, "document_code");
    entry.issuerScopeType = enumField(json, "issuer_scope_type", ScopeType::facility, &scopeTypeFromString);
    entry.issuerScopeUuid = fields::optionalText(json, "issuer_scope_uuid");
    entry.issuerDisplayName = fields::optionalText(json, "issuer_display_name");
    if (const Json* subject = fields::nestedObject(json, "subject_snapshot")) {
        entry.subject = fields::optionalText(*subject, "title");
        if (!entry.subject) entry.subject = fields::optionalText(*subject, "subject");
    } else {
        entry.subject = fields::optionalText(json, "subject");
    }
    if (const Json* recipient = fields::nestedObject(json, "recipient_snapshot")) {
        entry.recipient = fields::optionalText(*recipient, "name");
        if (!entry.recipient) entry.recipient = fields::optionalText(*recipient, "recipient");
    } else {
        entry.recipient = fields::optionalText(json, "recipient");
    }
    entry.issuanceKey = fields::optionalText(json, "issuance_key");
    entry.sha256Hash = fields::optionalText(json, "sha256_hash");
    entry.issuedAt = fields::dateTime(json, "issued_at");
    entry.issuedBy = fields::optionalText(json, "issued_by");
    entry.voidedAt = fields::dateTime(json, "voided_at");
    entry.voidReason = fields::optionalText(json, "void_reason");
    entry.supersedesEntry = fields::optionalText(json, "supersedes_entry");
    return entry;
}

}  // namespace nuvra
