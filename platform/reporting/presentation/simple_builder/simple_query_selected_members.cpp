/*
 * Shows query members as chips and reports edits through two callbacks instead of changing the
 * members itself. setInputs() stores the list, the index and the callbacks, then reuses or creates
 * one chip per member and refreshes it. A click leads to openAggregationMenu(), which finds the
 * member through the position stored on the chip. That position points into members_, so the list
 * and the chips have to be updated together.
 */
#include "platform/reporting/presentation/simple_builder/simple_query_selected_members.h"

#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>

namespace nuvra::reporting {

SimpleQuerySelectedMembers::SimpleQuerySelectedMembers(QWidget* parent) : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::flushColumn(this);
    empty_ = design::makePlainLabel(FilterEditorRules::builderText(u"report_query_no_fields_selected"), this);
    empty_->setObjectName(QStringLiteral("selected-members-empty"));
    empty_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    column->addWidget(empty_);
    chipsArea_ = new QWidget(this);
    flow_ = new design::FlowLayout(chipsArea_, int(theme.spacing.xs), int(theme.spacing.xs));
    flow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chipsArea_);
}

void SimpleQuerySelectedMembers::setInputs(const QList<SemanticQueryMember>& members, const QueryMemberRules::MemberIndex& index,
                                           Remove onRemove, Aggregate onAggregate) {
    members_ = members;
    index_ = index;
    onRemove_ = std::move(onRemove);
    onAggregate_ = std::move(onAggregate);
    // The label and the chip area are shown in turn, never both.
    empty_->setVisible(members_.isEmpty());
    chipsArea_->setVisible(!members_.isEmpty());

    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    // Chips are kept by member code and occurrence (a code may come twice,
    // with another role or aggregation) and put back in binding order, so a
    // chip with focus survives the update its own edit brings.
    design::clearLayout(flow_, design::TakenWidgets::kept);
    QHash<QString, QPointer<design::NuvraChip>> kept;
    QHash<QString, int> occurrences;
    for (int position = 0; position < members_.size(); ++position) {
        const SemanticQueryMember& queryMember = members_[position];
        const QString code = queryMember.memberCode;
        // The count is read before it goes up, and a missing code starts at 0. Members A, B, A
        // therefore get the identities A#0, B#0 and A#1.
        const QString identity = code + u'#' + QString::number(occurrences[code]++);
        const StatisticalSemanticMember* member = index_.value(code);
        // take() also removes the entry, so chips_ shrinks to those that no member claims. An
        // unknown identity and a chip already destroyed both give null, and a new chip is made.
        design::NuvraChip* chip = chips_.take(identity);
        if (!chip) {
            chip = new design::NuvraChip(QString(), design::NuvraChipKind::tag, chipsArea_);
            chip->setObjectName(QStringLiteral("selected-chip-") + code);
            // Captures the code, not the member pointer: the chip may be kept through later calls
            // that replace index_ and onRemove_. Looking both up at the time of the click uses the
            // current ones, and a code missing from the index does nothing.
            connect(chip, &design::NuvraChip::deleteRequested, this, [this, code] {
                if (const StatisticalSemanticMember* known = index_.value(code); known && onRemove_) onRemove_(*known);
            });
            connect(chip, &QAbstractButton::clicked, this, [this, chip] { openAggregationMenu(chip); });
        }
        chip->setText(QueryMemberRules::chipText(queryMember, member, language));
        // A code the index lacks has a null member. Its chip is still shown, but with the other
        // kind.
        chip->setKind(member ? design::NuvraChipKind::tag : design::NuvraChipKind::choice);
        const bool emphasised = QueryMemberRules::chipEmphasised(queryMember);
        chip->setProperty("emphasised", emphasised);
        chip->setLeadingIcon(emphasised ? QStringLiteral("functions") : QStringLiteral("data_object"),
                             emphasised ? theme.primary : theme.muted);
        chip->setAccent(emphasised ? theme.primary : QColor());
        chip->setToolTip(QueryMemberRules::chipHasMenu(queryMember)
                             ? nuvra::tr("report_query_agg_options", {}, "platform.reporting")
                             : QString());
        flow_->addWidget(chip);
        chip->show();
        // Rewritten on kept chips too, because their place can shift. If the first of three
        // members goes, the chip at position 2 must now say 1, or its menu would act on the wrong
        // member.
        chip->setProperty("memberPosition", position);
        kept.insert(identity, chip);
    }
    // By now chips_ holds just the chips that matched no member, while kept holds those laid out
    // above.
    replaceShownWidgets(chips_, std::move(kept));
}

void SimpleQuerySelectedMembers::openAggregationMenu(design::NuvraChip* chip) {
    const int position = chip->property("memberPosition").toInt();
    if (position < 0 || position >= members_.size() || !QueryMemberRules::chipHasMenu(members_[position])) return;
    const auto found = members_.cbegin() + position;
    // Copied because the menu's actions fire later, when setInputs() may have replaced members_
    // and made the iterator invalid.
    const QString memberCode = found->memberCode;
    // Non-null here means an earlier menu has not been deleted yet. deleteLater() leaves the
    // deletion to the event loop.
    if (menu_) menu_->deleteLater();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("aggregation-menu"));
    // Closing the menu deletes it, which sets menu_ to null and so keeps openMenu() truthful.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTip(nuvra::tr("report_query_agg_options", {}, "platform.reporting"));
    menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0 16px; }"));
    for (const QueryMemberRules::AggregationChoice& choice : QueryMemberRules::aggregationChoices(index_.value(memberCode))) {
        QAction* action = menu->addAction(nuvra::tr(choice.labelKey, {}, u"platform.reporting"));
        action->setObjectName(QStringLiteral("aggregation-") + choice.code.value_or(QStringLiteral("none")));
        action->setCheckable(true);
        // Two empty optionals compare equal, so a member without an aggregation ticks the choice
        // that has no code.
        action->setChecked(found->aggregationCode == choice.code);
        connect(action, &QAction::triggered, this, [this, memberCode, code = choice.code] {
            if (onAggregate_) onAggregate_(memberCode, code);
        });
    }
    menu_ = menu;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // popup() returns at once, unlike exec(), so the menu must live on the heap. It starts at the
    // chip's lower left corner, or at the lower right one in right-to-left layouts: for a chip 80
    // wide and 32 high, (80, 32) instead of (0, 32).
    menu->popup(chip->mapToGlobal(QPoint(rtl ? chip->width() : 0, chip->height())));
}

}  // namespace nuvra::reporting
