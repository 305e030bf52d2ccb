#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::word {

// A minimal Word document with one paragraph per line.
QByteArray docxWithParagraphs(const QStringList& paragraphs);
// A Word document from the inner XML of its body; `parts` adds entries such
// as "word/header1.xml" (whole XML texts) beside it.
QByteArray docxWithBody(const QByteArray& bodyXml, const QMap<QString, QByteArray>& parts = {});

// One paragraph of body XML holding `text` (escaped), bold when asked.
QByteArray paragraphXml(const QString& text, bool bold = false);
// A bordered table of body XML: the header row in bold (none when empty), then the rows.
QByteArray tableXml(const QStringList& header, const QList<QStringList>& rows);

}  // namespace nuvra::sandbox::word
