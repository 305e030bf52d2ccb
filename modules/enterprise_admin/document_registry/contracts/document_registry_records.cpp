/*
 * Reads numbering schemes, their versions, scheme bindings and official registry entries from
 * JSON, and writes the first three back. Constant tables tie a JSON key to a member and a reading
 * rule; each fromJson() applies its tables in turn and works out in between what a table can't
 * express, such as nested objects, snapshots and derived counts. Some steps need earlier results:
 * the active version needs the list of versions, and the scope level needs the scope type. The
 * toJson() methods write fewer fields than are read.
 */
#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include "modules/enterprise_admin/document_registry/contracts/registry_fields.h"
#include "modules/enterprise_admin/security/models/record_reading.h"

#include "platform/common/json_record_fields.h"
#include "platform/localization/record_name.h"

#include <algorithm>
#include <type_traits>

namespace nuvra {

namespace fields = registry_fields;

namespace {

namespace rule = registry_fields::fieldrule;

std::string utf8(const QString& text) { return toStdString(text); }

// The key's text, else the text of the other key (its fallback when both are missing).
template <JsonKey Other>
QString textOr(const Json& json, std::string_view key, const QString& fallback) {
    // For a version, {"scheme_id": "s1"} without "scheme" gives "s1". The other key is looked up
    // even when the first has a text, because value_or() takes an argument that is already
    // evaluated.
    return fields::optionalText(json, key).value_or(fields::text(json, Other.view(), fallback));
}

// The text under `NestedKey` of the object under `Object`, else the flat
// key's (only when there is no such object).
template <JsonKey Object, JsonKey NestedKey>
std::optional<QString> nestedOrFlat(const Json& json, std::string_view key, const std::optional<QString>&) {
    // With {"scheme": {"code": "A"}, "scheme_code": "B"} the code is "A". If the object had no
    // "code", the result would be empty and "B" would still not be used, so the two forms are
    // never mixed. The unnamed last parameter is ignored.
    if (const Json* nested = fields::nestedObject(json, Object.view())) return fields::optionalText(*nested, NestedKey.view());
    return fields::optionalText(json, key);
}

// Texts as texts, numbers as numbers, enums as their wire texts.
struct RegistryWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = utf8(value); }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    // Scoped enums don't convert to qint64, so they need an overload of their own. The condition
    // keeps the template away from other types, and a new enum field also needs a wireText()
    // overload.
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void operator()(Json& out, const std::string& key, E value) const {
        out[key] = utf8(wireText(value));
    }
};

// A version's pattern stretch is what it writes.
using Version = DocumentNumberingSchemeVersionDTO;
constexpr auto kVersionHeadFields =
    jsonFields(jsonField("id", &Version::id, rule::text), jsonField("scheme", &Version::schemeId, textOr<"scheme_id">),
               jsonField("version_number", &Version::versionNumber, rule::integer));
// A field added to this table is both read and written; one added to the head or state table is
// only read.
constexpr auto kVersionPatternFields =
    jsonFields(jsonField("pattern", &Version::pattern, rule::text), jsonField("prefix", &Version::prefix, rule::text),
               jsonField("suffix", &Version::suffix, rule::text), jsonField("padding", &Version::padding, rule::integer));
constexpr auto kVersionStateFields =
    jsonFields(jsonField("status", &Version::status, rule::wireEnum<SchemeVersionStatus, &schemeVersionStatusFromString>),
               jsonField("published_at", &Version::publishedAt, rule::dateTime),
               jsonField("created_at", &Version::createdAt, rule::dateTime));

// The versions and the counts derived from them follow.
using Scheme = DocumentNumberingSchemeDTO;
constexpr auto kSchemeHeadFields =
    jsonFields(jsonField("id", &Scheme::id, rule::text), jsonField("tenant_id", &Scheme::tenantId, rule::text));
