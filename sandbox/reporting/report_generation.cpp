/*
 * Checks what a generation request asks for, runs the report and stores it as a PDF and a Word
 * file. The helpers turn the request's body into an asset, parameters and a language, and throw an
 * ApiError for what they refuse. generateReport takes those results, checks only the period
 * itself, and goes from the run to the layout, the two files and their stored copies. It returns
 * the artifacts with the document's JSON, so that the same report can be drawn again.
 */
#include "sandbox/reporting/report_generation.h"

#include "sandbox/api_error.h"
#include "sandbox/files/file_category.h"
#include "sandbox/files/stored_files.h"
#include "sandbox/pdf/word_layout_pdf.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/filled_document.h"
#include "sandbox/reporting/report_document.h"
#include "sandbox/reporting/report_document_json.h"
#include "sandbox/reporting/report_run.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/word/word_layout_docx.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUuid>

namespace nuvra::sandbox::reporting {
namespace {

ApiError invalid(const char* message) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QString::fromLatin1(message));
}

// The hash is taken from `content`, so this must be given the same bytes that were stored under
// the uuid.
Json artifactJson(const QString& fileUuid, const char* format, const char* mimeType, const QByteArray& content) {
    const QString path = QStringLiteral("/api/v1/files/attachments/") + fileUuid + QStringLiteral("/download/");
    return Json{{"fileUuid", toStdString(fileUuid)},
                {"format", format},
                {"mimeType", mimeType},
                {"sha256", QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString()},
                {"downloadPath", toStdString(path)}};
}

}  // namespace

ResourceRow activeAssetFor(SandboxServer& server, const Caller& caller, const QString& reportUuid) {
    const auto row = server.resources().find(QLatin1String(document_studio_assets::kCollection), reportUuid,
                                             document_studio_assets::scopeOf(caller));
    // A report that does not exist, one the caller may not read and an inactive one all get the
    // same answer. An asset without "isActive" counts as active.
    if (!row || !document_studio_assets::readableBy(server, *row, caller) || !readBool(row->document, "isActive", true))
        throw ApiError::notFound(QStringLiteral("Report not found."));
    return *row;
}

Json parametersOf(const Json& body) {
    const Json* parameters = findMember(body, "parameters");
    if (parameters == nullptr || !parameters->is_object()) throw invalid("parameters must be an object.");
    return *parameters;
}

QueryWindow periodOf(const Json& parameters) {
    const QString from = readString(parameters, "date_from");
    const QString to = readString(parameters, "date_to");
    const QDateTime start = QDateTime::fromString(from, Qt::ISODateWithMs);
    const QDateTime end = QDateTime::fromString(to, Qt::ISODateWithMs);
    if (!start.isValid() || !end.isValid()) throw invalid("parameters.date_from and parameters.date_to must be ISO 8601 dates.");
    // The bounds are compared as moments, not as texts, so they may have different offsets:
    // 2026-01-01T00:00:00+03:00 comes before 2026-01-01T00:00:00Z. Equal bounds pass.
    if (start > end) throw invalid("parameters.date_from must not be after parameters.date_to.");
    // The window carries the texts as they were sent; the parsed dates serve the checks only.
    return QueryWindow{from, to};
}

QString generationLanguageOf(const Json& body) {
    const QString language = readString(body, "language");
    if (language != QLatin1String("ar") && language != QLatin1String("en")) throw invalid("language must be one of ar, en.");
    return language;
}

// Four languages may be asked for, but the result is ar or en. An asked ar or en is kept if the
// report has a name in it.
QString studioDocumentLanguageOf(const Json& body, const Json& names) {
    const QString asked = readString(body, "language");
    static const QStringList interfaceLanguages{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"),
                                                QStringLiteral("tr")};
    if (!interfaceLanguages.contains(asked)) throw invalid("language must be one of ar, en, ku, tr.");
    const auto named = [&names](const QString& language) {
        return !readString(names, toStdString(language)).trimmed().isEmpty();
    };
    if ((asked == QLatin1String("ar") || asked == QLatin1String("en")) && named(asked)) return asked;
    // Arabic is taken unless English is the only one of the two with a name. Asking for ku gives
    // ar when both are named or neither is, and en when just English is; asking for en with only
    // an Arabic name gives ar.
    return named(QStringLiteral("ar")) || !named(QStringLiteral("en")) ? QStringLiteral("ar") : QStringLiteral("en");
}

QString storeReportFile(SandboxServer& server, const Caller& caller, const QString& name, const QByteArray& content) {
    // Without braces, as the uuid also becomes part of the download path.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Demo seeding may run before the file endpoints made their table.
    ensureFileTable(server.database());
    insertStoredFile(server.database(), StoredFile{uuid, caller.tenant, caller.organization, QLatin1String(kReportFileCategory),
                                                   name, content, caller.user.id, caller.facility});
    return uuid;
}

GeneratedReport generateReport(SandboxServer& server, const Caller& caller, const ResourceRow& asset, const Json& parameters,
                               const QString& language) {
    // Before anything else, so that a wrong period is refused without a run and is not part of the
    // measured time.
    const QueryWindow window = periodOf(parameters);
    QElapsedTimer timer;
    timer.start();
    const Json definition = readObject(asset.document, "definitionJson");
    const ReportRun ran = runReport(server, caller, definition, window, readObject(parameters, "queryParameters"));
    // Two results come from the one run: this document is kept as JSON, while the layout below is
    // what the two files are drawn from.
    const ReportDocument document = reportDocumentOf(ran, readObject(asset.document, "name"), language, window.from, window.to);
    // The document as the author wrote it, its objects filled in; the PDF and the Word file draw one layout.
    const word::WordLayout layout = filledDocumentLayout(definition, reportSectionsByBinding(ran, language), language);
    const QByteArray pdf = pdf::wordLayoutPdf(layout);
    const QByteArray docx = word::wordLayoutDocx(layout);
    // Both files are drawn before either is stored, so a failed drawing leaves no single file
    // behind.
    if (pdf.isEmpty() || docx.isEmpty())
        throw ApiError(500, QStringLiteral("GENERATION_FAILED"), QStringLiteral("The report could not be drawn."));
    // Both files take the asset's code as their name and differ in the ending, as in report.pdf
    // and report.docx for an asset without a code.
    const QString code = readString(asset.document, "code", QStringLiteral("report"));
    const QString pdfUuid = storeReportFile(server, caller, code + QStringLiteral(".pdf"), pdf);
    const QString docxUuid = storeReportFile(server, caller, code + QStringLiteral(".docx"), docx);
    GeneratedReport generated;
    generated.artifacts =
        Json{{"pdf", artifactJson(pdfUuid, "pdf", "application/pdf", pdf)},
             {"docx",
              artifactJson(docxUuid, "docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", docx)}};
    generated.document = reportDocumentJson(document);
    // What the official issue draws the same document from again.
    generated.document["filled"] = Json{{"definition", definition}, {"projections", ran.projections}};
    generated.rowCount = ran.rowCount;
    // In milliseconds, with the run, the drawing and the storing of both files.
    generated.durationMs = timer.elapsed();
    return generated;
}

}  // namespace nuvra::sandbox::reporting
