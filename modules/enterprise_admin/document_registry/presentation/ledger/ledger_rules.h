#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// "status_issued" and the like.
const char* ledgerStatusKey(OfficialRegistryStatus status);
// Amber 800, the success colour, the error colour, deep orange or purple.
QColor ledgerStatusColour(OfficialRegistryStatus status, const design::ControlTheme& theme);
// The badge's background colour before its 15 %: the status colour, except
// base amber for reserved.
QColor ledgerBadgeBackground(OfficialRegistryStatus status, const design::ControlTheme& theme);

// "2024-03-05" as the entry holds the date (no time-zone change); "—" without one.
QString ledgerDateText(const std::optional<QDateTime>& date);
// The subject when it has one, else the document type.
QString ledgerTitle(const OfficialDocumentRegistryEntryDTO& entry);

// The status filter's items in order: label key and the status sent (none for all).
struct LedgerStatusChoice {
    const char* labelKey;
    std::optional<QString> status;
};
const std::vector<LedgerStatusChoice>& ledgerStatusChoices();

// One label and value row of the detail dialog.
struct LedgerInfoRow {
    QString label;
    QString value;
    bool monospace = false;
    bool error = false;
};
// The metadata rows and the audit rows, each only when the entry has its value.
std::vector<LedgerInfoRow> ledgerMetadataRows(const OfficialDocumentRegistryEntryDTO& entry);
std::vector<LedgerInfoRow> ledgerAuditRows(const OfficialDocumentRegistryEntryDTO& entry);

}  // namespace nuvra
