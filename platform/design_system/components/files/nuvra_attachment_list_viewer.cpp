/*
 * Builds one tile per attachment, adds preview and download buttons to it, and carries out the
 * download. A new list replaces the old one and rebuilds all tiles. A press starts a coroutine
 * that nobody awaits, so the button handlers and downloadAttachment watch their widget through a
 * QPointer and copy the attachment map. downloadAttachment asks planAttachmentDownload for a
 * route, follows it, and turns exceptions into an error toast.
 */
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/external_opener.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/attachment_map.h"
#include "platform/design_system/components/files/attachment_preview_dialog.h"
#include "platform/design_system/components/files/attachment_texts.h"
#include "platform/design_system/components/files/attachment_tile.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/platform_file_viewer.h"
#include "platform/external/state_error.h"
#include "platform/network/platform_api_client.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

using attachment_texts::kLaboratory;

QString downloadLabel() { return translateIn(kLaboratory, QStringLiteral("btn_open_download")); }

// Parameters are taken by value because the coroutine is suspended while the save runs; references
// to the caller's data could dangle by then.
QCoro::Task<> saveBytes(QByteArray bytes, QString fileName, QString mediaType) {
    // The name comes from attachment data, so it is sanitized before it is offered as a file name,
    // with "attachment" passed as the fallback.
    const QString safeName = PlatformFileViewer::sanitizeFilename(fileName, QStringLiteral("attachment"));
    auto saving = PlatformFileViewer::download(std::move(bytes), safeName, mediaType);
    co_await std::move(saving);
}

void openInBrowser(const QUrl& url) {
    std::shared_ptr<ExternalOpener> opener = PlatformFileEnvironment::current().opener;
    // A missing opener and a refused address are both thrown, so that downloadAttachment has one
    // place that reports failures.
    if (!opener || !opener->openUrl(url)) throw StateError(QStringLiteral("The address could not be opened."));
}

// The tile's trailing controls: preview and download.
QWidget* viewerActions(const Json& entry, QWidget* parent) {
    const ControlTheme theme = controlThemeFor(parent);
    auto* box = new QWidget(parent);
    auto* row = design::flushRow(box, int(theme.spacing.sm));
    NuvraButtonParams preview;
    preview.label = translateIn(kLaboratory, QStringLiteral("btn_preview"));
    preview.variant = NuvraButtonVariant::outlined;
    preview.icon = QStringLiteral("visibility_outlined");
    preview.isCompact = true;
    // The box stands for this row: once it is destroyed the handlers below do nothing. The entry
    // is copied into them, so a press does not depend on the viewer's current list.
    QPointer<QWidget> context(box);
    preview.onPressed = [context, entry] {
        if (!context) return;
        // The dialog's parent is the window and not the tile, so rebuilding the list does not
        // destroy an open preview along with its row.
        auto* dialog = new AttachmentPreviewDialog(entry, context, context->window());
        fireAndForget(openDialog(dialog), QStringLiteral("attachment preview"));
    };
    auto* previewButton = new NuvraButton(preview, box);
    previewButton->setObjectName(QStringLiteral("attachment_viewer_preview"));
    row->addWidget(previewButton);

    GlyphButtonParams download;
    download.icon = QStringLiteral("file_download_outlined");
    download.iconSize = 20;
    download.minimumSize = QSize(36, 36);
    download.color = theme.onSurface;
    download.tooltip = downloadLabel();
    download.onPressed = [context, entry] {
        if (context)
            fireAndForget(NuvraAttachmentListViewer::downloadAttachment(context, entry), QStringLiteral("attachment download"));
    };
    auto* downloadButton = new GlyphButton(download, box);
    downloadButton->setObjectName(QStringLiteral("attachment_viewer_download"));
    row->addWidget(downloadButton);
    return box;
}

}  // namespace

