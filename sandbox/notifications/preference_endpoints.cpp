/*
 * Lets a person read and change which channels deliver which notification events, separately for
 * each tenant and application. The database holds only explicit choices; whatever has no row falls
 * back to the constant channel and event tables. A POST changes either one event on a channel or
 * the whole channel, and both requests answer with the full settings recomputed from the database,
 * so a client can replace its state with the reply.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/notifications/notification_scope.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <QSqlQuery>

#include <array>

namespace nuvra::sandbox::notifications {
namespace {

constexpr char kSettingsPath[] = "/api/v1/notifications/preferences/app-settings/";
// Stored in the event column for a whole-channel choice. It equals no code in kEvents, so such a
// row cannot collide with the row of a single event.
constexpr char kWholeChannel[] = "*";

struct Channel {
    const char* code;
    bool enabledByDefault;
};
constexpr std::array kChannels = {Channel{"IN_APP", true}, Channel{"PUSH", false}, Channel{"EMAIL", false}};

// `important` events are on by default wherever the channel is, and are switched on along with a
// channel. `mandatory` events are delivered on every channel and cannot be turned off.
struct Event {
    const char* code;
    const char* labelKey;
    const char* category;
    bool important;
    bool mandatory;
};
constexpr std::array kEvents = {
    Event{"security.alert", "eventSecurityAlert", "SECURITY", true, true},
    Event{"nuvra.task.assigned", "eventTaskAssigned", "WORKFLOW", true, false},
    Event{"nuvra.task.reminder_due", "eventTaskReminderDue", "WORKFLOW", true, false},
    Event{"nuvra.task.mentioned", "eventTaskMentioned", "WORKFLOW", true, false},
    Event{"workflow.approval.requested", "categoryWorkflow", "WORKFLOW", true, false},
    Event{"finance.invoice.issued", "categoryFinance", "FINANCE", false, false},
};

// Whose preferences, for which application.
struct Scope {
    QString user, tenant, application;
};

const Channel* channelOf(const QString& code) {
    for (const Channel& channel : kChannels) {
        if (code == QLatin1String(channel.code)) return &channel;
    }
    return nullptr;
}

const Event* eventOf(const QString& code) {
    for (const Event& event : kEvents) {
        if (code == QLatin1String(event.code)) return &event;
    }
    return nullptr;
}

// Nothing stored is kept apart from stored as off: the callers apply their default only to the
// former.
std::optional<bool> stored(SandboxServer& server, const Scope& scope, const QString& channel, const QString& event) {
    QSqlQuery query = server.database().run(
        "SELECT enabled FROM notification_prefs WHERE user_id = ? AND tenant = ? AND application = ? AND channel = ? "
        "AND event = ?",
        {scope.user, scope.tenant, scope.application, channel, event});
    if (!query.next()) return std::nullopt;
    return query.value(0).toInt() != 0;
}

// Inserts the first choice and overwrites a later one, so each combination keeps one row and
// saving the same value twice changes nothing.
void store(SandboxServer& server, const Scope& scope, const QString& channel, const QString& event, bool enabled) {
    server.database().run(
        "INSERT INTO notification_prefs (user_id, tenant, application, channel, event, enabled) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (user_id, tenant, application, channel, event) DO UPDATE SET enabled = excluded.enabled",
        {scope.user, scope.tenant, scope.application, channel, event, enabled ? 1 : 0});
}

// Push needs a registered device of this person.
std::optional<QString> unavailableReason(SandboxServer& server, const Scope& scope, const Channel& channel) {
    if (QLatin1String(channel.code) != QLatin1String("PUSH")) return std::nullopt;
    // Counts the person's devices under any tenant, although the preferences themselves are kept
    // per tenant.
    QSqlQuery query = server.database().run("SELECT COUNT(*) FROM push_devices WHERE user_id = ?", {scope.user});
    if (query.next() && query.value(0).toInt() > 0) return std::nullopt;
    return QStringLiteral("NO_DEVICE");
}

bool channelEnabled(SandboxServer& server, const Scope& scope, const Channel& channel) {
    return stored(server, scope, QString::fromLatin1(channel.code), QString::fromLatin1(kWholeChannel))
        .value_or(channel.enabledByDefault);
}

// Without a stored choice, nuvra.task.assigned is on for IN_APP (important, channel on by default)
// and off for EMAIL, while finance.invoice.issued is off even for IN_APP because it is not
// important. The whole-channel row is not consulted, so this value is independent of the channel's
// own `enabled`.
bool delivered(SandboxServer& server, const Scope& scope, const Channel& channel, const Event& event) {
    // Comes before the lookup so that no stored row can switch a mandatory event off.
    if (event.mandatory) return true;
    return stored(server, scope, QString::fromLatin1(channel.code), QString::fromLatin1(event.code))
        .value_or(event.important && channel.enabledByDefault);
}

// Costs 19 small queries with the present tables: three for the channels, one for push devices,
// and three for each of the five events that are not mandatory. A new channel or event raises that
// number.
Json settingsJson(SandboxServer& server, const Scope& scope) {
    Json channels = Json::array();
    for (const Channel& channel : kChannels) {
        Json entry{{"channel", channel.code}, {"enabled", channelEnabled(server, scope, channel)}};
        const std::optional<QString> reason = unavailableReason(server, scope, channel);
        entry["available"] = !reason.has_value();
        if (reason) entry["reason"] = toStdString(*reason);
        channels.push_back(entry);
    }
    Json events = Json::array();
    for (const Event& event : kEvents) {
        Json delivery = Json::object();
        for (const Channel& channel : kChannels) delivery[channel.code] = delivered(server, scope, channel, event);
        events.push_back(Json{{"code", event.code},
                              {"label_key", event.labelKey},
                              {"category", event.category},
                              {"important", event.important},
                              {"is_mandatory", event.mandatory},
                              {"delivery", delivery}});
    }
    return Json{{"application", toStdString(scope.application)}, {"channels", channels}, {"events", events}};
}

// A missing query parameter reaches this as an empty string, so absent and blank both give the
// same 400.
QString requiredApplication(const QString& application) {
    const QString trimmed = application.trimmed();
    if (trimmed.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("application is required."));
    }
    return trimmed;
}

HttpReply readSettings(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // Braced members are evaluated left to right, so a missing tenant gives 403 before a missing
    // application gives 400.
    const Scope scope{caller.user.id, requireTenant(caller),
                      requiredApplication(request.queryValue(QStringLiteral("application")).value_or(QString()))};
    return HttpReply::envelope(settingsJson(server, scope));
}

HttpReply saveSetting(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString tenant = requireTenant(caller);
    const Json body = request.jsonObjectBody();
    const Json* application = findMember(body, "application");
    const Json* channelCode = findMember(body, "channel");
    const Json* enabled = findMember(body, "enabled");
    const Json* eventCode = findMember(body, "event_type");
    // event_type may be absent, but when present it must be text. The pointers are dereferenced
    // further down, so this check has to stay ahead of them.
    if (!application || !application->is_string() || !channelCode || !channelCode->is_string() || !enabled ||
        !enabled->is_boolean() || (eventCode && !eventCode->is_string())) {
        throw ApiError::badRequest(QStringLiteral("INVALID_BODY"),
                                   QStringLiteral("application and channel must be texts, enabled true or false."));
    }
    const Scope scope{caller.user.id, tenant, requiredApplication(toQString(application->get<std::string>()))};
    const Channel* channel = channelOf(toQString(channelCode->get<std::string>()));
    if (channel == nullptr) throw ApiError::badRequest(QStringLiteral("UNKNOWN_CHANNEL"), QStringLiteral("Unknown channel."));
    const bool on = enabled->get<bool>();
    const QString channelText = QString::fromLatin1(channel->code);

    // A blank event_type counts as absent and makes this a change to the whole channel.
    const QString eventText = eventCode ? toQString(eventCode->get<std::string>()).trimmed() : QString();
    if (!eventText.isEmpty()) {
        const Event* event = eventOf(eventText);
        if (event == nullptr) throw ApiError::badRequest(QStringLiteral("UNKNOWN_EVENT"), QStringLiteral("Unknown event type."));
        // Only turning it off is refused; turning a mandatory event on is accepted and stored,
        // though delivery does not depend on that row.
        if (event->mandatory && !on) {
            throw ApiError::badRequest(QStringLiteral("EVENT_MANDATORY"), QStringLiteral("This event cannot be turned off."));
        }
        store(server, scope, channelText, eventText, on);
        return HttpReply::envelope(settingsJson(server, scope));
    }

    // Only switching the whole channel on needs it to be available. Switching it off works without
    // a device, and so does the single-event path above.
    if (on && unavailableReason(server, scope, *channel)) {
        throw ApiError::badRequest(QStringLiteral("CHANNEL_UNAVAILABLE"), QStringLiteral("This channel is not available."));
    }
    store(server, scope, channelText, QString::fromLatin1(kWholeChannel), on);
    // PUSH and EMAIL are off by default, so their important events would stay off without rows of
    // their own. Switching EMAIL on writes four such rows, replacing any earlier "off";
    // security.alert needs none and finance.invoice.issued is left as it was. Switching a channel
    // off leaves the event rows in place.
    if (on) {
        for (const Event& event : kEvents) {
            if (event.important && !event.mandatory) store(server, scope, channelText, QString::fromLatin1(event.code), true);
        }
    }
    return HttpReply::envelope(settingsJson(server, scope));
}

}  // namespace

void registerPreferenceEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("GET"), QString::fromLatin1(kSettingsPath), notificationScope(),
                      serverCall(server, readSettings));
    routes.addHandler(QStringLiteral("POST"), QString::fromLatin1(kSettingsPath), notificationScope(),
                      serverCall(server, saveSetting));
}

}  // namespace nuvra::sandbox::notifications
