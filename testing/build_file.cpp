/*
 * Resolves a relative path against the running program's own folder, not the working directory,
 * and folds away `..` steps.
 */
#include "testing/build_file.h"

#include <QCoreApplication>
#include <QDir>

namespace nuvra::testing {

QString buildFile(const char* pathFromTestPrograms) {
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString::fromUtf8(pathFromTestPrograms)));
}

}  // namespace nuvra::testing
