/*
 * Holds the rules for a portal's stored JSON document, without touching the database. savedDraft
 * checks a draft against the stored document and returns a new one, profileOf picks the part the
 * studio gets, and previewOf builds the page for one language. contentHashOf ties saves together:
 * each save stores the hash of its content, and the next one must send that hash back. Bad input
 * leaves as an ApiError before the caller has anything to store.
 */
#include "sandbox/public_portals/portal_content.h"

#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/public_portals/portal_block_links.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace nuvra::sandbox::public_portals {

namespace {

// Stored keys outside this list, such as the service placements, do not reach the studio through
// profileOf.
const char* const kProfileKeys[] = {"portalUuid",      "facilityUuid",  "slug",        "visibility",
                                    "lifecycleStatus", "defaultLocale", "themeCode",   "templateCode",
                                    "versionUuid",     "versionNumber", "status",      "localizedMeta",
                                    "blocks",          "seo",           "contentHash", "publishedVersionNumber",
                                    "firstPublishedAt"};

const QStringList kLanguages{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
const QStringList kVisibilities{QStringLiteral("PUBLIC"), QStringLiteral("UNLISTED"), QStringLiteral("PRIVATE")};

ApiError invalid(const QString& message) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message); }

QString requiredText(const Json& body, const char* key) {
    const Json* member = findMember(body, key);
    if (member == nullptr || !member->is_string()) throw invalid(QStringLiteral("%1 must be a text.").arg(QLatin1String(key)));
    return toQString(member->get<std::string>());
}

QString oneOf(const Json& body, const char* key, const QStringList& allowed) {
    const QString value = requiredText(body, key);
    if (!allowed.contains(value)) {
        throw invalid(QStringLiteral("%1 must be one of %2.").arg(QLatin1String(key), allowed.join(QStringLiteral(", "))));
    }
    return value;
}

// A missing key takes the fallback, while a value of another type is an error, so a malformed
// draft cannot quietly reset a field.
Json objectOr(const Json& body, const char* key, const Json& fallback) {
    const Json* member = findMember(body, key);
    if (member == nullptr) return fallback;
    if (!member->is_object()) throw invalid(QStringLiteral("%1 must be an object.").arg(QLatin1String(key)));
    return *member;
}

// Leaving out blocks means an empty list, so such a save removes the stored blocks. The object
// check runs over the whole list before the links are examined.
Json blocksOf(const Json& body) {
    const Json* blocks = findMember(body, "blocks");
    if (blocks == nullptr) return Json::array();
    if (!blocks->is_array()) throw invalid(QStringLiteral("blocks must be a list."));
    for (const Json& block : *blocks) {
        if (!block.is_object()) throw invalid(QStringLiteral("Every block must be an object."));
    }
    if (const std::optional<QString> refused = refusedBlockLink(*blocks)) {
        throw invalid(QStringLiteral("This link or image is not allowed on a public page: ") + *refused);
    }
    return *blocks;
}

QString textAt(const Json& object, const QString& language, const char* key) {
    return readString(readObject(object, toStdString(language)), key);
}

}  // namespace

Json profileOf(const Json& stored) {
    Json profile = Json::object();
    // A key the stored portal lacks is sent as null, so the reader finds the same set of keys each
    // time.
    for (const char* key : kProfileKeys) profile[key] = stored.contains(key) ? stored[key] : Json(nullptr);
    return profile;
}

// Covers content only: version numbers, ids, status and placements stay out. Saving the same
// content again therefore gives the same hash, and saving services does not make an open draft
// stale. Writing and parsing the nested values again sorts their keys too; list order still
// counts, so swapping two different blocks changes the hash.
QString contentHashOf(const Json& portal) {
    // nlohmann's unordered json keeps its keys sorted: the canonical form.
    const nlohmann::json content{{"slug", portal.value("slug", Json(""))},
                                 {"visibility", portal.value("visibility", Json(""))},
                                 {"defaultLocale", portal.value("defaultLocale", Json(""))},
                                 {"themeCode", portal.value("themeCode", Json(""))},
                                 {"localizedMeta", nlohmann::json::parse(portal.value("localizedMeta", Json::object()).dump())},
                                 {"blocks", nlohmann::json::parse(portal.value("blocks", Json::array()).dump())},
                                 {"seo", nlohmann::json::parse(portal.value("seo", Json::object()).dump())}};
    return QString::fromLatin1(crypto::sha256(QByteArray::fromStdString(content.dump())).toHex());
}

