#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/models/runnable_report_records.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace nuvra::reporting {

struct DmsDocumentDetailActions {
    std::function<void()> onViewTemplate;  // after the dialog closed
    std::function<void()> onPreviewPdf;    // after the dialog closed
    std::function<void()> onDownloadPdf;   // the dialog stays open
};

// A document's facts, its two notes (the version hash is recorded; the
// document carries a QR code to verify it by), and its actions.
class DmsDocumentDetailDialog final : public QDialog {
    Q_OBJECT
public:
    DmsDocumentDetailDialog(const DmsDocumentItem& document, DmsDocumentDetailActions actions, QWidget* parent = nullptr);

    // The value beside a row's label key; empty when the row is not shown.
    QString rowValue(const QString& labelKey) const;
    design::NuvraButton* viewTemplateButton() const { return viewTemplate_; }
    design::NuvraButton* previewButton() const { return preview_; }
    design::NuvraButton* downloadButton() const { return download_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    QList<std::pair<QString, QLabel*>> rows_;
    design::NuvraButton* viewTemplate_;
    design::NuvraButton* preview_;
    design::NuvraButton* download_;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra::reporting
