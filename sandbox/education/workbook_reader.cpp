/*
 * Turns the bytes of an .xlsx upload into sheets of trimmed cell texts and throws an ApiError for
 * input it refuses. readWorkbook opens the zip from memory, maps relationship ids to entry names,
 * loads the shared strings once and then walks the sheets in workbook order. Each sheet's entry
 * goes to sheetRows, which looks shared texts up in that one list. The read loops stop quietly on
 * malformed XML, so each pass ends in checkXml.
 */
#include "sandbox/education/workbook_reader.h"

#include "sandbox/api_error.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>

namespace nuvra::sandbox::education {

namespace {

ApiError invalidWorkbook(const QString& why) {
    return ApiError::badRequest(QStringLiteral("INVALID_FILE"), QStringLiteral("The file is no Excel workbook: ") + why);
}

ApiError workbookTooLarge(const QString& why) { return ApiError(413, QStringLiteral("FILE_TOO_LARGE"), why); }

// The entry's bytes, or none when the workbook has no such entry.
std::optional<QByteArray> entry(QuaZip& zip, const QString& name) {
    // A missing entry is left to the caller to judge: sharedStrings goes on with an empty list,
    // while readWorkbook refuses the file.
    if (!zip.setCurrentFile(name)) return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) throw invalidWorkbook(name);
    // Declared sizes may lie: stop inflating at the cap all the same.
    QByteArray data = file.read(kMaxWorkbookEntryBytes + 1);
    file.close();
    if (data.size() > kMaxWorkbookEntryBytes) throw workbookTooLarge(QStringLiteral("An entry unpacks to more than 50 MiB."));
    return data;
}

// atEnd() also turns true on a parse error, so call this after the loop and before the result is
// used; otherwise the part read so far would pass as complete.
void checkXml(const QXmlStreamReader& reader, const QString& part) {
    if (reader.hasError()) throw invalidWorkbook(part);
}

// Every <t> inside the current element, joined (rich text has several runs).
QString textsUntilEnd(QXmlStreamReader& reader) {
    const QString end = reader.name().toString();
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        // readElementText() moves on to the end of t, so the check below does not stop here: the
        // runs "Net " and "total" give "Net total".
        if (reader.isStartElement() && reader.name() == QLatin1String("t")) text += reader.readElementText();
        if (reader.isEndElement() && reader.name() == end) break;
    }
    return text;
}

QStringList sharedStrings(QuaZip& zip) {
    QStringList strings;
    const std::optional<QByteArray> xml = entry(zip, QStringLiteral("xl/sharedStrings.xml"));
    if (!xml) return strings;
    QXmlStreamReader reader(*xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // An si without text still appends an empty string: cells refer to strings by position, so
        // skipping one would shift the later indexes.
        if (reader.isStartElement() && reader.name() == QLatin1String("si")) strings.append(textsUntilEnd(reader));
    }
    checkXml(reader, QStringLiteral("sharedStrings"));
    return strings;
}

