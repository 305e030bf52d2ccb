/*
 * Keeps appearance settings as JSON text under prefixed keys of the meta table, with the owner's
 * id ending the key. Writers go through writeMeta, which also moves one shared revision counter;
 * readers go through readMeta, which turns anything but a JSON object into null. A preference
 * patch changes an in-memory copy and writes it once at the end, so a throw on the way leaves the
 * table as it was. contextBlock gathers the counter and the three settings for one caller.
 */
#include "sandbox/theme/appearance_store.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::appearance {

namespace {

const QString kRevisionKey = QStringLiteral("appearance.revision");

QString organizationKey(const QString& id) { return QStringLiteral("appearance.organization_policy.") + id; }
QString facilityKey(const QString& id) { return QStringLiteral("appearance.facility_policy.") + id; }
QString userKey(const QString& id) { return QStringLiteral("appearance.user_preference.") + id; }

Json readMeta(SandboxServer& server, const QString& key) {
    const auto parsed = parseJson(server.database().meta(key).toUtf8());
    return parsed && parsed->is_object() ? *parsed : Json(nullptr);
}

// The counter goes up even when the new value equals the old one. Counter text that is not a
// number reads as 0, so the next write makes it 1.
void writeMeta(SandboxServer& server, const QString& key, const Json& value) {
    server.database().setMeta(key, QString::fromStdString(value.dump()));
    const qint64 revision = server.database().meta(kRevisionKey).toLongLong();
    server.database().setMeta(kRevisionKey, QString::number(revision + 1));
}

// Ignores case, so a caller that stores the text has to bring it to one spelling itself.
bool isOneOf(const std::string& text, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (QString::fromStdString(text).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

ApiError invalid(const QString& field, const QString& message) {
    return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message, Json{{"field", field.toStdString()}});
}

}  // namespace

void setOrganizationPolicy(SandboxServer& server, const QString& organizationId, const Json& policy) {
    writeMeta(server, organizationKey(organizationId), policy);
}

void setFacilityPolicy(SandboxServer& server, const QString& facilityId, const Json& policy) {
    writeMeta(server, facilityKey(facilityId), policy);
}

Json organizationPolicy(SandboxServer& server, const QString& organizationId) {
    return readMeta(server, organizationKey(organizationId));
}

// An empty id stands for no facility and gives null without looking up the bare key prefix.
Json facilityPolicy(SandboxServer& server, const QString& facilityId) {
    return facilityId.isEmpty() ? Json(nullptr) : readMeta(server, facilityKey(facilityId));
}

// A family id or a font family name is short; the cap keeps stored preferences small.
constexpr std::size_t kMaxNameBytes = 100;

void patchUserPreference(SandboxServer& server, const QString& userId, const Json& body) {
    Json stored = readMeta(server, userKey(userId));
    if (!stored.is_object()) stored = Json::object();
    if (const Json* family = findMember(body, "theme_family_id")) {
        // The size counts UTF-8 bytes, not letters: 60 Arabic letters take 120 bytes and are
        // refused.
        if (!family->is_string() || family->get<std::string>().size() > kMaxNameBytes) {
            throw invalid(QStringLiteral("theme_family_id"),
                          QStringLiteral("theme_family_id must be a text of at most 100 bytes."));
        }
        stored["theme_family_id"] = *family;
    }
    // Handled after theme_family_id, so a body with both a family and a true flag ends with no
    // family stored. False or null leaves the family alone.
    if (const Json* clear = findMember(body, "clear_theme_family"); clear != nullptr && !clear->is_null()) {
        if (!clear->is_boolean()) {
            throw invalid(QStringLiteral("clear_theme_family"), QStringLiteral("clear_theme_family must be true or false."));
        }
        if (clear->get<bool>()) stored.erase("theme_family_id");
    }
    if (const Json* mode = findMember(body, "brightness_mode")) {
        if (!mode->is_string() || !isOneOf(mode->get<std::string>(), {"INHERIT", "SYSTEM", "LIGHT", "DARK"})) {
            throw invalid(QStringLiteral("brightness_mode"),
                          QStringLiteral("brightness_mode must be INHERIT, SYSTEM, LIGHT or DARK."));
        }
        // A mode sent as "dark" passes the check above and is stored as "DARK".
        stored["brightness_mode"] = QString::fromStdString(mode->get<std::string>()).toUpper().toStdString();
    }
    // The presence test comes first because operator[] on a const Json must not be given a missing
    // key. A present null removes the choice; an absent member keeps it.
    if (body.contains("font_family")) {
        const Json& font = body["font_family"];
        if (font.is_null())
            stored.erase("font_family");
        else if (font.is_string() && font.get<std::string>().size() <= kMaxNameBytes)
            stored["font_family"] = font;
        else
            throw invalid(QStringLiteral("font_family"), QStringLiteral("font_family must be a text of at most 100 bytes."));
    }
    // Both ends of the range are allowed: 0.75 and 1.5 pass, 1.51 does not.
    if (body.contains("font_scale")) {
        const Json& scale = body["font_scale"];
        if (scale.is_null()) {
            stored.erase("font_scale");
        } else if (!scale.is_number() || scale.get<double>() < 0.75 || scale.get<double>() > 1.5) {
            throw invalid(QStringLiteral("font_scale"), QStringLiteral("font_scale must be a number from 0.75 to 1.5."));
        } else {
            stored["font_scale"] = scale;
        }
    }
    // Reached for an empty body too: a user with nothing stored then has {} instead of null.
    writeMeta(server, userKey(userId), stored);
}

Json userPreference(SandboxServer& server, const QString& userId) { return readMeta(server, userKey(userId)); }

// The counter is shown one higher than stored: a counter that reads as 0 gives 1, and the next
// write gives 2.
Json contextBlock(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId) {
    return Json{{"context_revision", server.database().meta(kRevisionKey).toLongLong() + 1},
                {"organization_policy", organizationPolicy(server, organizationId)},
                {"facility_policy", facilityPolicy(server, facilityId)},
                {"user_preference", userPreference(server, userId)}};
}

}  // namespace nuvra::sandbox::appearance
