#include "platform/theme/typography/web_font_loader.h"

#include "platform/theme/typography/font_availability.h"

#include <QDir>
#include <QFontDatabase>
#include <QStandardPaths>

#include <utility>

namespace nuvra::theme {

WebFontLoader::WebFontLoader(QString cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

QString WebFontLoader::defaultCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fonts");
}

bool WebFontLoader::isSafeFamilyName(const QString& family) {
    const QString trimmed = family.trimmed();
    if (trimmed.isEmpty() || trimmed != family || family.size() > 64) return false;
    for (QChar c : family) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u' ' || c == u'-';
        if (!ok) return false;
    }
    return true;
}

std::optional<TextStyle> WebFontLoader::bind(const TextStyle& style, const QString& family) {
    const QString key = family.toCaseFolded();
    auto it = loaded_.find(key);
    if (it == loaded_.end()) it = loaded_.insert(key, load(family));
    if (!it.value()) return std::nullopt;
    TextStyle bound = style;
    bound.fontFamily = family;
    bound.boundToLoadedFont = true;
    return bound;
}

bool WebFontLoader::load(const QString& family) {
    if (!isSafeFamilyName(family) || cacheFolder_.isEmpty()) return false;
    const QDir folder(cacheFolder_ + u'/' + family);
    const QStringList files =
        folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    bool any = false;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id < 0) continue;
        bool matches = false;
        for (const QString& name : QFontDatabase::applicationFontFamilies(id)) {
            matches = matches || name.compare(family, Qt::CaseInsensitive) == 0;
        }
        if (matches) {
            any = true;
        } else {
            QFontDatabase::removeApplicationFont(id);
        }
    }
    if (any) FontAvailability::markAvailable(family);
    return any;
}

}  // namespace nuvra::theme
