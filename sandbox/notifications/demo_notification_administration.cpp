/*
 * Fills the notification administration console with demo delivery routes, message templates with
 * their versions, and dispatches in different states. Ownership of older rows is settled first,
 * then the presence of the first route decides whether the rest is inserted. Records get fixed
 * numbers: routes from 1, templates 10 and 20 with their versions right after them, dispatches
 * from 30, and request ids from 60.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::notifications {
namespace {

// Pads to two digits so the last group keeps its twelve: 1 ends in 2101 and 37 in 2137. The number
// must stay between 0 and 99.
QString demoId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-0000000021%1").arg(n, 2, 10, QLatin1Char('0')); }

// The parent is given for template versions, as the template's id, and left empty for the other
// records.
void add(SandboxServer& server, const char* collection, int n, Json document, const QString& parent = {}) {
    insertDemoRow(server.resources(), collection, demoId(n), std::move(document), {}, parent);
}

// The last argument is the name under which a secret is kept, not the secret itself, and is empty
// where the route has none. Each seeded route can be marked default because each serves a
// different channel.
Json route(const char* code, const char* channel, const char* adapter, int precedence, const char* health, const char* scope,
           Json config, const char* secret) {
    return Json{{"route_code", code},
                {"channel", channel},
                {"provider_adapter", adapter},
                {"precedence", precedence},
                {"is_default", true},
                {"health_status", health},
                {"scope", scope},
                {"config_json", std::move(config)},
                {"healthcheck_config_json", Json::object()},
                {"is_active", true},
                {"secret_ref_key", secret}};
}

// The subject is Json and not text so that a version without one can carry null. `number` and
// `sequence` are separate: a later version number may stand earlier in the sequence.
Json version(int number, const char* channel, const char* language, const char* status, Json subject, const char* body,
             int sequence) {
    return Json{{"version_number", number},
                {"channel", channel},
                {"language_code", language},
                {"lifecycle_status", status},
                {"subject_template", std::move(subject)},
                {"body_template", body},
                {"rendering_engine", "JINJA"},
                {"variables_schema_json", Json::object()},
                {"sequence", sequence}};
}

// Stores seeded before the setup belonged to an organization kept it
// tenant-wide; it is the demo organization's.
void adoptTenantWideSetup(SandboxServer& server) {
    // Touches only rows of the demo tenant whose organization is empty, so a repeated run finds
    // nothing left to change.
    for (const char* collection : {routesCollection, templatesCollection, versionsCollection, dispatchesCollection}) {
        server.database().run(QStringLiteral("UPDATE resources SET organization_id = ? WHERE collection = ? AND tenant_id = ? "
                                             "AND organization_id = ''"),
                              {demo::organizationId, QLatin1String(collection), demo::tenantId});
    }
}

}  // namespace

void seedDemoNotificationAdministration(SandboxServer& server) {
    // Has to come before the check below: a store seeded earlier returns there, and its rows would
    // otherwise stay without an organization.
    adoptTenantWideSetup(server);
    // The first route stands for the whole set; if it is there, nothing more is inserted.
    if (server.resources().find(QLatin1String(routesCollection), demoId(1), {})) return;
    add(server, routesCollection, 1, route("in-app-internal", "IN_APP", "INTERNAL", 10, "HEALTHY", "TENANT", Json::object(), ""));
    add(server, routesCollection, 2,
        route("email-smtp", "EMAIL", "SMTP", 20, "DEGRADED", "TENANT", Json{{"host", "smtp.demo.nuvra.local"}, {"port", 587}},
              "vault://notifications/smtp"));
    add(server, routesCollection, 3,
        route("push-firebase", "PUSH", "FIREBASE", 10, "UNKNOWN", "PLATFORM", Json{{"project", "nuvra-demo"}},
              "vault://platform/firebase"));

    add(server, templatesCollection, 10,
        Json{{"template_code", "task.assigned"},
             {"name", "Task assigned"},
             {"category", "WORKFLOW"},
             {"default_locale", "ar"},
             {"description", "Sent when a task is assigned to someone."},
             {"status", "ACTIVE"},
             {"is_active", true}});
    // The three versions show one template in each stage: 1 retired, 2 published and 3 still a
    // draft. They are inserted with the draft in the middle, so version number and sequence
    // disagree.
    add(server, versionsCollection, 11,
        version(1, "EMAIL", "ar", "RETIRED", "مهمة جديدة", "مرحباً {{ name }}، أسندت إليك مهمة.", 1), demoId(10));
    add(server, versionsCollection, 12,
        version(3, "EMAIL", "ar", "DRAFT", "مهمة جديدة: {{ task }}", "مرحباً {{ name }}، أسندت إليك المهمة {{ task }}.", 2),
        demoId(10));
    add(server, versionsCollection, 13,
        version(2, "EMAIL", "ar", "PUBLISHED", "مهمة جديدة", "مرحباً {{ name }}، أسندت إليك المهمة {{ task }}.", 3), demoId(10));
    add(server, templatesCollection, 20,
        Json{{"template_code", "security.new_sign_in"},
             {"name", "New sign-in"},
             {"category", "SECURITY"},
             {"default_locale", "en"},
             {"description", ""},
             {"status", "ACTIVE"},
             {"is_active", true}});
    // An in-app message has no subject line, hence the null.
    add(server, versionsCollection, 21,
        version(1, "IN_APP", "en", "PUBLISHED", nullptr, "Hello {{ name }}, your account signed in from {{ device }}.", 1),
        demoId(20));

    // The columns are status, channel, adapter and failure code, with one row for each status. An
    // empty failure code means that the dispatch did not fail.
    const char* statuses[][4] = {
        {"QUEUED", "EMAIL", "SMTP", ""},
        {"PROCESSING", "PUSH", "FIREBASE", ""},
        {"SENT", "EMAIL", "SMTP", ""},
        {"DELIVERED", "IN_APP", "INTERNAL", ""},
        {"READ", "IN_APP", "INTERNAL", ""},
        {"FAILED", "EMAIL", "SMTP", "SMTP_TIMEOUT"},
        {"DEAD_LETTER", "PUSH", "FIREBASE", "INVALID_DEVICE_TOKEN"},
        {"CANCELLED", "EMAIL", "SMTP", ""},
    };
    // Read once, so the rows share one moment and differ only where a time is shifted on purpose.
    const QDateTime seededAt = server.database().now();
    const QString now = SandboxDatabase::timestamp(seededAt);
    int n = 30;
    for (const auto& [status, channel, adapter, failure] : statuses) {
        // Wrapped in QLatin1String because == on two plain char pointers would compare addresses,
        // not text. Pending dispatches get an empty handled_at further down.
        const bool pending =
            QLatin1String(status) == QLatin1String("QUEUED") || QLatin1String(status) == QLatin1String("PROCESSING");
        // The queued one has waited seven minutes: the worker takes it at once,
        // and while it is held the console shows the lag.
        const QDateTime queuedAt = QLatin1String(status) == QLatin1String("QUEUED") ? seededAt.addSecs(-420) : seededAt;
        // With n from 30 to 37 the codes run from DSP-0001 to DSP-0008. Integer division pairs the
        // dispatches by request: 30 and 31 belong to request 60, 36 and 37 to request 63.
        // `*failure` looks at the first character, so it is true just for a non-empty code; those
        // rows get the message and three retries.
        add(server, dispatchesCollection, n,
            Json{{"dispatch_code", toStdString(QStringLiteral("DSP-%1").arg(n - 29, 4, 10, QLatin1Char('0')))},
                 {"notification_request_uuid", toStdString(demoId(60 + (n - 30) / 2))},
                 {"channel", channel},
                 {"provider_adapter", adapter},
                 {"status", status},
                 {"failure_code", failure},
                 {"failure_message_safe", *failure ? "The provider did not accept the message." : ""},
                 {"retry_count", *failure ? 3 : 0},
                 {"queued_at", toStdString(SandboxDatabase::timestamp(queuedAt))},
                 {"handled_at", pending ? "" : toStdString(now)},
                 {"delivery_attempts", Json::array()}});
        ++n;
    }
}

}  // namespace nuvra::sandbox::notifications
