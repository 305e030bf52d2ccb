/*
 * Carries one field definition through an edit and hands the result back by callback. The caller
 * fills a Config and passes it to show() or the constructor; the boxes, switches, type dropdown
 * and option chips then work on a FieldEditorDraft, not on the caller's list. applyAndClose() ends
 * the edit with a result, while rejecting the dialog ends it without one. The accessors expose the
 * live widgets, so their pointers hold no longer than the dialog does.
 */
#pragma once

#include "platform/dynamic_builder/fields_panel/field_editor_draft.h"

#include <QDialog>
#include <QList>
#include <QMap>

#include <functional>

class QLabel;
class QTabWidget;
class QVBoxLayout;
class QHBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraChip;
class NuvraSwitch;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::dynamic_builder {

// Edits one field of a definition in three tabs; only Apply hands the
// updated field to the save callback. A click outside does not close it.
class DynamicFieldEditorDialog final : public QDialog {
    Q_OBJECT
public:
    using SaveAction = std::function<void(const DynamicFieldDefinitionDTO&)>;

    struct Config {
        // Held by value, so the caller's list may change or be replaced while the dialog is open.
        DynamicFieldDefinitionDTO field;
        bool isNew = false;
        bool readOnly = false;
        SaveAction onSave;
    };

    explicit DynamicFieldEditorDialog(Config config, QWidget* parent = nullptr);
    // Opens the dialog over `context`'s window; the caller does not wait.
    static DynamicFieldEditorDialog* show(QWidget* context, Config config);

    const FieldEditorDraft& draft() const { return draft_; }
    // The text boxes by label key.
    design::NuvraTextField* field(const QString& labelKey) const { return fields_.value(labelKey); }
    QTabWidget* tabs() const { return tabs_; }
    design::NuvraDropdown<QString>* typeDropdown() const { return type_; }
    design::NuvraSwitch* requiredSwitch() const { return required_; }
    design::NuvraSwitch* visibleSwitch() const { return visible_; }
    design::NuvraButton* applyButton() const { return apply_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* addOptionButton() const { return addOption_; }
    design::NuvraTextField* optionBox() const { return optionBox_; }
    QWidget* optionsBlock() const { return optionsBlock_; }
    const QList<design::NuvraChip*>& optionChips() const { return optionChips_; }
    // The Material icon the header shows.
    const QString& headerIcon() const { return headerIconName_; }

    // Can be called without the button. In a read-only dialog it hands nothing to onSave.
    void applyAndClose();

private:
    // The member pointer names the draft string a box stands for, so one helper serves text boxes
    // for different draft members.
    design::NuvraTextField* addField(const char* labelKey, const char* hint, QString FieldEditorDraft::*member, QWidget* parent);
    QWidget* identityTab();
    QWidget* typeTab();
    QWidget* rulesTab();
    void chooseType(const QString& code);
    void addTypedOption();
    void redraw();

    Config config_;
    FieldEditorDraft draft_;
    QString headerIconName_;
    // Keyed by label key. QMap::value() returns a null pointer for a key that was not added, so
    // field() does too.
    QMap<QString, design::NuvraTextField*> fields_;
    QLabel* headerIcon_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    design::NuvraDropdown<QString>* type_ = nullptr;
    design::NuvraSwitch* required_ = nullptr;
    design::NuvraSwitch* visible_ = nullptr;
    QWidget* optionsBlock_ = nullptr;
    design::NuvraTextField* optionBox_ = nullptr;
    design::NuvraButton* addOption_ = nullptr;
    QHBoxLayout* chipRow_ = nullptr;
    QList<design::NuvraChip*> optionChips_;
    QWidget* rangeRow_ = nullptr;
    // Stays null in a read-only dialog, so test it before use.
    design::NuvraButton* apply_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
};

}  // namespace nuvra::dynamic_builder
