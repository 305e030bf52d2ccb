/*
 * Turns a ledger entry and its status into display data: text keys, colours, a date, a title and
 * label-value rows. The functions change no shared state, so the same entry, theme and language
 * give the same result wherever they are called. The row builders append in display order and
 * leave out optional values, so a row's index depends on which values the entry has.
 */
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/support/control_theme.h"

namespace nuvra {

namespace {

// Reserved uses two ambers: this darker one as its status colour, the lighter one below for the
// badge background.
const QColor kAmber800(0xFF, 0x8F, 0x00);
const QColor kAmber500(0xFF, 0xC1, 0x07);

// Missing and empty both count as absent; text made of spaces alone counts as present.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

void addWhenPresent(std::vector<LedgerInfoRow>& rows, const char* key, const std::optional<QString>& value) {
    if (present(value)) rows.push_back({registryText(key), *value});
}

}  // namespace

const char* ledgerStatusKey(OfficialRegistryStatus status) {
    switch (status) {
    case OfficialRegistryStatus::reserved: return "status_reserved";
    case OfficialRegistryStatus::issued: return "status_issued";
    case OfficialRegistryStatus::voided: return "status_voided";
    case OfficialRegistryStatus::revoked: return "status_revoked";
    case OfficialRegistryStatus::superseded: return "status_superseded";
    }
    // Reached only by a value outside the five cases, which is then shown as issued;
    // ledgerStatusColour falls back to the matching success colour.
    return "status_issued";
}

QColor ledgerStatusColour(OfficialRegistryStatus status, const design::ControlTheme& theme) {
    switch (status) {
    case OfficialRegistryStatus::reserved: return kAmber800;
    case OfficialRegistryStatus::issued: return theme.success;
    case OfficialRegistryStatus::voided: return theme.error;
    case OfficialRegistryStatus::revoked: return QColor(0xFF, 0x57, 0x22);
    case OfficialRegistryStatus::superseded: return QColor(0x9C, 0x27, 0xB0);
    }
    return theme.success;
}

QColor ledgerBadgeBackground(OfficialRegistryStatus status, const design::ControlTheme& theme) {
    return status == OfficialRegistryStatus::reserved ? kAmber500 : ledgerStatusColour(status, theme);
}

QString ledgerDateText(const std::optional<QDateTime>& date) {
    if (!date) return QStringLiteral("—");
    // date() gives the day in the value's own time zone, so 23:30 UTC on 5 March stays 5 March.
    const QDate day = date->date();
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// An empty subject falls back to the type code just as a missing one does.
QString ledgerTitle(const OfficialDocumentRegistryEntryDTO& entry) {
    return present(entry.subject) ? *entry.subject : entry.documentTypeCode;
}

// The order is the order of the filter's items, so moving an entry changes what each index means.
// The vector is built on the first call and the reference stays valid afterwards.
const std::vector<LedgerStatusChoice>& ledgerStatusChoices() {
    static const std::vector<LedgerStatusChoice> choices{{"lbl_all", std::nullopt},
                                                         {"status_issued", QStringLiteral("ISSUED")},
                                                         {"status_reserved", QStringLiteral("RESERVED")},
                                                         {"status_voided", QStringLiteral("VOIDED")},
                                                         {"status_revoked", QStringLiteral("REVOKED")},
                                                         {"status_superseded", QStringLiteral("SUPERSEDED")}};
    return choices;
}

std::vector<LedgerInfoRow> ledgerMetadataRows(const OfficialDocumentRegistryEntryDTO& entry) {
    // These three rows do not depend on the entry having a value: a missing date becomes a dash,
    // and the direction is always the outgoing text.
    std::vector<LedgerInfoRow> rows{{registryText("lbl_official_date"), ledgerDateText(entry.officialDate)},
                                    {registryText("lbl_direction"), registryText("lbl_direction_outgoing")},
                                    {registryText("lbl_document_type"), entry.documentTypeCode}};
    addWhenPresent(rows, "lbl_subject", entry.subject);
    addWhenPresent(rows, "lbl_recipient", entry.recipient);
    addWhenPresent(rows, "lbl_issuer", entry.issuerDisplayName);
    addWhenPresent(rows, "lbl_issued_by", entry.issuedBy);
    return rows;
}

std::vector<LedgerInfoRow> ledgerAuditRows(const OfficialDocumentRegistryEntryDTO& entry) {
    std::vector<LedgerInfoRow> rows;
    // Either half is enough for the row and the other stays blank: a name "Outgoing" without a
    // code gives "Outgoing ()".
    if (entry.schemeName || entry.schemeCode) {
        rows.push_back({registryText("lbl_bound_scheme"), entry.schemeName.value_or(QString()) + QStringLiteral(" (") +
                                                              entry.schemeCode.value_or(QString()) + QLatin1Char(')')});
    }
    if (entry.schemeVersionNumber) {
        rows.push_back({QStringLiteral("Scheme Version"), QStringLiteral("v") + QString::number(*entry.schemeVersionNumber)});
    }
    // Added without a check, as the sequence value is a plain number; an entry parsed without one
    // shows #0.
    rows.push_back({QStringLiteral("Sequence Value"), QStringLiteral("#") + QString::number(entry.sequenceValue)});
    // The key and the hash are tested for being set, not for having text. The trailing true
    // selects the monospace font.
    if (entry.issuanceKey) rows.push_back({registryText("lbl_issuance_key"), *entry.issuanceKey, true});
    if (entry.sha256Hash) rows.push_back({registryText("lbl_sha256_hash"), *entry.sha256Hash, true});
    // The two flags are monospace off and error on.
    if (present(entry.voidReason)) rows.push_back({QStringLiteral("Void Reason"), *entry.voidReason, false, true});
    return rows;
}

}  // namespace nuvra
