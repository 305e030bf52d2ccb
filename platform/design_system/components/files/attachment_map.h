#pragma once

#include "platform/common/file_dialog_service.h"
#include "platform/common/json.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <vector>

namespace nuvra::design {

// Attachments travel as JSON objects (see the keys below) so that one list
// can be edited before saving, shown after loading and sent inside a record.
inline constexpr qint64 kInlineAttachmentLimit = 5 * 1024 * 1024;

// "0.0 KB" .. "1024.0 KB" up to 1 MiB, then "1.00 MB".
QString attachmentSizeText(qint64 bytes);
// After the last dot, lower case; "" without a dot.
QString attachmentExtension(const QString& name);
// "PDF", "IMAGE" or "DOCUMENT" for a picked file's extension.
QString attachmentTypeFor(const QString& extension);

// The map of one picked file: name, size, size_bytes, extension, type,
// path (when local), data_base64 (1 byte up to below the inline limit,
// when its bytes were read), uploaded_at.
Json attachmentFromPickedFile(const PickedFile& file, const QDateTime& pickedAt);
// `current` followed by the picked files whose name is not in the list yet
// (names added earlier in the same pick count too).
Json appendPickedFiles(const Json& current, const std::vector<PickedFile>& files, const QDateTime& pickedAt);
// `current` without the entry at `index`.
Json removeAttachmentAt(const Json& current, int index);

// A value in its text form; a missing or null key gives none.
std::optional<QString> attachmentText(const Json& entry, std::string_view key);

enum class AttachmentClass { pdf, image, document };
AttachmentClass attachmentClassOf(const Json& entry);
// The class icon (a Material icon name) and its word ("PDF", "IMAGE", "DOC").
QString attachmentClassIcon(AttachmentClass kind);
QString attachmentClassWord(AttachmentClass kind);

// The name a download is saved under: "name", "filename", "file_name" or
// "attachment".
QString attachmentFileName(const Json& entry);
// "mime_type", else "content_type"; an empty or absent one by extension.
QString attachmentMediaType(const Json& entry);

// How one attachment is saved.
struct AttachmentDownloadPlan {
    enum class Route { inlineBytes, fetch, browser, none };
    Route route = Route::none;
    QByteArray bytes;  // inlineBytes
    QString path;      // fetch: a path on the API origin (one leading "/")
    QUrl url;          // browser: an http(s) address
    QString fileName;  // as the entry names it
    QString mediaType;
};

// Inline base64 or "bytes" first, then the download address ("download_url",
// else a back-end id with a hyphen that does not begin with "att-"), then
// "url". Only a path with one leading "/" is fetched with credentials; an
// absolute http(s) address goes to the browser; any other address counts as
// none. Throws std::invalid_argument for inline content that is not base64.
AttachmentDownloadPlan planAttachmentDownload(const Json& entry);

}  // namespace nuvra::design
