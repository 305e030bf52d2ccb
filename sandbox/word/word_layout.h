#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

namespace nuvra::sandbox::word {

// Sizes are in points; colours "RRGGBB" texts, empty for none.

struct WordPage {
    double width = 595.3;  // A4 portrait unless the document says otherwise
    double height = 841.9;
    double top = 72, right = 72, bottom = 72, left = 72;
};

// A stretch of a paragraph's text in a look of its own.
struct WordSpan {
    int from = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString colour;  // empty for the text's own

    bool plain() const { return !bold && !italic && !underline && !strike && colour.isEmpty(); }
};

struct WordParagraph {
    QString text;
    bool bold = false;
    bool rightToLeft = false;
    QString alignment;  // "left", "center", "right", "both"; empty for the start
    double fontSize = 11;
    int heading = 0;            // 1 to 6 for a heading's level, 0 for body text
    bool keepWithNext = false;  // on the page of the block that follows (a chart's or table's title)
    QList<WordSpan> spans;      // the stretches of `text` that are not plain, in order
    double indent = 0;          // from the side it starts at
};

struct WordPicture {
    QByteArray bytes;  // the image file as stored in the package
    double width = 0;
    double height = 0;
    // When set, the PDF draws this in its place, in points from the picture's top left at its own size, so its
    // texts stay texts; the Word file keeps the image.
    std::function<void(QPainter&)> drawing;
    QString alignment;  // as a paragraph's: "left", "center", "right"; empty for the left
};

// One side of a cell: drawn when `shown`.
struct WordBorder {
    bool shown = false;
    QString colour;
    double width = 0.5;
};

struct WordCell {
    QList<WordParagraph> paragraphs;
    QString fill;
    int span = 1;
    WordBorder top, bottom, start, end;
};

struct WordTable {
    QList<QList<WordCell>> rows;
    QList<double> columnWidths;  // the grid's, as written
    bool rightToLeft = false;
    int headerRows = 0;  // the first rows, repeated at the top of each page the table goes on to
};

struct WordBlock {
    enum class Kind { paragraph, picture, table, pageBreak };
    Kind kind = Kind::paragraph;
    WordParagraph paragraph;
    WordPicture picture;
    WordTable table;
};

struct WordWatermark {
    QString text;  // empty when the document has none
    QString colour = QStringLiteral("C0C0C0");
    double rotation = -45;
    double opacity = 0.5;
};

// What a PDF of the document draws: its page, body, the header and footer
// of every page, and the watermark.
struct WordLayout {
    WordPage page;
    QList<WordBlock> blocks;
    QList<WordBlock> header;
    QList<WordBlock> footer;
    WordWatermark watermark;
};

// The size a heading of `level` (1 to 6) is drawn at, in points, unless its text is larger.
double headingSize(int level);

// The layout of a Word document that scanDocx accepted (pictures past the
// package's inflation cap are left out).
WordLayout readWordLayout(const QByteArray& docx);

}  // namespace nuvra::sandbox::word
