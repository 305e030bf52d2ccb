/*
 * Reads packaged text from the Qt resource tree and turns a bad path or a missing asset into
 * TextFormatError.
 */
#include "platform/localization/packaged_assets.h"

#include "platform/localization/localization_errors.h"
#include "platform/localization/strict_utf8.h"

#include <QFile>

namespace nuvra {

QString PackagedAssets::readText(const QString& path) {
    if (path.contains(QLatin1String(".."))) throw TextFormatError(QStringLiteral("invalid asset path ") + path);
    QFile file(QStringLiteral(":/") + path);
    if (!file.open(QIODevice::ReadOnly)) throw TextFormatError(QStringLiteral("missing packaged asset ") + path);
    return decodeStrictUtf8OrThrow(file.readAll(), path);
}

// The path is taken by value, so the coroutine owns it; a read error reaches the awaiting caller.
QCoro::Task<QString> PackagedAssets::loadText(QString path) { co_return readText(path); }

}  // namespace nuvra
