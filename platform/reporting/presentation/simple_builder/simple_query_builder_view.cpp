/*
 * Shows the query workspace state in four section cards and sends each edit back to the
 * controller. The controller's stateChanged leads to render, which keeps the new state and gives
 * it to the sections, whose callbacks call the controller and change nothing here themselves. A
 * stack shows a spinner until the state has a catalog, and the cards after that. The cards are
 * built once and then only moved between rows: arrange places them by width and by whether the
 * catalog supports several entities, and runs from both render and resizeEvent.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_builder_view.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/filter_editor/simple_query_filter_editor.h"
#include "platform/reporting/presentation/simple_builder/simple_query_entity_selector.h"
#include "platform/reporting/presentation/simple_builder/simple_query_field_picker_dialog.h"
#include "platform/reporting/presentation/simple_builder/simple_query_group_sort_editor.h"
#include "platform/reporting/presentation/simple_builder/simple_query_section_card.h"
#include "platform/reporting/presentation/simple_builder/simple_query_selected_members.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra::reporting {

using QueryEntityRules::BuilderSection;

SimpleQueryBuilderView::SimpleQueryBuilderView(SemanticQueryWorkspaceController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("simple-query-builder"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int md = int(theme.spacing.md);
    auto* outer = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);

    // The spinner page has to be added first, because render selects it by index 0. As the first
    // page of the stack it is also current from the start, so a view without a controller keeps
    // showing it.
    auto* waiting = new QWidget(stack_);
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new design::NuvraSpinner(32, waiting), 0, Qt::AlignCenter);
    stack_->addWidget(waiting);

    scroll_ = design::makeFlatScrollArea(stack_);
    auto* body = new QWidget(scroll_);
    rows_ = design::paddedColumn(body, QMargins(md, md, md, md), md);
    scroll_->setWidget(body);
    stack_->addWidget(scroll_);

    entities_ = new SimpleQueryEntitySelector(controller, body);
    members_ = new SimpleQuerySelectedMembers(body);
    filters_ = new SimpleQueryFilterEditor(body);
    groupSort_ = new SimpleQueryGroupSortEditor(controller, body);
    addFields_ = new design::NuvraButton({.label = FilterEditorRules::builderText(u"report_query_btn_add_fields"),
                                          .onPressed = [this] { openFieldPicker(); },
                                          .variant = design::NuvraButtonVariant::outlined,
                                          .icon = QStringLiteral("add")},
                                         body);
    addFields_->setObjectName(QStringLiteral("btn-open-field-picker"));
    // Cards start hidden, since no row holds them yet; arrange shows the ones it places. The
    // lambda captures by reference and is used only inside this constructor.
    const auto card = [&](const char16_t* title, const char* icon, QWidget* content, QWidget* action, const char* name) {
        auto* made =
            new SimpleQuerySectionCard(FilterEditorRules::builderText(title), QString::fromLatin1(icon), content, action, body);
        made->setObjectName(QString::fromLatin1(name));
        made->hide();
        return made;
    };
    cards_ = {card(u"report_query_sec_entities", "hub", entities_, nullptr, "section-entities"),
              card(u"report_query_sec_fields", "view_column", members_, addFields_, "section-fields"),
              card(u"report_query_sec_conditions", "filter_list", filters_, nullptr, "section-conditions"),
              card(u"report_query_sec_group_sort", "sort", groupSort_, nullptr, "section-group-sort")};
    // This stretch takes the spare height below the rows. arrange relies on it being the last item
    // of rows_.
    rows_->addStretch(1);

    if (controller_) connect(controller_, &SemanticQueryWorkspaceController::stateChanged, this, &SimpleQueryBuilderView::render);
    // Shows the state the controller already has, since stateChanged reports only later changes.
    render();
}

// Uses the enum value as the index into cards_, so the order of that list must follow
// BuilderSection. A value outside the list gives null, not a crash here, but arrange uses the
// result unchecked.
SimpleQuerySectionCard* SimpleQueryBuilderView::section(BuilderSection which) const { return cards_.value(int(which)); }

// Runs on each stateChanged. Without a catalog it stops at the spinner and leaves the sections as
// they were, because all of them need catalog data.
void SimpleQueryBuilderView::render() {
    if (!controller_) return;
    // The member is set before anything is drawn: holding the pointer keeps the catalog alive for
    // the raw member pointers handed out below. The state itself is read without a null check, so
    // the controller has to return one.
    state_ = controller_->state();
    if (!state_->catalog) {
        stack_->setCurrentIndex(0);
        return;
    }
    stack_->setCurrentWidget(scroll_);
    const StatisticalSemanticCatalog& catalog = *state_->catalog;
    const SemanticQueryBindingV2& binding = state_->workingBinding;
    const bool multi = catalog.supportsMultiEntityAuthoring();
    // The second test covers the first render with a catalog: multiEntity_ starts as false, so for
    // a single-entity catalog the first test alone would never place the cards.
    if (multi != multiEntity_ || arrangement_.isEmpty()) {
        multiEntity_ = multi;
        // Emptying the list makes arrange compare the new rows with nothing, so it does not return
        // early with the rows of the other mode.
        arrangement_.clear();
        arrange(width());
    }
    if (multi) entities_->render(state_);
    // The callbacks hold a guarded pointer of their own instead of this view, so a callback that
    // runs after the controller is gone does nothing.
    QPointer<SemanticQueryWorkspaceController> controller = controller_;
    // The index points into the state's catalog, which this view keeps.
    members_->setInputs(
        binding.members, semanticMembersByCode(catalog),
        [controller](const StatisticalSemanticMember& member) {
            if (controller) controller->toggleMember(member);
        },
        [controller](const QString& code, const std::optional<QString>& aggregation) {
            if (controller) controller->updateMemberAggregation(code, aggregation);
        });
    filters_->setInputs(
        binding.filterTree, catalog, binding.selectedEntities,
        [controller](const std::optional<SemanticFilterNode>& node) {
            if (controller) controller->updateFilterTree(node);
        },
        state_->validationResult);
    groupSort_->render(state_);
}

// Before the first catalog there is nothing to arrange, as multiEntity_ has not been read from one
// yet; render then does the first arrangement with the current width.
void SimpleQueryBuilderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (state_ && state_->catalog) arrange(event->size().width());
}

// Rebuilds the rows only when builderRows gives another result, so most steps of a window drag end
// at the comparison and the cards keep their place.
void SimpleQueryBuilderView::arrange(double width) {
    const QList<QList<BuilderSection>> next = QueryEntityRules::builderRows(width, multiEntity_);
    if (next == arrangement_) return;
    arrangement_ = next;
    // Take the cards out of the old rows, then drop the rows (the stretch stays last).
    for (SimpleQuerySectionCard* card : cards_) {
        // A card that the new rows leave out stays hidden, because only the loop over the rows
        // shows cards again. Deleting a row layout later frees its layout items, not the cards,
        // which are children of the scroll body.
        card->hide();
        card->setParent(scroll_->widget());
    }
    while (rows_->count() > 1) delete rows_->takeAt(0);
    const int md = int(design::controlThemeFor(this).spacing.md);
    int at = 0;
    for (const QList<BuilderSection>& row : arrangement_) {
        auto* line = new QHBoxLayout;
        line->setSpacing(md);
        for (BuilderSection which : row) {
            // Entities and fields share the wide first row five to six.
            const int stretch = row.size() > 1 ? (which == BuilderSection::entities ? 5 : 6) : 1;
            // A card alone in its row has stretch 1 and so takes the full width. Top alignment
            // lets each card keep its own height instead of growing to match a taller neighbour.
            line->addWidget(section(which), stretch, Qt::AlignTop);
            section(which)->show();
        }
        // Counting up from 0 puts the rows in order in front of the stretch: with two rows they
        // land at 0 and 1 and the stretch moves to 2.
        rows_->insertLayout(at++, line);
    }
}

// The dialog gets its own copy of the catalog, the selected entities and the members, so it can
// stay open while render replaces state_. What changes in the state meanwhile does not reach it;
// its ticks go out through the toggle only.
void SimpleQueryBuilderView::openFieldPicker() {
    if (!controller_ || !state_ || !state_->catalog) return;
    QPointer<SemanticQueryWorkspaceController> controller = controller_;
    SimpleQueryFieldPickerDialog::Toggle toggle = [controller](const StatisticalSemanticMember& member) {
        if (controller) controller->toggleMember(member);
    };
    auto showing = SimpleQueryFieldPickerDialog::show(*state_->catalog, this, std::move(toggle),
                                                      state_->workingBinding.selectedEntities, state_->workingBinding.members);
    fireAndForget(std::move(showing), QStringLiteral("field picker"));
}

}  // namespace nuvra::reporting
