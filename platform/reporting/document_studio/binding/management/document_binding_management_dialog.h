#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QMetaObject>

#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

class DocumentDataBindingController;

// Every report object of the document with its kind, name, query, fields and
// validity; filters by kind and searches, edits and removes, and starts the
// insert of a field or a table.
class DocumentBindingManagementDialog final : public QDialog {
    Q_OBJECT
public:
    DocumentBindingManagementDialog(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                    QWidget* parent = nullptr);
    ~DocumentBindingManagementDialog() override;

    static QCoro::Task<> show(QWidget* context, DocumentDataBindingController& controller);

    const QList<documents::DocumentStudioReportBinding>& shownBindings() const { return shown_; }
    design::NuvraMaterialDataTable* table() const { return table_; }

private:
    void render();
    void renderActions();
    void edit(const documents::DocumentStudioReportBinding& binding);
    void dispose();

    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    QMetaObject::Connection listening_;
    QString kindFilter_ = QStringLiteral("ALL");
    QString searchQuery_;
    QList<documents::DocumentStudioReportBinding> shown_;

    QLabel* subtitle_;
    QLineEdit* search_;
    design::NuvraSegmentedControl* filter_;
    design::NuvraMaterialDataTable* table_;
    QLabel* empty_;
    QLabel* total_;
};

}  // namespace nuvra::reporting
