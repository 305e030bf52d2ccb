#include "modules/facilities/contracts/facility_portal_contracts.h"

#include "platform/common/numbers.h"

#include <stdexcept>

namespace nuvra::facilities {

namespace {

QString text(const Json& json, std::string_view key, const QString& fallback = {}) { return readText(json, key, fallback); }

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    if (findMember(json, key) == nullptr) return std::nullopt;
    return readText(json, key);
}

// An integer as it stands, else its text read as a decimal integer.
std::optional<qint64> looseInteger(const Json& json, std::string_view key) {
    if (const auto value = readInt(json, key)) return value;
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return parseStrictInteger(toQString(member->get<std::string>()).trimmed());
}

Json optionalJson(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }
Json optionalJson(const std::optional<qint64>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace

const QStringList& portalLanguages() {
    static const QStringList languages{QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("ku"), QStringLiteral("tr")};
    return languages;
}

PortalProfileDTO PortalProfileDTO::fromJson(const Json& json) {
    PortalProfileDTO p;
    p.portalUuid = text(json, "portalUuid");
    p.facilityUuid = text(json, "facilityUuid");
    p.slug = text(json, "slug");
    p.visibility = text(json, "visibility", p.visibility);
    p.lifecycleStatus = text(json, "lifecycleStatus", p.lifecycleStatus);
    p.defaultLocale = text(json, "defaultLocale", p.defaultLocale);
    p.themeCode = text(json, "themeCode", p.themeCode);
    p.templateCode = text(json, "templateCode", p.templateCode);
    p.versionUuid = optionalText(json, "versionUuid");
    p.versionNumber = looseInteger(json, "versionNumber");
    p.status = text(json, "status", p.status);
    p.localizedMeta = readObject(json, "localizedMeta");
    if (const Json* blocks = findMember(json, "blocks"); blocks != nullptr && blocks->is_array()) {
        for (const Json& block : *blocks) {
            if (!block.is_object()) throw std::invalid_argument("A portal block is not an object.");
            p.blocks.push_back(block);
        }
    }
    p.seo = readObject(json, "seo");
    p.contentHash = text(json, "contentHash");
    p.publishedVersionNumber = looseInteger(json, "publishedVersionNumber");
    p.firstPublishedAt = optionalText(json, "firstPublishedAt");
    return p;
}

Json PortalProfileDTO::toJson() const {
    Json blockList = Json::array();
    for (const Json& block : blocks) blockList.push_back(block);
    return Json{{"portalUuid", toStdString(portalUuid)},
                {"facilityUuid", toStdString(facilityUuid)},
                {"slug", toStdString(slug)},
                {"visibility", toStdString(visibility)},
                {"lifecycleStatus", toStdString(lifecycleStatus)},
                {"defaultLocale", toStdString(defaultLocale)},
                {"themeCode", toStdString(themeCode)},
                {"templateCode", toStdString(templateCode)},
                {"versionUuid", optionalJson(versionUuid)},
                {"versionNumber", optionalJson(versionNumber)},
                {"status", toStdString(status)},
                {"localizedMeta", localizedMeta},
                {"blocks", blockList},
                {"seo", seo},
                {"expectedContentHash", toStdString(contentHash)}};
}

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
    PortalServicePlacementDTO p;
    p.uuid = optionalText(json, "uuid");
    p.facilityServiceUuid = text(json, "facilityServiceUuid");
    p.serviceName = text(json, "serviceName");
    p.localizedPresentation = readObject(json, "localizedPresentation");
    p.displayOrder = looseInteger(json, "displayOrder").value_or(0);
    const Json* featured = findMember(json, "isFeatured");
    p.isFeatured = featured != nullptr && featured->is_boolean() && featured->get<bool>();
    const Json* visible = findMember(json, "isVisible");
    p.isVisible = !(visible != nullptr && visible->is_boolean() && !visible->get<bool>());
    p.callToActionVariant = text(json, "callToActionVariant", p.callToActionVariant);
    return p;
}

Json PortalServicePlacementDTO::toJson() const {
    return Json{{"facilityServiceUuid", toStdString(facilityServiceUuid)},
                {"localizedPresentation", localizedPresentation},
                {"displayOrder", displayOrder},
                {"isFeatured", isFeatured},
                {"isVisible", isVisible},
                {"callToActionVariant", toStdString(callToActionVariant)}};
}

PortalServicePlacementDTO PortalServicePlacementDTO::copyWith(bool visible) const {
    PortalServicePlacementDTO copy = *this;
    copy.isVisible = visible;
    return copy;
}

}  // namespace nuvra::facilities
