/*
 * Reads and writes theme packages over HTTP and mirrors good answers into a cache scoped by
 * tenant. Single reads meet in loadOne(), which decides between answer, empty result, cached copy
 * and error; publish, archive, export and compile all begin with such a read. Saves, imports and
 * archives meet in store(). Reads and store() take an identity snapshot before the request and
 * compare it afterwards, so an answer for an earlier session is neither returned nor cached.
 */
#include "platform/theme/repository/api_theme_repository.h"

#include "platform/common/api_path.h"
#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/repository/theme_package_text.h"

#include <exception>

namespace nuvra::theme {

const QString ApiThemeRepository::kBasePath = QStringLiteral("/api/v1/organizations/theme-packages/");

namespace {

EndpointDescriptor endpoint(const QString& path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{path, method, true, std::nullopt};
}

// Gives the base path, the encoded id and a closing slash, then the action with its own slash. An
// id "a/b" becomes "a%2Fb/", so it stays one path segment; the action is appended as it stands, so
// pass only fixed words.
QString itemPath(const QString& id, const QString& action = {}) {
    QString path = ApiThemeRepository::kBasePath + ApiPath::segment(id) + QLatin1Char('/');
    if (!action.isEmpty()) path += action + QLatin1Char('/');
    return path;
}

// Rethrows the stored exception to look at its type, so the pointer must not be null. An exception
// other than NuvraApiException matches no status and gives false.
bool isStatus(const std::exception_ptr& error, std::initializer_list<int> statuses) {
    try {
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        for (int status : statuses) {
            if (api.error().statusCode == status) return true;
        }
    } catch (...) {
    }
    return false;
}

// These two codes are the only failures that let a read fall back to the cache. An answer with an
// error status, a parse error or a discarded result gives false and reaches the caller.
bool isNetworkFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        return api.error().code == QLatin1String("TIMEOUT_ERROR") || api.error().code == QLatin1String("CONNECTION_FAILED");
    } catch (...) {
    }
    return false;
}

Json objectBody(std::initializer_list<std::pair<const char*, Json>> members) {
    Json body = Json::object();
    for (const auto& [key, value] : members) body[key] = value;
    return body;
}

}  // namespace

// client_ and the identity source are taken over by move. The compiler is kept as a plain pointer,
// so one passed in must outlive this repository.
ApiThemeRepository::ApiThemeRepository(PlatformApiClient client, ThemeRepositoryDependencies dependencies)
    : client_(std::move(client)),
      cache_(dependencies.store ? dependencies.store : ThemeDeviceStorage::store()),
      identity_(dependencies.identity ? std::move(dependencies.identity) : ThemeIdentitySource(currentThemeIdentity)),
      compiler_(dependencies.compiler != nullptr ? dependencies.compiler : &ThemeCompiler::standard()) {}

// Returns a reference into the argument, so the item must outlive every use of the result. A
// "package_json" that is present but not an object is ignored, and the item itself is returned.
const Json& ApiThemeRepository::packageJsonOf(const Json& item) {
    if (item.is_object()) {
        const auto found = item.find("package_json");
        if (found != item.end() && found->is_object()) return *found;
    }
    return item;
}

