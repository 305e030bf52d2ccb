/*
 * Declares a dialog that inserts or edits a chart binding, and the width rule that picks its
 * layout. Callers normally await show(), which creates the dialog and reports whether it was
 * accepted; constructing it directly gives access to the form and the preview. Private methods
 * split the work into drawing state, placing panes and submitting, with wide_ and disposed_ as the
 * state they share.
 */
#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/clock.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QWidget;

namespace nuvra::reporting {

class DocumentDataBindingController;
class DocumentStudioChartBindingController;
class DocumentStudioChartFieldsSection;
class DocumentStudioChartOptionsSection;
class DocumentStudioChartPreviewPanel;
class DocumentStudioChartTypeGallery;

// From this window width the form and the preview stand side by side.
constexpr int kChartDialogTwoPaneWidth = 1100;
// Depends on the number alone, so the breakpoint can be checked without a dialog.
bool chartDialogIsWide(int windowWidth);

// Inserts a chart report object or edits an existing chart's binding, beside
// a live preview the canvas draws from the current choice.
class DocumentStudioChartBindingDialog final : public QDialog {
    Q_OBJECT
public:
    // Each new draft restarts the wait: drafts at 0 and 100 ms lead to one drawing at 350 ms.
    static constexpr std::chrono::milliseconds kPreviewDebounce{250};

    // An existingBinding switches to edit mode, which changes the title and submit label and locks
    // the query. controller and clock must outlive the dialog.
    DocumentStudioChartBindingDialog(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                     std::optional<documents::DocumentStudioReportBinding> existingBinding,
                                     std::optional<QString> initialQueryRef, Clock& clock, QWidget* parent = nullptr);
    ~DocumentStudioChartBindingDialog() override;

    // True when the chart was written; `clock` times the preview (the real one when none).
    static QCoro::Task<bool> show(QWidget* context, DocumentDataBindingController& controller,
                                  std::optional<documents::DocumentStudioReportBinding> existingBinding = std::nullopt,
                                  std::optional<QString> initialQueryRef = std::nullopt, Clock* clock = nullptr);

    DocumentStudioChartBindingController& form() const { return *form_; }
    DocumentStudioChartPreviewPanel& preview() const { return *preview_; }
    bool isWide() const { return wide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void applyLayout(bool wide);
    void followWindowWidth();
    int windowWidth() const;
    QCoro::Task<> handleSubmit();
    void dispose();

    // A copy, so callers may pass a temporary.
    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    DocumentStudioChartBindingController* form_;
    // Fixed at construction.
    bool editing_;
    // The layout last applied, which is compared with the current width on each resize.
    bool wide_ = false;
    // Goes from false to true once and is not reset.
    bool disposed_ = false;

    // formPane_ and preview_ are moved between the scroll areas and column_, not rebuilt.
    QWidget* formPane_;
    DocumentStudioChartPreviewPanel* preview_;
    QScrollArea* formScroll_;
    QScrollArea* previewScroll_;
    QScrollArea* columnScroll_;
    QWidget* column_;
    QWidget* twoPane_;
    design::NuvraDropdown<QString>* query_;
    QLineEdit* alias_;
    QLineEdit* label_;
    DocumentStudioChartTypeGallery* gallery_;
    DocumentStudioChartFieldsSection* fields_;
    DocumentStudioChartOptionsSection* options_;
    QLabel* noQueries_;
    QLabel* error_;
    design::NuvraButton* cancel_;
    design::NuvraButton* submit_;
};

}  // namespace nuvra::reporting
