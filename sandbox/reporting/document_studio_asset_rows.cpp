/*
 * Decides who may read a stored studio template and turns its row into the JSON sent to clients.
 * The read check joins a privacy test on the document with a right looked up for the row itself.
 * The wire form carries a hash computed from the definition on each call.
 */
#include "sandbox/reporting/document_studio_asset_rows.h"

#include "sandbox/security/record_rights.h"

#include "sandbox/access_guard.h"

#include <QCryptographicHash>

#include <nlohmann/json.hpp>

namespace nuvra::sandbox::document_studio_assets {

ResourceScope scopeOf(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

bool visibleTo(const Json& document, const Caller& caller) {
    // A document without a visibility counts as not private and passes for everyone; a PRIVATE one
    // has to name the caller as owner.
    return document.value("visibility", "") != "PRIVATE" || document.value("owner", "") == caller.user.id.toStdString();
}

bool readableBy(SandboxServer& server, const ResourceRow& row, const Caller& caller) {
    return visibleTo(row.document, caller) &&
           security::holdsWhereRecordLives(server, caller, row, QStringLiteral("laboratory.report.view"));
}

QString definitionHash(const Json& definition) {
    // Definitions carry real numbers, which the attendance canonical writer
    // refuses; a sorted-key map gives the same one text for equal values.
    const nlohmann::json sorted = nlohmann::json::parse(definition.dump());
    const std::string text = sorted.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex());
}

Json assetJson(const ResourceRow& row) {
    Json asset = row.document;
    asset.erase("owner");
    asset["reportUuid"] = row.id.toStdString();
    asset["revision"] = row.revision;
    // A template without a definition gets the hash of the empty object, the two characters {}.
    asset["definitionHash"] = definitionHash(asset.value("definitionJson", Json::object())).toStdString();
    return asset;
}

}  // namespace nuvra::sandbox::document_studio_assets
