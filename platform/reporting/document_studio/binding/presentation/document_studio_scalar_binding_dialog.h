/*
 * Keeps the choices of a binding form as plain values, apart from the pointers to the widgets that
 * show them. A caller either awaits the static show() for a yes-or-no answer, or constructs the
 * dialog and lets submit() carry the choices to the controller. Whether a stored binding was
 * passed in decides between editing and inserting, and the read-only getters expose enough state
 * to follow a submission from outside.
 */
#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QMetaObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace nuvra::reporting {

class DocumentDataBindingController;
struct ScalarSubmitPlan;

// Binds one report object that shows a single value (a field, or a KPI
// card) to one output field of a saved query, or edits such a binding.
class DocumentStudioScalarBindingDialog final : public QDialog {
    Q_OBJECT
public:
    // Leave existingBinding empty to insert. The mode matters for a new object; a stored binding
    // whose display says CARD opens as a KPI even when the mode is left at scalar.
    DocumentStudioScalarBindingDialog(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                      std::optional<documents::DocumentStudioReportBinding> existingBinding = std::nullopt,
                                      DocumentStudioScalarBindingMode mode = DocumentStudioScalarBindingMode::scalar,
                                      QWidget* parent = nullptr);
    ~DocumentStudioScalarBindingDialog() override;

    // True when a binding was inserted or updated.
    static QCoro::Task<bool> show(QWidget* context, DocumentDataBindingController& controller,
                                  std::optional<documents::DocumentStudioReportBinding> existingBinding = std::nullopt,
                                  DocumentStudioScalarBindingMode mode = DocumentStudioScalarBindingMode::scalar);

    bool isEditing() const { return existing_.has_value(); }
    bool isKpi() const { return kpi_; }
    ScalarFormatKind formatKind() const { return formatKind_; }
    bool isSubmitting() const { return submitting_; }
    const std::optional<QString>& errorText() const { return errorText_; }

    // Validates, then inserts or updates; closes with true on success.
    QCoro::Task<> submit();

private:
    // ScalarSubmitPlan is only declared above, which is enough for this signature; code that
    // defines or calls the method needs the full type.
    std::optional<ScalarSubmitPlan> planSubmit();
    void onControllerChanged();
    void render();
    void chooseField(const QString& code);
    void setCurrentTime();
    void dispose();
    const documents::CompiledOutputField* currentField() const;
    QString dataType() const;

    // Held by value, so a caller may pass a temporary.
    PlatformDocumentStudioLocalizations texts_;
    // Points at the caller's controller, which must outlive the dialog.
    DocumentDataBindingController* controller_;
    std::optional<documents::DocumentStudioReportBinding> existing_;
    bool kpi_ = false;
    // Destroying a Connection handle does not disconnect it, so the link has to be cut explicitly.
    QMetaObject::Connection listening_;

    // State.
    std::optional<QString> selectedQueryRef_;
    std::optional<QString> fieldKey_;
    ScalarCardinalityPolicy cardinalityPolicy_ = ScalarCardinalityPolicy::singleExact;
    ScalarFormatKind formatKind_ = ScalarFormatKind::none;
    // Currency and decimal places have starting values, so choosing only a format still gives
    // complete options, for example USD with 2 places.
    QString currencyCode_ = QStringLiteral("IQD");
    int decimalPlaces_ = 2;
    // Three states: empty means the switch was not touched and no fallback is sent, while false is
    // a real fallback value.
    std::optional<bool> booleanFallback_;
    bool submitting_ = false;
    std::optional<QString> errorText_;

    // Views.
    QLineEdit* sourceAlias_;
    QLineEdit* label_;
    QLineEdit* fallbackText_;
    QWidget* loadingRow_;
    design::NuvraDropdown<QString>* queryDropdown_;
    QWidget* emptyCatalogue_;
    QLabel* noFields_;
    design::NuvraDropdown<QString>* fieldDropdown_;
    design::NuvraChip* singleChip_;
    design::NuvraDropdown<ScalarFormatKind>* formatDropdown_;
    design::NuvraDropdown<QString>* currencyDropdown_;
    design::NuvraDropdown<int>* decimalDropdown_;
    QWidget* booleanRow_;
    design::NuvraSwitch* booleanSwitch_;
    design::NuvraButton* clearFallback_;
    QWidget* textFallbackRow_;
    design::NuvraButton* currentTime_;
    QLabel* isoHint_;
    QLabel* error_;
    design::NuvraButton* cancel_;
    design::NuvraButton* confirm_;
};

}  // namespace nuvra::reporting
