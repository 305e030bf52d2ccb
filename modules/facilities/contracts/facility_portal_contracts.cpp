/*
 * Turns portal records into C++ structs and back by way of field tables. Each table entry binds a
 * JSON key to a member and a reading rule; fromJson runs the table over the object, and toJson
 * runs the same table with PortalWriter, so both sides agree on the keys. Members that are read
 * but not sent back in that form are filled in a second step after the main table. Reading
 * forgives wrong types, except that a block which is no object makes it throw.
 */
#include "modules/facilities/contracts/facility_portal_contracts.h"

#include "platform/common/json_record_fields.h"
#include "platform/common/numbers.h"

#include <stdexcept>

namespace nuvra::facilities {

namespace {

// A missing or null key gives the fallback, which is the member's own default, such as "PUBLIC"
// for visibility.
QString textRule(const Json& json, std::string_view key, const QString& fallback) { return readText(json, key, fallback); }

// Keeps a key that is not found apart from an empty text by leaving the member unset. The unnamed
// fallback is only there to fit the signature the tables call.
std::optional<QString> optionalText(const Json& json, std::string_view key, const std::optional<QString>& = {}) {
    if (findMember(json, key) == nullptr) return std::nullopt;
    return readText(json, key);
}

// An integer as it stands, else its text read as a decimal integer.
std::optional<qint64> looseInteger(const Json& json, std::string_view key, const std::optional<qint64>& = {}) {
    // A JSON 3 is taken here. "7" goes on to the text branch and gives 7, while 7.5 is neither an
    // integer nor text and stays unset.
    if (const auto value = readInt(json, key)) return value;
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return parseStrictInteger(toQString(member->get<std::string>()).trimmed());
}

// For members that cannot be unset: a displayOrder of "third" does not parse and gives the default
// 0.
qint64 looseIntegerOr(const Json& json, std::string_view key, const qint64& fallback) {
    return looseInteger(json, key).value_or(fallback);
}

// A value of another type, such as a list, reads as an empty object.
Json objectRule(const Json& json, std::string_view key, const Json&) { return readObject(json, key); }

// A list that is no list reads as none; an entry that is no object fails.
std::vector<Json> blockList(const Json& json, std::string_view key, const std::vector<Json>&) {
    std::vector<Json> blocks;
    if (const Json* list = findMember(json, key); list != nullptr && list->is_array()) {
        for (const Json& block : *list) {
            // Skipping the entry instead would leave a shorter list, which toJson would then send
            // as the full one.
            if (!block.is_object()) throw std::invalid_argument("A portal block is not an object.");
            blocks.push_back(block);
        }
    }
    return blocks;
}

// Only a real boolean true counts; a missing key and the text "true" both give false.
bool trueOnly(const Json& json, std::string_view key, const bool&) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

// The mirror of trueOnly: only a real boolean false gives false, so a missing key and the text
// "false" both give true.
bool trueUnlessFalse(const Json& json, std::string_view key, const bool&) {
    const Json* member = findMember(json, key);
    return !(member != nullptr && member->is_boolean() && !member->get<bool>());
}

// Every member goes out; an unset optional one as null.
struct PortalWriter {
    // The member's C++ type picks the overload; Json holds std::string, so QString is converted
    // first.
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = value ? Json(toStdString(*value)) : Json(nullptr);
    }
    void operator()(Json& out, const std::string& key, const std::optional<qint64>& value) const {
        out[key] = value ? Json(*value) : Json(nullptr);
    }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const Json& value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const std::vector<Json>& value) const {
        // Starting from an array makes an empty vector go out as [], where a default Json would be
        // null.
        Json list = Json::array();
        for (const Json& entry : value) list.push_back(entry);
        out[key] = list;
    }
};