Json savedDraft(const Json& stored, const Json& body, bool slugTaken, const QString& now, const QString& versionId) {
    const Json* expected = findMember(body, "expectedContentHash");
    // A missing or non-text hash counts as empty, which matches only a portal whose stored hash
    // also reads as empty.
    const QString expectedHash =
        expected != nullptr && expected->is_string() ? toQString(expected->get<std::string>()) : QString();
    const QString currentHash = readString(stored, "contentHash");
    // Comes before the field checks, so a stale draft gets 409 even if its values are bad too. The
    // current hash goes along in the error details.
    if (expectedHash != currentHash) {
        throw ApiError(409, QStringLiteral("PORTAL_CONTENT_CONFLICT"),
                       QStringLiteral("The portal was saved by someone else since you loaded it."),
                       Json{{"current_content_hash", toStdString(currentHash)}});
    }
    static const QRegularExpression slugPattern(QStringLiteral("^[a-z0-9-]{3,63}$"));
    const QString slug = requiredText(body, "slug");
    if (!slugPattern.match(slug).hasMatch()) {
        throw invalid(QStringLiteral("The address must be 3 to 63 small letters, digits or hyphens."));
    }
    if (slugTaken) throw invalid(QStringLiteral("Another portal already uses this address."));

    // Starting from a copy keeps what the draft does not set, such as placements and
    // lifecycleStatus. A throw further down discards the copy and leaves the stored portal as it
    // was.
    Json saved = stored;
    saved["slug"] = toStdString(slug);
    saved["visibility"] = toStdString(oneOf(body, "visibility", kVisibilities));
    saved["defaultLocale"] = toStdString(oneOf(body, "defaultLocale", kLanguages));
    saved["themeCode"] = toStdString(requiredText(body, "themeCode"));
    saved["localizedMeta"] = objectOr(body, "localizedMeta", Json::object());
    saved["blocks"] = blocksOf(body);
    // Unlike localizedMeta and blocks, a missing seo keeps the stored one instead of clearing it.
    saved["seo"] = objectOr(body, "seo", readObject(stored, "seo"));
    // A save publishes at once, so both numbers move together: a stored 4 makes both 5, and a
    // portal without a number starts at 1.
    const qint64 version = readInt(stored, "versionNumber", 0) + 1;
    saved["versionNumber"] = version;
    saved["publishedVersionNumber"] = version;
    saved["versionUuid"] = toStdString(versionId);
    saved["status"] = "PUBLISHED";
    // Set by the first save only; later saves keep the earlier time.
    if (readString(stored, "firstPublishedAt").isEmpty()) saved["firstPublishedAt"] = toStdString(now);
    // Must follow the content fields above, since the hash is taken from the new values.
    saved["contentHash"] = toStdString(contentHashOf(saved));
    return saved;
}

// Title and blocks fall back differently. With language "tr", default "en" and texts in "en" and
// "ar" only, the title comes from "en" but the block contents from "ar".
Json previewOf(const Json& portal, const QString& facilityName, const QString& language, const QString& theme,
               const QString& colorMode) {
    const Json meta = readObject(portal, "localizedMeta");
    QString title = textAt(meta, language, "title");
    if (title.isEmpty()) title = textAt(meta, readString(portal, "defaultLocale"), "title");
    Json blocks = Json::array();
    for (const Json& block : readArray(portal, "blocks")) {
        if (readString(block, "visibility") == QLatin1String("HIDDEN")) continue;
        const Json contents = readObject(block, "localizedContent");
        const Json* content = findMember(contents, toStdString(language));
        if (content == nullptr || !content->is_object()) content = findMember(contents, "ar");
        // A block with no usable content is still sent, with an empty object, so only hidden
        // blocks are missing from the page.
        blocks.push_back(Json{{"type", block.value("type", Json("Hero"))},
                              {"content", content != nullptr && content->is_object() ? *content : Json::object()}});
    }
    Json localized = Json::object();
    // With no title in either language the key is left out, not sent empty.
    if (!title.isEmpty()) localized["title"] = toStdString(title);
    return Json{{"identity", Json{{"localized", localized}, {"officialName", toStdString(facilityName)}}},
                {"blocks", blocks},
                {"theme", toStdString(theme)},
                {"color_mode", toStdString(colorMode)}};
}

}  // namespace nuvra::sandbox::public_portals
