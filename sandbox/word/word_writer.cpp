#include "sandbox/word/word_writer.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QDateTime>

namespace nuvra::sandbox::word {
namespace {

constexpr char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";
constexpr char kRels[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

bool addEntry(QuaZip& zip, const QString& name, const QByteArray& data) {
    QuaZipFile file(&zip);
    QuaZipNewInfo info(name);
    // A fixed time, so one document gives the same bytes at every build.
    info.dateTime = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    if (!file.open(QIODevice::WriteOnly, info)) return false;
    const bool written = file.write(data) == data.size();
    file.close();
    return written && file.getZipError() == UNZ_OK;
}

}  // namespace

QByteArray paragraphXml(const QString& text, bool bold) {
    return QByteArray("<w:p><w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" +
           text.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
}

QByteArray tableXml(const QStringList& header, const QList<QStringList>& rows) {
    const auto row = [](const QStringList& cells, bool bold) {
        QByteArray xml = "<w:tr>";
        for (const QString& cell : cells) xml += "<w:tc>" + paragraphXml(cell, bold) + "</w:tc>";
        return xml + "</w:tr>";
    };
    QByteArray xml = "<w:tbl><w:tblPr><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QByteArray("<w:") + side + " w:val=\"single\" w:sz=\"4\"/>";
    xml += "</w:tblBorders></w:tblPr>";
    if (!header.isEmpty()) xml += row(header, true);
    for (const QStringList& cells : rows) xml += row(cells, false);
    return xml + "</w:tbl>";
}

QByteArray docxWithParagraphs(const QStringList& paragraphs) {
    QByteArray body;
    for (const QString& paragraph : paragraphs) body += paragraphXml(paragraph);
    return docxWithBody(body);
}

QByteArray docxWithBody(const QByteArray& bodyXml, const QMap<QString, QByteArray>& parts) {
    const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
                                bodyXml + "</w:body></w:document>";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) return {};
    bool complete = addEntry(zip, QStringLiteral("[Content_Types].xml"), kContentTypes) &&
                    addEntry(zip, QStringLiteral("_rels/.rels"), kRels) &&
                    addEntry(zip, QStringLiteral("word/document.xml"), document);
    for (auto it = parts.cbegin(); it != parts.cend() && complete; ++it) complete = addEntry(zip, it.key(), it.value());
    zip.close();
    return complete ? bytes : QByteArray();
}

}  // namespace nuvra::sandbox::word
