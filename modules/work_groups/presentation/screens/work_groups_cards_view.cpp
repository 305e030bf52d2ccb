/*
 * Shows work groups as a flowing grid of cards inside a scroll area. One inner widget, grid_,
 * holds a flow layout, and each call of setGroups empties that layout and builds a new card per
 * group, so nothing is updated in place. A card keeps no state of its own: its texts are taken
 * from the group when it is built, and its delete and menu buttons report through the handler
 * given to the constructor.
 */
#include "modules/work_groups/presentation/screens/work_groups_cards_view.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace work_groups_ui;

WorkGroupsCardsView::WorkGroupsCardsView(GroupActionHandler onAction, QWidget* parent)
    : QScrollArea(parent), onAction_(std::move(onAction)), grid_(new QWidget(this)) {
    setObjectName(QStringLiteral("work_groups_cards"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Building the layout on grid_ makes it that widget's layout, which cardCount and setGroups
    // rely on when they ask for grid_->layout(). It must be in place before setWidget, because Qt
    // does not show a scroll area's widget whose layout is added later.
    new design::FlowLayout(grid_, int(theme.spacing.md), int(theme.spacing.md));
    setWidget(grid_);
}

int WorkGroupsCardsView::cardCount() const { return grid_->layout()->count(); }

void WorkGroupsCardsView::setGroups(const std::vector<WorkGroupDTO>& groups) {
    QLayout* layout = grid_->layout();
    // Without this, a second call would append to the old cards, and cardCount would no longer
    // equal the number of groups.
    design::clearLayout(layout);
    for (const WorkGroupDTO& group : groups) layout->addWidget(card(group, grid_));
}

QWidget* WorkGroupsCardsView::card(const WorkGroupDTO& group, QWidget* parent) const {
    // The theme is looked up through parent because content has no parent until the card takes it
    // below.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, 6);
    auto* top = new QHBoxLayout;
    QLabel* name = plainLabel(group.name, content, QStringLiteral("work_group_card_name"));
    name->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    top->addWidget(name, 1);
    const QColor status = statusColor(group.status, theme);
    QLabel* chip = plainLabel(wgTr(statusLabelKey(group.status)), content, QStringLiteral("work_group_card_status"));
    chip->setStyleSheet(chipStyle(status, 0.15));
    top->addWidget(chip);
    column->addLayout(top);
    QLabel* code = plainLabel(wgTr("lbl_group_code") + QStringLiteral(": ") + group.code, content);
    code->setStyleSheet(QStringLiteral("color:%1;").arg(theme.primary.name()));
    column->addWidget(code);
    QLabel* description = plainLabel(group.description, content, QStringLiteral("work_group_card_description"));
    description->setWordWrap(true);
    // Room for two lines and 2 spare pixels: a line spacing of 16 gives 34. Longer descriptions
    // are cut off there instead of pushing the buttons out of the fixed card height.
    description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
    description->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    // The stretch gives spare height to the description, so the divider and the buttons sit at the
    // same place on cards with short and long texts.
    column->addWidget(description, 1);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* bottom = new QHBoxLayout;
    auto* people = new QLabel(content);
    people->setPixmap(design::iconPixmap(QStringLiteral("people"), 18, theme.muted));
    bottom->addWidget(people);
    bottom->addWidget(plainLabel(QString::number(group.activeMembersCount) + u' ' + wgTr("lbl_active_members_count"), content),
                      1);
    bottom->addWidget(groupDeleteButton(group, onAction_, content));
    bottom->addWidget(groupMenuButton(group, onAction_, content));
    column->addLayout(bottom);
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* view = new design::NuvraCard(content, params, parent);
    view->setObjectName(QStringLiteral("work_group_card_") + group.uuid);
    // One height for all cards keeps the rows even, while the width may vary from 280 to 380.
    view->setFixedHeight(210);
    view->setMinimumWidth(280);
    view->setMaximumWidth(380);
    return view;
}

}  // namespace nuvra
