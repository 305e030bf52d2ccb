/*
 * Builds two small Word documents in memory, one with tokens the catalog offers and one with two
 * it does not, and uses them both as seed data and as files on disk. The bodies share a paragraph
 * whose token is split over runs, and each document carries a token in a footer, so a scan has to
 * join runs and read past the body. The seeded row takes its token list from a scan of the same
 * bytes it stores.
 */
#include "sandbox/laboratory/laboratory_report_template_demo.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/word/word_reader.h"
#include "sandbox/word/word_writer.h"

#include <QDir>
#include <QSaveFile>

namespace nuvra::sandbox::laboratory {
namespace {

const QString kDemoTemplateId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007700");

// The text goes into the XML unescaped, so it must hold no ampersand or angle bracket.
QByteArray paragraph(const QByteArray& text) { return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>"; }

// Word's own form: one token over three runs.
QByteArray splitParagraph() {
    // The runs hold "{{report.", "num" and "ber}}", which join to {{report.number}}; the bold
    // middle run gives the split a formatting change.
    return "<w:p><w:r><w:t>Report {{report.</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>num</w:t></w:r>"
           "<w:r><w:t>ber}}</w:t></w:r></w:p>";
}

QByteArray footer(const QByteArray& text) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)" +
           paragraph(text) + "</w:ftr>";
}

}  // namespace

QByteArray demoValidTemplate() {
    const QByteArray body = splitParagraph() + paragraph("Customer: {{customer.name}}") + paragraph("Test: {{test.name}}") +
                            paragraph("{{#samples}}") + paragraph("{{code}}") + paragraph("{{/samples}}");
    return word::docxWithBody(body, {{QStringLiteral("word/footer1.xml"), footer("Issued {{report.issue_date}}")}});
}

QByteArray demoInvalidTemplate() {
    // The report tokens here are still offered, so a check lists just the phone and old_value
    // tokens as invalid.
    const QByteArray body = splitParagraph() + paragraph("Phone: {{customer.phone}}") + paragraph("{{result.old_value}}");
    return word::docxWithBody(body, {{QStringLiteral("word/footer1.xml"), footer("Issued {{report.issue_date}}")}});
}

void seedReportTemplateDemo(SandboxServer& server) {
    if (!firstDemoSeeding(server.resources(), QStringLiteral("laboratory_report_templates"))) return;
    // The fixed id makes this lookup possible: a row already stored under it is left as it is.
    if (server.resources().find(QLatin1String(kTemplates), kDemoTemplateId, ResourceScope{})) return;
    const QByteArray bytes = demoValidTemplate();
    const word::DocxScan scan = word::scanDocx(bytes);
    Json detected = Json::array();
    for (const QString& token : scan.placeholders) detected.push_back(toStdString(token));
    insertDemoRow(server.resources(), kTemplates, kDemoTemplateId,
                  Json{{"uuid", toStdString(kDemoTemplateId)},
                       {"version_id", kDemoTemplateVersionId},
                       {"template_name", "شهادة مقاومة الضغط"},
                       {"file_name", "concrete-cube-certificate.docx"},
                       {"file_size", bytes.size()},
                       {"version_number", 1},
                       {"status", "PUBLISHED"},
                       {"detected_placeholders", detected},
                       {"content_base64", bytes.toBase64().toStdString()},
                       {"created_at", "2026-01-10T08:00:00.000Z"}},
                  demo::laboratoryFacilityId);
}

QStringList writeDemoReportTemplates(const QString& folder) {
    QStringList written;
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : {std::pair{QStringLiteral("demo-template-valid.docx"), demoValidTemplate()},
                                      std::pair{QStringLiteral("demo-template-invalid.docx"), demoInvalidTemplate()}}) {
        // QSaveFile replaces the target on commit, so a failed write leaves an earlier file
        // intact. A failure skips that file and the loop goes on, which can make the returned list
        // shorter than two.
        QSaveFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) continue;
        written.append(file.fileName());
    }
    return written;
}

}  // namespace nuvra::sandbox::laboratory
