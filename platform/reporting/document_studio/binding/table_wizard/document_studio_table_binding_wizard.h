#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;

namespace nuvra::reporting {

class DocumentDataBindingController;
class TableWizardColumnsStep;
class TableWizardReviewStep;
class TableWizardSortStep;
class TableWizardSourceStep;
class TableWizardStepIndicator;

// Inserts a dynamic table bound to a saved query, or edits one, in four
// steps: source, columns, sorting and limit, behaviour and review. The steps
// are built once and show the draft anew after each change.
class DocumentStudioTableBindingWizard final : public QDialog {
    Q_OBJECT
public:
    DocumentStudioTableBindingWizard(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                     std::optional<documents::DocumentStudioReportBinding> existingBinding = std::nullopt,
                                     std::optional<QString> initialQueryRef = std::nullopt, QWidget* parent = nullptr);
    ~DocumentStudioTableBindingWizard() override;

    // True when the table was written.
    static QCoro::Task<bool> show(QWidget* context, DocumentDataBindingController& controller,
                                  std::optional<documents::DocumentStudioReportBinding> existingBinding = std::nullopt,
                                  std::optional<QString> initialQueryRef = std::nullopt);

    bool isEditing() const { return existing_.has_value(); }
    const TableWizardDraft& draft() const { return draft_; }
    // The banner's text, when one is shown.
    std::optional<QString> bannerText() const;
    TableWizardColumnsStep* columnsStep() const { return columns_; }

    void goNext();
    void goPrevious();
    // The checks of every step, then the write; closes with true on success.
    QCoro::Task<> submit();

private:
    void render();
    void onControllerChanged();
    void reloadColumns();
    void dispose();

    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    std::optional<documents::DocumentStudioReportBinding> existing_;
    TableWizardDraft draft_;
    QMetaObject::Connection listening_;

    TableWizardStepIndicator* indicator_;
    // Source, columns, sort, review: the current one is shown.
    QList<QWidget*> steps_;
    TableWizardSourceStep* source_;
    TableWizardColumnsStep* columns_;
    TableWizardSortStep* sort_;
    TableWizardReviewStep* review_;
    QWidget* banner_;
    QLabel* bannerText_;
    design::NuvraButton* cancel_;
    design::NuvraButton* previous_;
    design::NuvraButton* next_;
};

}  // namespace nuvra::reporting
