/*
 * Joins two checkable buttons into one exclusive choice. The button group holds the selection and
 * uses the ids 0 and 1, which the callback, select, selected and segment all share. User presses
 * reach the callback; selection from code does not.
 */
#include "modules/laboratory/presentation/request_form/lab_two_way_choice.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace nuvra::lab {

LabTwoWayChoice::LabTwoWayChoice(const QString& first, const QString& second, std::function<void(int)> onChosen, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* row = design::flushRow(this, 0);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const QString style = QStringLiteral(
                              "QPushButton { border: 1px solid %1; padding: 8px 14px; background: transparent; color: %2; }"
                              "QPushButton:checked { background: %3; color: %4; border-color: %3; }")
                              .arg(theme.outline.name(), theme.onSurface.name(), theme.primary.name(), theme.onPrimary.name());
    int index = 0;
    for (const QString& text : {first, second}) {
        auto* button = new QPushButton(text);
        button->setCheckable(true);
        button->setStyleSheet(style);
        button->setObjectName(QStringLiteral("labChoiceSegment%1").arg(index));
        // Explicit ids are needed because the group would otherwise assign negative ones.
        group_->addButton(button, index++);
        row->addWidget(button, 1);
    }
    group_->setExclusive(true);
    // Fires on a press even if that segment is already checked, so the callback may receive the
    // same index twice in a row. An empty callback is allowed.
    connect(group_, &QButtonGroup::idClicked, this, [onChosen = std::move(onChosen)](int id) {
        if (onChosen) onChosen(id);
    });
}

// Meant for showing state without reporting a choice. An index other than 0 or 1 finds no button
// and leaves the selection unchanged.
void LabTwoWayChoice::select(int index) {
    const QSignalBlocker block(group_);
    if (QAbstractButton* button = group_->button(index)) button->setChecked(true);
}

// Gives -1 while neither segment is checked, which is how the widget starts.
int LabTwoWayChoice::selected() const { return group_->checkedId(); }

QPushButton* LabTwoWayChoice::segment(int index) const { return qobject_cast<QPushButton*>(group_->button(index)); }

}  // namespace nuvra::lab
