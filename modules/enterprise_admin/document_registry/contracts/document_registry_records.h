#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_enums.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace nuvra {

inline const QString kDefaultNumberPattern = QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}");

// One version of a numbering scheme.
struct DocumentNumberingSchemeVersionDTO {
    QString id;
    QString schemeId;
    qint64 versionNumber = 1;
    QString pattern = kDefaultNumberPattern;
    QString prefix;
    QString suffix;
    qint64 padding = 5;
    SchemeVersionStatus status = SchemeVersionStatus::draft;
    std::optional<QDateTime> publishedAt;
    std::optional<QDateTime> createdAt;

    // Throws RecordFormatError for a member of the wrong kind.
    static DocumentNumberingSchemeVersionDTO fromJson(const Json& json);
    // {pattern, prefix, suffix, padding}.
    Json toJson() const;
    bool operator==(const DocumentNumberingSchemeVersionDTO&) const = default;
};

// A numbering scheme with its versions in the order received.
struct DocumentNumberingSchemeDTO {
    QString id;
    QString tenantId;
    QString code;
    QString name;
    QString description;
    ResetPolicy resetPolicy = ResetPolicy::yearly;
    SchemeStatus status = SchemeStatus::active;
    std::vector<DocumentNumberingSchemeVersionDTO> versions;
    // The first published version, else the first one.
    std::optional<DocumentNumberingSchemeVersionDTO> activeVersion;
    qint64 activeVersionNumber = 1;
    qint64 versionsCount = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static DocumentNumberingSchemeDTO fromJson(const Json& json);
    // {code, name, description, reset_policy, status}.
    Json toJson() const;
    bool operator==(const DocumentNumberingSchemeDTO&) const = default;
};

// A document type bound to a scheme at a scope; the scheme comes nested or flat.
struct DocumentNumberingBindingDTO {
    QString id;
    QString tenantId;
    QString documentTypeCode = QStringLiteral("GENERAL");
    ScopeType scopeType = ScopeType::tenant;
    std::optional<QString> scopeId;
    QString scopeName;  // the facility, organization or unit the scope id names; empty when unknown
    QString schemeId;
    QString schemeCode;
    QString schemeName;
    bool isActive = true;
    int scopeLevel = 2;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static DocumentNumberingBindingDTO fromJson(const Json& json);
    // {document_type_code, scope_type, scope_id (only when not empty), scheme, is_active}.
    Json toJson() const;
    bool operator==(const DocumentNumberingBindingDTO&) const = default;
};

// One entry of the official ledger (read only).
struct OfficialDocumentRegistryEntryDTO {
    QString id;
    QString tenantId;
    QString officialNumber;
    // Absent when the answer carries no readable date (never made up).
    std::optional<QDateTime> officialDate;
    OfficialRegistryDirection direction = OfficialRegistryDirection::outgoing;
    QString documentTypeCode = QStringLiteral("GENERAL");
    OfficialRegistryStatus status = OfficialRegistryStatus::issued;
    qint64 sequenceValue = 0;
    // As sent, else the year of the official date, else none.
    std::optional<qint64> registryYear;
    std::optional<qint64> registryMonth;
    std::optional<QString> schemeId;
    std::optional<QString> schemeCode;
    std::optional<QString> schemeName;
    std::optional<qint64> schemeVersionNumber;
    std::optional<QString> documentId;
    std::optional<QString> documentCode;
    ScopeType issuerScopeType = ScopeType::facility;
    std::optional<QString> issuerScopeUuid;
    std::optional<QString> issuerDisplayName;
    std::optional<QString> subject;
    std::optional<QString> recipient;
    std::optional<QString> issuanceKey;
    std::optional<QString> sha256Hash;
    std::optional<QDateTime> issuedAt;
    std::optional<QString> issuedBy;
    std::optional<QDateTime> voidedAt;
    std::optional<QString> voidReason;
    std::optional<QString> supersedesEntry;

    static OfficialDocumentRegistryEntryDTO fromJson(const Json& json);

    // The fields equality compares; display-only texts are left out.
    auto props() const {
        return std::tie(id, tenantId, officialNumber, officialDate, direction, documentTypeCode, status, sequenceValue,
                        registryYear, registryMonth, schemeId, schemeCode, documentId, documentCode, issuerScopeType,
                        issuerScopeUuid, issuanceKey, sha256Hash, issuedAt, voidedAt, supersedesEntry);
    }
    bool operator==(const OfficialDocumentRegistryEntryDTO& other) const { return props() == other.props(); }
};

}  // namespace nuvra
