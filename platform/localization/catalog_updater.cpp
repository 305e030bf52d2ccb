/*
 * Brings newer catalogs into the store, either from the server or from a bundle saved earlier. A
 * refresh reads the manifest, compares sequences, downloads the bundle, checks its size, digest
 * and header, installs it and then saves it. applyCached repeats the digest and header checks on
 * the saved copy, since it may have changed in storage. Both routes compare with the store's
 * current sequence, so after a cached bundle is applied a refresh downloads only something newer.
 */
#include "platform/localization/catalog_updater.h"

#include "platform/common/crypto.h"
#include "platform/localization/catalog_manifest.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_errors.h"
#include "platform/localization/strict_utf8.h"

#include <nlohmann/json.hpp>

namespace nuvra {

namespace {

// toHex gives lower-case digits and the results are compared exactly, so the other digest must be
// in lower case too.
QString sha256Hex(QByteArrayView bytes) { return QString::fromLatin1(crypto::sha256(bytes).toHex()); }

QString errorMessage(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

QString catalogUpdateOutcomeName(CatalogUpdateOutcome outcome) {
    switch (outcome) {
    case CatalogUpdateOutcome::updated: return QStringLiteral("updated");
    case CatalogUpdateOutcome::upToDate: return QStringLiteral("upToDate");
    case CatalogUpdateOutcome::disabled: return QStringLiteral("disabled");
    case CatalogUpdateOutcome::rejected: return QStringLiteral("rejected");
    case CatalogUpdateOutcome::unavailable: return QStringLiteral("unavailable");
    }
    // Reached only for a value outside the enumerators, and gives a null string.
    return {};
}

CatalogUpdater::CatalogUpdater(CatalogStore& store, std::shared_ptr<CatalogTransport> transport,
                               std::shared_ptr<CatalogCache> cache, Settings settings, LogFunction log)
    : store_(store),
      transport_(std::move(transport)),
      cache_(std::move(cache)),
      settings_(std::move(settings)),
      log_(std::move(log)) {}

// The app code is part of the key, so apps sharing one storage keep separate bundles: app "demo"
// and language "ar" give "nuvra_i18n_cache_demo_ar".
QString CatalogUpdater::cacheKey(const QString& language) const {
    return QStringLiteral("nuvra_i18n_cache_") + settings_.appCode + QLatin1Char('_') + language;
}

QString CatalogUpdater::manifestUrl() const {
    return settings_.baseUrl + QLatin1Char('/') + settings_.appCode + QStringLiteral("/manifest.json");
}

void CatalogUpdater::log(const QString& message) const {
    if (log_) log_(QStringLiteral("[CATALOG_UPDATER] ") + message);
}

// Calls for the same language share one running refresh and its outcome; different languages have
// separate slots and can run side by side.
QCoro::Task<CatalogUpdateOutcome> CatalogUpdater::refresh(QString language) {
    auto& slot = refreshes_[language];
    if (!slot) slot = std::make_shared<SharedTask<CatalogUpdateOutcome>>();
    std::shared_ptr<SharedTask<CatalogUpdateOutcome>> flight = slot;
    // A plain function, not a coroutine: runRefresh takes its own copy of the language, so the
    // running refresh does not depend on this lambda's captures.
    auto start = [this, language]() { return runRefresh(language); };
    QCoro::Task<CatalogUpdateOutcome> joined = flight->run(std::move(start));
    co_return co_await std::move(joined);
}

// Turns exceptions into outcomes: bad content is "rejected", anything else, such as a lost
// connection, is "unavailable". The specific handlers must stay above std::exception, which would
// otherwise catch the JSON library's type_error first and report it as unavailable.
QCoro::Task<CatalogUpdateOutcome> CatalogUpdater::runRefresh(QString language) {
    try {
        co_return co_await fetchAndInstall(language);
    } catch (const TextFormatError& error) {
        log(QStringLiteral("rejected a catalog download: ") + error.message());
        co_return CatalogUpdateOutcome::rejected;
    } catch (const JsonValueTypeError& error) {
        log(QStringLiteral("rejected a malformed catalog download: ") + error.message());
        co_return CatalogUpdateOutcome::rejected;
    } catch (const nlohmann::json::type_error& error) {
        log(QStringLiteral("rejected a malformed catalog download: ") + errorMessage(error));
        co_return CatalogUpdateOutcome::rejected;
    } catch (const std::exception& error) {
        log(QStringLiteral("catalog update unavailable: ") + errorMessage(error));
        co_return CatalogUpdateOutcome::unavailable;
    } catch (...) {
        log(QStringLiteral("catalog update unavailable: unknown error"));
        co_return CatalogUpdateOutcome::unavailable;
    }
}

QCoro::Task<CatalogUpdateOutcome> CatalogUpdater::fetchAndInstall(QString language) {
    const CatalogResponse manifestResponse = co_await transport_->get(manifestUrl(), settings_.manifestTimeout);
    if (manifestResponse.statusCode != 200) {
        log(QStringLiteral("catalog manifest answered %1").arg(manifestResponse.statusCode));
        co_return CatalogUpdateOutcome::unavailable;
    }
    const CatalogManifest manifest =
        CatalogManifest::parse(decodeStrictUtf8OrThrow(manifestResponse.bytes, QStringLiteral("catalog manifest")));
    if (manifest.app != settings_.appCode) {
        log(QStringLiteral("catalog manifest is for \"") + manifest.app + QStringLiteral("\", not \"") + settings_.appCode +
            QLatin1Char('"'));
        co_return CatalogUpdateOutcome::rejected;
    }
    if (manifest.disabled) {
        // Drops the saved bundle so that a later start does not apply it again. Texts already in
        // the store stay in use.
        co_await cache_->remove(cacheKey(language));
        log(QStringLiteral("catalog updates are disabled by the server"));
        co_return CatalogUpdateOutcome::disabled;
    }
    const auto found = manifest.languages.find(language);
    // Equal sequences count as up to date: with 3 installed, a manifest offering 3 ends here and
    // one offering 4 goes on. A language that is not installed counts as 0, so any positive
    // sequence is fetched.
    if (found == manifest.languages.end() || found->second.sequence <= store_.sequenceOf(language)) {
        co_return CatalogUpdateOutcome::upToDate;
    }
    const CatalogManifestEntry entry = found->second;

    const QString bundleUrl = settings_.baseUrl + QLatin1Char('/') + settings_.appCode + QLatin1Char('/') + entry.file;
    const CatalogResponse bundle = co_await transport_->get(bundleUrl, settings_.bundleTimeout);
    if (bundle.statusCode != 200) {
        log(QStringLiteral("catalog bundle ") + entry.file + QStringLiteral(" answered %1").arg(bundle.statusCode));
        co_return CatalogUpdateOutcome::unavailable;
    }
    // The size is compared first, so a bundle of the wrong length is refused without hashing it.
    if (bundle.bytes.size() != entry.bytes || sha256Hex(bundle.bytes) != entry.sha256) {
        log(QStringLiteral("rejected ") + entry.file + QStringLiteral(": size or digest does not match the manifest"));
        co_return CatalogUpdateOutcome::rejected;
    }

    const QString snapshot = decodeStrictUtf8OrThrow(bundle.bytes, entry.file);
    // The digest shows the bytes are those the manifest lists, not that they hold the right
    // catalog. If the manifest says ar#5 and the header ar#4, the check throws before anything is
    // built, the old catalog stays and runRefresh reports "rejected".
    store_.install(snapshot, [&](const CatalogSnapshotInfo& info) {
        if (info.language != language || info.sequence != entry.sequence) {
            throw TextFormatError(entry.file + QStringLiteral(" says ") + info.language + QLatin1Char('#') +
                                  QString::number(info.sequence) + QStringLiteral(", the manifest says ") + language +
                                  QLatin1Char('#') + QString::number(entry.sequence));
        }
    });
    log(QStringLiteral("installed ") + language + QStringLiteral(" texts, sequence ") + QString::number(entry.sequence));

    // The digest is taken from the decoded text encoded again, because applyCached hashes the
    // saved text in that same form.
    const Json saved{
        {"sequence", entry.sequence}, {"sha256", toStdString(sha256Hex(snapshot.toUtf8()))}, {"snapshot", toStdString(snapshot)}};
    // The texts are already installed, so a failed save is only logged and the outcome stays
    // "updated".
    try {
        co_await cache_->write(cacheKey(language), toQString(saved.dump()));
    } catch (const std::exception& error) {
        log(QStringLiteral("could not save the ") + language + QStringLiteral(" bundle: ") + errorMessage(error));
    }
    co_return CatalogUpdateOutcome::updated;
}

// Returns true only when the saved bundle was installed. In the other cases a bundle that was
// found is deleted, whether it is damaged or merely no newer than the store.
QCoro::Task<bool> CatalogUpdater::applyCached(QString language) {
    const QString key = cacheKey(language);
    bool discard = false;
    // The reason is kept for later because co_await is not allowed inside a catch handler, so the
    // deletion has to follow the try block.
    QString failure;
    try {
        const std::optional<QString> text = co_await cache_->read(key);
        // Nothing is saved, so there is nothing to delete or log.
        if (!text) co_return false;
        const std::optional<Json> saved = parseJson(text->toUtf8());
        const Json* snapshot = saved ? findMember(*saved, "snapshot") : nullptr;
        const Json* sequence = saved ? findMember(*saved, "sequence") : nullptr;
        const Json* digest = saved ? findMember(*saved, "sha256") : nullptr;
        if (snapshot == nullptr || !snapshot->is_string() || sequence == nullptr || !sequence->is_number_integer()) {
            throw TextFormatError(QStringLiteral("saved bundle is malformed"));
        }
        const QString snapshotText = toQString(snapshot->get<std::string>());
        if (digest == nullptr || !digest->is_string() ||
            toQString(digest->get<std::string>()) != sha256Hex(snapshotText.toUtf8())) {
            throw TextFormatError(QStringLiteral("saved bundle does not match its digest"));
        }
        const qint64 savedSequence = sequence->get<qint64>();
        // Only a newer bundle is used: with 7 installed, a saved 7 is dropped and a saved 8 is
        // installed.
        if (store_.sequenceOf(language) < savedSequence) {
            store_.install(snapshotText, [&](const CatalogSnapshotInfo& info) {
                // The sequence stored beside the snapshot lies outside the digest, so it is
                // compared with the one in the snapshot's own header.
                if (info.language != language || info.sequence != savedSequence) {
                    throw TextFormatError(QStringLiteral("saved bundle is not what it claims to be"));
                }
            });
            log(QStringLiteral("using downloaded ") + language + QStringLiteral(" texts, sequence ") +
                QString::number(savedSequence));
            co_return true;
        }
        // Marks a bundle that passed the digest check but is not newer. It only silences the
        // message below; the deletion happens either way.
        discard = true;
    } catch (const TextFormatError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = errorMessage(error);
    }
    if (!discard) {
        log(QStringLiteral("discarded the saved ") + language + QStringLiteral(" bundle: ") + failure);
    }
    try {
        co_await cache_->remove(key);
    } catch (const std::exception& error) {
        // A failed deletion does not change the answer.
        log(QStringLiteral("could not delete the saved ") + language + QStringLiteral(" bundle: ") + errorMessage(error));
    }
    co_return false;
}

}  // namespace nuvra
