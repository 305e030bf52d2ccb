/*
 * Converts between the stored policy JSON and what the assignments tab shows and writes, with no
 * state of its own. Reading goes through small helpers that treat a missing member or a wrong type
 * as no value; a malformed revision is the exception and throws. The remaining functions build the
 * write body, the inheritance tiers and the conflict rows from the values passed in.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/policy_assignment_rules.h"

#include <stdexcept>

namespace nuvra {

namespace {

// Gives null for a missing key and also when the value is not an object, so callers need no check
// first. A member holding JSON null still gives a pointer. The pointer leads into the object and
// is valid only while that object lives.
const Json* memberOf(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// No conversion takes place: 1 or "true" counts as no value, just like a missing member.
std::optional<bool> booleanOf(const Json& object, const char* key) {
    const Json* value = memberOf(object, key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

// A JSON value as the dialog writes it: texts as they are, others as JSON.
QString shownText(const Json& value) {
    // dump() would put quotes around a string, so text is taken out directly. The string "2.0"
    // shows as 2.0, the number 3 as 3.
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

}  // namespace

QString policyScopeValue(PolicyScope scope) {
    switch (scope) {
    case PolicyScope::platform: return QStringLiteral("platform");
    case PolicyScope::organization: return QStringLiteral("organization");
    case PolicyScope::facility: return QStringLiteral("facility");
    }
    return {};
}

PolicyReading readPolicy(const Json& policy) {
    PolicyReading reading;
    // A null revision counts as absent. A number written as 5.0 is not an integer to the JSON
    // library and throws.
    if (const Json* revision = memberOf(policy, "revision"); revision && !revision->is_null()) {
        if (!revision->is_number_integer()) throw std::runtime_error("The policy's revision is not an integer.");
        reading.revision = revision->get<qint64>();
    }
    if (const Json* ref = memberOf(policy, "default_theme_ref"); ref && ref->is_object()) {
        const Json* version = memberOf(*ref, "version");
        reading.version = version && !version->is_null() ? shownText(*version) : QStringLiteral("active");
    }
    reading.allowUserThemeOverride = booleanOf(policy, "allow_user_theme_override");
    reading.allowUserBrightnessOverride = booleanOf(policy, "allow_user_brightness_override");
    return reading;
}

// In active mode the version is the word "active" and pinnedVersion is ignored, whatever it holds.
Json policyWriteBody(const QString& themeCode, bool activeMode, const QString& pinnedVersion, bool allowUserTheme,
                     bool allowUserBrightness) {
    return Json{
        {"default_theme_ref",
         {{"family_id", themeCode.toStdString()}, {"version", activeMode ? std::string("active") : pinnedVersion.toStdString()}}},
        {"allow_user_theme_override", allowUserTheme},
        {"allow_user_brightness_override", allowUserBrightness}};
}

// For organization scope, the organization tier shows the given theme and version and is
// highlighted, while the facility tier reads "Inherit Organization". The user tier is highlighted
// for every scope, and only its family text depends on allowUserTheme.
std::vector<PolicyChainTier> policyChain(PolicyScope scope, const QString& organizationId, const QString& facilityId,
                                         const QString& themeCode, const QString& versionText, bool allowUserTheme) {
    const bool platform = scope == PolicyScope::platform;
    const bool facility = scope == PolicyScope::facility;
    return {
        {QStringLiteral("Platform Tier"), QStringLiteral("nuvra-official"), QStringLiteral("1.0.0"), platform, false},
        {QStringLiteral("Organization Tier (") + organizationId + QLatin1Char(')'),
         platform ? QStringLiteral("Inherit Platform") : themeCode, platform ? QStringLiteral("inherit") : versionText,
         scope == PolicyScope::organization, platform},
        {QStringLiteral("Facility Tier (") + facilityId + QLatin1Char(')'),
         facility ? themeCode : QStringLiteral("Inherit Organization"), facility ? versionText : QStringLiteral("inherit"),
         facility, !facility},
        {QStringLiteral("User Tier (Session Appearance)"),
         allowUserTheme ? QStringLiteral("Inherit or User Preference") : QStringLiteral("Locked by Organization Policy"),
         QStringLiteral("Resolved dynamically via Context API"), true, true},
    };
}

std::vector<PolicyConflictRow> policyConflictRows(qint64 expectedRevision, qint64 conflictRevision, const QString& themeCode,
                                                  bool activeMode, const QString& pinnedVersion, bool allowUserTheme,
                                                  const std::optional<Json>& serverPolicy) {
    // A named copy, because ref points into it. Without a server policy it is an empty object, so
    // the last three rows show "N/A".
    const Json server = serverPolicy ? *serverPolicy : Json::object();
    const Json* ref = memberOf(server, "default_theme_ref");
    const Json refMap = ref && ref->is_object() ? *ref : Json::object();
    auto serverText = [](const Json* value) { return value ? shownText(*value) : QStringLiteral("N/A"); };
    // Revision must stay first: the conflict dialog emphasises the first row's server cell by
    // position, not by name.
    return {
        {QStringLiteral("Revision"), QString::number(expectedRevision) + QStringLiteral(" (expected)"),
         QString::number(conflictRevision) + QStringLiteral(" (latest)")},
        {QStringLiteral("Theme Family"), themeCode, serverText(memberOf(refMap, "family_id"))},
        {QStringLiteral("Version Mode"),
         activeMode ? QStringLiteral("Active Pointer") : QStringLiteral("Pinned ") + pinnedVersion,
         serverText(memberOf(refMap, "version"))},
        {QStringLiteral("Allow User Override"), allowUserTheme ? QStringLiteral("true") : QStringLiteral("false"),
         serverText(memberOf(server, "allow_user_theme_override"))},
    };
}

}  // namespace nuvra
