/*
 * Fills the files tab from a task snapshot and passes the user's clicks and drops on through the
 * TaskFilesActions callbacks. The constructor builds the fixed widgets once; setTask then brings
 * the state: it picks the files to list, wires the drop zone and hands keyed rows to the list,
 * with rowFor as the builder of each card. The drop, attach and remove handlers share busy_ and
 * read it at the moment they fire. The static helpers work on the model alone and need no widget.
 */
#include "platform/tasks/screens/task_detail/task_detail_files.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

// The texts come last because retranslate dereferences help_ and upload_, so both must exist by
// then. The content column is created before the drop zone because the zone is built around it.
TaskDetailFiles::TaskDetailFiles(TaskFilesActions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("task_detail_files"));
    auto* outer = design::flushColumn(this);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* top = new QHBoxLayout;
    help_ = startAlignedLabel(QString(), content);
    help_->setWordWrap(true);
    top->addWidget(help_, 1);
    upload_ = new design::NuvraButton({.icon = QStringLiteral("upload_file")}, content);
    upload_->setObjectName(QStringLiteral("btn_task_files_upload"));
    top->addWidget(upload_);
    layout->addLayout(top);
    list_ = taskKeyedList(content, QStringLiteral("taskDetailNoFiles"));
    layout->addWidget(list_.scroll, 1);
    dropZone_ = new design::NuvraFileDropZone(content, {}, this);
    outer->addWidget(dropZone_);
    retranslate();
}

// Covers just the help line and the upload button. The drop zone's labels, the empty-list text and
// the rows get their wording in setTask, so those follow a language change at its next call.
void TaskDetailFiles::retranslate() {
    help_->setText(t(QStringLiteral("taskDetailFilesHelp")));
    // The params are read, changed and written back as a whole, so the icon and the press handler
    // already on the button are kept.
    design::NuvraButtonParams upload = upload_->params();
    upload.label = t(QStringLiteral("taskDetailAddFile"));
    upload_->setParams(std::move(upload));
}

void TaskDetailFiles::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// The prefix test is case-sensitive and looks at the start alone: "task_voice_7.m4a" is left out,
// "my_task_voice_7.m4a" is listed. The result holds copies, in the task's order.
std::vector<TaskAttachmentModel> TaskDetailFiles::shownFiles(const PlatformTaskModel& task) {
    std::vector<TaskAttachmentModel> shown;
    for (const TaskAttachmentModel& attachment : task.attachments) {
        // A removed attachment stays on the task, marked inactive.
        if (attachment.isActive && !attachment.filenameSnapshot.startsWith(QLatin1String("task_voice_"))) {
            shown.push_back(attachment);
        }
    }
    return shown;
}

QStringList TaskDetailFiles::missingRoles(const PlatformTaskModel& task) {
    QStringList present;
    // Only the active flag counts here, not the file name, so an attachment that shownFiles leaves
    // out can still cover a role.
    for (const TaskAttachmentModel& attachment : task.attachments) {
        if (attachment.isActive) present << attachment.role;
    }
    QStringList missing;
    for (const QString& role : task.requiredAttachmentRoles()) {
        // A role required twice is reported once, and one attachment covers it: required A, B, A
        // with an active B gives just A.
        if (!present.contains(role) && !missing.contains(role)) missing << role;
    }
    return missing;
}

QString TaskDetailFiles::uploadRole(const QStringList& missing, std::size_t index) {
    // With A and B missing, index 0 gives A, 1 gives B, and 2 or more gives GENERAL. The bound is
    // tested first because at() must not get an index past the end.
    return index < std::size_t(missing.size()) ? missing.at(qsizetype(index)) : QStringLiteral("GENERAL");
}

// Role "PHOTO" with 2048 bytes gives "PHOTO • 2048 B"; with neither a role nor a size the result
// is an empty string.
QString TaskDetailFiles::subtitle(const TaskAttachmentModel& attachment) {
    QStringList parts;
    if (!attachment.role.isEmpty()) parts << attachment.role;
    if (attachment.fileSizeBytesSnapshot > 0) parts << QString::number(attachment.fileSizeBytesSnapshot) + QStringLiteral(" B");
    return parts.join(QStringLiteral(" • "));
}

