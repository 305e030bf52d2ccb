#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace nuvra {

// The status chip of a row (`large`: the dialog's badge).
QLabel* makeLedgerStatusChip(OfficialRegistryStatus status, bool large, const design::ControlTheme& theme, QWidget* parent);

// One row: number box, title and status chip, date, issuer and recipient,
// and the information button that asks for the entry's details.
QWidget* buildLedgerRow(const OfficialDocumentRegistryEntryDTO& entry,
                        const std::function<void(const OfficialDocumentRegistryEntryDTO&)>& onDetails, QWidget* parent);

}  // namespace nuvra