// Shared by fromJson() and toJson(), so a field belongs here only if it should also be sent. The
// head and tail tables hold the fields that are just read.
constexpr auto kSchemeFields =
    jsonFields(jsonField("code", &Scheme::code, rule::text), jsonField("name", &Scheme::name, rule::text),
               jsonField("description", &Scheme::description, rule::text),
               jsonField("reset_policy", &Scheme::resetPolicy, rule::wireEnum<ResetPolicy, &resetPolicyFromString>),
               jsonField("status", &Scheme::status, rule::wireEnum<SchemeStatus, &schemeStatusFromString>));
constexpr auto kSchemeTailFields = jsonFields(jsonField("created_at", &Scheme::createdAt, rule::dateTime),
                                              jsonField("updated_at", &Scheme::updatedAt, rule::dateTime));

// The scheme, nested or flat, follows; then the state.
using Binding = DocumentNumberingBindingDTO;
// Used for reading only. DocumentNumberingBindingDTO::toJson() lists its keys by hand, so a field
// added here isn't written until it is added there as well.
constexpr auto kBindingFields = jsonFields(
    jsonField("id", &Binding::id, rule::text), jsonField("tenant_id", &Binding::tenantId, rule::text),
    jsonField("document_type_code", &Binding::documentTypeCode, rule::text),
    jsonField("scope_type", &Binding::scopeType, rule::wireEnum<ScopeType, &scopeTypeFromString>),
    jsonField("scope_id", &Binding::scopeId, rule::optionalText), jsonField("scope_name", &Binding::scopeName, rule::text));
// These keys are looked up inside the nested object, not in the binding itself. The table fills
// the same three members as the flat one below, so the two have to be kept in step.
constexpr auto kNestedSchemeFields =
    jsonFields(jsonField("id", &Binding::schemeId, rule::text), jsonField("code", &Binding::schemeCode, rule::text),
               jsonField("name", &Binding::schemeName, rule::text));
// In the flat form "scheme" holds the id itself, with "scheme_id" as the second choice.
constexpr auto kFlatSchemeFields = jsonFields(jsonField("scheme", &Binding::schemeId, textOr<"scheme_id">),
                                              jsonField("scheme_code", &Binding::schemeCode, rule::text),
                                              jsonField("scheme_name", &Binding::schemeName, rule::text));
constexpr auto kBindingStateFields = jsonFields(jsonField("is_active", &Binding::isActive, rule::boolean),
                                                jsonField("created_at", &Binding::createdAt, rule::dateTime),
                                                jsonField("updated_at", &Binding::updatedAt, rule::dateTime));

// The subject and the recipient, read from their snapshots, sit between the two.
using Entry = OfficialDocumentRegistryEntryDTO;
// "scheme" and "document" may each arrive as an object or as a plain id. With {"document": "d1"}
// there is no nested object, so the id is read from the flat key and becomes "d1".
constexpr auto kEntryFields = jsonFields(
    jsonField("id", &Entry::id, rule::text), jsonField("tenant_id", &Entry::tenantId, rule::text),
    jsonField("official_number", &Entry::officialNumber, rule::text),
    jsonField("official_date", &Entry::officialDate, rule::dateTime),
    jsonField("direction", &Entry::direction, rule::wireEnum<OfficialRegistryDirection, &officialRegistryDirectionFromString>),
    jsonField("document_type_code", &Entry::documentTypeCode, rule::text),
    jsonField("status", &Entry::status, rule::wireEnum<OfficialRegistryStatus, &officialRegistryStatusFromString>),
    jsonField("sequence_value", &Entry::sequenceValue, rule::integer),
    jsonField("registry_year", &Entry::registryYear, rule::optionalInteger),
    jsonField("registry_month", &Entry::registryMonth, rule::optionalInteger),
    jsonField("scheme", &Entry::schemeId, nestedOrFlat<"scheme", "id">),
    jsonField("scheme_code", &Entry::schemeCode, nestedOrFlat<"scheme", "code">),
    jsonField("scheme_name", &Entry::schemeName, nestedOrFlat<"scheme", "name">),
    jsonField("scheme_version_number", &Entry::schemeVersionNumber, rule::optionalInteger),
    jsonField("document", &Entry::documentId, nestedOrFlat<"document", "id">),
    jsonField("document_code", &Entry::documentCode, nestedOrFlat<"document", "document_code">),
    jsonField("issuer_scope_type", &Entry::issuerScopeType, rule::wireEnum<ScopeType, &scopeTypeFromString>),
    jsonField("issuer_scope_uuid", &Entry::issuerScopeUuid, rule::optionalText),
    jsonField("issuer_display_name", &Entry::issuerDisplayName, rule::optionalText));