void TaskDetailFiles::setTask(const PlatformTaskModel& task, bool busy) {
    busy_ = busy;
    upload_->setParams(upload_->params().copyWith({.onPressed = busy ? std::function<void()>() : actions_.pickAndUpload}));
    // Each handler checks busy_ and its action when it fires, not when it is set. The action check
    // matters because calling an empty std::function throws.
    dropZone_->setParams({.onFilesDropped =
                              [this](const std::vector<design::DroppedFile>& files) {
                                  if (!busy_ && actions_.uploadDropped) actions_.uploadDropped(files);
                              },
                          .onAttach =
                              [this] {
                                  if (!busy_ && actions_.pickAndUpload) actions_.pickAndUpload();
                              },
                          .enabled = !busy,
                          .dropHint = t(QStringLiteral("taskDropFilesHere")),
                          .pasteLabel = t(QStringLiteral("taskPasteFromClipboard")),
                          .attachLabel = t(QStringLiteral("taskDetailAddFile"))});
    const std::vector<TaskAttachmentModel> files = shownFiles(task);
    list_.empty->setText(t(QStringLiteral("taskDetailNoFiles")));
    list_.empty->setVisible(files.empty());
    QList<design::KeyedRows::Row> rows;
    const QString texts = t(QStringLiteral("taskDetailRemove"));
    for (const TaskAttachmentModel& attachment : files) {
        // The look holds what the card depends on. The file's uuid is not displayed, but the
        // card's handlers keep a copy of the attachment, so a replaced file needs a new card. The
        // translated word makes a language change alter the look. busy is left out because the
        // remove handler reads it on the click.
        const QString look =
            QStringList{attachment.filenameSnapshot, attachment.fileUuid, subtitle(attachment), texts}.join(u'\t');
        // The builder refers to an element of the local files vector, so it may run only while
        // this method is running.
        rows.append({attachment.uuid, look, [this, &attachment] { return rowFor(attachment); }});
    }
    list_.rows->apply(rows);
}

TaskDetailFiles::~TaskDetailFiles() = default;

void TaskDetailFiles::download(const TaskAttachmentModel& attachment) {
    if (actions_.download) {
        actions_.download(attachment);
        return;
    }
    // Reached only without a download callback. The call starts the transfer and does not wait for
    // its result.
    fireAndForget(design::NuvraAttachmentListViewer::downloadAttachment(this, attachment.toViewerJson()),
                  QStringLiteral("download a task file"));
}

QWidget* TaskDetailFiles::rowFor(const TaskAttachmentModel& attachment) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("task_file_") + attachment.uuid);
    auto* line = design::flushRow(content);
    line->addWidget(new design::NuvraIconButton({.icon = QStringLiteral("insert_drive_file")}, content));
    auto* texts = new QVBoxLayout;
    QLabel* name = startAlignedLabel(attachment.filenameSnapshot, content);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    texts->addWidget(name);
    QLabel* sub = startAlignedLabel(subtitle(attachment), content);
    sub->setObjectName(QStringLiteral("task_file_subtitle"));
    texts->addWidget(sub);
    line->addLayout(texts, 1);
    // The handler captures the attachment by value, since the card outlives the vector that
    // setTask built it from.
    auto* remove = new design::NuvraIconButton({.icon = QStringLiteral("link_off"),
                                                .tooltip = t(QStringLiteral("taskDetailRemove")),
                                                .onPressed =
                                                    [this, attachment] {
                                                        if (!busy_ && actions_.remove) actions_.remove(attachment);
                                                    }},
                                               content);
    remove->setObjectName(QStringLiteral("task_file_remove"));
    line->addWidget(remove);
    auto* card = taskRowCard(content, [this, attachment] { download(attachment); });
    card->setObjectName(QStringLiteral("task_file_card"));
    return card;
}

}  // namespace nuvra
