#pragma once

#include "platform/theme/typography/font_loader.h"

#include <QHash>
#include <QString>

namespace nuvra::theme {

// Loads downloadable families from a local font cache folder: the files of
// family "Cairo" are <cache>/Cairo/*.ttf or *.otf. A family without files
// there, or whose files name another family, fails. Each family is looked
// up once; later calls answer from memory.
class WebFontLoader : public FontLoader {
public:
    explicit WebFontLoader(QString cacheFolder);

    // <application cache folder>/fonts.
    static QString defaultCacheFolder();
    // Letters, digits, blanks and hyphens only: the name becomes a folder name.
    static bool isSafeFamilyName(const QString& family);

    std::optional<TextStyle> bind(const TextStyle& style, const QString& family) override;
    const QString& cacheFolder() const { return cacheFolder_; }

private:
    bool load(const QString& family);

    QString cacheFolder_;
    QHash<QString, bool> loaded_;
};

}  // namespace nuvra::theme
