#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/fields_panel/dynamic_field_editor_dialog.h"
#include "platform/dynamic_builder/fields_panel/field_list_edits.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QPointer>

#include <optional>

class QListView;
class QVBoxLayout;

namespace nuvra::dynamic_builder {

class FieldListModel;
class FieldRowWidget;

// The builder's "fields" tab: the definition's fields in list order, with
// add, edit, duplicate, delete, reorder, clear and required toggling. Every
// change goes out as a whole new list through the change callback.
class DynamicFieldsListBuilder final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicFieldsListBuilder(ChangeAction onChanged, QWidget* parent = nullptr);

    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    void addNewField();
    void editField(qsizetype position);
    void duplicateField(qsizetype position);
    // Asks for a danger confirmation first.
    QCoro::Task<> deleteField(qsizetype position);
    QCoro::Task<> clearFields();
    void toggleRequired(qsizetype position);

    FieldListModel* model() const { return model_; }
    QListView* listView() const { return list_; }
    FieldRowWidget* row(qsizetype position) const;
    design::NuvraButton* addButton() const { return add_; }
    design::NuvraButton* clearButton() const { return clear_; }
    design::NuvraButton* addFirstButton() const { return addFirst_; }
    design::NuvraCard* emptyState() const { return empty_; }
    // The editor last opened, while it is open.
    DynamicFieldEditorDialog* editor() const { return editor_; }
    // Row widgets built since the tab was made.
    int rowsBuilt() const { return rowsBuilt_; }

private:
    void hand(const field_list::Fields& fields);
    void redraw();
    void openEditor(const DynamicFieldDefinitionDTO& field, bool isNew,
                    std::function<void(const DynamicFieldDefinitionDTO&)> onSave);
    QCoro::Task<bool> confirm(const char* titleKey, const char* messageKey, const char* confirmKey);

    ChangeAction onChanged_;
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    std::optional<bool> rowsReadOnly_;
    int rowsBuilt_ = 0;
    FieldListModel* model_;
    QListView* list_;
    design::NuvraButton* add_;
    design::NuvraButton* clear_;
    design::NuvraButton* addFirst_;
    design::NuvraCard* empty_;
    QPointer<DynamicFieldEditorDialog> editor_;
};

}  // namespace nuvra::dynamic_builder
