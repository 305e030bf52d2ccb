#include "platform/tasks/screens/task_detail/task_detail_files.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

TaskDetailFiles::TaskDetailFiles(TaskFilesActions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_files"));
    auto* layout = new QVBoxLayout(this);
    files_ = new QListWidget;
    files_->setObjectName(QStringLiteral("task_files_list"));
    design::NuvraFileDropZoneParams drop;
    drop.onFilesDropped = [this](const std::vector<design::DroppedFile>& files) {
        if (!busy_ && actions_.uploadDropped) actions_.uploadDropped(files);
    };
    drop.onAttach = [this] {
        if (!busy_ && actions_.pickAndUpload) actions_.pickAndUpload();
    };
    drop.dropHint = t(QStringLiteral("taskDetailDropHint"));
    drop.pasteLabel = t(QStringLiteral("taskDetailPaste"));
    drop.attachLabel = t(QStringLiteral("taskDetailAttachFile"));
    layout->addWidget(new design::NuvraFileDropZone(files_, drop, this), 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    remove_ = new design::NuvraButton(
        {.label = t(QStringLiteral("taskDetailRemoveFile")), .variant = design::NuvraButtonVariant::secondary}, this);
    upload_ = new design::NuvraButton({.label = t(QStringLiteral("taskDetailUploadFile")), .icon = QStringLiteral("upload_file")},
                                      this);
    upload_->setObjectName(QStringLiteral("btn_task_files_upload"));
    row->addWidget(remove_);
    row->addWidget(upload_);
    layout->addLayout(row);
    connect(files_, &QListWidget::currentRowChanged, this, &TaskDetailFiles::render);
}

void TaskDetailFiles::setTask(const PlatformTaskModel& task, bool busy) {
    task_ = task;
    busy_ = busy;
    files_->clear();
    for (const auto& attachment : task.attachments) {
        const QVariantMap map = attachment.toViewerMap();
        QString line = map.value(QStringLiteral("name")).toString();
        if (const QString size = map.value(QStringLiteral("size")).toString(); !size.isEmpty()) {
            line += QStringLiteral(" · ") + size;
        }
        files_->addItem(line + QStringLiteral(" · ") + attachment.role);
    }
    render();
}

void TaskDetailFiles::render() {
    upload_->setParams(upload_->params().copyWith({.onPressed = busy_ ? std::function<void()>() : actions_.pickAndUpload}));
    const int row = files_->currentRow();
    const bool picked = row >= 0 && row < int(task_.attachments.size());
    remove_->setParams(remove_->params().copyWith(
        {.onPressed = !busy_ && picked && actions_.remove
                          ? std::function<void()>([this, row] { actions_.remove(task_.attachments[std::size_t(row)]); })
                          : std::function<void()>()}));
}

}  // namespace nuvra