// Read after the subject and recipient have been set. Apart from the two dates, each of these
// fields is read as an optional text.
constexpr auto kEntryTailFields = jsonFields(
    jsonField("issuance_key", &Entry::issuanceKey, rule::optionalText),
    jsonField("sha256_hash", &Entry::sha256Hash, rule::optionalText), jsonField("issued_at", &Entry::issuedAt, rule::dateTime),
    jsonField("issued_by", &Entry::issuedBy, rule::optionalText), jsonField("voided_at", &Entry::voidedAt, rule::dateTime),
    jsonField("void_reason", &Entry::voidReason, rule::optionalText),
    jsonField("supersedes_entry", &Entry::supersedesEntry, rule::optionalText));

// The snapshot's text under `first`, else under `second`; without a
// snapshot, the flat key's.
std::optional<QString> snapshotText(const Json& json, std::string_view snapshotKey, std::string_view first,
                                    std::string_view second) {
    // For the subject, a snapshot {"title": "T"} gives "T" and {"subject": "S"} gives "S". A
    // snapshot with neither gives no value, even if the record has a flat "subject", because that
    // key is consulted only when the snapshot is missing.
    const Json* snapshot = fields::nestedObject(json, snapshotKey);
    if (!snapshot) return fields::optionalText(json, second);
    if (auto value = fields::optionalText(*snapshot, first)) return value;
    return fields::optionalText(*snapshot, second);
}

}  // namespace

// Applies the three tables in turn to the same JSON object; each sets different members, and the
// first call creates the record.
DocumentNumberingSchemeVersionDTO DocumentNumberingSchemeVersionDTO::fromJson(const Json& json) {
    DocumentNumberingSchemeVersionDTO version = readJsonRecord<DocumentNumberingSchemeVersionDTO>(json, kVersionHeadFields);
    readJsonFields(json, version, kVersionPatternFields);
    readJsonFields(json, version, kVersionStateFields);
    return version;
}

// Writes pattern, prefix, suffix and padding only. The id, the scheme, the version number, the
// status and the dates are left out.
Json DocumentNumberingSchemeVersionDTO::toJson() const { return writeJsonRecord(*this, kVersionPatternFields, RegistryWriter{}); }

DocumentNumberingSchemeDTO DocumentNumberingSchemeDTO::fromJson(const Json& json) {
    DocumentNumberingSchemeDTO scheme = readJsonRecord<DocumentNumberingSchemeDTO>(json, kSchemeHeadFields);
    readJsonFields(json, scheme, kSchemeFields);
    // Must come before the active version and the counts, which are worked out from this list.
    scheme.versions = records::strictObjectList<DocumentNumberingSchemeVersionDTO>(json, "versions",
                                                                                   &DocumentNumberingSchemeVersionDTO::fromJson);
    // Takes the first published version in list order, not the one with the highest number: for
    // draft 3, published 1, published 2 it is number 1.
    const auto published = std::find_if(scheme.versions.begin(), scheme.versions.end(),
                                        [](const auto& version) { return version.status == SchemeVersionStatus::published; });
    if (published != scheme.versions.end()) {
        scheme.activeVersion = *published;
    } else if (!scheme.versions.empty()) {
        // With nothing published the first version stands in, so an active version may well be a
        // draft or a retired one. Code that needs a published version has to check its status. An
        // empty list assigns no active version.
        scheme.activeVersion = scheme.versions.front();
    }
    // The number of the version chosen above, or 1 when the scheme has no versions.
    const qint64 derivedNumber = scheme.activeVersion ? scheme.activeVersion->versionNumber : 1;
    // A number sent in the JSON wins over the derived one and isn't compared with it, so it can
    // differ from the number of activeVersion.
    scheme.activeVersionNumber = fields::integer(json, "active_version_number").value_or(derivedNumber);
    // Follows the same rule: two listed versions without "versions_count" give 2, but a sent count
    // of 5 stays 5.
    scheme.versionsCount = fields::integer(json, "versions_count").value_or(qint64(scheme.versions.size()));
    readJsonFields(json, scheme, kSchemeTailFields);
    return scheme;
}