// What the draft call takes; the content hash follows under another key.
using Profile = PortalProfileDTO;
// The order here is the order of the written keys, and an entry added here is both read and sent.
constexpr auto kProfileFields = jsonFields(
    jsonField("portalUuid", &Profile::portalUuid, textRule), jsonField("facilityUuid", &Profile::facilityUuid, textRule),
    jsonField("slug", &Profile::slug, textRule), jsonField("visibility", &Profile::visibility, textRule),
    jsonField("lifecycleStatus", &Profile::lifecycleStatus, textRule),
    jsonField("defaultLocale", &Profile::defaultLocale, textRule), jsonField("themeCode", &Profile::themeCode, textRule),
    jsonField("templateCode", &Profile::templateCode, textRule), jsonField("versionUuid", &Profile::versionUuid, optionalText),
    jsonField("versionNumber", &Profile::versionNumber, looseInteger), jsonField("status", &Profile::status, textRule),
    jsonField("localizedMeta", &Profile::localizedMeta, objectRule), jsonField("blocks", &Profile::blocks, blockList),
    jsonField("seo", &Profile::seo, objectRule));
// Read only.
constexpr auto kProfilePublicationFields =
    jsonFields(jsonField("contentHash", &Profile::contentHash, textRule),
               jsonField("publishedVersionNumber", &Profile::publishedVersionNumber, looseInteger),
               jsonField("firstPublishedAt", &Profile::firstPublishedAt, optionalText));

// Without the placement's own id and the service name, which are read only.
using Placement = PortalServicePlacementDTO;
// The two flags use opposite rules, so a placement without them is visible but not featured.
constexpr auto kPlacementFields = jsonFields(jsonField("facilityServiceUuid", &Placement::facilityServiceUuid, textRule),
                                             jsonField("localizedPresentation", &Placement::localizedPresentation, objectRule),
                                             jsonField("displayOrder", &Placement::displayOrder, looseIntegerOr),
                                             jsonField("isFeatured", &Placement::isFeatured, trueOnly),
                                             jsonField("isVisible", &Placement::isVisible, trueUnlessFalse),
                                             jsonField("callToActionVariant", &Placement::callToActionVariant, textRule));

}  // namespace

const QStringList& portalLanguages() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList languages{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return languages;
}

PortalProfileDTO PortalProfileDTO::fromJson(const Json& json) {
    PortalProfileDTO profile = readJsonRecord<PortalProfileDTO>(json, kProfileFields);
    // Fills the remaining members of the same record from a table that toJson does not use.
    readJsonFields(json, profile, kProfilePublicationFields);
    return profile;
}

Json PortalProfileDTO::toJson() const {
    Json out = writeJsonRecord(*this, kProfileFields, PortalWriter{});
    // Added last, after the table's fourteen keys. copyWith keeps the hash, so an edited copy
    // still names the content it was read from; with no hash read, this is an empty text.
    out["expectedContentHash"] = toStdString(contentHash);
    return out;
}

// All six fields are overwritten and nothing marks one as unchanged: an Edits member left empty
// empties the field. Callers must fill in the current values of those they do not edit.
PortalProfileDTO PortalProfileDTO::copyWith(Edits edits) const {
    PortalProfileDTO copy = *this;
    copy.blocks = std::move(edits.blocks);
    copy.defaultLocale = std::move(edits.defaultLocale);
    copy.localizedMeta = std::move(edits.localizedMeta);
    copy.slug = std::move(edits.slug);
    copy.themeCode = std::move(edits.themeCode);
    copy.visibility = std::move(edits.visibility);
    return copy;
}

PortalServicePlacementDTO PortalServicePlacementDTO::fromJson(const Json& json) {
    PortalServicePlacementDTO placement = readJsonRecord<PortalServicePlacementDTO>(json, kPlacementFields);
    // Read by hand because the table also drives toJson, which must not send these two.
    placement.uuid = optionalText(json, "uuid");
    placement.serviceName = textRule(json, "serviceName", {});
    return placement;
}

Json PortalServicePlacementDTO::toJson() const { return writeJsonRecord(*this, kPlacementFields, PortalWriter{}); }

// Changes a copy only; the caller's placement keeps its old visibility.
PortalServicePlacementDTO PortalServicePlacementDTO::copyWith(bool visible) const {
    PortalServicePlacementDTO copy = *this;
    copy.isVisible = visible;
    return copy;
}

}  // namespace nuvra::facilities
