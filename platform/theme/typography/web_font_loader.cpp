#include "platform/theme/typography/web_font_loader.h"

#include "platform/theme/typography/font_availability.h"
#include "platform/theme/typography/font_load_events.h"
#include "platform/theme/typography/web_font_source.h"

#include <QDir>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace nuvra::theme {
namespace {

Q_LOGGING_CATEGORY(lcWebFonts, "nuvra.fonts")

// A font file's family names the family itself, or the family and a style
// ("Almarai Bold": older fonts name each weight as a family of its own).
bool namesFamily(const QString& name, const QString& family) {
    return name.compare(family, Qt::CaseInsensitive) == 0 ||
           (name.size() > family.size() + 1 && name.startsWith(family + u' ', Qt::CaseInsensitive));
}

// `id` when the font registered under it is of `family`; otherwise -1, and
// the font is unregistered.
int registerFontOf(const QString& family, int id) {
    if (id < 0) return -1;
    for (const QString& name : QFontDatabase::applicationFontFamilies(id)) {
        if (namesFamily(name, family)) return id;
    }
    QFontDatabase::removeApplicationFont(id);
    return -1;
}

}  // namespace

WebFontLoader::WebFontLoader(QString cacheFolder, QUrl base, FontDownloadLimits limits)
    : cacheFolder_(std::move(cacheFolder)), base_(std::move(base)), limits_(limits) {
    if (!base_.isEmpty() && !isAllowedFontBase(base_)) {
        qCWarning(lcWebFonts) << "font downloads are off: not an allowed font origin" << base_.toString();
        base_ = QUrl();
    }
}

WebFontLoader::~WebFontLoader() = default;

QString WebFontLoader::defaultCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/fonts");
}

bool WebFontLoader::isSafeFamilyName(const QString& family) {
    const QString trimmed = family.trimmed();
    if (trimmed.isEmpty() || trimmed != family || family.size() > 64) return false;
    for (QChar c : family) {
        const bool ok =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' || c == u'-';
        if (!ok) return false;
    }
    return true;
}

std::optional<TextStyle> WebFontLoader::bind(const TextStyle& style, const QString& family) {
    const QString key = family.toCaseFolded();
    if (!states_.contains(key)) {
        if (loadFromCache(family)) {
            states_.insert(key, State::loaded);
        } else if (!base_.isEmpty() && isSafeFamilyName(family)) {
            fireAndForget(ensureLoaded(family), QStringLiteral("web font download"));
        } else {
            states_.insert(key, State::failed);
        }
    }
    if (states_.value(key) != State::loaded) return std::nullopt;
    TextStyle bound = style;
    bound.fontFamily = family;
    bound.boundToLoadedFont = true;
    return bound;
}

bool WebFontLoader::isLoaded(const QString& family) const {
    return states_.value(family.toCaseFolded(), State::failed) == State::loaded;
}

QCoro::Task<bool> WebFontLoader::ensureLoaded(QString family) {
    const QString key = family.toCaseFolded();
    if (!states_.contains(key) && loadFromCache(family)) states_.insert(key, State::loaded);
    switch (states_.value(key, State::loading)) {
    case State::loaded: co_return true;
    case State::failed: co_return false;
    case State::loading: break;
    }
    if (!isSafeFamilyName(family)) co_return fail(family, QStringLiteral("the name cannot be a folder name"));
    if (base_.isEmpty()) co_return fail(family, QStringLiteral("no font origin is configured"));
    states_.insert(key, State::loading);
    std::shared_ptr<SharedTask<bool>>& shared = downloads_[key];
    if (!shared) shared = std::make_shared<SharedTask<bool>>();
    const std::shared_ptr<SharedTask<bool>> running = shared;
    auto joined = running->run([this, family] { return download(family); });
    const bool loaded = co_await std::move(joined);
    co_return loaded;
}

QCoro::Task<bool> WebFontLoader::download(QString family) {
    const QStringList files = webFontFileNames(family);
    QList<QByteArray> bodies;
    for (const QString& file : files) {
        auto fetching = downloadFontFile(manager(), webFontFileUrl(base_, family, file), limits_);
        FontDownload fetched = co_await std::move(fetching);
        if (!fetched.error.isEmpty()) co_return fail(family, file + QStringLiteral(": ") + fetched.error);
        bodies << std::move(fetched.bytes);
    }
    // Every file must be a font of this family before any is used or kept.
    QList<int> ids;
    for (int i = 0; i < bodies.size(); ++i) {
        const int id = registerFontOf(family, QFontDatabase::addApplicationFontFromData(bodies[i]));
        if (id < 0) {
            for (int registered : ids) QFontDatabase::removeApplicationFont(registered);
            co_return fail(family, files[i] + QStringLiteral(": not a font of this family"));
        }
        ids << id;
    }
    storeInCache(family, files, bodies);
    states_.insert(family.toCaseFolded(), State::loaded);
    FontAvailability::markAvailable(family);
    qCInfo(lcWebFonts) << "loaded the font family" << family;
    emit FontLoadEvents::instance().familyLoaded(family);
    co_return true;
}

bool WebFontLoader::fail(const QString& family, const QString& reason) {
    states_.insert(family.toCaseFolded(), State::failed);
    qCWarning(lcWebFonts) << "the font family" << family << "is not available:" << reason;
    return false;
}

void WebFontLoader::storeInCache(const QString& family, const QStringList& files, const QList<QByteArray>& bodies) const {
    if (cacheFolder_.isEmpty()) return;
    const QString folder = cacheFolder_ + u'/' + family;
    if (!QDir().mkpath(folder)) {
        qCWarning(lcWebFonts) << "cannot create the font cache folder" << folder;
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        QSaveFile file(folder + u'/' + files[i]);
        if (!file.open(QIODevice::WriteOnly) || file.write(bodies[i]) != bodies[i].size() || !file.commit()) {
            qCWarning(lcWebFonts) << "cannot keep" << files[i] << "in the font cache:" << file.errorString();
        }
    }
}

bool WebFontLoader::loadFromCache(const QString& family) {
    if (!isSafeFamilyName(family) || cacheFolder_.isEmpty()) return false;
    const QDir folder(cacheFolder_ + u'/' + family);
    const QStringList files =
        folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.woff"), QStringLiteral("*.woff2")},
                         QDir::Files, QDir::Name);
    bool any = false;
    for (const QString& file : files) {
        any = registerFontOf(family, QFontDatabase::addApplicationFont(folder.filePath(file))) >= 0 || any;
    }
    if (any) FontAvailability::markAvailable(family);
    return any;
}

QNetworkAccessManager& WebFontLoader::manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

}  // namespace nuvra::theme
