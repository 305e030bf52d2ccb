#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace nuvra::sandbox::laboratory {

// A minimal Word document with one paragraph per line.
QByteArray docxWithParagraphs(const QStringList& paragraphs);

// The "{{...}}" placeholders in the document's body text, in order and once
// each; none when the bytes are no Word document.
std::optional<QStringList> docxPlaceholders(const QByteArray& docx);

}  // namespace nuvra::sandbox::laboratory
