#include "platform/tasks/screens/task_detail/task_detail_checklist.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskDetailChecklist::TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent)
    : QWidget(parent), field_(newItemField), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_checklist"));
    auto* layout = new QVBoxLayout(this);
    items_ = new QListWidget(this);
    items_->setObjectName(QStringLiteral("task_checklist_items"));
    layout->addWidget(items_, 1);
    auto* row = new QHBoxLayout;
    field_->setParent(this);
    field_->setObjectName(QStringLiteral("task_checklist_input"));
    field_->setPlaceholderText(t(QStringLiteral("taskDetailChecklistHint")));
    row->addWidget(field_, 1);
    add_ = new design::NuvraButton({.label = t(QStringLiteral("taskDetailChecklistAdd")), .icon = QStringLiteral("add")}, this);
    add_->setObjectName(QStringLiteral("btn_task_checklist_add"));
    remove_ = new design::NuvraButton({.variant = design::NuvraButtonVariant::secondary,
                                       .icon = QStringLiteral("delete"),
                                       .tooltip = t(QStringLiteral("taskDetailChecklistRemove")),
                                       .isIconOnly = true},
                                      this);
    row->addWidget(remove_);
    row->addWidget(add_);
    layout->addLayout(row);
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (!busy_ && actions_.add) actions_.add();
    });
    connect(items_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (rendering_ || busy_ || !actions_.toggle) return;
        const int row = items_->row(item);
        if (row < 0 || row >= int(task_.checklist.size())) return;
        actions_.toggle(task_.checklist[std::size_t(row)], item->checkState() == Qt::Checked);
    });
    connect(items_, &QListWidget::currentRowChanged, this, &TaskDetailChecklist::render);
}

void TaskDetailChecklist::setTask(const PlatformTaskModel& task, bool busy) {
    task_ = task;
    busy_ = busy;
    rendering_ = true;
    items_->clear();
    for (const auto& item : task.checklist) {
        auto* entry = new QListWidgetItem(item.title, items_);
        entry->setFlags(busy ? Qt::ItemIsSelectable : Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(item.isCompleted ? Qt::Checked : Qt::Unchecked);
    }
    rendering_ = false;
    field_->setEnabled(!busy);
    render();
}

void TaskDetailChecklist::render() {
    add_->setParams(add_->params().copyWith({.onPressed = busy_ ? std::function<void()>() : actions_.add}));
    const int row = items_->currentRow();
    const bool picked = row >= 0 && row < int(task_.checklist.size());
    add_->setEnabled(!busy_);
    remove_->setParams(remove_->params().copyWith(
        {.onPressed = !busy_ && picked && actions_.remove
                          ? std::function<void()>([this, row] { actions_.remove(task_.checklist[std::size_t(row)]); })
                          : std::function<void()>()}));
}

}  // namespace nuvra
