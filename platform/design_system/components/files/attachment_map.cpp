/*
 * Builds attachment entries as JSON from picked files and reads such entries back for display and
 * download. Picking goes through appendPickedFiles, which makes one entry per new name; reading
 * goes largely through attachmentText, which tolerates values of unexpected types.
 * planAttachmentDownload combines these readers into one decision on where the content comes from,
 * without doing any input or output itself. The functions keep no shared state, and the list
 * functions return a new list instead of changing the one they get.
 */
#include "platform/design_system/components/files/attachment_map.h"

#include "platform/common/api_path.h"
#include "platform/design_system/components/files/http_address.h"

#include <stdexcept>

namespace nuvra::design {

namespace {

using file_refs::isHttpAddress;

// A path the REST client may send the token to: one leading "/", no host.
bool isOriginPath(const QString& text) {
    // "//host/x" would name another host. A backslash is refused too, because some URL parsers
    // treat it as a slash, which would make "/\host" mean the same.
    return text.startsWith(u'/') && !text.startsWith(QLatin1String("//")) && !text.contains(u'\\');
}

std::optional<QUrl> browserUrl(const QString& text) {
    if (!isHttpAddress(text)) return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    // Strict parsing alone accepts an address without a host, so that is checked separately.
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

// Throws on the first invalid character instead of skipping it. planAttachmentDownload does not
// catch this, so its callers must be ready for the exception.
QByteArray decodeBase64Strict(const QString& text) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw std::invalid_argument("The inline content is not valid base64.");
    return *decoded;
}

// One unusable value rejects the whole list, so a shortened file is never produced: [1, 256] gives
// nothing. An empty array is accepted and gives empty content.
std::optional<QByteArray> byteList(const Json& entry) {
    const Json* bytes = findMember(entry, "bytes");
    if (bytes == nullptr || !bytes->is_array()) return std::nullopt;
    QByteArray out;
    out.reserve(qsizetype(bytes->size()));
    for (const Json& value : *bytes) {
        if (!value.is_number_integer()) return std::nullopt;
        const auto number = value.get<qint64>();
        if (number < 0 || number > 255) return std::nullopt;
        out.append(char(number));
    }
    return out;
}

}  // namespace

QString attachmentSizeText(qint64 bytes) {
    // Exactly 1 MiB still counts as KB and reads "1024.0 KB"; 1.5 MiB reads "1.50 MB".
    if (bytes <= 1024 * 1024) return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
}

// Takes what follows the last dot: "a.tar.GZ" gives "gz", ".env" gives "env", and "name." or a
// name with no dot gives an empty string.
QString attachmentExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return {};
    return name.mid(dot + 1).toLower();
}

// Compares exactly, so the extension must already be in lower case, as attachmentExtension returns
// it.
QString attachmentTypeFor(const QString& extension) {
    if (extension == QLatin1String("pdf")) return QStringLiteral("PDF");
    static const QStringList images{"jpg", "jpeg", "png", "webp", "gif"};
    if (images.contains(extension)) return QStringLiteral("IMAGE");
    return QStringLiteral("DOCUMENT");
}

Json attachmentFromPickedFile(const PickedFile& file, const QDateTime& pickedAt) {
    const qint64 size = file.sizeInBytes();
    const QString extension = attachmentExtension(file.name);
    Json entry = Json::object();
    entry["name"] = toStdString(file.name);
    entry["size"] = toStdString(attachmentSizeText(size));
    entry["size_bytes"] = size;
    entry["extension"] = toStdString(extension);
    entry["type"] = toStdString(attachmentTypeFor(extension));
    if (!file.path.isEmpty()) entry["path"] = toStdString(file.path);
    // The last condition compares the loaded bytes with the reported size, so a file whose content
    // was not read in full gets no inline data. Empty files and those at or above the limit get
    // none either.
    if (size >= 1 && size < kInlineAttachmentLimit && file.bytes.size() == size) {
        entry["data_base64"] = file.bytes.toBase64().toStdString();
    }
    QString stamp = pickedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    entry["uploaded_at"] = toStdString(stamp);
    return entry;
}

Json appendPickedFiles(const Json& current, const std::vector<PickedFile>& files, const QDateTime& pickedAt) {
    Json list = current.is_array() ? current : Json::array();
    for (const PickedFile& file : files) {
        const std::string name = toStdString(file.name);
        bool present = false;
        // The search runs over the growing list, so two files of the same name in one pick leave
        // only the first. Names are compared exactly, with case: "A.pdf" and "a.pdf" are both
        // kept.
        for (const Json& entry : list) {
            const Json* existing = findMember(entry, "name");
            if (existing != nullptr && existing->is_string() && existing->get<std::string>() == name) present = true;
        }
        if (!present) list.push_back(attachmentFromPickedFile(file, pickedAt));
    }
    return list;
}

// An index outside the list removes nothing, and a value that is not an array gives an empty list.
Json removeAttachmentAt(const Json& current, int index) {
    Json list = Json::array();
    if (!current.is_array()) return list;
    for (int i = 0; i < int(current.size()); ++i) {
        if (i != index) list.push_back(current[std::size_t(i)]);
    }
    return list;
}

