/*
 * Renders sheets of text and number cells as XML parts and zips them into an .xlsx package. The
 * sheets come first, since cellXml fills the shared string table as it meets texts; only then can
 * the shared strings part be written. The content types, relations and sheet entries are then
 * extended sheet by sheet under one common number. The one-sheet overload just wraps its arguments
 * for the list version.
 */
#include "sandbox/education/attendance_workbook.h"

#include "sandbox/api_error.h"
#include "sandbox/word/ooxml_package.h"

#include <QDateTime>
#include <QHash>

namespace nuvra::sandbox::education {

namespace {

// The package parts that never change: the workbook's content types, relations and a style
// sheet whose second cell format (s="1") is bold.
constexpr char kWorkbookContentTypes[] =
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
// The workbook's own relations; the sheets' come first, numbered from 1.
constexpr char kWorkbookRelsHead[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rStrings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
    R"(<Relationship Id="rStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
// Formats, fonts, fills and borders are referred to by their position, counted from 0. A cell
// without an s attribute uses format 0, so a new format belongs at the end of cellXfs, with the
// count raised.
constexpr char kStyles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/></cellXfs>)"
    R"(</styleSheet>)";
constexpr char kXmlHead[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr char kMainNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Only builds the error; the caller throws it.
ApiError writeFailure(const QString& part) {
    return ApiError(500, QStringLiteral("EXPORT_FAILED"), QStringLiteral("The workbook could not be written: ") + part);
}

// Escapes the double quote as well as the angle brackets and the ampersand, so the result fits
// both element text and the quoted name attribute of a sheet. UTF-8 matches the encoding declared
// in kXmlHead.
QByteArray escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// "A", "B", ... "Z", "AA", ...
QByteArray columnName(int column) {
    QByteArray name;
    // The letters have no zero digit, so 1 is taken off before each division. For column 27, n
    // starts at 28: 27 % 26 = 1 gives "B", n becomes 27 / 26 = 1, which gives "A" in front, and
    // then n is 0: "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) name.prepend(char('A' + (n - 1) % 26));
    return name;
}

// Shared strings in first-use order.
struct StringTable {
    // A text's position here is the number its cells store, so entries must not be reordered or
    // removed once a cell has been rendered.
    QList<QString> strings;
    QHash<QString, int> index;
    // Gives the position of the text, adding it only when it is new: "Present", "Absent",
    // "Present" give 0, 1, 0.
    int add(const QString& text) {
        const auto found = index.constFind(text);
        if (found != index.constEnd()) return *found;
        // The size before the append is the position the text is about to take.
        index.insert(text, int(strings.size()));
        strings.append(text);
        return int(strings.size() - 1);
    }
};

// Row and column count from 0, while the cell reference counts rows from 1: row 0, column 2 is
// "C1". A text cell also adds to `strings`, so the call has an effect beyond its result.
QByteArray cellXml(const WorkbookCell& cell, int row, int column, StringTable& strings, bool bold) {
    QByteArray xml = "<c r=\"" + columnName(column) + QByteArray::number(row + 1) + '"';
    if (bold) xml += " s=\"1\"";
    // 17 significant digits are enough for a double to be read back unchanged.
    if (const auto* number = std::get_if<double>(&cell)) return xml + "><v>" + QByteArray::number(*number, 'g', 17) + "</v></c>";
    // t="s" marks the value as a position in the shared strings, not as a number to show.
    return xml + " t=\"s\"><v>" + QByteArray::number(strings.add(std::get<QString>(cell))) + "</v></c>";
}

}  // namespace

QByteArray workbookBytes(const QString& sheetName, const QStringList& header, const QList<QList<WorkbookCell>>& rows) {
    return workbookBytes({WorkbookSheetData{sheetName, header, rows}});
}

QByteArray workbookBytes(const QList<WorkbookSheetData>& sheets) {
    StringTable strings;
    QList<QByteArray> sheetXml;
    for (const WorkbookSheetData& data : sheets) {
        QByteArray sheet = QByteArray(kXmlHead) + "<worksheet xmlns=\"" + kMainNamespace + "\"><sheetData>";
        QList<QList<WorkbookCell>> all;
        // The header becomes row 0 of the same list, so the data starts at sheet row 2 with a
        // header and at row 1 without one.
        if (!data.header.isEmpty()) all.append(QList<WorkbookCell>(data.header.begin(), data.header.end()));
        all.append(data.rows);
        for (int row = 0; row < all.size(); ++row) {
            sheet += "<row r=\"" + QByteArray::number(row + 1) + "\">";
            for (int column = 0; column < all[row].size(); ++column)
                sheet += cellXml(all[row][column], row, column, strings, row == 0 && !data.header.isEmpty());
            sheet += "</row>";
        }
        sheetXml.append(sheet + "</sheetData></worksheet>");
    }

    QByteArray shared = QByteArray(kXmlHead) + "<sst xmlns=\"" + kMainNamespace + "\" count=\"" +
                        QByteArray::number(strings.strings.size()) + "\" uniqueCount=\"" +
                        QByteArray::number(strings.strings.size()) + "\">";
    // Written in table order, because cells refer to entries by position. xml:space="preserve"
    // keeps leading and trailing spaces.
    for (const QString& text : strings.strings) shared += "<si><t xml:space=\"preserve\">" + escaped(text) + "</t></si>";
    shared += "</sst>";

    QByteArray types = QByteArray(word::kContentTypesHead) + kWorkbookContentTypes;
    QByteArray relations = kWorkbookRelsHead;
    QByteArray entries;
    // The number i + 1 ties the pieces of one sheet together: the part sheet1.xml, the relation
    // rId1 and the sheet entry pointing at rId1. The parts appended further down must use the same
    // numbering.
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + number +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        relations += "<Relationship Id=\"rId" + number +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"worksheets/sheet" +
                     number + ".xml\"/>";
        // Sheet names are at most 31 characters and never empty.
        const QString name = sheets[i].name.trimmed().isEmpty() ? QStringLiteral("Sheet%1").arg(i + 1) : sheets[i].name.left(31);
        // The name is cut before it is escaped, so the limit counts plain characters and cannot
        // split an entity such as &amp;.
        entries += "<sheet name=\"" + escaped(name) + "\" sheetId=\"" + number + "\" r:id=\"rId" + number + "\"/>";
    }
    // Closes the elements that the two constant heads leave open.
    types += "</Types>";
    relations += "</Relationships>";
    const QByteArray workbook = QByteArray(kXmlHead) + "<workbook xmlns=\"" + kMainNamespace +
                                "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                "<sheets>" +
                                entries + "</sheets></workbook>";

    // Relation targets are relative to the xl folder: "worksheets/sheet1.xml" means
    // xl/worksheets/sheet1.xml. Moving a part therefore means changing its path here, in the
    // relations and in the content types together.
    QList<word::PackagePart> parts{{QStringLiteral("[Content_Types].xml"), types},
                                   {QStringLiteral("_rels/.rels"), word::packageRelations("xl/workbook.xml")},
                                   {QStringLiteral("xl/workbook.xml"), workbook},
                                   {QStringLiteral("xl/_rels/workbook.xml.rels"), relations},
                                   {QStringLiteral("xl/styles.xml"), kStyles},
                                   {QStringLiteral("xl/sharedStrings.xml"), shared}};
    for (int i = 0; i < sheetXml.size(); ++i) parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheetXml[i]});
    // Entries are dated when the workbook is written.
    QString failed;
    const QByteArray bytes = word::zipPackage(parts, QDateTime::currentDateTime(), &failed);
    // Empty bytes are the sign of failure; `failed` then goes into the error message.
    if (bytes.isEmpty()) throw writeFailure(failed);
    return bytes;
}

}  // namespace nuvra::sandbox::education