// "BC12" -> 54 (zero-based column).
int columnOf(QStringView reference) {
    // Letters count as digits 1 to 26 with no zero, hence the minus one at the end: A is 0, Z is
    // 25, AA is 1 * 26 + 1 - 1 = 26. Without a leading letter the result is -1, which sheetRows
    // refuses.
    int column = 0;
    for (QChar c : reference) {
        if (!c.isLetter()) break;
        column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return column - 1;
}

// Keeps at most 15 significant digits, which drops binary rounding noise: 0.30000000000000004
// becomes 0.3. Text that is no finite number, the empty one included, comes back unchanged.
QString numberText(const QString& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? QString::number(number, 'g', 15) : value;
}

// The most rows a sheet of a spreadsheet program holds.
constexpr qint64 kMaxSheetRows = 1048576;

QList<QStringList> sheetRows(const QByteArray& xml, const QStringList& strings) {
    QList<QStringList> rows;
    QXmlStreamReader reader(xml);
    QStringList row;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("row")) {
            row.clear();
            // Spreadsheet programs leave empty rows out and number the others:
            // the rows left out stand in as empty ones, so a row keeps its number.
            if (reader.attributes().hasAttribute(QLatin1String("r"))) {
                bool ok = false;
                const qint64 number = reader.attributes().value(QLatin1String("r")).toLongLong(&ok);
                // The upper bound also limits the padding below. With two rows read, number 5
                // appends two empty ones and the row itself lands at index 4.
                if (!ok || number < 1 || number > kMaxSheetRows) throw invalidWorkbook(QStringLiteral("a row number"));
                while (rows.size() < number - 1) rows.append(QStringList());
            }
        }
        if (reader.isEndElement() && reader.name() == QLatin1String("row")) rows.append(row);
        if (!reader.isStartElement() || reader.name() != QLatin1String("c")) continue;
        // A cell without a reference goes right after the last column filled: after A1 and C1 the
        // row holds three texts, so it takes index 3.
        const int column = reader.attributes().hasAttribute(QLatin1String("r"))
                               ? columnOf(reader.attributes().value(QLatin1String("r")))
                               : int(row.size());
        // 16383 is column XFD, the last of an Excel sheet; checking it here bounds the padding of
        // the row below.
        if (column < 0 || column > 16383) throw invalidWorkbook(QStringLiteral("a cell reference"));
        const QString type = reader.attributes().value(QLatin1String("t")).toString();
        QString value;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("v")) value = reader.readElementText();
            if (reader.isStartElement() && reader.name() == QLatin1String("is")) value = textsUntilEnd(reader);
            if (reader.isEndElement() && reader.name() == QLatin1String("c")) break;
        }
        // For type s the value is an index into the shared strings, and one that is no number or
        // out of range gives an empty cell. Only untyped and n cells are rewritten as numbers, so
        // an inline text "007" keeps its zeros.
        if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            value = ok && index >= 0 && index < strings.size() ? strings[index] : QString();
        } else if (type.isEmpty() || type == u"n") {
            value = numberText(value);
        }
        while (row.size() <= column) row.append(QString());
        row[column] = value.trimmed();
    }
    checkXml(reader, QStringLiteral("a sheet"));
    return rows;
}

}  // namespace

QList<WorkbookSheet> readWorkbook(const QByteArray& bytes) {
    if (bytes.size() > kMaxWorkbookUploadBytes) throw workbookTooLarge(QStringLiteral("The file is larger than 10 MiB."));
    QByteArray copy = bytes;
    // The buffer works on copy without owning it, and zip reads through the buffer, so both must
    // be declared before zip and outlive it.
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) throw invalidWorkbook(QStringLiteral("not a zip archive"));
    // The declared sizes decide before anything is inflated.
    for (const QuaZipFileInfo64& info : zip.getFileInfoList64()) {
        if (qint64(info.uncompressedSize) > kMaxWorkbookEntryBytes)
            throw workbookTooLarge(QStringLiteral("An entry unpacks to more than 50 MiB."));
    }
    const std::optional<QByteArray> workbook = entry(zip, QStringLiteral("xl/workbook.xml"));
    const std::optional<QByteArray> relations = entry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations) throw invalidWorkbook(QStringLiteral("no xl/workbook.xml"));
    QHash<QString, QString> targets;
    QXmlStreamReader links(*relations);
    while (!links.atEnd()) {
        links.readNext();
        if (links.isStartElement() && links.name() == QLatin1String("Relationship"))
            targets.insert(links.attributes().value(QLatin1String("Id")).toString(),
                           links.attributes().value(QLatin1String("Target")).toString());
    }
    checkXml(links, QStringLiteral("workbook relations"));
    const QStringList strings = sharedStrings(zip);
    QList<WorkbookSheet> sheets;
    QXmlStreamReader reader(*workbook);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("sheet")) continue;
        const QString name = reader.attributes().value(QLatin1String("name")).toString();
        QString target;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            // name() leaves the namespace prefix out, so r:id matches here while sheetId does not.
            if (attribute.name() == QLatin1String("id")) target = targets.value(attribute.value().toString());
        }
        // Targets are relative to xl/, or absolute from the archive's root.
        target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        const std::optional<QByteArray> xml = entry(zip, target);
        if (!xml) throw invalidWorkbook(QStringLiteral("a sheet is missing"));
        sheets.append({name, sheetRows(*xml, strings)});
    }
    checkXml(reader, QStringLiteral("workbook"));
    return sheets;
}

}  // namespace nuvra::sandbox::education
