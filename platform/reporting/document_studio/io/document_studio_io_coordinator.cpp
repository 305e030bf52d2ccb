/*
 * Moves documents between files and the studio canvas: import sends a picked file over the
 * studio's bridge, and export reads the canvas back as HTML or Word and saves it. PDF is made from
 * the Word bytes by the repository, through a polled task for large documents and a single call
 * otherwise. The inner steps report trouble by throwing, and runImport and exportDocument catch
 * it, log it and turn it into one message with a short reason. Because the user can leave while a
 * dialog or request is pending, the studio and the page are tested again at the steps that need
 * them.
 */
#include "platform/reporting/document_studio/io/document_studio_io_coordinator.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/error_kinds.h"
#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/external/platform_file_viewer.h"

#include <QLoggingCategory>

namespace nuvra::reporting {

Q_LOGGING_CATEGORY(lcStudioIO, "nuvra.reporting.document_studio.io")

namespace {

struct ExportFormat {
    const char* name;
    const char* mimeType;
};

// The names serve twice: they decide which formats exportDocument accepts and they become the
// suffix of the saved file.
constexpr ExportFormat kExportFormats[] = {
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"html", "text/html"},
    {"pdf", "application/pdf"},
};

// The result points into the constant table, so it stays valid across the awaits of an export.
// Null means an unknown format; the match is case-sensitive.
const ExportFormat* exportFormat(const QString& name) {
    for (const ExportFormat& format : kExportFormats)
        if (name == QLatin1String(format.name)) return &format;
    return nullptr;
}

// A member's value as text: a text as it stands, any other value written out, none when missing.
QString textOf(const Json& map, const char* key) {
    // Anything but an object reads as a missing member, so an unexpected reply gives an empty text
    // instead of an exception. A number is written out, so a task id 42 becomes "42".
    const Json* value = map.is_object() ? findMember(map, key) : nullptr;
    if (value == nullptr || value->is_null()) return {};
    if (value->is_string()) return QString::fromStdString(value->get<std::string>());
    return QString::fromStdString(value->dump());
}

// A map's non-empty Base64 text under `key`, decoded.
std::optional<QByteArray> base64Member(const std::optional<Json>& map, const char* key) {
    if (!map || !map->is_object()) return std::nullopt;
    const Json* value = findMember(*map, key);
    // Empty text counts as no content, which lets callers treat "succeeded but sent nothing" like
    // a missing member.
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) return std::nullopt;
    return QByteArray::fromBase64(QByteArray::fromStdString(value->get<std::string>()));
}

// An empty error text is treated like a missing one, so the exception built from it carries at
// least the fallback code.
QString errorOr(const documents::DocumentStudioBridgeResponse& response, const char* fallback) {
    return response.error && !response.error->isEmpty() ? *response.error : QString::fromLatin1(fallback);
}

}  // namespace

DocumentStudioIOCoordinator::DocumentStudioIOCoordinator(documents::DocumentStudioController& studio,
                                                         StatisticalReportRepository& repository, QString tenantId,
                                                         QString facilityId, ShowMessage showMessage,
                                                         FileDialogService& fileDialogs, DocumentStudioIOPrompts prompts,
                                                         Clock& clock, QObject* parent)
    : QObject(parent),
      studio_(&studio),
      repository_(repository),
      scope_{std::move(tenantId), std::move(facilityId)},
      showMessage_(std::move(showMessage)),
      fileDialogs_(fileDialogs),
      prompts_(std::move(prompts)),
      clock_(clock) {}

// A page that supplies no test counts as shown.
bool DocumentStudioIOCoordinator::shown() const { return !prompts_.isShown || prompts_.isShown(); }

// Asks for the file first and for permission to replace the document second, so cancelling the
// file dialog raises no question. The start message appears only after the confirmation.
QCoro::Task<> DocumentStudioIOCoordinator::importDocument() {
    OpenFilesRequest request;
    request.extensions = {QStringLiteral("docx"), QStringLiteral("html"), QStringLiteral("htm")};
    // A file the canvas would refuse is never read.
    request.maxBytes = kImportMaxBytes;
    auto picking = fileDialogs_.openFiles(request);
    std::vector<PickedFile> files = co_await std::move(picking);
    // The page may have gone while the file dialog was open, and then there is nowhere left to
    // ask.
    if (files.empty() || !shown()) co_return;
    // Stays false when no confirm prompt was supplied, so a document is not replaced without a
    // yes.
    bool confirmed = false;
    if (prompts_.confirm) {
        auto asking = prompts_.confirm(QStringLiteral("import_replace_title"), QStringLiteral("import_replace_body"),
                                       QStringLiteral("btn_cancel"), QStringLiteral("import_replace_confirm"));
        confirmed = co_await std::move(asking);
    }
    if (!confirmed) co_return;
    showMessage_(QStringLiteral("import_started"), false, {});
    auto importing = runImport(std::move(files.front()));
    co_await std::move(importing);
}

