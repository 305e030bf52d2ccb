#pragma once

#include "platform/common/json.h"
#include "sandbox/http_reply.h"
#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace nuvra::sandbox {

// The translation service of the stand-in: a manifest of the bundles it was
// built from, each named after its digest, with its true size and SHA-256.
class I18nCatalogService {
public:
    struct Bundle {
        QString language;
        QString file;  // "<language>.<first 12 hex digits of the digest>.json"
        QByteArray bytes;
        QString sha256;
        qint64 sequence = 0;
        QString revision;
    };

    // Bundles by language; a snapshot whose header cannot be read is skipped.
    explicit I18nCatalogService(const QMap<QString, QByteArray>& snapshots);

    // The catalogs packaged with the program, or the <language>.json files of
    // the folder named by NUVRA_SANDBOX_I18N_DIR when it is set.
    static I18nCatalogService fromDefaultSource();
    static QMap<QString, QByteArray> readFolder(const QString& folder);

    Json manifest() const;
    const Bundle* bundleNamed(const QString& file) const;
    const QMap<QString, Bundle>& bundles() const { return bundles_; }

    // GET "manifest.json" or a bundle's file name: 200 with the bytes, else 404.
    HttpReply reply(const QString& fileName) const;

private:
    QMap<QString, Bundle> bundles_;
};

// GET /i18n/unified/manifest.json and GET /i18n/unified/{file}, no credentials.
void registerI18nEndpoints(SandboxServer& server);
void registerI18nEndpoints(SandboxServer& server, I18nCatalogService service);

inline constexpr char kSandboxI18nFolderVariable[] = "NUVRA_SANDBOX_I18N_DIR";

}  // namespace nuvra::sandbox
