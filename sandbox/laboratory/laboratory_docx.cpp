/*
 * Builds minimal Word files in memory and reads the placeholders out of uploaded ones. Both
 * builders end in docxWithBody, which zips the fixed package parts, the body and extra parts such
 * as headers. scanDocx works the other way: it checks sizes and required entries first, then joins
 * the text of body, headers and footers and searches it for names in double braces. Failures come
 * back as an empty byte array when building and as an error code when scanning.
 */
#include "sandbox/laboratory/laboratory_docx.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <QDateTime>

#include <QBuffer>
#include <QDateTime>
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
// Points from the package to its main part. The target has to match the entry name
// word/document.xml used in docxWithBody and scanDocx.
constexpr char kRels[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// The error is read after close, since finishing the entry can still fail after all bytes were
// accepted.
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

// Text is escaped, so an ampersand or angle bracket cannot break the XML, while curly braces pass
// through and placeholders stay findable. The preserve attribute keeps leading and trailing
// spaces.
QByteArray docxWithParagraphs(const QStringList& paragraphs) {
    QByteArray body;
    for (const QString& paragraph : paragraphs) {
        body += "<w:p><w:r><w:t xml:space=\"preserve\">" + paragraph.toHtmlEscaped().toUtf8() + "</w:t></w:r></w:p>";
    }
    return docxWithBody(body);
}

// bodyXml goes in as it is, so it has to be well-formed and use the w prefix. The keys of parts
// are full entry names such as word/header1.xml; the map hands them over sorted, which keeps the
// output repeatable.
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
    // Closing writes the zip's central directory into the buffer; bytes returned before that would
    // not form a readable archive.
    zip.close();
    return complete ? bytes : QByteArray();
}

DocxScan scanDocx(const QByteArray& docx) {
    const auto invalid = [](const char* message) {
        return DocxScan{{}, QStringLiteral("INVALID_DOCX"), QString::fromLatin1(message)};
    };
    // A file of exactly the limit is refused here, whereas the unpacked limit below still admits
    // its exact value.
    if (docx.size() >= kMaxDocxBytes)
        return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The file is 5 MiB or larger.")};
    QByteArray copy = docx;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) return invalid("The file is no Word document.");
    // The declared sizes decide before anything is inflated (zip bombs).
    qint64 total = 0;
    QStringList textParts;
    bool hasTypes = false;
    bool hasDocument = false;
    const auto entries = zip.getFileInfoList64();
    for (const QuaZipFileInfo64& entry : entries) {
        total += qint64(entry.uncompressedSize);
        if (entry.name == QLatin1String("[Content_Types].xml")) hasTypes = true;
        if (entry.name == QLatin1String("word/document.xml")) hasDocument = true;
        // Matches word/header1.xml or word/footer.xml, but not word/styles.xml, whose text is no
        // part of the page.
        static const QRegularExpression textPart(QStringLiteral(R"(^word/(document|header\d*|footer\d*)\.xml$)"));
        if (textPart.match(entry.name).hasMatch()) textParts.append(entry.name);
    }
    if (total > kMaxDocxUncompressedBytes) {
        return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The document unpacks to more than 50 MiB.")};
    }
    if (!hasTypes || !hasDocument) return invalid("The file lacks [Content_Types].xml or word/document.xml.");
    // The body first, then headers and footers by name.
    textParts.removeAll(QStringLiteral("word/document.xml"));
    // The sort goes by text, so header10.xml comes before header2.xml. The order decides how the
    // placeholders are listed.
    textParts.sort();
    textParts.prepend(QStringLiteral("word/document.xml"));

    // Word splits text into runs: join the text of each paragraph first.
    QString text;
    qint64 inflated = 0;
    for (const QString& part : textParts) {
        if (!zip.setCurrentFile(part)) return invalid("A document part cannot be read.");
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly)) return invalid("A document part cannot be read.");
        // Declared sizes may lie: stop inflating at the cap all the same.
        const QByteArray xml = file.read(kMaxDocxUncompressedBytes - inflated + 1);
        file.close();
        inflated += xml.size();
        // The read above asks for one byte more than is left, so a part that just fits can be told
        // from one that goes over.
        if (inflated > kMaxDocxUncompressedBytes) {
            return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The document unpacks to more than 50 MiB.")};
        }
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            reader.readNext();
            // name() leaves out the namespace prefix, so w:t arrives as "t". Runs holding "{{cust"
            // and "omer}}" join to one placeholder because nothing is added between them.
            if (reader.isStartElement() && reader.name() == QLatin1String("t")) text += reader.readElementText();
            if (reader.isEndElement() && reader.name() == QLatin1String("p")) text += QLatin1Char('\n');
        }
        // atEnd() is also true after a parse error, so the loop alone does not show whether the
        // part was read through.
        if (reader.hasError()) return invalid("A document part is no well-formed XML.");
        text += QLatin1Char('\n');
    }
    DocxScan scan;
    // Spaces inside the braces are dropped: "{{ name }}" and "{{name}}" both give "{{name}}",
    // listed once, at its first appearance. "{{}}" gives nothing.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*([^{}]+?)\s*\}\})"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString token = QStringLiteral("{{") + it.next().captured(1) + QStringLiteral("}}");
        if (!scan.placeholders.contains(token)) scan.placeholders.append(token);
    }
    return scan;
}

// A document without placeholders gives an empty list; nullopt means that the scan failed, and the
// reason is dropped.
std::optional<QStringList> docxPlaceholders(const QByteArray& docx) {
    DocxScan scan = scanDocx(docx);
    if (!scan.errorCode.isEmpty()) return std::nullopt;
    return scan.placeholders;
}

}  // namespace nuvra::sandbox::laboratory
