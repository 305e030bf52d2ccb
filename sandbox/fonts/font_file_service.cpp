/*
 * Serves web font files from a package folder on disk. The family has to be in a fixed table and
 * the file name has to match a pattern built from that family's id before a path is put together;
 * other requests get a 404. The service doesn't change after construction, so the route handler
 * shares one const instance.
 */
#include "sandbox/fonts/font_file_service.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace nuvra::sandbox {
namespace {

// Served family -> its @fontsource package id.
const QHash<QString, QString>& servedFamilies() {
    // The ids go unescaped into a regular expression and into a path, so a new one must hold no
    // character that is special in either.
    static const QHash<QString, QString> families{
        {"Cairo", "cairo"}, {"Tajawal", "tajawal"}, {"Almarai", "almarai"}, {"Alexandria", "alexandria"}, {"Changa", "changa"}};
    return families;
}

// Checked before the file is read, because the whole of it is held in memory for the reply.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

}  // namespace

FontFileService::FontFileService(QString folder) : folder_(std::move(folder)) {}

QString FontFileService::defaultFolder() {
    // The configured folder is used as it stands; only the cache folders get the suffix. With
    // XDG_CACHE_HOME=/tmp/c the result is /tmp/c/nuvra/fontsource.
    const QString configured = qEnvironmentVariable(kSandboxFontsFolderVariable);
    if (!configured.isEmpty()) return configured;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty()) cache = QDir::homePath() + QStringLiteral("/.cache");
    return cache + QStringLiteral("/nuvra/fontsource");
}

HttpReply FontFileService::reply(const QString& family, const QString& file) const {
    const auto id = servedFamilies().constFind(family);
    if (id == servedFamilies().constEnd()) return HttpReply::error(ApiError::notFound(QStringLiteral("No such font family.")));
    // Only names of the package's own files: nothing else of the folder is reachable.
    const QRegularExpression own(QStringLiteral("^%1-(arabic|latin)-(400|700)-normal\\.(woff2?)$").arg(*id));
    // For Cairo, "cairo-arabic-400-normal.woff2" matches, while weight 500 or another family's
    // prefix doesn't.
    const auto match = own.match(file);
    if (!match.hasMatch()) return HttpReply::error(ApiError::notFound(QStringLiteral("No such font file.")));
    QFile source(QDir(folder_).filePath(QStringLiteral("node_modules/@fontsource/%1/files/%2").arg(*id, file)));
    if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxFileBytes) {
        return HttpReply::error(ApiError::notFound(QStringLiteral("The font file is not installed.")));
    }
    // Group 3 is the extension, after the script and the weight.
    const QByteArray type = match.captured(3) == QLatin1String("woff2") ? "font/woff2" : "font/woff";
    HttpReply reply = HttpReply::bytes(source.readAll(), type);
    // Browsers and shared caches may keep the file for a day, 86400 seconds.
    reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
    return reply;
}

void registerFontEndpoints(SandboxServer& server) {
    // The environment is read once, at registration; later changes to it have no effect on this
    // route.
    registerFontEndpoints(server, FontFileService(FontFileService::defaultFolder()));
}

void registerFontEndpoints(SandboxServer& server, FontFileService service) {
    auto shared = std::make_shared<const FontFileService>(std::move(service));
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/fonts/{family}/{file}"), ScopeRule::open(),
                               [shared](const SandboxRequest&, const Caller&, const PathParams& params) {
                                   return shared->reply(params.value(QStringLiteral("family")),
                                                        params.value(QStringLiteral("file")));
                               });
}

}  // namespace nuvra::sandbox
