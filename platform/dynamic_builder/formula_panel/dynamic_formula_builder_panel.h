#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/formula_panel/formula_editor_dialog.h"
#include "platform/dynamic_builder/formula_panel/formula_list_edits.h"
#include "platform/dynamic_builder/formula_panel/formula_simulation_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>
#include <QPointer>

#include <optional>

class QToolButton;
class QVBoxLayout;

namespace nuvra::dynamic_builder {

class DynamicPanelHeader;

// The "formulas" tab: one card per calculated formula, with add, edit,
// delete and simulate. The formulas live in the definition's capability
// data; field formula texts not covered yet are shown as formulas too.
class DynamicFormulaBuilderPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicFormulaBuilderPanel(ChangeAction onChanged, QWidget* parent = nullptr);

    // Loads the list again when the definition differs from the last one.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    const formula_list::Formulas& formulas() const { return formulas_; }
    void openAddFormulaDialog();
    void openEditFormulaDialog(qsizetype position);
    void openSimulation(qsizetype position);
    void deleteFormula(qsizetype position);

    struct CardParts {
        QWidget* card = nullptr;
        QToolButton* simulate = nullptr;
        design::NuvraButton* edit = nullptr;
        QToolButton* remove = nullptr;
        QString expression;
        QString badge;
        QStringList dependencyChips;
    };
    const QList<CardParts>& cards() const { return cards_; }
    DynamicPanelHeader* header() const { return header_; }
    design::NuvraCard* emptyState() const { return empty_; }
    FormulaEditorDialog* editor() const { return editor_; }
    FormulaSimulationDialog* simulation() const { return simulation_; }

private:
    void syncChanges(const DynamicDefinitionDTO& changed);
    void redraw();
    QWidget* buildFormulaCard(const FormulaDefinitionDTO& formula, qsizetype position);

    ChangeAction onChanged_;
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    formula_list::Formulas formulas_;
    DynamicPanelHeader* header_;
    design::NuvraCard* empty_;
    QVBoxLayout* list_;
    QList<CardParts> cards_;
    QPointer<FormulaEditorDialog> editor_;
    QPointer<FormulaSimulationDialog> simulation_;
};

}  // namespace nuvra::dynamic_builder
