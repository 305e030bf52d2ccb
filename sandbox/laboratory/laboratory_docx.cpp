#include "sandbox/laboratory/laboratory_docx.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace nuvra::sandbox::laboratory {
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
constexpr qint64 kMaxDocumentXml = 8 * 1024 * 1024;

bool addEntry(QuaZip& zip, const QString& name, const QByteArray& data) {
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return false;
    const bool written = file.write(data) == data.size();
    file.close();
    return written && file.getZipError() == UNZ_OK;
}

}  // namespace

QByteArray docxWithParagraphs(const QStringList& paragraphs) {
    QByteArray body;
    for (const QString& paragraph : paragraphs) {
        body += "<w:p><w:r><w:t xml:space=\"preserve\">" + paragraph.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
    }
    const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
                                body + "</w:body></w:document>";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) return {};
    const bool complete = addEntry(zip, QStringLiteral("[Content_Types].xml"), kContentTypes) &&
                          addEntry(zip, QStringLiteral("_rels/.rels"), kRels) &&
                          addEntry(zip, QStringLiteral("word/document.xml"), document);
    zip.close();
    return complete ? bytes : QByteArray();
}

std::optional<QStringList> docxPlaceholders(const QByteArray& docx) {
    QByteArray copy = docx;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("word/document.xml"))) return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly) || file.usize() > kMaxDocumentXml) return std::nullopt;
    const QByteArray xml = file.read(kMaxDocumentXml);
    file.close();
    // Word splits text into runs: join the text of each paragraph first.
    QString text;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t")) text += reader.readElementText();
        if (reader.isEndElement() && reader.name() == QLatin1String("p")) text += QLatin1Char('\n');
    }
    if (reader.hasError()) return std::nullopt;
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*([^{}]+?)\s*\}\})"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString token = QStringLiteral("{{") + it.next().captured(1) + QStringLiteral("}}");
        if (!found.contains(token)) found.append(token);
    }
    return found;
}

}  // namespace nuvra::sandbox::laboratory