// Writes code, name, description, reset policy and status. The versions, the counts and the ids
// aren't part of the output.
Json DocumentNumberingSchemeDTO::toJson() const { return writeJsonRecord(*this, kSchemeFields, RegistryWriter{}); }

DocumentNumberingBindingDTO DocumentNumberingBindingDTO::fromJson(const Json& json) {
    DocumentNumberingBindingDTO binding = readJsonRecord<DocumentNumberingBindingDTO>(json, kBindingFields);
    // Either the nested or the flat keys are used, never both: if the "scheme" object has no
    // "name", a flat "scheme_name" beside it is not consulted.
    if (const Json* scheme = fields::nestedObject(json, "scheme")) {
        readJsonFields(*scheme, binding, kNestedSchemeFields);
    } else {
        readJsonFields(json, binding, kFlatSchemeFields);
    }
    readJsonFields(json, binding, kBindingStateFields);
    // Computed from the scope type and not read from the JSON, so it has to follow the tables: a
    // facility gives 4. The nuvra:: prefix is needed because the member of the same name hides the
    // function inside the class.
    binding.scopeLevel = nuvra::scopeLevel(binding.scopeType);
    // The scope's name in the interface language when its Arabic name travels beside it.
    if (const QString shown = recordName(json, "scope_name"); !shown.isEmpty()) binding.scopeName = shown;
    return binding;
}

// Built by hand because the scheme goes out as its id under "scheme", while the code and name that
// were read with it are left out.
Json DocumentNumberingBindingDTO::toJson() const {
    Json json{{"document_type_code", utf8(documentTypeCode)}, {"scope_type", utf8(wireText(scopeType))}};
    // A missing and an empty scope id are treated alike: the key is omitted, not sent as an empty
    // text. The other keys are written whatever their value.
    if (scopeId && !scopeId->isEmpty()) json["scope_id"] = utf8(*scopeId);
    json["scheme"] = utf8(schemeId);
    json["is_active"] = isActive;
    return json;
}

OfficialDocumentRegistryEntryDTO OfficialDocumentRegistryEntryDTO::fromJson(const Json& json) {
    OfficialDocumentRegistryEntryDTO entry = readJsonRecord<OfficialDocumentRegistryEntryDTO>(json, kEntryFields);
    // Fills in the year only when the JSON had none: an official date of 5 March 2024 gives 2024.
    // A year that was sent is kept even if the date disagrees, and without a date it stays empty.
    // The month gets no such fallback.
    if (!entry.registryYear && entry.officialDate) entry.registryYear = entry.officialDate->date().year();
    // The snapshot's main key differs between the two, "title" here and "name" for the recipient;
    // the last argument serves both as the second key in the snapshot and as the flat key.
    entry.subject = snapshotText(json, "subject_snapshot", "title", "subject");
    entry.recipient = snapshotText(json, "recipient_snapshot", "name", "recipient");
    readJsonFields(json, entry, kEntryTailFields);
    return entry;
}

}  // namespace nuvra
