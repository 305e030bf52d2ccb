#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra::lab {

// The pieces of one attachment description the upload needs.
struct LabAttachmentUpload {
    QString identifier;  // "uuid", else "id", trimmed
    QString content;     // "data_base64", else "base64_data", trimmed
    QString fileName;
    QString mimeType;
};

LabAttachmentUpload attachmentUploadOf(const Json& description);

// Drops a data-URL prefix (up to the first comma) and decodes Base64;
// throws std::invalid_argument when the text is not Base64.
QByteArray decodeAttachmentContent(const QString& content);

// The MIME type from the fixed extension table; a description's
// "content_type" counts only when it is one of the table's values.
QString attachmentMimeType(const Json& description, const QString& fileName);

// The metadata kept for a description, with the upload answer when there was one.
Json attachmentMetadata(const Json& description, const QString& identifier, const std::optional<Json>& answer);

}  // namespace nuvra::lab
