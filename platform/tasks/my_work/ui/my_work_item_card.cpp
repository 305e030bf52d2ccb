/*
 * Draws one work item as a card and rebuilds the whole content on each render, rather than
 * updating single widgets. render stacks three parts in a column: the header, the body, which
 * takes the spare height, and a MyWorkItemActions row. The helpers above it build these parts from
 * MyWorkItemElements and MyWorkPill, all with the one theme that render looks up. The finished
 * column goes into a new NuvraCard that takes the place of the previous one.
 */
#include "platform/tasks/my_work/ui/my_work_item_card.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/my_work/ui/my_work_item_elements.h"
#include "platform/tasks/my_work/ui/my_work_pill.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using design::ControlTheme;

// Only the label is translated; the value is shown as it stands. A label "Site" with the value
// "B2" reads "Site: B2".
QString chipText(const MyWorkTranslate& translate, const WorkItemContextChip& chip) {
    return translate(chip.labelKey, {}) + QStringLiteral(": ") + chip.value;
}

// A row of avatar, text column and provider pill. Only the column has a stretch factor, so it
// takes the width the other two leave, and the top alignment keeps both level with the first line
// when the title wraps.
QWidget* header(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t) {
    auto* row = new QWidget(parent);
    auto* layout = design::flushRow(row, int(t.spacing.sm));
    const QColor container = t.primaryContainer.value_or(t.muted);
    auto* avatar = new design::IconView(row);
    avatar->setIcon(MyWorkItemCard::providerIcon(item.provider), 20, t.primary);
    avatar->setDisc(container, 8);
    layout->addWidget(avatar, 0, Qt::AlignTop);

    auto* column = new QWidget(row);
    auto* stack = design::flushColumn(column, int(t.spacing.xs));
    const QString code = MyWorkItemPresentation::code(item);
    // Without a code there is no tag at all, so the title moves up instead of leaving an empty
    // coloured box.
    if (!code.isEmpty()) {
        auto* tag = design::plainText(new QLabel(code, column));
        tag->setObjectName(QStringLiteral("code_") + item.id);
        tag->setFont(design::themeFont(t, t.type.labelSmall, 700));
        // The first arg() call fills %1 and %2 in one pass, which leaves %3 for the radius.
        tag->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px; padding: 1px 6px;")
                               .arg(container.name(), t.primary.name())
                               .arg(int(t.radius.sm)));
        // Maximum keeps the tag as narrow as its text; otherwise the column would stretch its
        // background over the full width.
        tag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        stack->addWidget(tag);
    }
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(int(t.spacing.xs));
    if (item.hasUnseenChanges) {
        auto* unseen = new design::IconView(column);
        unseen->setObjectName(QStringLiteral("unseen_dot_") + item.id);
        unseen->setIcon(QStringLiteral("mark_email_unread"), 18, t.primary);
        unseen->setToolTip(translate(QStringLiteral("myWorkBadgeUnseen"), {}));
        titleRow->addWidget(unseen, 0, Qt::AlignTop);
    }
    titleRow->addWidget(
        MyWorkItemElements::textLines(column, item.title, 2, design::themeFont(t, t.type.titleMedium, 700), t.textPrimary), 1);
    stack->addLayout(titleRow);
    layout->addWidget(column, 1);
    layout->addWidget(MyWorkItemElements::providerPill(row, item, translate), 0, Qt::AlignTop);
    return row;
}

// The summary in a tinted box under a translated caption, cut to two lines. It does not check for
// an empty summary; body calls it only when there is one.
QWidget* instructions(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t) {
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("instructions_") + item.id);
    QColor line = t.border;
    line.setAlphaF(0.5);
    QColor tint = t.primary;
    tint.setAlphaF(0.05);
    // The rule is bound to the object name, so the border and background apply to this box and not
    // to the labels inside it. For the id 42 the selector is #instructions_42, which is why the
    // name must be set before this line.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                           .arg(box->objectName(), tint.name(QColor::HexArgb), line.name(QColor::HexArgb))
                           .arg(int(t.radius.sm)));
    auto* layout = design::paddedColumn(box, QMargins(int(t.spacing.sm), int(t.spacing.xs), int(t.spacing.sm), int(t.spacing.xs)),
                                        int(t.spacing.xs));
    layout->addWidget(MyWorkItemElements::textLines(box, translate(QStringLiteral("myWorkInstructions"), {}), 1,
                                                    design::themeFont(t, t.type.labelSmall, 700), t.textSecondary));
    layout->addWidget(MyWorkItemElements::textLines(box, item.summary, 2, design::themeFont(t, t.type.bodySmall), t.textPrimary));
    return box;
}

