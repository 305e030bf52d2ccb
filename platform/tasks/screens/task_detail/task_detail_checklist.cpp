/*
 * Shows the checklist as keyed cards above an input row and passes clicks on to the caller's
 * actions. It does not change items itself: a tick or removal is reported, and the outcome comes
 * back through setTask(). The busy_ flag set there is read by the handlers at the moment of the
 * click, so cards need no rebuilding when an action starts or ends.
 */
#include "platform/tasks/screens/task_detail/task_detail_checklist.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskDetailChecklist::TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent)
    : QWidget(parent), field_(newItemField), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_checklist"));
    auto* layout = new QVBoxLayout(this);
    list_ = taskKeyedList(this, QStringLiteral("taskDetailNoChecklist"));
    layout->addWidget(list_.scroll, 1);
    auto* row = new QHBoxLayout;
    // The field becomes a child of the tab, and Qt deletes children with their parent. The page
    // has to take it back before the tab is destroyed if it is to live on.
    field_->setParent(this);
    field_->setObjectName(QStringLiteral("task_checklist_input"));
    row->addWidget(field_, 1);
    add_ = new design::NuvraIconButton({.icon = QStringLiteral("add"), .variant = design::NuvraIconButtonVariant::filled}, this);
    // Needs add_ to exist. The button's click handler comes later, with setTask().
    retranslate();
    add_->setObjectName(QStringLiteral("btn_task_checklist_add"));
    row->addWidget(add_);
    layout->addLayout(row);
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (!busy_ && actions_.add) actions_.add();
    });
}

TaskDetailChecklist::~TaskDetailChecklist() = default;

void TaskDetailChecklist::retranslate() {
    field_->setPlaceholderText(t(QStringLiteral("taskDetailChecklistHint")));
    design::NuvraIconButtonParams add = add_->iconParams();
    // Starting from the current parameters keeps the click handler and the icon; only the tooltip
    // is replaced.
    add.tooltip = t(QStringLiteral("taskDetailAdd"));
    add_->setIconParams(std::move(add));
}

void TaskDetailChecklist::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TaskDetailChecklist::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    list_.empty->setText(t(QStringLiteral("taskDetailNoChecklist")));
    list_.empty->setVisible(task.checklist.empty());
    QList<design::KeyedRows::Row> rows;
    // The tooltip text is part of each card's look, so after a change of language the next
    // setTask() sees different looks for the cards.
    const QString texts = t(QStringLiteral("taskDetailRemove"));
    for (const TaskChecklistItemModel& item : task.checklist) {
        // The look joins what rowFor() fixes when it builds a card. Completing an item turns its
        // "0" into "1", and the card needs a new one because the struck-out title is set only at
        // building.
        const QString look =
            QStringList{item.title, item.isCompleted ? QStringLiteral("1") : QStringLiteral("0"), texts}.join(u'\t');
        rows.append({item.uuid, look, [this, &item] { return rowFor(item); }});
    }
    list_.rows->apply(rows);
    // Busy, the rows stay as they are, with the focus: their controls ignore clicks
    // instead of being disabled, which would move the focus and the scroll.
    // A kept tick shows the item as the server has it, also after a refused click.
    for (const TaskChecklistItemModel& item : task.checklist) {
        // setChecked() does not emit clicked(), so correcting the tick here does not call the
        // toggle action again.
        if (auto* tick = list_.rows->widget(item.uuid)->findChild<QCheckBox*>(QStringLiteral("checklist_tick")))
            tick->setChecked(item.isCompleted);
    }
    // Unlike the cards, the input field and the add button are really switched off while busy.
    field_->setEnabled(!busy);
    add_->setIconParams({.icon = QStringLiteral("add"),
                         .tooltip = t(QStringLiteral("taskDetailAdd")),
                         .onPressed = busy ? std::function<void()>() : actions_.add,
                         .variant = design::NuvraIconButtonVariant::filled});
}

QWidget* TaskDetailChecklist::rowFor(const TaskChecklistItemModel& item) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("checklist_item_") + item.uuid);
    auto* line = design::flushRow(content);
    auto* tick = new QCheckBox(content);
    tick->setObjectName(QStringLiteral("checklist_tick"));
    tick->setChecked(item.isCompleted);
    // The item is captured by value, because the handler outlives the task that setTask() was
    // given.
    connect(tick, &QCheckBox::clicked, this, [this, item, tick](bool done) {
        if (busy_) {
            // Qt has flipped the box before clicked() arrives, so the opposite of the reported
            // state restores it: a click that reports true is set back to false.
            tick->setChecked(!done);  // not now: an action is running
            return;
        }
        // The box keeps the clicked state until the next setTask() sets it to the item's own.
        if (actions_.toggle) actions_.toggle(item, done);
    });
    line->addWidget(tick);
    QLabel* title = startAlignedLabel(item.title, content);
    QFont font = title->font();
    font.setStrikeOut(item.isCompleted);
    title->setFont(font);
    title->setWordWrap(true);
    line->addWidget(title, 1);
    auto* remove = new design::NuvraIconButton({.icon = QStringLiteral("delete"),
                                                .tooltip = t(QStringLiteral("taskDetailRemove")),
                                                .onPressed =
                                                    [this, item] {
                                                        // The flag is tested at the click, so a card built
                                                        // while busy works again as soon as busy_ is
                                                        // cleared.
                                                        if (!busy_ && actions_.remove) actions_.remove(item);
                                                    }},
                                               content);
    remove->setObjectName(QStringLiteral("checklist_remove"));
    line->addWidget(remove);
    return taskRowCard(content);
}

}  // namespace nuvra