QCoro::Task<std::vector<ThemePackage>> ApiThemeRepository::findAll() {
    const ThemeIdentitySnapshot snapshot = identity();
    const QString scope = ThemeL2Cache::scopeFor(snapshot.tenantId);
    std::exception_ptr failure;
    try {
        auto requesting = client_.request<Json>(endpoint(kBasePath));
        const ApiResponse<Json> response = co_await std::move(requesting);
        if (identity().sessionId != snapshot.sessionId) {
            throw ThemeStateError(
                QStringLiteral("Authentication session changed during theme catalog request. Result discarded."));
        }
        // Items that are not objects are skipped: a list of two wrapped packages, a plain one and
        // 42 gives three. Data that is not a list gives an empty result, which still replaces the
        // cached catalog.
        std::vector<ThemePackage> packages;
        if (response.data.is_array()) {
            for (const Json& item : response.data) {
                if (item.is_object()) packages.push_back(ThemePackage::fromJson(packageJsonOf(item)));
            }
        }
        cache_.writeCatalog(scope, packages);
        co_return packages;
    } catch (...) {
        failure = std::current_exception();
    }
    // Refused access goes to the caller before the cache is considered, so a cached catalog cannot
    // hide a lost login or permission.
    if (isStatus(failure, {401, 403})) std::rethrow_exception(failure);
    if (identity() == snapshot && isNetworkFailure(failure)) {
        if (auto cached = cache_.readCatalog(scope)) co_return std::move(*cached);
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<ThemePackage>> ApiThemeRepository::load(QString id) {
    // The classic theme's old ids live on under its current id.
    const bool legacyId = id == QLatin1String("nuvra_light") || id == QLatin1String("theme-nuvra-light");
    const QString requested = legacyId ? QStringLiteral("nuvra-classic") : id;
    // The original id, not the mapped one, names the cache entry. Loading "nuvra_light" requests
    // "nuvra-classic" but stores under "nuvra_light", where the same call finds it again offline.
    return loadOne(endpoint(itemPath(requested)), {}, id,
                   QStringLiteral("Authentication session or tenant changed during theme load request. Result discarded."));
}

QCoro::Task<std::optional<ThemePackage>> ApiThemeRepository::loadPublishedVersion(QString familyCode, QString version) {
    RequestArgs args;
    args.queryParameters.set(QStringLiteral("family_code"), familyCode.toStdString());
    if (version != QLatin1String("active")) args.queryParameters.set(QStringLiteral("version"), version.toStdString());
    return loadOne(endpoint(kBasePath + QStringLiteral("published-version/")), std::move(args),
                   familyCode + QLatin1Char('@') + version,
                   QStringLiteral("Authentication session or tenant changed during published theme load. Result discarded."));
}

QCoro::Task<std::optional<ThemePackage>> ApiThemeRepository::loadOne(EndpointDescriptor descriptor, RequestArgs args,
                                                                     QString cacheName, QString discardedMessage) {
    const ThemeIdentitySnapshot snapshot = identity();
    const QString scope = ThemeL2Cache::scopeFor(snapshot.tenantId);
    std::exception_ptr failure;
    try {
        auto requesting = client_.request<Json>(std::move(descriptor), std::move(args));
        const ApiResponse<Json> response = co_await std::move(requesting);
        // Must come before parsing and caching, because the identity may have changed while the
        // coroutine was suspended. The throw lands in the catch below and is rethrown at the end,
        // since it is neither a status nor a network failure.
        if (identity() != snapshot) throw ThemeStateError(discardedMessage);
        const Json& packageJson = packageJsonOf(response.data);
        ThemePackage package = ThemePackage::fromJson(packageJson);
        // Written after fromJson has succeeded, so JSON it throws on never reaches the cache. The
        // received JSON is stored, not a new serialization of the package.
        cache_.writeEntry(scope, cacheName, packageJson);
        co_return package;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isStatus(failure, {401, 403})) std::rethrow_exception(failure);
    // A missing theme is an ordinary empty result, not an error, and is not looked up in the
    // cache. Callers choose what it means: publish() and exportPackage() throw, archive() and
    // compile() return empty.
    if (isStatus(failure, {404})) co_return std::nullopt;
    if (identity() == snapshot && isNetworkFailure(failure)) {
        if (auto cached = cache_.readEntry(scope, cacheName)) co_return cached;
    }
    std::rethrow_exception(failure);
}

QCoro::Task<> ApiThemeRepository::save(ThemePackage package) {
    auto storing = store(std::move(package));
    co_await std::move(storing);
}

QCoro::Task<ThemePackage> ApiThemeRepository::store(ThemePackage package) {
    const ThemeIdentitySnapshot snapshot = identity();
    const Json packageJson = package.toJson();
    RequestArgs args;
    args.data = objectBody({{"id", package.metadata.id.toStdString()},
                            {"family_code", package.metadata.code.toStdString()},
                            {"package_json", packageJson}});
    auto requesting = client_.request<Json>(endpoint(kBasePath, HttpMethod::post), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    if (identity().sessionId != snapshot.sessionId) {
        throw ThemeStateError(QStringLiteral("Authentication session changed during theme save. Result discarded."));
    }
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw ThemeStateError(QStringLiteral("Server rejected draft save with status %1").arg(response.statusCode));
    }
    // Without an object in the answer, as after an empty 201, the JSON that was sent stands in. An
    // object lacking "metadata" falls back to the package passed in, which is why that parameter
    // is copied from and never moved.
    const Json& storedJson = response.data.is_object() ? packageJsonOf(response.data) : packageJson;
    ThemePackage stored =
        storedJson.is_object() && storedJson.contains("metadata") ? ThemePackage::fromJson(storedJson) : package;
    cache_.writeEntry(ThemeL2Cache::scopeFor(snapshot.tenantId), stored.metadata.id, stored.toJson());
    co_return stored;
}

QCoro::Task<ThemePackage> ApiThemeRepository::publish(QString id) {
    // Taken before the first suspension, so the entry written at the end belongs to the tenant
    // that started the publish even if the identity changes meanwhile.
    const QString scope = ThemeL2Cache::scopeFor(identity().tenantId);
    auto loading = load(id);
    const std::optional<ThemePackage> loaded = co_await std::move(loading);
    if (!loaded) throw ThemeArgumentError(QStringLiteral("id"), QStringLiteral("Theme not found for publishing"), id);
    // A theme that does not validate throws here and nothing is sent.
    const CompiledThemePackage compiled = compiler_->compile(loaded->metadata);
    Json tokensByVariant = Json::object();
    for (const auto& [variant, tokens] : compiled.resolvedTokensByVariant()) tokensByVariant[variant.toStdString()] = *tokens;

    RequestArgs args;
    args.data = objectBody({{"version", loaded->metadata.version.toStdString()},
                            {"compiled_tokens_json", tokensByVariant},
                            {"changelog", "Published via Enterprise Theme Studio"}});
    auto requesting = client_.request<Json>(endpoint(itemPath(id, QStringLiteral("publish")), HttpMethod::post), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // Only 201 counts as published; even a 200 throws, and the cache entry is then left as load()
    // wrote it.
    if (response.statusCode != 201) {
        throw ThemeStateError(QStringLiteral("Server rejected theme publishing with status %1").arg(response.statusCode));
    }
    // Built from the loaded package with its status changed; the body of the answer is not read.
    ThemePackage published{loaded->metadata.withStatus(ThemeStatus::published), loaded->brandProfile};
    cache_.writeEntry(scope, id, published.toJson());
    co_return published;
}

QCoro::Task<> ApiThemeRepository::activateVersion(QString id, QString version) {
    RequestArgs args;
    args.data = objectBody({{"version", version.toStdString()}});
    auto requesting =
        client_.request<Json>(endpoint(itemPath(id, QStringLiteral("activate")), HttpMethod::post), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw ThemeStateError(QStringLiteral("Server rejected version activation with status %1").arg(response.statusCode));
    }
}

QCoro::Task<ThemePackage> ApiThemeRepository::restoreDraft(QString id, QString version) {
    RequestArgs args;
    args.data = objectBody({{"version", version.toStdString()}});
    auto requesting =
        client_.request<Json>(endpoint(itemPath(id, QStringLiteral("restore-draft")), HttpMethod::post), std::move(args));
    const ApiResponse<Json> response = co_await std::move(requesting);
    // Stricter than activateVersion(), which takes any 2xx: a 201 throws here before the body is
    // parsed or cached.
    if (response.statusCode != 200) {
        throw ThemeStateError(QStringLiteral("Server rejected draft restoration with status %1").arg(response.statusCode));
    }
    const Json& packageJson = packageJsonOf(response.data);
    ThemePackage package = ThemePackage::fromJson(packageJson);
    cache_.writeEntry(ThemeL2Cache::scopeFor(identity().tenantId), id, packageJson);
    co_return package;
}

QCoro::Task<std::optional<ThemePackage>> ApiThemeRepository::archive(QString id) {
    auto loading = load(id);
    const std::optional<ThemePackage> loaded = co_await std::move(loading);
    // An unknown id ends here after the one read, with nothing sent.
    if (!loaded) co_return std::nullopt;
    ThemePackage archived{loaded->metadata.withStatus(ThemeStatus::archived), loaded->brandProfile};
    auto saving = save(archived);
    co_await std::move(saving);
    // Gives the package as it was sent, since save() drops the version that store() returns.
    co_return archived;
}

QCoro::Task<QString> ApiThemeRepository::exportPackage(QString id) {
    auto loading = load(id);
    const std::optional<ThemePackage> loaded = co_await std::move(loading);
    if (!loaded) throw ThemeArgumentError(QStringLiteral("id"), QStringLiteral("Theme package not found for export"), id);
    // dump() without an indent writes compact JSON on a single line, which importPackage() can
    // read back.
    co_return QString::fromStdString(loaded->toJson().dump());
}

QCoro::Task<ThemePackage> ApiThemeRepository::importPackage(QString jsonText) {
    // The text is parsed before store() is called, so malformed text throws without a request.
    auto storing = store(themePackageFromText(jsonText));
    co_return co_await std::move(storing);
}

QCoro::Task<std::optional<CompiledThemePackage>> ApiThemeRepository::compile(QString id) {
    auto loading = load(id);
    const std::optional<ThemePackage> loaded = co_await std::move(loading);
    if (!loaded) co_return std::nullopt;
    co_return compiler_->compile(loaded->metadata);
}

}  // namespace nuvra::theme
