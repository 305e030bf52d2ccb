/*
 * Checks that the bytes are a zip holding a Word document and collects the "{{...}}" tokens from
 * its text. The checks run from cheap to costly: the size of the file, the sizes its entries
 * declare, the presence of the needed entries, then the inflated XML. The text of the body,
 * headers and footers goes into one string that is matched at the end, so a failure in one part
 * gives an error and no tokens.
 */
#include "sandbox/word/word_reader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace nuvra::sandbox::word {

DocxScan scanDocx(const QByteArray& docx) {
    const auto invalid = [](const char* message) {
        return DocxScan{{}, QStringLiteral("INVALID_DOCX"), QString::fromLatin1(message)};
    };
    if (docx.size() >= kMaxDocxBytes)
        return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The file is 5 MiB or larger.")};
    // QBuffer takes a non-const array, hence the copy; it and the buffer must outlive the zip that
    // reads through them.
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
        static const QRegularExpression textPart(QStringLiteral(R"(^word/(document|header\d*|footer\d*)\.xml$)"));
        if (textPart.match(entry.name).hasMatch()) textParts.append(entry.name);
    }
    if (total > kMaxDocxUncompressedBytes) {
        return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The document unpacks to more than 50 MiB.")};
    }
    if (!hasTypes || !hasDocument) return invalid("The file lacks [Content_Types].xml or word/document.xml.");
    // The body first, then headers and footers by name.
    textParts.removeAll(QStringLiteral("word/document.xml"));
    // The order is textual: footers come before headers, and header10.xml before header2.xml.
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
        // The one byte asked for beyond the cap tells a document of exactly 50 MiB, which passes,
        // from a longer one.
        if (inflated > kMaxDocxUncompressedBytes) {
            return {{}, QStringLiteral("FILE_TOO_LARGE"), QStringLiteral("The document unpacks to more than 50 MiB.")};
        }
        QString paragraph;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("t")) paragraph += reader.readElementText();
            if (reader.isEndElement() && reader.name() == QLatin1String("p")) {
                text += paragraph + QLatin1Char('\n');
                paragraph.clear();
            }
        }
        text += paragraph;
        // The loop also stops at a parse error, so without this check a part cut off in the middle
        // would count as read.
        if (reader.hasError()) return invalid("A document part is no well-formed XML.");
        text += QLatin1Char('\n');
    }
    DocxScan scan;
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*([^{}]+?)\s*\}\})"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        // The token is rebuilt from the trimmed inner text, so "{{ a }}" and "{{a}}" both become
        // "{{a}}" and are listed once.
        const QString token = QStringLiteral("{{") + it.next().captured(1) + QStringLiteral("}}");
        if (!scan.placeholders.contains(token)) scan.placeholders.append(token);
    }
    return scan;
}

// An empty list means a readable document without tokens, nullopt that scanDocx gave an error.
std::optional<QStringList> docxPlaceholders(const QByteArray& docx) {
    DocxScan scan = scanDocx(docx);
    if (!scan.errorCode.isEmpty()) return std::nullopt;
    return scan.placeholders;
}

}  // namespace nuvra::sandbox::word
