/*
 * Reads attachment descriptions given as loose JSON and prepares them for an upload and for the
 * record kept afterwards. attachmentUploadOf gathers the id, Base64 text, file name and MIME type,
 * decodeAttachmentContent turns such text into bytes, and attachmentMetadata builds the record, in
 * which some fields prefer the upload answer. The functions share nothing but the constant MIME
 * table.
 */
#include "modules/laboratory/infrastructure/repositories/lab_attachment_metadata.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace nuvra::lab {

namespace {

constexpr char kOctetStream[] = "application/octet-stream";

constexpr std::array<std::pair<const char*, const char*>, 6> kMimeByExtension{{
    {"pdf", "application/pdf"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"png", "image/png"},
    {"doc", "application/msword"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
}};

// The match is exact and case counts: "image/png" is accepted, "image/PNG" is not, and the
// extension then decides.
bool isTableValue(const QString& mime) {
    if (mime == QLatin1String(kOctetStream)) return true;
    for (const auto& [extension, type] : kMimeByExtension) {
        if (mime == QLatin1String(type)) return true;
    }
    return false;
}

// A missing member leaves the key out altogether instead of writing null.
void copyIfPresent(Json& out, const char* key, const Json& from, const char* fromKey) {
    if (const Json* member = findMember(from, fromKey)) out[key] = *member;
}

// The upload answer's value when it has one, else the description's own.
void copyFromAnswerOr(Json& out, const char* key, const std::optional<Json>& answer, const char* answerKey,
                      const Json& description) {
    // The choice is made by presence. An answer with "file_size_bytes" 10 beats a description with
    // "size_bytes" 12; without that member the 12 is kept.
    if (answer && findMember(*answer, answerKey) != nullptr)
        copyIfPresent(out, key, *answer, answerKey);
    else
        copyIfPresent(out, key, description, key);
}

}  // namespace

LabAttachmentUpload attachmentUploadOf(const Json& description) {
    LabAttachmentUpload upload;
    upload.identifier = firstText(description, {"uuid", "id"}).value_or(QString()).trimmed();
    upload.content = firstText(description, {"data_base64", "base64_data"}).value_or(QString()).trimmed();
    upload.fileName = firstText(description, {"name", "filename"}).value_or(QStringLiteral("attachment"));
    // Needs fileName set already, since its ending may decide the type.
    upload.mimeType = attachmentMimeType(description, upload.fileName);
    return upload;
}

QByteArray decodeAttachmentContent(const QString& content) {
    // "data:image/png;base64,AAEC" leaves "AAEC", which decodes to the bytes 0, 1, 2. Text without
    // a comma is decoded whole.
    const qsizetype comma = content.indexOf(QLatin1Char(','));
    const QString payload = comma >= 0 ? content.mid(comma + 1) : content;
    // Qt skips invalid characters by default; the abort option makes them an error, so damaged
    // content throws instead of giving wrong bytes.
    auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw std::invalid_argument("attachment content is not Base64");
    return *decoded;
}

QString attachmentMimeType(const Json& description, const QString& fileName) {
    const QString declared = text(description, "content_type").trimmed();
    if (!declared.isEmpty() && isTableValue(declared)) return declared;
    QString extension;
    // An "extension" member is final once present: if the table lacks it, the file name is not
    // tried and the type is octet-stream. Otherwise the last dot counts, so "scan.final.PDF" gives
    // "pdf" after lowering.
    if (findMember(description, "extension") != nullptr) {
        extension = text(description, "extension");
    } else if (const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.')); dot >= 0) {
        extension = fileName.mid(dot + 1);
    }
    extension = extension.toLower();
    for (const auto& [known, type] : kMimeByExtension) {
        if (extension == QLatin1String(known)) return QString::fromLatin1(type);
    }
    return QString::fromLatin1(kOctetStream);
}

Json attachmentMetadata(const Json& description, const QString& identifier, const std::optional<Json>& answer) {
    Json out = Json::object();
    if (!identifier.isEmpty()) {
        out["uuid"] = textJson(identifier);
        out["id"] = textJson(identifier);
    }
    // The name comes from the answer, then the description's "name", then its "filename", and last
    // the fixed "attachment".
    std::optional<QString> name = answer ? optionalText(*answer, "original_filename") : std::nullopt;
    if (!name) name = firstText(description, {"name", "filename"});
    out["name"] = textJson(name.value_or(QStringLiteral("attachment")));
    copyIfPresent(out, "size", description, "size");
    copyFromAnswerOr(out, "size_bytes", answer, "file_size_bytes", description);
    copyIfPresent(out, "extension", description, "extension");
    copyIfPresent(out, "type", description, "type");
    copyFromAnswerOr(out, "content_type", answer, "mime_type", description);
    copyFromAnswerOr(out, "download_url", answer, "download_url", description);
    copyIfPresent(out, "uploaded_at", description, "uploaded_at");
    return out;
}

}  // namespace nuvra::lab
