#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::sandbox::word {

inline constexpr qint64 kMaxDocxBytes = 5 * 1024 * 1024;
inline constexpr qint64 kMaxDocxUncompressedBytes = 50 * 1024 * 1024;

// What reading a template found: its "{{...}}" tokens in order and once
// each, or why the bytes are no usable Word document.
struct DocxScan {
    QStringList placeholders;
    QString errorCode;  // empty when the document was read
    QString message;
};

// Reads document.xml, headers and footers in memory (nothing reaches the
// disk), joining the text runs of each paragraph before matching.
DocxScan scanDocx(const QByteArray& docx);

// The tokens of the document; none when the bytes are no Word document.
std::optional<QStringList> docxPlaceholders(const QByteArray& docx);

}  // namespace nuvra::sandbox::word
