/*
 * Declares a dialog that gathers the choices for a group of fields and hands them to the binding
 * controller in a single insertion. show() is the usual way in: it opens the dialog and reports
 * the outcome once it closes. The read-only accessors expose the present choices, and submit() can
 * be awaited directly, with its outcome then visible in errorKey() and the dialog's result. All
 * widget pointers are set in the constructor and refer to children of the dialog.
 */
#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace nuvra::reporting {

class DocumentDataBindingController;
// The forward declaration is enough for the return type of planSubmit() below; code that defines
// or calls that method needs the full type.
struct FieldGroupBindingInsert;

// Inserts several single-value objects bound to fields of one query at once,
// each with its own label and format preset, sharing one group.
class DocumentStudioFieldGroupDialog final : public QDialog {
    Q_OBJECT
public:
    DocumentStudioFieldGroupDialog(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                   QWidget* parent = nullptr);
    ~DocumentStudioFieldGroupDialog() override;

    // True when a group was inserted.
    static QCoro::Task<bool> show(QWidget* context, DocumentDataBindingController& controller);

    const std::optional<QString>& selectedQueryRef() const { return selectedQueryRef_; }
    const QStringList& selectedFieldKeys() const { return selectedFieldKeys_; }
    FieldGroupLabelPosition labelPosition() const { return labelPosition_; }
    bool isSubmitting() const { return submitting_; }
    // Holds a localization key, not display text, and is empty while there is nothing to report.
    const std::optional<QString>& errorKey() const { return errorKey_; }
    // The sources whose schema's shape is SCALAR, LOOKUP_OPTIONS or ROWSET.
    QList<StatisticalSavedQuerySource> compatibleSources() const;

    QCoro::Task<> submit();

private:
    std::optional<FieldGroupBindingInsert> planSubmit();
    void onControllerChanged();
    void chooseInitialQuery();
    void render();
    void renderFieldRows();
    void renderSelectedRows();
    void toggle(const QString& code, bool selected);
    void move(int index, int offset);
    void dispose();
    QList<documents::CompiledOutputField> fields() const;

    PlatformDocumentStudioLocalizations texts_;
    // Not owned, and used until the dialog is gone, so the controller must outlive it.
    DocumentDataBindingController* controller_;
    QMetaObject::Connection listening_;

    std::optional<QString> selectedQueryRef_;
    bool showLabels_ = true;
    // Has no default here because the constructor derives it from the language of the texts.
    FieldGroupLabelPosition labelPosition_;
    // Field codes without duplicates, in the order in which the group is inserted.
    QStringList selectedFieldKeys_;
    // Holds only fields whose format the user has set; a missing code stands for the default.
    QHash<QString, QString> presetByField_;
    bool submitting_ = false;
    std::optional<QString> errorKey_;

    QLineEdit* sourceAlias_;
    QLineEdit* groupLabel_;
    design::NuvraDropdown<QString>* queryDropdown_;
    design::NuvraSwitch* showLabelsSwitch_;
    design::NuvraDropdown<FieldGroupLabelPosition>* positionDropdown_;
    QLabel* count_;
    QLabel* orderHint_;
    QWidget* selectedRows_;
    QVBoxLayout* selectedLayout_;
    QWidget* fieldRows_;
    QVBoxLayout* fieldLayout_;
    // Describes the query and fields the checkbox rows were last built for, so that
    // renderFieldRows() can tell whether they are still current.
    QString shownFieldsKey_;
    QLabel* noFields_;
    QLabel* noQueries_;
    QLabel* error_;
    design::NuvraButton* cancel_;
    design::NuvraButton* confirm_;
};

}  // namespace nuvra::reporting
