#pragma once

#include <QString>

#include <memory>

class QFile;

namespace nuvra {

struct FileNameParts {
    QString base;
    // Keeps its dot (".pdf"); empty when the name has none.
    QString extension;
};

// Splits at the last dot unless that dot is the name's first character.
FileNameParts splitFileName(const QString& name);

// Creates a new file in `folder` named base + extension, or, while that name
// is taken, base + " (n)" + extension for n = 1, 2, ... The file is created
// exclusively (never an existing file or link) and is open for writing.
// Throws std::runtime_error when no file can be made.
std::unique_ptr<QFile> createFreeFile(const QString& folder, const FileNameParts& name);

// Writes `bytes` into a new free file (flushed to disk) and gives its path;
// nothing is left behind when writing fails.
QString writeFreeFile(const QString& folder, const FileNameParts& name, const QByteArray& bytes);

}  // namespace nuvra
