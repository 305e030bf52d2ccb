/*
 * Shows a filter tree as a flat list of editable condition rows under an AND/OR switch, with a
 * button that adds a condition. An edit leaves tree_ as it is: its handler reads the conditions
 * out of tree_, alters that copy and passes a rebuilt tree to the owner through emitUpdated. The
 * new state comes in when the owner calls setInputs with it, which refreshes tree_, the rows and
 * their handlers together.
 */
#include "platform/reporting/presentation/filter_editor/simple_query_filter_editor.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/filter_editor/simple_query_filter_row.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::reporting {

SimpleQueryFilterEditor::SimpleQueryFilterEditor(QWidget* parent) : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(this, 0);
    // The order of the two segments carries meaning: setInputs takes index 1 for "OR" and index 0
    // for "AND", so swapping them here would swap the junction that a tap sends.
    junction_ =
        new design::NuvraSegmentedControl({.segments = {{.objectName = QStringLiteral("segment-match-all"),
                                                         .icon = QStringLiteral("done_all"),
                                                         .text = FilterEditorRules::builderText(u"report_query_match_all")},
                                                        {.objectName = QStringLiteral("segment-match-any"),
                                                         .icon = QStringLiteral("call_split"),
                                                         .text = FilterEditorRules::builderText(u"report_query_match_any")}}},
                                          this);
    junction_->setObjectName(QStringLiteral("filter-junction"));
    column->addWidget(junction_, 0, Qt::AlignLeading);
    column->addSpacing(int(theme.spacing.md));
    empty_ = design::makePlainLabel(FilterEditorRules::builderText(u"report_query_no_conditions"), this);
    empty_->setObjectName(QStringLiteral("filter-no-conditions"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    column->addWidget(empty_);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(int(theme.spacing.sm));
    column->addLayout(rowsLayout_);
    // The rows have a layout of their own, so KeyedRows can work on it without touching the note
    // above or the add button below.
    rows_ = std::make_unique<design::KeyedRows>(rowsLayout_);
    column->addSpacing(int(theme.spacing.xs));
    add_ = new design::NuvraButton({.label = FilterEditorRules::builderText(u"report_query_add_condition"),
                                    .variant = design::NuvraButtonVariant::outlined,
                                    .icon = QStringLiteral("add")},
                                   this);
    add_->setObjectName(QStringLiteral("btn-add-filter-condition"));
    column->addWidget(add_, 0, Qt::AlignLeading);
    column->addStretch(1);
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// KeyedRows type, which this file includes.
SimpleQueryFilterEditor::~SimpleQueryFilterEditor() = default;

void SimpleQueryFilterEditor::setInputs(const std::optional<SemanticFilterNode>& filterTree,
                                        const StatisticalSemanticCatalog& catalog, const QStringList& selectedEntities,
                                        std::function<void(const std::optional<SemanticFilterNode>&)> onChanged,
                                        const std::optional<StatisticalQueryValidation>& validation) {
    // Stored first, because the lists below and the handlers set further down read these members
    // and not the arguments.
    tree_ = filterTree;
    catalog_ = catalog;
    selected_ = selectedEntities;
    onChanged_ = std::move(onChanged);
    const QList<SemanticFilterCondition> conditions = FilterEditorRules::conditionsOf(tree_);
    const QString junction = FilterEditorRules::junctionOf(tree_);
    const QList<StatisticalSemanticMember> filterable = FilterEditorRules::filterableMembers(catalog_, selected_);
    const SemanticMemberIndex members = semanticMembersByCode(catalog_);

    junction_->setVisible(!conditions.isEmpty());
    auto segments = junction_->params();
    // A junction other than "OR", compared without regard to case, selects the first segment.
    segments.selected = junction.toUpper() == QLatin1String("OR") ? 1 : 0;
    segments.onTapped = [this](int index) {
        // The conditions are read from tree_ at the moment of the tap, so switching the junction
        // keeps them as they stand then.
        emitUpdated(FilterEditorRules::conditionsOf(tree_), index == 1 ? QStringLiteral("OR") : QStringLiteral("AND"));
    };
    junction_->setParams(std::move(segments));
    empty_->setVisible(conditions.isEmpty());

    QList<design::KeyedRows::Row> keyed;
    for (int i = 0; i < conditions.size(); ++i) {
        // For conditions on members a, b and c the keys are filter-row-0-a, filter-row-1-b and
        // filter-row-2-c. Removing b turns the last key into filter-row-1-c, so the row for c is a
        // new one, while the row for a keeps its key and its widget. Two conditions on the same
        // member still differ by index.
        const QString key = QStringLiteral("filter-row-%1-%2").arg(i).arg(conditions[i].memberCode);
        keyed.append({key, QString(), [this, key] {
                          auto* row = new SimpleQueryFilterRow(this);
                          row->setObjectName(key);
                          return row;
                      }});
    }
    // Must come before the loop below, which fetches the widgets by the same keys. The static_cast
    // there holds because the factory above creates nothing but SimpleQueryFilterRow.
    rows_->apply(keyed);
    // Stays empty when there is no verdict or the verdict is valid. The rows are then given an
    // empty reason, which also clears one left from an earlier update.
    const std::optional<FilterEditorRules::ConditionRefusal> refusal =
        validation && !validation->valid ? FilterEditorRules::conditionRefusal(tree_, validation->path, validation->code)
                                         : std::nullopt;
    for (int i = 0; i < conditions.size(); ++i) {
        auto* row = static_cast<SimpleQueryFilterRow*>(rows_->widget(keyed[i].key));
        row->setRefusal(refusal && refusal->index == i ? FilterEditorRules::builderText(refusal->reasonKey) : QString());
        row->setInputs(
            conditions[i], filterable, members,
            [this, i, junction](const SemanticFilterCondition& changed) {
                // The index i fits tree_ because setInputs replaces the tree and the handlers of
                // its rows in the same pass. A change that updated tree_ alone would leave
                // handlers pointing at the wrong condition or past the end.
                QList<SemanticFilterCondition> next = FilterEditorRules::conditionsOf(tree_);
                next[i] = changed;
                emitUpdated(next, junction);
            },
            [this, i, junction] {
                QList<SemanticFilterCondition> next = FilterEditorRules::conditionsOf(tree_);
                next.removeAt(i);
                emitUpdated(next, junction);
            });
    }
    // Without a filterable member the button gets an empty function, which keeps
    // filterable.first() from being called on an empty list. Otherwise the new condition starts on
    // the first filterable member and goes to the end of the list.
    add_->setParams(add_->params().copyWith(
        {.onPressed = filterable.isEmpty() ? std::function<void()>() : std::function<void()>([this, junction, filterable] {
             QList<SemanticFilterCondition> next = FilterEditorRules::conditionsOf(tree_);
             next.append(FilterEditorRules::freshCondition(filterable.first()));
             emitUpdated(next, junction);
         })}));
}

// The one way out for edits from the switch, the rows and the add button. Removing the last
// condition arrives here as an empty list, which treeOf turns into the result the owner receives.
void SimpleQueryFilterEditor::emitUpdated(const QList<SemanticFilterCondition>& conditions, const QString& junction) {
    if (onChanged_) onChanged_(FilterEditorRules::treeOf(conditions, junction));
}

}  // namespace nuvra::reporting