// The order of the addWidget calls is the order on screen: status, priority, due date, assignee,
// record or manual pill, then the context chips. The flow layout wraps them onto further lines
// when the width runs out.
QWidget* pills(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t,
               const QDateTime& now) {
    auto* box = new QWidget(parent);
    auto* flow = new design::FlowLayout(box, int(t.spacing.xs), int(t.spacing.xs));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setCentredAcross(true);
    const QColor neutralBg = t.surfaceContainerHighest.value_or(t.muted);
    const QColor neutralFg = t.onSurfaceVariant.value_or(t.textSecondary);
    // The braced list is evaluated from left to right, so the pills are also created in this
    // order. The status pill is null for an open item and the due label is null without a due
    // date; such entries are skipped.
    for (QWidget* pill :
         {MyWorkItemElements::statusPill(box, item, translate, true), MyWorkItemElements::priorityPill(box, item, translate),
          MyWorkItemElements::dueLabel(box, item, translate, true, now)}) {
        if (pill != nullptr) flow->addWidget(pill);
    }
    if (item.assignedTo && !item.assignedTo->displayName.isEmpty()) {
        flow->addWidget(
            new MyWorkPill(translate(QStringLiteral("myWorkAssignee"), {}) + QStringLiteral(": ") + item.assignedTo->displayName,
                           neutralBg, neutralFg, QStringLiteral("person"), QStringLiteral("assignee_") + item.id, box));
    }
    const QString code = MyWorkItemPresentation::code(item);
    const QString linked = item.sourceRef ? item.sourceRef->displayCode : QString();
    // A linked code equal to the item's own code is already in the header tag, so it gets no link
    // pill.
    if (!linked.isEmpty() && linked != code) {
        flow->addWidget(new MyWorkPill(translate(QStringLiteral("myWorkLinkedRecord"), {}) + QStringLiteral(": ") + linked,
                                       t.primaryContainer.value_or(t.muted), t.primary, QStringLiteral("link"),
                                       QStringLiteral("source_link_") + item.id, box));
    } else {
        flow->addWidget(new MyWorkPill(translate(QStringLiteral("taskKindManual"), {}), neutralBg, neutralFg,
                                       QStringLiteral("note"), QStringLiteral("manual_") + item.id, box));
    }
    for (const WorkItemContextChip& chip : MyWorkItemPresentation::contextChips(item)) {
        flow->addWidget(new MyWorkPill(chipText(translate, chip), neutralBg, neutralFg, {}, {}, box));
    }
    return box;
}

// Stacks the optional parts around the pills, which are always there. Helpers that may return null
// are tested in the if itself, so an absent part takes no row in the layout.
QWidget* body(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const ControlTheme& t,
              const QDateTime& now) {
    auto* content = new QWidget(parent);
    auto* layout = design::flushColumn(content, int(t.spacing.xs));
    if (!item.summary.isEmpty()) layout->addWidget(instructions(content, item, translate, t));
    if (QWidget* badges = MyWorkItemElements::relationBadges(content, item, translate)) layout->addWidget(badges);
    // The extra gap below the badges hangs on the same test that relationBadges uses, so it
    // appears exactly when the badges do.
    if (MyWorkItemElements::hasRelationBadge(item)) layout->addSpacing(int(t.spacing.xs));
    layout->addWidget(pills(content, item, translate, t, now));
    if (QWidget* bar = MyWorkItemElements::progressBar(content, item)) layout->addWidget(bar);
    // The stretch takes up the free height and pushes the activity line to the bottom of the body,
    // however few pills there are.
    layout->addStretch(1);
    if (QWidget* activity = MyWorkItemElements::activityLabel(content, item, translate, now)) layout->addWidget(activity);
    return content;
}

}  // namespace

// The match is exact and case-sensitive; an empty or other provider gets task_alt.
QString MyWorkItemCard::providerIcon(const QString& provider) {
    if (provider == QLatin1String("APPROVALS")) return QStringLiteral("approval");
    if (provider == QLatin1String("WORKFLOW")) return QStringLiteral("account_tree");
    if (provider == QLatin1String("LABORATORY")) return QStringLiteral("science");
    return QStringLiteral("task_alt");
}

MyWorkItemCard::MyWorkItemCard(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Installs the layout that render later reaches through layout(), so it has to exist before
    // the first render.
    design::flushColumn(this);
}

// May be called any number of times. It keeps a copy of the item, so item() stays valid after the
// caller's list is gone, and the object name follows the id.
void MyWorkItemCard::render(const WorkItemModel& item, bool busy, const MyWorkTranslate& translate,
                            const MyWorkItemCallbacks& callbacks, const QDateTime& now) {
    item_ = item;
    setObjectName(QStringLiteral("my_work_card_") + item.id);
    const ControlTheme t = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, int(t.spacing.xs));
    column->addWidget(header(content, item, translate, t));
    // The stretch factor gives the body all the height left over, which holds the actions at the
    // foot.
    column->addWidget(body(content, item, translate, t, now), 1);
    column->addWidget(new MyWorkItemActions(item, busy, translate, callbacks, content));

    design::NuvraCardParams params;
    params.padding = QMargins(int(t.spacing.md), int(t.spacing.md), int(t.spacing.md), int(t.spacing.md));
    params.style.variant = design::NuvraCardVariant::raised;
    // Unseen changes trade the raised look for an outline in the primary colour, in addition to
    // the icon in the header.
    if (item.hasUnseenChanges) {
        params.style.variant = design::NuvraCardVariant::outlined;
        params.style.borderColor = t.primary;
    }
    // A render can be set off by a click on a button inside the old card. deleteLater() keeps that
    // button alive until control is back in the event loop; a plain delete would destroy it during
    // its own signal.
    if (card_ != nullptr) card_->deleteLater();
    card_ = new design::NuvraCard(content, params, this);
    card_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout()->addWidget(card_);
}

}  // namespace nuvra