NuvraAttachmentListViewer::NuvraAttachmentListViewer(Json attachments, QWidget* parent)
    : QWidget(parent), attachments_(std::move(attachments)) {
    // Has to come before rebuild(), which clears and fills this column.
    entries_ = design::flushColumn(this, int(controlThemeFor(this).spacing.xs));
    rebuild();
}

void NuvraAttachmentListViewer::setAttachments(Json attachments) {
    attachments_ = std::move(attachments);
    rebuild();
}

void NuvraAttachmentListViewer::rebuild() {
    clearLayout(entries_);
    // A value that is not an array, such as null, is shown like an empty list, so owners may pass
    // whatever their data holds.
    if (!attachments_.is_array() || attachments_.empty()) {
        entries_->addWidget(
            new AttachmentEmptyPanel(translateIn(kLaboratory, QStringLiteral("empty_attachments_view_desc")), this));
        return;
    }
    for (const Json& entry : attachments_) {
        auto* tile = new AttachmentTile(entry, QStringLiteral("ملف"), nullptr, this);
        // Relies on AttachmentTile having installed its layout in its constructor; the actions go
        // to the end of it.
        tile->layout()->addWidget(viewerActions(entry, tile));
        entries_->addWidget(tile);
    }
}

// The context may be destroyed during any of the waits, so it is checked again before each toast.
// The attachment is a by-value parameter and lives in the coroutine's own frame.
QCoro::Task<> NuvraAttachmentListViewer::downloadAttachment(QWidget* context, Json attachment) {
    QPointer<QWidget> toastContext(context);
    try {
        // Planning happens inside the try block, so an exception from it ends in the same toast as
        // a failed download or save.
        const AttachmentDownloadPlan plan = planAttachmentDownload(attachment);
        switch (plan.route) {
        // Inline content needs no request: the bytes in the plan go straight to the save step.
        case AttachmentDownloadPlan::Route::inlineBytes: {
            auto saving = saveBytes(plan.bytes, plan.fileName, plan.mediaType);
            co_await std::move(saving);
            co_return;
        }
        case AttachmentDownloadPlan::Route::browser: openInBrowser(plan.url); co_return;
        case AttachmentDownloadPlan::Route::fetch: {
            if (toastContext) {
                NuvraSnackBarOptions brief;
                // The notice is kept to one second, as it only tells that fetching has begun. For
                // "scan.pdf" it reads as the download label followed by ": scan.pdf...".
                brief.duration = std::chrono::milliseconds(1000);
                NuvraSnackBar::show(toastContext, NuvraSnackBarType::info,
                                    downloadLabel() + QStringLiteral(": ") + plan.fileName + QStringLiteral("..."), brief);
            }
            // Client and endpoint are locals of the coroutine, so they stay alive until the
            // awaited request has finished.
            PlatformApiClient client;
            EndpointDescriptor endpoint;
            endpoint.path = plan.path;
            endpoint.method = HttpMethod::get;
            // This route is for back-end paths, which are fetched with the user's credentials;
            // full web addresses take the browser route without them.
            endpoint.requiresAuth = true;
            auto fetching = client.requestBytes(endpoint);
            QByteArray bytes = co_await std::move(fetching);
            auto saving = saveBytes(std::move(bytes), plan.fileName, plan.mediaType);
            co_await std::move(saving);
            co_return;
        }
        // The other routes return from inside the switch, so this is the one that reaches the info
        // toast below, which names the file without saving anything.
        case AttachmentDownloadPlan::Route::none: break;
        }
        if (toastContext) {
            NuvraSnackBar::show(toastContext, NuvraSnackBarType::info, downloadLabel() + QStringLiteral(": ") + plan.fileName);
        }
    } catch (const std::exception& error) {
        // Stricter than the toasts above: an error is dropped when its context has been hidden or
        // destroyed in the meantime.
        if (toastContext && toastContext->isVisible()) {
            NuvraSnackBar::show(toastContext, NuvraSnackBarType::error,
                                QStringLiteral("تعذر تنزيل الملف: ") + withoutAnyExceptionPrefix(errorText(error)));
        }
    }
}

}  // namespace nuvra::design
