/*
 * Pure functions behind the support form: layout by width, file kinds and allowed types, field
 * checks, refusal texts and the facts sent with a ticket. None of them touches a widget, so
 * callers pass in the width, the language flag and the current time. The file rules build on one
 * another: the allowed extensions extend the dialog's list, and the text for a refused file prints
 * that same list. The only state kept between calls is a few constant lists, built on first use.
 */
#include "platform/support/presentation/support_form_rules.h"

#include "platform/common/error_text.h"
#include "platform/identity/runtime_context.h"
#include "platform/network/http_exception.h"
#include "platform/support/presentation/support_form_texts.h"

#include <QLocale>

namespace nuvra::support_form {

bool isCompact(int availableWidth) { return availableWidth < kCompactBelow; }

// The gaps come off the width before it is divided, and integer division drops the remainder, so a
// row never overflows. At 500 the card is (500 - 16) / 3 = 161, at 499 it is (499 - 8) / 2 = 245.
TypeCardPlacement typeCardPlacement(int availableWidth) {
    constexpr int gap = 8;
    if (availableWidth >= 500) return {3, (availableWidth - 2 * gap) / 3};
    if (availableWidth >= 360) return {2, (availableWidth - gap) / 2};
    return {1, availableWidth};
}

// Minutes are not folded into hours: 6001 seconds give 100 minutes and 1 second, shown as
// "100:01".
QString formatDuration(int seconds) {
    const int minutes = seconds / 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

bool isAudioFile(const QString& name) {
    const QString lower = name.toLower();
    for (const char* ending : {".webm", ".m4a", ".mp3", ".wav"}) {
        if (lower.endsWith(QLatin1String(ending))) return true;
    }
    // The prefix alone is enough, whatever the extension, so "voice_intro.png" counts as audio.
    return lower.startsWith(QLatin1String("voice_"));
}

bool isImageFile(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // Without a dot there is no extension; a file called just "png" is not an image.
    if (dot < 0) return false;
    static const QStringList images = {QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("webp"), QStringLiteral("bmp"), QStringLiteral("gif")};
    return images.contains(name.mid(dot + 1).toLower());
}

AttachmentKind attachmentKind(const QString& name) {
    if (isAudioFile(name)) return AttachmentKind::voiceNote;
    if (isImageFile(name)) return AttachmentKind::image;
    return AttachmentKind::document;
}

const QStringList& pickerExtensions() {
    static const QStringList extensions{QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("webp"), QStringLiteral("pdf"), QStringLiteral("mp3"),
                                        QStringLiteral("m4a"),  QStringLiteral("wav")};
    return extensions;
}

const QStringList& allowedExtensions() {
    // The order matters to the reader, since notAllowedText joins the list as it stands; "webm"
    // comes last.
    static const QStringList extensions = pickerExtensions() + QStringList{QStringLiteral("webm")};
    return extensions;
}

bool isAllowedAttachment(const QString& name) {
    // The dot test is needed because section() returns the whole name when there is no separator,
    // and "png" would pass. Only the last part counts: "archive.pdf.exe" is judged as "exe".
    return name.contains(u'.') && allowedExtensions().contains(name.section(u'.', -1).toLower());
}

QString notAllowedText(const QString& name, bool arabic) {
    // Both values go in through one arg() call, so a "%2" inside the file name is not taken for a
    // placeholder.
    return formText(u"fileNotAllowed", arabic).arg(name, allowedExtensions().join(QStringLiteral(", ")));
}

// Rethrows the failure to learn its type, so the pointer must hold an exception. Known codes are
// tried first, then the body's message; whatever yields no text leaves the try block and ends at
// errorText.
QString refusalText(const std::exception_ptr& failure, bool arabic) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException& refused) {
        const std::optional<Json> body = refused.response() ? parseJson(refused.response()->body) : std::nullopt;
        if (body && body->is_object()) {
            const QString code = readString(*body, "code");
            if (code == QLatin1String("UNSUPPORTED_FILE_TYPE")) {
                const Json* details = findMember(*body, "details");
                // Without a details object there is no file name to show, and the code falls
                // through to the body's message.
                if (details && details->is_object()) return notAllowedText(readString(*details, "file_name"), arabic);
            }
            const Json* details = findMember(*body, "details");
            const bool detailed = details && details->is_object();
            if (code == QLatin1String("FILE_CONTENT_MISMATCH") && detailed) {
                return formText(u"fileContentMismatch", arabic)
                    .arg(readString(*details, "file_name"), readString(*details, "extension"));
            }
            if (code == QLatin1String("TOO_MANY_FILES")) return formText(u"tooManyFiles", arabic);
            if (code == QLatin1String("PAYLOAD_TOO_LARGE")) {
                // -1 stands for no limit given, so missing details, a missing number and a value
                // of zero or less all lead to the text without a size.
                const qint64 limit = detailed ? readInt(*details, "max_bytes", -1) : -1;
                if (limit > 0) {
                    return formText(u"tooLargeLimit", arabic)
                        .arg(QLocale::c().formattedDataSize(limit, 1, QLocale::DataSizeTraditionalFormat));
                }
                return formText(u"tooLarge", arabic);
            }
            const QString message = readString(*body, "message").trimmed();
            // A blank message is passed over, so the user gets the failure's own text and not an
            // empty one.
            if (!message.isEmpty()) return message;
        }
    } catch (...) {
    }
    return errorText(failure);
}

