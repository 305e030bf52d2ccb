#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace nuvra::sandbox::word {

// Sizes are in points; colours "RRGGBB" texts, empty for none.

struct WordPage {
    double width = 595.3;  // A4 portrait unless the document says otherwise
    double height = 841.9;
    double top = 72, right = 72, bottom = 72, left = 72;
};

struct WordParagraph {
    QString text;
    bool bold = false;
    bool rightToLeft = false;
    QString alignment;  // "left", "center", "right", "both"; empty for the start
    double fontSize = 11;
};

struct WordPicture {
    QByteArray bytes;  // the image file as stored in the package
    double width = 0;
    double height = 0;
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
};

struct WordBlock {
    enum class Kind { paragraph, picture, table };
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

// What a PDF of the document draws: its page, body and watermark.
struct WordLayout {
    WordPage page;
    QList<WordBlock> blocks;
    WordWatermark watermark;
};

// The layout of a Word document that scanDocx accepted (pictures past the
// package's inflation cap are left out).
WordLayout readWordLayout(const QByteArray& docx);

}  // namespace nuvra::sandbox::word
