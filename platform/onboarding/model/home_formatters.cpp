/*
 * Turns raw codes and image texts from the back end into what the home screen displays. Role and
 * unit type texts share one table lookup, translatedOr, which returns unknown text trimmed instead
 * of hiding it. Image texts are split into embedded data and web addresses, either as a checked
 * image source or, for the user menu, as plain text. The functions keep no state, so they can be
 * called in any order.
 */
#include "platform/onboarding/model/home_formatters.h"

#include "platform/common/url_safety.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/role_names.h"

#include <utility>

namespace nuvra {

namespace {

// Matches the whole trimmed text without regard to case: " lab " becomes "LAB" and finds
// unitTypeLaboratory, while "Lab 2" matches nothing and comes back as "Lab 2". The names in the
// table must be upper case, or they can never match. Blank text gives an empty result.
QString translatedOr(const QString& text,
                     std::initializer_list<std::pair<std::initializer_list<const char*>, const char*>> table) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QString upper = trimmed.toUpper();
    for (const auto& [names, key] : table) {
        for (const char* name : names) {
            if (upper == QLatin1String(name)) return nuvra::tr(QString::fromLatin1(key));
        }
    }
    return trimmed;
}

// Compared case-sensitively, at the start of text that has already been trimmed.
const QLatin1String kDataImage("data:image/");

}  // namespace

QString nuvraHomeLocalizeRole(const QString& role) {
    const QString older = translatedOr(role, {{{"OWNER"}, "homeRoleOwner"},
                                              {{"ADMIN", "ORG_ADMIN"}, "homeRoleAdmin"},
                                              {{"MANAGER"}, "homeRoleManager"},
                                              {{"STAFF"}, "homeRoleStaff"},
                                              {{"MEMBER"}, "homeRoleMember"}});
    // An unchanged text means that the table had no entry, or that its translation equals the
    // input. Only then is localizedRoleName asked, so the table's wording wins for the roles it
    // lists.
    return older == role.trimmed() ? localizedRoleName(older) : older;
}

QString nuvraHomeLocalizeUnitType(const QString& unitType) {
    return translatedOr(unitType, {{{"LABORATORY", "LAB"}, "unitTypeLaboratory"},
                                   {{"HEALTHCARE", "CLINIC", "HOSPITAL"}, "unitTypeHealthcare"},
                                   {{"EDUCATION", "SCHOOL", "UNIVERSITY", "DEPARTMENT"}, "unitTypeEducation"},
                                   {{"OFFICE", "BRANCH"}, "unitTypeBranch"},
                                   {{"OTHER", "GENERAL"}, "unitTypeOther"}});
}

QString nuvraHomeIconForApplication(const QString& applicationCode) {
    const QString code = applicationCode.toLower();
    if (code.startsWith(QLatin1String("laboratory"))) return QStringLiteral("science_outlined");
    // "admin" must match in full, unlike the prefixes around it: "administration" gets the general
    // icon at the end.
    if (code.startsWith(QLatin1String("enterprise_admin")) || code == QLatin1String("admin")) {
        return QStringLiteral("admin_panel_settings_outlined");
    }
    if (code.startsWith(QLatin1String("education"))) return QStringLiteral("school_outlined");
    if (code.startsWith(QLatin1String("healthcare"))) return QStringLiteral("local_hospital_outlined");
    if (code.startsWith(QLatin1String("hr"))) return QStringLiteral("groups_outlined");
    if (code.startsWith(QLatin1String("crm"))) return QStringLiteral("handshake_outlined");
    return QStringLiteral("apps_rounded");
}

std::optional<HomeImageSource> nuvraHomeImageFrom(const QString& value, const QString& apiBaseUrl) {
    const QString text = value.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.startsWith(kDataImage)) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma < 0) return std::nullopt;
        // Decoding stops at the first bad character instead of skipping it, so damaged data yields
        // no image rather than broken bytes. What stands between the prefix and the comma is not
        // examined.
        const auto decoded =
            QByteArray::fromBase64Encoding(text.mid(comma + 1).trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
        return HomeImageSource{HomeImageSource::Kind::memory, *decoded, {}};
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    // The added slash makes the last path segment of the base count as a folder. With a base
    // ending in "/v1", "media/a.png" resolves below v1, while "/media/a.png" replaces the whole
    // path.
    if (url.scheme().isEmpty()) url = QUrl(apiBaseUrl + QLatin1Char('/')).resolved(url);
    // Images come only from the web, never from local files or other schemes.
    if (!isHttpUrl(url)) return std::nullopt;
    return HomeImageSource{HomeImageSource::Kind::network, {}, url};
}

// A value that is not a string is read through its JSON text, so the number 5 is treated as the
// relative address "5".
std::optional<HomeImageSource> nuvraHomeImageFrom(const Json* value, const QString& apiBaseUrl) {
    if (value == nullptr || value->is_null()) return std::nullopt;
    const QString text = value->is_string() ? toQString(value->get_ref<const std::string&>()) : toQString(value->dump());
    return nuvraHomeImageFrom(text, apiBaseUrl);
}

// At most one of the two fields is set. The Base64 part is handed over without being decoded, and
// a data text without a comma leaves both empty instead of passing as an address.
MenuAvatar menuAvatarFrom(const std::optional<QString>& avatarUrl) {
    MenuAvatar out;
    const QString text = avatarUrl.value_or(QString()).trimmed();
    if (text.startsWith(kDataImage)) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma > 0) out.base64 = text.mid(comma + 1);
        return out;
    }
    if (!text.isEmpty()) out.url = text;
    return out;
}

}  // namespace nuvra
