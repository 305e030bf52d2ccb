#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace nuvra {

// A folder only the current user can read ("nuvra-<user id>" under the
// system temporary folder, mode 0700, owner checked), for files handed to
// other programs. Throws std::runtime_error when it cannot be made safe.
QString privateTempFolder();

// Creates a new file in the private folder, failing instead of reusing an
// existing one. The name is `suggestedName` reduced to a safe base name
// (no folders, no leading dots); a number is added when the name is taken.
// The file is open for writing. Throws std::runtime_error on failure.
std::unique_ptr<QFile> createPrivateTempFile(const QString& suggestedName);

// Writes `bytes` to a new private file and gives its path.
QString writePrivateTempFile(const QString& suggestedName, const QByteArray& bytes);

// The safe base name used above ("file" when nothing is left).
QString safeFileName(const QString& suggestedName);

}  // namespace nuvra