QString previewMimeType(const QString& name) {
    return name.endsWith(QLatin1String(".webm")) ? QStringLiteral("audio/webm") : QStringLiteral("audio/mp4");
}

// The prefix and the ending both satisfy isAudioFile, and "m4a" is an allowed extension, so a
// recorded note passes the same checks as a picked file.
QString voiceNoteName(qint64 epochMs) {
    return QStringLiteral("voice_note_") + QString::number(epochMs) + QStringLiteral(".m4a");
}

std::optional<QString> titleError(const QString& text, bool arabic) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return arabic ? QStringLiteral("يرجى إدخال عنوان للبلاغ") : QStringLiteral("Please enter a title");
    // Length is measured after trimming, so spaces cannot fill it up: "  abc  " counts as 3 and is
    // too short, "abcd" passes.
    if (trimmed.size() < 4) return arabic ? QStringLiteral("العنوان قصير جداً") : QStringLiteral("Title is too short");
    return std::nullopt;
}

std::optional<QString> descriptionError(const QString& text, bool arabic) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return arabic ? QStringLiteral("يرجى كتابة تفاصيل البلاغ أو المقترح") : QStringLiteral("Please enter details");
    }
    if (trimmed.size() < 10) {
        return arabic ? QStringLiteral("التفاصيل قصيرة جداً، يرجى كتابة شرح كافٍ") : QStringLiteral("Details are too short");
    }
    return std::nullopt;
}

// Chosen when the program is built; a system that is neither Windows nor macOS reports "linux".
QString platformName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}

Json clientFacts(const QString& activeFacilityId, const std::optional<RuntimeContext>& context, const QDateTime& now) {
    Json facts{{"platform", toStdString(platformName())},
               {"is_web", false},
               {"client_url", ""},
               {"timestamp", toStdString(now.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))}};
    // Empty ids leave their key out altogether, so the receiver never sees an empty facility,
    // organization or tenant id from here.
    if (!activeFacilityId.isEmpty()) facts["facility_id"] = toStdString(activeFacilityId);
    if (context) {
        if (!context->execution.organizationId.isEmpty())
            facts["organization_id"] = toStdString(context->execution.organizationId);
        if (!context->execution.tenantId.isEmpty()) facts["tenant_id"] = toStdString(context->execution.tenantId);
    }
    return facts;
}

}  // namespace nuvra::support_form
