#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include <QDialog>

namespace nuvra {

// Everything the ledger holds about one entry, read only; the values can be
// selected and copied.
class LedgerEntryDetailDialog : public QDialog {
    Q_OBJECT
public:
    explicit LedgerEntryDetailDialog(OfficialDocumentRegistryEntryDTO entry, QWidget* parent = nullptr);

    const OfficialDocumentRegistryEntryDTO& entry() const { return entry_; }

private:
    OfficialDocumentRegistryEntryDTO entry_;
};

}  // namespace nuvra