std::optional<QString> attachmentText(const Json& entry, std::string_view key) {
    const Json* value = findMember(entry, key);
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return toQString(value->get<std::string>());
    if (value->is_number() || value->is_boolean()) return readText(entry, key);
    // Arrays and objects come back as their JSON text, so a present member of an odd type still
    // yields something to show.
    return toQString(value->dump());
}

AttachmentClass attachmentClassOf(const Json& entry) {
    const QString type = attachmentText(entry, "type").value_or(QString());
    const QString extension = attachmentText(entry, "extension").value_or(QString()).toLower();
    // PDF is tested first, so an entry of type IMAGE with the extension pdf is a PDF. The type
    // must match in case; the extension need not.
    if (type == QLatin1String("PDF") || extension == QLatin1String("pdf")) return AttachmentClass::pdf;
    static const QStringList images{"jpg", "jpeg", "png"};
    if (type == QLatin1String("IMAGE") || images.contains(extension)) return AttachmentClass::image;
    return AttachmentClass::document;
}

QString attachmentClassIcon(AttachmentClass kind) {
    switch (kind) {
    case AttachmentClass::pdf: return QStringLiteral("picture_as_pdf");
    case AttachmentClass::image: return QStringLiteral("image");
    case AttachmentClass::document: break;
    }
    return QStringLiteral("insert_drive_file");
}

QString attachmentClassWord(AttachmentClass kind) {
    switch (kind) {
    case AttachmentClass::pdf: return QStringLiteral("PDF");
    case AttachmentClass::image: return QStringLiteral("IMAGE");
    case AttachmentClass::document: break;
    }
    return QStringLiteral("DOC");
}

QString attachmentFileName(const Json& entry) {
    for (const char* key : {"name", "filename", "file_name"}) {
        // The first member that is present wins, even when its text is empty.
        if (auto text = attachmentText(entry, key)) return *text;
    }
    return QStringLiteral("attachment");
}

QString attachmentMediaType(const Json& entry) {
    std::optional<QString> given = attachmentText(entry, "mime_type");
    if (!given) given = attachmentText(entry, "content_type");
    if (given && !given->isEmpty()) return *given;
    QString extension = attachmentText(entry, "extension").value_or(QString());
    // The name is consulted only when the entry has no extension member: {"name": "a.PNG"} gives
    // "png" and so image/png.
    if (!findMember(entry, "extension")) extension = attachmentExtension(attachmentFileName(entry));
    extension = extension.toLower();
    if (extension == QLatin1String("pdf")) return QStringLiteral("application/pdf");
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
    if (extension == QLatin1String("png")) return QStringLiteral("image/png");
    if (extension == QLatin1String("docx")) {
        return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    }
    if (extension == QLatin1String("xlsx")) {
        return QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    }
    return QStringLiteral("application/octet-stream");
}

// The order is the rule: inline content first, as it needs no request, then download_url or an
// address built from the id, then url. An address is sorted by form, so a full web address goes to
// the browser and only a path on the origin is fetched.
AttachmentDownloadPlan planAttachmentDownload(const Json& entry) {
    AttachmentDownloadPlan plan;
    plan.fileName = attachmentFileName(entry);
    plan.mediaType = attachmentMediaType(entry);

    std::optional<QString> inlineText = attachmentText(entry, "data_base64");
    if (!inlineText) inlineText = attachmentText(entry, "base64_data");
    if (inlineText && !inlineText->isEmpty()) {
        plan.route = AttachmentDownloadPlan::Route::inlineBytes;
        plan.bytes = decodeBase64Strict(*inlineText);
        return plan;
    }
    if (auto bytes = byteList(entry)) {
        plan.route = AttachmentDownloadPlan::Route::inlineBytes;
        plan.bytes = *bytes;
        return plan;
    }

    std::optional<QString> id = attachmentText(entry, "uuid");
    if (!id) id = attachmentText(entry, "id");
    QString address;
    if (auto url = attachmentText(entry, "download_url")) {
        address = *url;
    } else if (id && id->contains(u'-') && !id->startsWith(QLatin1String("att-"))) {
        address = QStringLiteral("/api/v1/files/attachments/") + ApiPath::segment(*id) + QStringLiteral("/download/");
    }
    if (!address.isEmpty()) {
        if (auto url = browserUrl(address)) {
            plan.route = AttachmentDownloadPlan::Route::browser;
            plan.url = *url;
            return plan;
        }
        if (isOriginPath(address)) {
            plan.route = AttachmentDownloadPlan::Route::fetch;
            plan.path = address;
            return plan;
        }
    }
    if (auto url = attachmentText(entry, "url"); url && !url->isEmpty()) {
        // Unlike download_url, this member is never fetched: a bare path here is passed over.
        if (auto checked = browserUrl(*url)) {
            plan.route = AttachmentDownloadPlan::Route::browser;
            plan.url = *checked;
            return plan;
        }
    }
    // Nothing usable was found, so the route keeps its initial value and only the name and media
    // type are set.
    return plan;
}

}  // namespace nuvra::design
