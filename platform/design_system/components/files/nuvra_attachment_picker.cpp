/*
 * Shows the owner's attachment list with an add button and a remove button per entry. The picker
 * does not change its own list: adding and removing each compute a new list and hand it to
 * onChanged, and the display follows when the owner passes that list back through setParams.
 * Adding is a coroutine that waits for the file dialog, so it copies what it needs before the
 * first wait.
 */
#include "platform/design_system/components/files/nuvra_attachment_picker.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/attachment_map.h"
#include "platform/design_system/components/files/attachment_texts.h"
#include "platform/design_system/components/files/attachment_tile.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

using attachment_texts::kLaboratory;

// The service and the request are held by value, so both outlive the suspension and the retry can
// edit its own copy of the request.
QCoro::Task<std::vector<PickedFile>> openWithFallback(std::shared_ptr<FileDialogService> dialogs, OpenFilesRequest request) {
    try {
        auto opening = dialogs->openFiles(request);
        std::vector<PickedFile> files = co_await std::move(opening);
        // An empty result also returns here, so a dialog closed without a choice does not open a
        // second one.
        co_return files;
    } catch (const std::exception&) {
    }
    // The filter could not be used: any file type.
    request.extensions.clear();
    // The retry stands after the try block because C++ does not allow co_await inside a catch
    // handler. Only the filter is dropped, multiple and maxBytes still apply, and a second failure
    // goes to the caller.
    auto reopening = dialogs->openFiles(request);
    std::vector<PickedFile> files = co_await std::move(reopening);
    co_return files;
}

}  // namespace

NuvraAttachmentPicker::NuvraAttachmentPicker(NuvraAttachmentPickerParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    auto* column = design::flushColumn(this);
    auto* head = new QHBoxLayout;
    hint_ = makePlainLabel(params_.hint, this);
    hint_->setWordWrap(true);
    QPointer<NuvraAttachmentPicker> self(this);
    NuvraButtonParams addParams;
    addParams.label = translateIn(kLaboratory, QStringLiteral("btn_add_attachment"));
    addParams.icon = QStringLiteral("add_circle_outline");
    // The pick is started and not awaited; pickFiles reports its own errors.
    addParams.onPressed = [self] {
        if (self) fireAndForget(self->pickFiles(), QStringLiteral("attachment pick"));
    };
    add_ = new NuvraButton(addParams, this);
    add_->setObjectName(QStringLiteral("attachment_picker_add"));
    head->addWidget(hint_, 1);
    head->addWidget(add_, 0, Qt::AlignVCenter);
    column->addLayout(head);
    list_ = new QWidget(this);
    entries_ = design::flushColumn(list_);
    column->addWidget(list_);
    // Registered after the label and both layouts exist, since restyle() uses all of them.
    watchRestyle(this, [this] { restyle(); });
    restyle();
    rebuild();
}

// Hint and rows are refreshed here; the file filter and the multiple flag are read when the next
// pick starts, so a dialog already open keeps the old ones.
void NuvraAttachmentPicker::setParams(NuvraAttachmentPickerParams params) {
    params_ = std::move(params);
    hint_->setText(params_.hint);
    rebuild();
}

void NuvraAttachmentPicker::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    // The cast holds because the constructor installs a vertical column as this widget's layout.
    static_cast<QVBoxLayout*>(layout())->setSpacing(int(theme.spacing.md));
    entries_->setSpacing(int(theme.spacing.xs));
    applyLabelStyle(hint_, themeFont(theme, theme.type.bodySmall), theme.subtle);
    alignToStartEdge(hint_, this);
}

void NuvraAttachmentPicker::rebuild() {
    clearLayout(entries_);
    const Json& list = params_.attachments;
    // Anything but a filled array gets the empty panel, so the loop below can index entries
    // freely.
    if (!list.is_array() || list.empty()) {
        entries_->addWidget(new AttachmentEmptyPanel(translateIn(kLaboratory, QStringLiteral("empty_attachments_desc")), list_));
        return;
    }
    const ControlTheme theme = controlThemeFor(this);
    for (int index = 0; index < int(list.size()); ++index) {
        QPointer<NuvraAttachmentPicker> self(this);
        NuvraIconButtonParams remove;
        remove.icon = QStringLiteral("delete_outline");
        remove.color = theme.danger;
        remove.tooltip = translateIn(kLaboratory, QStringLiteral("tooltip_delete_attachment"));
        // The handler keeps the position and not the entry. That works because setParams rebuilds
        // the rows whenever the list changes: with three entries, removing index 1 leads to new
        // rows numbered 0 and 1.
        remove.onPressed = [self, index] {
            if (!self || !self->params_.onChanged) return;
            // The result is not stored here, so an owner that ignores the callback leaves the row
            // in place.
            self->params_.onChanged(removeAttachmentAt(self->params_.attachments, index));
        };
        auto* button = new NuvraIconButton(remove);
        button->setObjectName(QStringLiteral("attachment_picker_remove"));
        entries_->addWidget(new AttachmentTile(list[std::size_t(index)], QStringLiteral("ملف مرفق"), button, list_));
    }
}

QCoro::Task<> NuvraAttachmentPicker::pickFiles() {
    QPointer<NuvraAttachmentPicker> self(this);
    // The pick works from the list and callback held when it started.
    const Json start = params_.attachments;
    // With the list and the callback copied, the success path no longer touches the picker, and
    // the owner gets the result even if the picker was destroyed while the dialog was open.
    const auto onChanged = params_.onChanged;
    try {
        std::shared_ptr<FileDialogService> dialogs = PlatformFileEnvironment::current().saveDialog;
        if (!dialogs) throw StateError(QStringLiteral("No file dialog on this platform."));
        OpenFilesRequest request;
        request.extensions = params_.allowedExtensions;
        request.multiple = params_.allowMultiple;
        // The request's bound is one byte below the inline limit: a limit of 1000 would ask for at
        // most 999.
        request.maxBytes = kInlineAttachmentLimit - 1;
        auto opening = openWithFallback(dialogs, request);
        const std::vector<PickedFile> files = co_await std::move(opening);
        // Nothing picked means no change, so onChanged is not called with an identical list.
        if (files.empty()) co_return;
        const Json next = appendPickedFiles(start, files, QDateTime::currentDateTime());
        if (onChanged) onChanged(next);
    } catch (const std::exception& error) {
        // The picker may be gone or hidden after the wait, and then there is no place to show the
        // message.
        if (self && self->isVisible()) {
            NuvraSnackBar::show(
                self, NuvraSnackBarType::error,
                translateIn(kLaboratory, QStringLiteral("err_file_pick")) + QStringLiteral(": ") + errorText(error));
        }
    }
}

}  // namespace nuvra::design