// Catches its own failures, so importDocument can await it without a handler. The exception is
// kept past the catch block for both the log line and the message.
QCoro::Task<> DocumentStudioIOCoordinator::runImport(PickedFile file) {
    std::exception_ptr failure;
    QList<ImportReportEntry> entries;
    try {
        // Checks the picked file's own size again, apart from the limit given to the dialog. A
        // file of exactly kImportMaxBytes still passes.
        if (file.sizeInBytes() > kImportMaxBytes) throw StateError(QStringLiteral("ERR_IMPORT_TOO_LARGE"));
        if (!studio_) throw StateError(QStringLiteral("STUDIO_DISPOSED"));
        const bool readOnly = studio_->state().isReadOnly;
        // The name alone decides the route, whatever its case: "Report.DOCX" is sent as Word in
        // Base64, and any other name is read as UTF-8 HTML.
        const bool word = file.name.toLower().endsWith(QLatin1String(".docx"));
        auto sending = word ? studio_->bridge().importDocx(QString::fromLatin1(file.bytes.toBase64()), readOnly)
                            : studio_->bridge().importDocumentHtml(QString::fromUtf8(file.bytes), readOnly);
        const documents::DocumentStudioBridgeResponse response = co_await std::move(sending);
        if (!response.success) throw StateError(errorOr(response, "IMPORT_FAILED"));
        showMessage_(QStringLiteral("import_done"), false, {});
        if (response.result && response.result->is_object()) {
            const Json* dropped = findMember(*response.result, "dropped");
            // A reply without "dropped" is passed on as JSON null, so a missing list takes the
            // same path as a present one.
            entries = importReportEntries(dropped ? *dropped : Json(), PlatformDocumentStudioLocalizations::current());
        }
        // The page is tested again because the import may have outlasted it. The report opens only
        // when there is something to list.
        if (!entries.isEmpty() && shown() && prompts_.showImportReport) {
            auto reporting = prompts_.showImportReport(entries);
            co_await std::move(reporting);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    qCCritical(lcStudioIO).noquote() << "Failed to import document:" << errorText(failure);
    showMessage_(QStringLiteral("import_failed"), true, failureReason(failure));
}

// An unknown format ends here without a message, before the start is announced. Later failures,
// whether in reading, converting or saving, share the one handler below.
QCoro::Task<> DocumentStudioIOCoordinator::exportDocument(QString format) {
    const ExportFormat* chosen = exportFormat(format);
    if (chosen == nullptr) co_return;
    showMessage_(QStringLiteral("export_started"), false, {});
    std::exception_ptr failure;
    try {
        auto making = exportBytes(format);
        QByteArray bytes = co_await std::move(making);
        auto saving = PlatformFileViewer::download(std::move(bytes), QStringLiteral("document.") + format,
                                                   QString::fromLatin1(chosen->mimeType));
        const std::optional<QString> path = co_await std::move(saving);
        // No path means nothing was saved although nothing failed, so neither the success nor the
        // failure message is shown.
        if (path) showMessage_(QStringLiteral("export_done"), false, {});
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    qCCritical(lcStudioIO).noquote() << "Failed to export document as " + format << errorText(failure);
    showMessage_(QStringLiteral("export_failed"), true, failureReason(failure));
}

// PDF has no reader of its own: it takes the Word bytes and adds a conversion, so a failed Word
// export fails the PDF too.
QCoro::Task<QByteArray> DocumentStudioIOCoordinator::exportBytes(QString format) {
    if (format == QLatin1String("html")) {
        auto reading = documentHtml();
        const std::optional<QString> html = co_await std::move(reading);
        if (!html) throw StateError(QStringLiteral("DOCUMENT_EXPORT_EMPTY"));
        co_return html->toUtf8();
    }
    auto reading = documentWord();
    QByteArray word = co_await std::move(reading);
    if (format != QLatin1String("pdf")) co_return word;
    auto converting = convertDocxToPdf(std::move(word));
    co_return co_await std::move(converting);
}

// Either returns content or throws. A reply that reports success but holds no usable content falls
// through to the same throw as a refusal, with DOCUMENT_EXPORT_EMPTY when the reply has no error
// text.
QCoro::Task<QByteArray> DocumentStudioIOCoordinator::documentWord() {
    if (!studio_) throw StateError(QStringLiteral("STUDIO_DISPOSED"));
    auto sending = studio_->bridge().exportDocx();
    const documents::DocumentStudioBridgeResponse response = co_await std::move(sending);
    if (response.success) {
        if (std::optional<QByteArray> bytes = base64Member(response.result, "contentBase64")) co_return *bytes;
    }
    throw StateError(errorOr(response, "DOCUMENT_EXPORT_EMPTY"));
}

// Unlike documentWord, a refused or empty reply gives none instead of throwing, and the caller
// decides what that means; exportBytes turns it into DOCUMENT_EXPORT_EMPTY. A studio that is gone
// still throws.
QCoro::Task<std::optional<QString>> DocumentStudioIOCoordinator::documentHtml() {
    if (!studio_) throw StateError(QStringLiteral("STUDIO_DISPOSED"));
    auto sending = studio_->bridge().exportDocumentHtml();
    const documents::DocumentStudioBridgeResponse response = co_await std::move(sending);
    if (!response.success || !response.result || !response.result->is_object()) co_return std::nullopt;
    const Json* html = findMember(*response.result, "html");
    if (html == nullptr || !html->is_string() || html->get_ref<const std::string&>().empty()) co_return std::nullopt;
    co_return QString::fromStdString(html->get<std::string>());
}

// Tries the polled task only above kSyncConversionMaxBytes; a document of exactly that size goes
// straight to the single call. An exception from the task is logged and not passed on, so the
// error a caller sees comes from the single call.
QCoro::Task<QByteArray> DocumentStudioIOCoordinator::convertDocxToPdf(QByteArray docx) {
    if (docx.size() > kSyncConversionMaxBytes) {
        std::optional<QByteArray> converted;
        try {
            // The bytes are lent, not moved, because the fallback below still needs them.
            auto polling = convertThroughTask(docx);
            converted = co_await std::move(polling);
        } catch (...) {
            qCWarning(lcStudioIO).noquote() << "Async conversion failed or unhandled, falling back to sync: " +
                                                   errorText(std::current_exception());
        }
        // None without an exception means the service gave no task id, and that also leads to the
        // single call.
        if (converted) co_return *converted;
    }
    auto converting = repository_.convertDocument(scope_, std::move(docx));
    co_return co_await std::move(converting);
}

// Takes the bytes by reference, so the caller must keep them alive until this task has finished;
// convertDocxToPdf does so by awaiting it in place.
QCoro::Task<std::optional<QByteArray>> DocumentStudioIOCoordinator::convertThroughTask(const QByteArray& docx) {
    auto starting = repository_.convertDocumentAsync(scope_, docx);
    const Json started = co_await std::move(starting);
    const QString taskId = textOf(started, "taskId");
    if (taskId.isEmpty()) co_return std::nullopt;
    for (int poll = 0; poll < kMaxPolls; ++poll) {
        // Sleeping comes before each status read, so the first read also waits one interval. The
        // sleeps add up to at most kMaxPolls times kPollInterval, with the time of the requests on
        // top.
        co_await clock_.sleep(kPollInterval);
        auto reading = repository_.getConversionTaskStatus(scope_, taskId);
        const Json status = co_await std::move(reading);
        const QString state = textOf(status, "status");
        if (state == QLatin1String("SUCCESS")) {
            const Json* data = findMember(status, "data");
            // A success without content is not finished yet.
            if (std::optional<QByteArray> pdf = base64Member(data ? std::optional<Json>(*data) : std::nullopt, "contentBase64"))
                co_return *pdf;
        } else if (state == QLatin1String("ERROR")) {
            const QString message = textOf(status, "message");
            throw StateError(message.isEmpty() ? QStringLiteral("CONVERSION_TASK_FAILED") : message);
        }
    }
    // Reached when the polls run out, including after successes that brought no content.
    // convertDocxToPdf catches it and falls back to the single call.
    throw TimeoutError(QStringLiteral("Async conversion task timed out."));
}

// Builds the bracketed text shown after a failure message, or nothing when there is no reason to
// give. "Bad state: IMPORT_FAILED" becomes "(IMPORT_FAILED)".
QString DocumentStudioIOCoordinator::failureReason(const std::exception_ptr& error) {
    QString reason;
    try {
        // Rethrowing is how a stored exception can be sorted by type: an API error gives its
        // detail and code, as in "Not found [E1]", and the rest go through errorText.
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        reason = api.error().detail + QStringLiteral(" [") + api.error().code + QStringLiteral("]");
    } catch (...) {
        reason = errorText(std::current_exception());
        for (const QLatin1String prefix : {QLatin1String("Bad state: "), QLatin1String("Exception: ")}) {
            if (reason.startsWith(prefix)) {
                reason = reason.mid(prefix.size());
                // At most one prefix is removed, so a second one inside the text stays.
                break;
            }
        }
    }
    // Line breaks and runs of spaces become single spaces before the length is measured, so the
    // limit counts visible text.
    reason = reason.simplified();
    if (reason.isEmpty()) return {};
    // A reason of 200 characters is cut to 140 plus the ellipsis, which makes 143 with the
    // brackets; one of exactly 140 stays whole.
    if (reason.size() > 140) reason = reason.left(140) + QStringLiteral("…");
    return QStringLiteral("(") + reason + QStringLiteral(")");
}

}  // namespace nuvra::reporting
