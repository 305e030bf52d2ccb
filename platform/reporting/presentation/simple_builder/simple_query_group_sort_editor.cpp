/*
 * Edits the grouping, the sort and the result limit of the working binding. render stores the
 * state, works out from the binding's members which ones can be grouped or sorted, and updates the
 * three parts in place. Each control's handler computes a new value with QueryMemberRules and
 * hands it to the controller, leaving state_ alone; the controls catch up when the next state
 * reaches render. Since render also moves the slider, it has to block the slider's signal so that
 * drawing is not taken for an edit.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_group_sort_editor.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/query_member_rules.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace nuvra::reporting {

namespace {

QLabel* sectionLabel(QStringView key, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* label = design::makePlainLabel(FilterEditorRules::builderText(key), parent);
    design::applyLabelStyle(label, design::themeFont(theme, theme.type.labelMedium, 700), theme.muted);
    return label;
}

QLabel* helpText(QStringView key, QWidget* parent) {
    auto* label = design::makePlainLabel(FilterEditorRules::builderText(key), parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(parent).muted.name()));
    return label;
}

}  // namespace

// Builds only the frame: the chips, the dropdown options, the direction icon and the limit text
// stay empty until the first render with a catalog.
SimpleQueryGroupSortEditor::SimpleQueryGroupSortEditor(SemanticQueryWorkspaceController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int xs = int(theme.spacing.xs);
    auto* column = design::flushColumn(this, 0);

    column->addWidget(sectionLabel(u"report_query_group_by", this));
    column->addSpacing(xs);
    groupArea_ = new QWidget(this);
    groupFlow_ = new design::FlowLayout(groupArea_, xs, xs);
    groupFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(groupArea_);
    groupHelp_ = helpText(u"report_query_grouping_help", this);
    groupHelp_->setObjectName(QStringLiteral("grouping-help"));
    column->addWidget(groupHelp_);
    column->addSpacing(int(theme.spacing.md));

    column->addWidget(sectionLabel(u"report_query_sort_by", this));
    column->addSpacing(xs);
    sortRow_ = new QWidget(this);
    auto* sortLine = design::flushRow(sortRow_, int(theme.spacing.sm));
    sortMember_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, sortRow_);
    sortMember_->setObjectName(QStringLiteral("sort-member-selector"));
    sortLine->addWidget(sortMember_, 1);
    sortDirection_ = new design::NuvraIconButton({}, sortRow_);
    sortDirection_->setObjectName(QStringLiteral("btn-sort-direction"));
    sortLine->addWidget(sortDirection_);
    column->addWidget(sortRow_);
    sortHelp_ = helpText(u"report_query_sort_help", this);
    sortHelp_->setObjectName(QStringLiteral("sort-help"));
    column->addWidget(sortHelp_);
    column->addSpacing(int(theme.spacing.md));

    auto* limitLine = new QHBoxLayout;
    limitLine->addWidget(design::makePlainLabel(FilterEditorRules::builderText(u"report_query_max_results"), this), 1);
    limitValue_ = design::makePlainLabel(QString(), this);
    limitValue_->setObjectName(QStringLiteral("limit-value"));
    design::applyLabelStyle(limitValue_, design::themeFont(theme, theme.type.titleSmall, 700), theme.primary);
    limitLine->addWidget(limitValue_);
    column->addLayout(limitLine);
    limit_ = new QSlider(Qt::Horizontal, this);
    limit_->setObjectName(QStringLiteral("limit-slider"));
    limit_->setRange(QueryMemberRules::limitMinimum, QueryMemberRules::limitMaximum);
    // The steps govern keyboard, wheel and groove clicks only. A drag can stop at any whole number
    // in the range, which is why the handler below passes the value through limitFromSlider.
    limit_->setSingleStep(QueryMemberRules::limitStep);
    limit_->setPageStep(QueryMemberRules::limitStep);
    limit_->setTickInterval(QueryMemberRules::limitStep);
    // With the slider's default tracking this fires while the handle is being dragged, so one drag
    // can make many updateLimit calls, not just one on release.
    connect(limit_, &QSlider::valueChanged, this, [this](int value) {
        if (controller_) controller_->updateLimit(QueryMemberRules::limitFromSlider(value));
    });
    column->addWidget(limit_);
}

// Without a catalog the controls keep what they last showed, as member codes cannot be matched to
// labels.
void SimpleQueryGroupSortEditor::render(const SemanticQueryWorkspaceStatePtr& state) {
    state_ = state;
    if (!state_ || !state_->catalog) return;
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const QueryMemberRules::MemberIndex index = semanticMembersByCode(*state_->catalog);
    // Grouping and sorting both choose from this one list, so a catalog member that is not in the
    // binding is offered in neither. The pointers lead into the catalog held by state_.
    const QList<const StatisticalSemanticMember*> mapped = QueryMemberRules::mappedMembers(state_->workingBinding.members, index);
    renderGrouping(QueryMemberRules::groupingCandidates(mapped), language);
    renderSort(QueryMemberRules::sortCandidates(mapped), language);
    const qint64 limit = state_->workingBinding.limit;
    // The label takes the binding's own number, while the slider gets a position worked out from
    // it, so the two need not be equal.
    limitValue_->setText(QString::number(limit));
    // Without the blocker, setValue would emit valueChanged and the handler would send the
    // slider's position back as a new limit in the middle of a render.
    const QSignalBlocker blocker(limit_);
    limit_->setValue(QueryMemberRules::sliderPosition(limit));
}

// Reuses the chip of each code that stays a candidate instead of building all of them anew, so a
// chip survives the update its own click causes. With chips for A and B and candidates B and C, B
// is moved over, C is created and A is left behind in groupChips_.
void SimpleQueryGroupSortEditor::renderGrouping(const QList<const StatisticalSemanticMember*>& candidates,
                                                const QString& language) {
    groupHelp_->setVisible(candidates.isEmpty());
    groupArea_->setVisible(!candidates.isEmpty());
    // Empties the flow but keeps the chip widgets, so they can be added again below in the order
    // of the candidates.
    design::clearLayout(groupFlow_, design::TakenWidgets::kept);
    QHash<QString, QPointer<design::NuvraChip>> kept;
    const QStringList& grouping = state_->workingBinding.grouping;
    for (const StatisticalSemanticMember* member : candidates) {
        const QString code = member->code;
        // A code listed twice gets one chip. Without this check the second pass would find no chip
        // left to take and create another for the same code.
        if (kept.contains(code)) continue;
        // take removes the entry, so after the loop groupChips_ holds only chips without a
        // candidate. It gives null for a code that has no chip yet.
        design::NuvraChip* chip = groupChips_.take(code);
        if (!chip) {
            chip = new design::NuvraChip(QString(), design::NuvraChipKind::filter, groupArea_);
            chip->setObjectName(QStringLiteral("group-chip-") + code);
            // Connected once, when the chip is created; connecting on each render would send one
            // click several times. That is why the handler reads the grouping from state_ at the
            // time of the click and captures only the code.
            connect(chip, &QAbstractButton::clicked, this, [this, code] {
                if (!controller_ || !state_) return;
                const QStringList& now = state_->workingBinding.grouping;
                // The last argument is the wanted state: with a grouping of a and b, a click on a
                // passes false to drop it, and a click on c passes true to add it.
                controller_->updateGrouping(QueryMemberRules::toggledGrouping(now, code, !now.contains(code)));
            });
        }
        chip->setText(displayLabel(member->labels, language, code));
        chip->setSelected(grouping.contains(code));
        groupFlow_->addWidget(chip);
        chip->show();
        kept.insert(code, chip);
    }
    // Comes after the loop, when the leftovers are known, and hands them over together with the
    // map of chips now in use.
    replaceShownWidgets(groupChips_, std::move(kept));
}

void SimpleQueryGroupSortEditor::renderSort(const QList<const StatisticalSemanticMember*>& candidates, const QString& language) {
    sortRow_->setVisible(!candidates.isEmpty());
    sortHelp_->setVisible(candidates.isEmpty());
    const QueryMemberRules::SortRow row = QueryMemberRules::sortRow(state_->workingBinding.sort, candidates);
    design::NuvraDropdown<QString>::Params params;
    params.hint = FilterEditorRules::builderText(u"report_query_sort_by");
    for (const StatisticalSemanticMember* member : candidates)
        params.options.push_back({member->code, displayLabel(member->labels, language, member->code)});
    params.value = row.shownMember;
    // row is local to this call, so the handler keeps a copy. Each render sets the handler anew,
    // which keeps that copy in step with the member and direction on display.
    params.onChanged = [this, row](const QString& code) {
        if (controller_) controller_->updateSort(QueryMemberRules::chosenSort(row, code));
    };
    sortMember_->setParams(std::move(params));
    // Worked out now, not at the click. If there is nothing to flip the result is empty, and the
    // button is given an empty onPressed instead of a handler.
    const std::optional<QList<SemanticQuerySort>> flipped = QueryMemberRules::flippedSort(row);
    // Icon and tooltip tell the current direction, not what a press will bring: an ascending sort
    // shows the upward arrow, and pressing it sends the flipped list.
    sortDirection_->setIconParams(
        {.icon = row.ascending ? QStringLiteral("arrow_upward") : QStringLiteral("arrow_downward"),
         .tooltip = FilterEditorRules::builderText(row.ascending ? u"report_query_sort_asc" : u"report_query_sort_desc"),
         .onPressed = flipped ? std::function<void()>([this, sort = *flipped] {
             if (controller_) controller_->updateSort(sort);
         })
                              : std::function<void()>(),
         .variant = design::NuvraIconButtonVariant::outlined});
}

}  // namespace nuvra::reporting
