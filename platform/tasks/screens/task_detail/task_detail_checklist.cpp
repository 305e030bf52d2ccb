#include "platform/tasks/screens/task_detail/task_detail_checklist.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskDetailChecklist::TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent)
    : QWidget(parent), field_(newItemField), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_checklist"));
    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    rows_ = new QVBoxLayout(list);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    auto* row = new QHBoxLayout;
    field_->setParent(this);
    field_->setObjectName(QStringLiteral("task_checklist_input"));
    field_->setPlaceholderText(t(QStringLiteral("taskDetailChecklistHint")));
    row->addWidget(field_, 1);
    add_ = new design::NuvraIconButton({.icon = QStringLiteral("add"),
                                        .tooltip = t(QStringLiteral("taskDetailAdd")),
                                        .variant = design::NuvraIconButtonVariant::filled},
                                       this);
    add_->setObjectName(QStringLiteral("btn_task_checklist_add"));
    row->addWidget(add_);
    layout->addLayout(row);
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (!busy_ && actions_.add) actions_.add();
    });
}

void TaskDetailChecklist::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    clearRows(rows_);
    if (task.checklist.empty()) {
        rows_->addWidget(centredNote(QStringLiteral("taskDetailNoChecklist"), rows_->parentWidget()), 1);
    } else {
        for (const TaskChecklistItemModel& item : task.checklist) rows_->addWidget(rowFor(item));
        rows_->addStretch(1);
    }
    field_->setEnabled(!busy);
    add_->setIconParams({.icon = QStringLiteral("add"),
                         .tooltip = t(QStringLiteral("taskDetailAdd")),
                         .onPressed = busy ? std::function<void()>() : actions_.add,
                         .variant = design::NuvraIconButtonVariant::filled});
}

QWidget* TaskDetailChecklist::rowFor(const TaskChecklistItemModel& item) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("checklist_item_") + item.uuid);
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    auto* tick = new QCheckBox(content);
    tick->setObjectName(QStringLiteral("checklist_tick"));
    tick->setChecked(item.isCompleted);
    tick->setEnabled(!busy_);
    connect(tick, &QCheckBox::toggled, this, [this, item](bool done) {
        if (!busy_ && actions_.toggle) actions_.toggle(item, done);
    });
    line->addWidget(tick);
    QLabel* title = startAlignedLabel(item.title, content);
    QFont font = title->font();
    font.setStrikeOut(item.isCompleted);
    title->setFont(font);
    title->setWordWrap(true);
    line->addWidget(title, 1);
    auto* remove = new design::NuvraIconButton(
        {.icon = QStringLiteral("delete"),
         .tooltip = t(QStringLiteral("taskDetailRemove")),
         .onPressed = busy_ || !actions_.remove ? std::function<void()>() : [this, item] { actions_.remove(item); }},
        content);
    remove->setObjectName(QStringLiteral("checklist_remove"));
    line->addWidget(remove);
    return taskRowCard(content);
}

}  // namespace nuvra
