/*
 * Turns one JSON snapshot per language into bundles named after their contents, and serves them
 * with a manifest that lists them. Bytes come from the packaged resources or a folder, pass
 * through the constructor, which checks and hashes them, and then leave through reply() unchanged.
 * Nothing alters the bundles after construction, so both route handlers share one const instance
 * without copying it.
 */
#include "sandbox/i18n/i18n_catalog_service.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <memory>

namespace nuvra::sandbox {

namespace {

const QStringList& languages() {
    static const QStringList codes{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return codes;
}

// A file that cannot be opened and an empty file give the same empty result, which readFolder()
// takes to mean that the language is absent.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

// A snapshot that fails a check is skipped on its own, so one bad language does not keep the
// others from being served.
I18nCatalogService::I18nCatalogService(const QMap<QString, QByteArray>& snapshots) {
    for (auto it = snapshots.begin(); it != snapshots.end(); ++it) {
        const std::optional<Json> json = parseJson(it.value());
        if (!json || !json->is_object()) continue;
        Bundle bundle;
        bundle.language = it.key();
        bundle.bytes = it.value();
        // The digest is taken over the raw bytes, not the parsed JSON, because those same bytes
        // are sent and a client hashes what it receives.
        bundle.sha256 = QString::fromLatin1(QCryptographicHash::hash(bundle.bytes, QCryptographicHash::Sha256).toHex());
        // With language "en" and a digest starting 0123456789ab, the name becomes
        // "en.0123456789ab.json".
        bundle.file = bundle.language + QLatin1Char('.') + bundle.sha256.left(12) + QStringLiteral(".json");
        bundle.sequence = readInt(*json, "sequence", 0);
        bundle.revision = readString(*json, "revision");
        // A missing sequence falls back to 0 and is refused here together with negative ones, so
        // each listed bundle has a positive sequence and a revision.
        if (bundle.sequence <= 0 || bundle.revision.isEmpty()) continue;
        bundles_.insert(bundle.language, bundle);
    }
}

QMap<QString, QByteArray> I18nCatalogService::readFolder(const QString& folder) {
    QMap<QString, QByteArray> snapshots;
    for (const QString& language : languages()) {
        const QByteArray bytes = readFile(QDir(folder).filePath(language + QStringLiteral(".json")));
        if (!bytes.isEmpty()) snapshots.insert(language, bytes);
    }
    return snapshots;
}

I18nCatalogService I18nCatalogService::fromDefaultSource() {
    const QString folder = qEnvironmentVariable(kSandboxI18nFolderVariable);
    // An unset variable and an empty one both choose the packaged catalogs; the ":/" prefix is a
    // Qt resource path, so no folder on disk is needed.
    return I18nCatalogService(readFolder(folder.isEmpty() ? QStringLiteral(":/sandbox_i18n/assets/i18n/unified") : folder));
}

Json I18nCatalogService::manifest() const {
    Json entries = Json::object();
    for (const Bundle& bundle : bundles_) {
        entries[toStdString(bundle.language)] = Json{{"file", toStdString(bundle.file)},
                                                     {"sha256", toStdString(bundle.sha256)},
                                                     {"sequence", bundle.sequence},
                                                     {"bytes", bundle.bytes.size()},
                                                     {"revision", toStdString(bundle.revision)}};
    }
    return Json{{"schema", 1}, {"app", "unified"}, {"disabled", false}, {"languages", std::move(entries)}};
}

// The requested name is compared with known names and never used as a path. The pointer refers
// into bundles_, so it is valid only while this service lives.
const I18nCatalogService::Bundle* I18nCatalogService::bundleNamed(const QString& file) const {
    for (const Bundle& bundle : bundles_) {
        if (bundle.file == file) return &bundle;
    }
    return nullptr;
}

HttpReply I18nCatalogService::reply(const QString& fileName) const {
    if (fileName == QLatin1String("manifest.json")) {
        HttpReply reply = HttpReply::json(manifest());
        // The manifest keeps its name when bundles change, so caches must check back before
        // reusing it.
        reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-cache")));
        return reply;
    }
    if (const Bundle* bundle = bundleNamed(fileName)) {
        HttpReply reply = HttpReply::bytes(bundle->bytes, "application/json; charset=utf-8");
        // A bundle's name changes with its contents, so it never goes stale.
        reply.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=31536000, immutable")));
        return reply;
    }
    return HttpReply::error(ApiError::notFound(QStringLiteral("No such catalog file.")));
}

void registerI18nEndpoints(SandboxServer& server) { registerI18nEndpoints(server, I18nCatalogService::fromDefaultSource()); }

void registerI18nEndpoints(SandboxServer& server, I18nCatalogService service) {
    // Each handler holds a share of the service, which keeps it alive for as long as the routes
    // exist.
    auto shared = std::make_shared<const I18nCatalogService>(std::move(service));
    // The manifest first: the bundle pattern would also match its name.
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/i18n/unified/manifest.json"), ScopeRule::open(),
                               [shared](const SandboxRequest&, const Caller&, const PathParams&) {
                                   return shared->reply(QStringLiteral("manifest.json"));
                               });
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/i18n/unified/{file}"), ScopeRule::open(),
                               [shared](const SandboxRequest&, const Caller&, const PathParams& params) {
                                   return shared->reply(params.value(QStringLiteral("file")));
                               });
}

}  // namespace nuvra::sandbox
