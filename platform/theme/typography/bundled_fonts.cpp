/*
 * Loads the font files of a folder into Qt and reports the families they add. Each family is also
 * marked in FontAvailability, whose own list may have been read before these fonts existed;
 * without that, fontForStyle would pass them over.
 */
#include "platform/theme/typography/bundled_fonts.h"

#include "platform/theme/typography/font_availability.h"

#include <QDir>
#include <QFontDatabase>
#include <QSet>

namespace nuvra::theme {

QStringList registerBundledFonts(const QString& folder) {
    // Lives as long as the process and is keyed by absolute path, so a second call for the same
    // folder returns an empty list.
    static QSet<QString> registeredFiles;
    QStringList families;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
        const QString path = dir.absoluteFilePath(file);
        if (registeredFiles.contains(path)) continue;
        const int id = QFontDatabase::addApplicationFont(path);
        // A file Qt rejects is not remembered, so a later call tries it again.
        if (id < 0) continue;
        registeredFiles.insert(path);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            FontAvailability::markAvailable(family);
            // Several files, such as a regular and a bold one, can carry the same family; it is
            // listed once.
            if (!families.contains(family)) families << family;
        }
    }
    return families;
}

}  // namespace nuvra::theme
