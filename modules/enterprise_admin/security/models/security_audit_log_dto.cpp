/*
 * Builds one display row of the security audit log, keeping placeholder texts for members that are
 * missing. The details arrive as JSON inside a text and are parsed before the target and the
 * decision are settled, since they may supply both.
 */
#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

namespace {

// A bad details text never fails the row.
Json detailsOf(const Json& json) {
    // A details member sent as an object works too: `text` writes it out as JSON and it is parsed
    // back.
    const QString detailsText = text(json, "details_json", QStringLiteral("{}"));
    std::optional<Json> parsed = parseJson(detailsText.toUtf8());
    return parsed && parsed->is_object() ? *parsed : Json::object();
}

}  // namespace

SecurityAuditLogDTO SecurityAuditLogDTO::fromJson(const Json& json) {
    SecurityAuditLogDTO row;
    // Cuts the fraction of a second and what follows: "2026-01-02T03:04:05.123Z" becomes
    // "2026-01-02T03:04:05".
    if (const auto createdAt = optionalText(json, "created_at")) row.timestamp = createdAt->section(u'.', 0, 0);
    row.actor = text(json, "user_uuid", row.actor);
    row.actionType = text(json, "action_type", row.actionType);
    const Json details = detailsOf(json);
    row.targetResource = firstText(details, {"permission_code", "resource_key"}, row.targetResource);
    row.ipAddress = text(json, "ip_address", row.ipAddress);
    if (const auto decision = optionalText(details, "decision")) {
        row.decision = *decision;
    } else {
        const QString action = text(json, "action_type");
        // Without a recorded decision, these two action types mean denial; others, a missing one
        // included, read as SUCCESS.
        const bool denied = action == QLatin1String("AUTHORIZATION_DENIED") || action == QLatin1String("OUT_OF_SCOPE_DENIAL");
        row.decision = denied ? QStringLiteral("DENIED") : QStringLiteral("SUCCESS");
    }
    return row;
}

}  // namespace nuvra
