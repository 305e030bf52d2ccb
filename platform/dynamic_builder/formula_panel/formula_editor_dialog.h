#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/formula_panel/formula_expression_edits.h"
#include "platform/dynamic_builder/formula_panel/formula_list_edits.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;
class QWidget;

namespace nuvra::dynamic_builder {

class FormulaDropZone;
class FormulaTokenChip;

// Creates or changes one calculated formula: target, unit, visibility and an
// expression typed or built from palettes of fields, other formulas,
// operators and functions, checked as it changes. Modal; closes with its
// buttons or Escape. Saving hands the whole new list to `onSave`.
class FormulaEditorDialog final : public QDialog {
    Q_OBJECT
public:
    struct Config {
        DynamicDefinitionDTO definition;
        formula_list::Formulas formulas;  // the panel's list
        std::optional<FormulaDefinitionDTO> formula = std::nullopt;
        std::optional<qsizetype> position = std::nullopt;
        std::function<void(const formula_list::Formulas&)> onSave;
    };

    explicit FormulaEditorDialog(Config config, QWidget* parent = nullptr);
    static FormulaEditorDialog* show(QWidget* context, Config config);

    // Appends `token` to the expression; every tap and drop lands here.
    void insertTokenIntoExpression(const QString& token);
    void deleteLastToken();
    void clearExpression();
    // Target and, when the field has one, unit from the field at `index`.
    void pickField(qsizetype index);
    // Saves unless the target is blank; a text with syntax errors is saved
    // only after the user confirms.
    QCoro::Task<> save();

    design::NuvraTextField* targetField() const { return target_; }
    design::NuvraTextField* unitField() const { return unit_; }
    design::NuvraTextField* outputTypeField() const { return outputType_; }
    design::NuvraTextField* expressionField() const { return expression_; }
    design::NuvraSwitch* visibleSwitch() const { return visible_; }
    QToolButton* pickerButton() const { return picker_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* checkLabel() const { return check_; }
    QLabel* noFieldsLabel() const { return noFields_; }
    const formula_expression::Check& currentCheck() const { return currentCheck_; }
    QWidget* checkLine() const { return checkLine_; }
    design::NuvraButton* deleteLastButton() const { return deleteLast_; }
    design::NuvraButton* clearButton() const { return clear_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    FormulaDropZone* dropZone() const { return dropZone_; }
    // Palette chips in order: fields and other formulas, then operators and functions.
    const QList<FormulaTokenChip*>& referenceChips() const { return referenceChips_; }
    const QList<FormulaTokenChip*>& operatorChips() const { return operatorChips_; }

private:
    QString trimmedTarget() const;
    QStringList otherTargets() const;
    void redraw();
    void rebuildReferenceChips();

    Config config_;
    QString outputTypeValue_;
    bool isVisible_ = true;
    QString description_;
    QLabel* title_;
    design::NuvraTextField* target_;
    QToolButton* picker_ = nullptr;
    design::NuvraTextField* unit_;
    design::NuvraTextField* outputType_;
    design::NuvraSwitch* visible_;
    QLabel* visibleIcon_;
    QLabel* noFields_;
    QWidget* referencePalette_;
    design::FlowLayout* referenceFlow_;
    QList<FormulaTokenChip*> referenceChips_;
    QList<FormulaTokenChip*> operatorChips_;
    FormulaDropZone* dropZone_;
    design::NuvraTextField* expression_;
    design::NuvraButton* deleteLast_;
    design::NuvraButton* clear_;
    QWidget* checkLine_;
    QLabel* checkIcon_;
    QLabel* check_;
    formula_expression::Check currentCheck_;
    design::NuvraButton* save_;
    design::NuvraButton* cancel_;
    bool saving_ = false;
};

}  // namespace nuvra::dynamic_builder
