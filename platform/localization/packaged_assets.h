#pragma once

#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra {

// The application's packaged assets (compiled into the program), read by
// their path from the repository root, e.g. "assets/i18n/unified/ar.json".
class PackagedAssets {
public:
    // Throws TextFormatError when the asset is missing or not valid UTF-8.
    static QString readText(const QString& path);
    static QCoro::Task<QString> loadText(QString path);
};

}  // namespace nuvra
