/*
 * Converts a Word document sent as Base64 into a PDF and answers it at once or through a task. The
 * conversion itself always runs inside the POST; with "async" its result is stored in a task row,
 * and the status route answers RUNNING for the first few reads before it hands the PDF out. The
 * row's read counter is the state the two routes share.
 */
#include "sandbox/reporting/document_conversion_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"
#include "sandbox/word/word_layout.h"
#include "sandbox/word/word_reader.h"

#include <QUuid>

namespace nuvra::sandbox {

namespace {

const char kTasks[] = "reporting_conversion_tasks";

ApiError invalid(const QString& message) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message); }

// The PDF of the body's Word document as its pages show it; 400 for anything else.
QByteArray convertedPdf(const Json& body) {
    if (readString(body, "source") != QLatin1String("docx") || readString(body, "target") != QLatin1String("pdf"))
        throw invalid(QStringLiteral("Only docx to pdf is converted."));
    const QByteArray content = QByteArray::fromStdString(readString(body, "contentBase64").toStdString());
    // Without this option Qt skips characters that are not Base64 and decodes the rest; with it,
    // one bad character refuses the whole text.
    const auto decoded = QByteArray::fromBase64Encoding(content, QByteArray::AbortOnBase64DecodingErrors);
    if (content.isEmpty() || !decoded) throw invalid(QStringLiteral("contentBase64 must be a non-empty Base64 text."));
    // The scan runs before the layout is read, so a document it rejects is answered with the
    // scan's own code and never reaches the reader.
    const word::DocxScan scan = word::scanDocx(*decoded);
    if (!scan.errorCode.isEmpty()) throw ApiError::badRequest(scan.errorCode, scan.message);
    const QByteArray pdf = pdf::wordLayoutPdf(word::readWordLayout(*decoded));
    if (pdf.isEmpty()) throw ApiError(500, QStringLiteral("CONVERSION_FAILED"), QStringLiteral("The PDF could not be drawn."));
    return pdf;
}

// Limits a lookup to the caller's tenant and organization and leaves the last two parts of the
// scope open.
ResourceScope ownScope(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

HttpReply converted(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    // Converted before "async" is looked at, so a bad document fails in the POST and leaves no
    // task behind.
    const std::string pdf = convertedPdf(body).toBase64().toStdString();
    if (!readBool(body, "async", false))
        return HttpReply::envelope(Json{{"contentBase64", pdf}, {"mimeType", "application/pdf"}});
    ResourceRow task =
        rowForCaller(caller, kTasks, Json{{"owner", toStdString(caller.user.id)}, {"reads", 0}, {"contentBase64", pdf}});
    // The id is made here because the answer has to name it.
    task.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    server.resources().insert(task);
    return HttpReply::envelope(Json{{"taskId", toStdString(task.id)}});
}

HttpReply taskStatus(SandboxServer& server, const Caller& caller, const QString& id) {
    const auto task = server.resources().find(QLatin1String(kTasks), id, ownScope(caller));
    // Another user's task gets the same 404 as a missing one, so the answer doesn't reveal that it
    // exists.
    if (!task || readString(task->document, "owner") != caller.user.id)
        throw ApiError::notFound(QStringLiteral("Task not found."));
    Json document = task->document;
    // Counts this read too. With kConversionRunningPolls at 3, reads 1, 2 and 3 answer RUNNING and
    // the fourth gives the PDF, as does each one after it, since the row is kept.
    const int reads = document.value("reads", 0) + 1;
    document["reads"] = reads;
    server.resources().update(*task, document);
    if (reads <= reporting::kConversionRunningPolls) return HttpReply::envelope(Json{{"status", "RUNNING"}, {"data", nullptr}});
    return HttpReply::envelope(Json{
        {"status", "SUCCESS"}, {"data", {{"contentBase64", task->document["contentBase64"]}, {"mimeType", "application/pdf"}}}});
}

}  // namespace

void registerDocumentConversionEndpoints(SandboxServer& server) {
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    const QString base = QStringLiteral("/api/v1/reporting/document-studio/");
    server.routes().addHandler("POST", base + QStringLiteral("convert/"), scope, serverCall(server, converted));
    server.routes().addHandler("GET", base + QStringLiteral("tasks/{id}/"), scope, serverCall(server, taskStatus, "id"));
}

}  // namespace nuvra::sandbox
