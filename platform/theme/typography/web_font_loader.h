#pragma once

#include "platform/common/async.h"
#include "platform/theme/typography/font_download.h"
#include "platform/theme/typography/font_loader.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>

class QNetworkAccessManager;

namespace nuvra::theme {

// Downloadable families: read from a local font cache folder (the files of
// family "Cairo" are <cache>/Cairo/*.ttf, *.otf, *.woff or *.woff2), else
// downloaded once per process from `base` into that folder. bind() answers
// at once: a family still loading, or one that failed, is not bound, and
// FontLoadEvents tells when a download has made a family usable. A family
// whose files name another family, or are no fonts, fails.
class WebFontLoader : public FontLoader {
public:
    // `base`: where families are downloaded from; empty: the cache only.
    explicit WebFontLoader(QString cacheFolder, QUrl base = {}, FontDownloadLimits limits = {});
    ~WebFontLoader() override;

    // <application cache folder>/fonts.
    static QString defaultCacheFolder();
    // Letters, digits, blanks and hyphens only: the name becomes a folder name.
    static bool isSafeFamilyName(const QString& family);

    std::optional<TextStyle> bind(const TextStyle& style, const QString& family) override;
    // True once the family is usable: from the cache, else after its one
    // download (shared by every caller while it runs). Never throws.
    QCoro::Task<bool> ensureLoaded(QString family);

    bool isLoaded(const QString& family) const;
    const QString& cacheFolder() const { return cacheFolder_; }
    const QUrl& base() const { return base_; }

private:
    enum class State { loading, loaded, failed };

    bool loadFromCache(const QString& family);
    QCoro::Task<bool> download(QString family);
    bool fail(const QString& family, const QString& reason);
    void storeInCache(const QString& family, const QStringList& files, const QList<QByteArray>& bodies) const;
    QNetworkAccessManager& manager();

    QString cacheFolder_;
    QUrl base_;
    FontDownloadLimits limits_;
    QHash<QString, State> states_;
    QHash<QString, std::shared_ptr<SharedTask<bool>>> downloads_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace nuvra::theme
