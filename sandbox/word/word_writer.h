#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::word {

// A minimal Word document with one paragraph per line.
QByteArray docxWithParagraphs(const QStringList& paragraphs);
// A Word document from the inner XML of its body; `parts` adds entries such
// as "word/header1.xml" (whole XML texts) beside it, and `pictures` the PNG
// files that pictureXml(n) shows (n counts from 1 in this list's order).
QByteArray docxWithBody(const QByteArray& bodyXml, const QMap<QString, QByteArray>& parts = {},
                        const QList<QByteArray>& pictures = {});

// A paragraph of body XML showing the `number`th picture of docxWithBody's
// list, `width` by `height` pixels at 96 dots per inch.
QByteArray pictureXml(int number, int width, int height);

// One paragraph of body XML holding `text` (escaped), bold when asked, read
// right to left when asked.
QByteArray paragraphXml(const QString& text, bool bold = false, bool rightToLeft = false);
// A bordered table of body XML: the header row in bold (none when empty),
// then the rows; its columns run from the right when asked.
QByteArray tableXml(const QStringList& header, const QList<QStringList>& rows, bool rightToLeft = false);

}  // namespace nuvra::sandbox::word
