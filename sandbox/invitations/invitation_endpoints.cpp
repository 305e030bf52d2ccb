/*
 * Serves the invitation registry of an organization over HTTP: summary, list, creation, a user
 * check, the audit trail and four state changes. Handlers load rows through the caller's
 * organization and judge them by their effective status, which can differ from the stored one once
 * the expiry has passed. Creation and state changes validate first, then write the row and its
 * audit event in one transaction. registerInvitationEndpoints() prepares the security data and the
 * demo rows before it adds the routes, and it owns the one piece of in-memory state, the log that
 * limits user checks.
 */
#include "sandbox/invitations/invitation_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/invitation_lifecycle.h"
#include "sandbox/invitations/invitation_demo_data.h"
#include "sandbox/invitations/invitation_records.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_grants.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace nuvra::sandbox {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/invitations/");
// Threshold for the summary's expiring_soon count, and the default handed over when the list is
// filtered by expiry hours.
constexpr qint64 kSoonHours = 48;
constexpr int kChecksPerMinute = 30;

void requireInvitationsScreen(SandboxServer& server, const Caller& caller) {
    security::requireScreen(server, caller, QStringLiteral("invitations_registry"),
                            QStringLiteral("Your role may not manage facility invitations."));
}

// Reads a number of days from 1 to 30. A missing member gives 7 when it is optional and a 400 when
// it is required; a member that is present but wrong is refused in both cases.
int daysIn(const Json& body, const char* key, bool required) {
    const Json* member = findMember(body, key);
    if (!member) {
        if (!required) return 7;
        throw ApiError::badRequest(QStringLiteral("FIELD_REQUIRED"), QStringLiteral("%1 is required.").arg(key));
    }
    // The type is tested first because get() would throw on text. A value such as 7.0 is not an
    // integer to the JSON library and is refused. The range is checked in 64 bits, so the cast to
    // int below can't cut anything off.
    if (!member->is_number_integer() || member->get<qint64>() < 1 || member->get<qint64>() > 30) {
        throw ApiError::badRequest(QStringLiteral("INVALID_DAYS"),
                                   QStringLiteral("%1 must be a whole number from 1 to 30.").arg(key));
    }
    return int(member->get<qint64>());
}

// Text that doesn't parse as an ISO date gives an invalid QDateTime, which callers have to expect.
QDateTime expiryOf(const Json& document) { return QDateTime::fromString(readString(document, "expires_at"), Qt::ISODateWithMs); }

// An expiry that already lies in the past also counts as within the span, so callers test for
// PENDING as well. An invalid expiry never counts.
bool expiresWithin(SandboxServer& server, const Json& document, qint64 hours) {
    const QDateTime expires = expiryOf(document);
    return expires.isValid() && expires <= server.database().now().addSecs(hours * 3600);
}

// An empty facility means the whole organization. The facility filter runs in memory after at most
// 100000 rows are asked for.
std::vector<ResourceRow> invitationsOf(SandboxServer& server, const Caller& caller, const QString& facility) {
    std::vector<ResourceRow> rows = security::organizationRows(server, invitationsCollection, caller.organization, 100000);
    if (!facility.isEmpty()) std::erase_if(rows, [&](const ResourceRow& row) { return row.facility != facility; });
    return rows;
}

ResourceRow invitationIn(SandboxServer& server, const Caller& caller, const QString& id) {
    return security::rowInOrganization(server, invitationsCollection, caller, id);
}

HttpReply summary(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    // Slot 0 is the total and slots 1 to 6 follow the order of the statuses list, so PENDING at
    // index 0 is counted in slot 1. Changing that order means changing the reply below too.
    qint64 counts[7] = {};
    qint64 soon = 0;
    static const QStringList statuses{QStringLiteral("PENDING"), QStringLiteral("ACCEPTED"), QStringLiteral("DECLINED"),
                                      QStringLiteral("REVOKED"), QStringLiteral("EXPIRED"),  QStringLiteral("ARCHIVED")};
    const auto rows = invitationsOf(server, caller, request.queryValue(QStringLiteral("facility")).value_or(QString()));
    for (const ResourceRow& row : rows) {
        const QString status = effectiveInvitationStatus(server, row.document);
        const qsizetype index = statuses.indexOf(status);
        // A status outside the list has index -1 and is counted in the total only, so the six
        // counts can add up to less than the total.
        if (index >= 0) ++counts[index + 1];
        // These rows are also in the pending count; expiring_soon is a part of it, not a further
        // status.
        if (status == QLatin1String("PENDING") && expiresWithin(server, row.document, kSoonHours)) ++soon;
    }
    counts[0] = qint64(rows.size());
    return HttpReply::json(Json{{"data",
                                 {{"total", counts[0]},
                                  {"pending", counts[1]},
                                  {"accepted", counts[2]},
                                  {"declined", counts[3]},
                                  {"revoked", counts[4]},
                                  {"expired", counts[5]},
                                  {"archived", counts[6]},
                                  {"expiring_soon", soon}}}});
}

// All filters that are given must hold. An empty status, role or search value counts as not given,
// which lets a client send blank form fields.
bool matches(SandboxServer& server, const SandboxRequest& request, const ResourceRow& row) {
    const Json& d = row.document;
    const QString status = effectiveInvitationStatus(server, d);
    // Compares with the effective status, so asking for EXPIRED finds rows still stored as
    // PENDING, and asking for PENDING leaves them out.
    if (const auto wanted = request.queryValue(QStringLiteral("status")); wanted && !wanted->isEmpty() && *wanted != status) {
        return false;
    }
    if (const auto role = request.queryValue(QStringLiteral("role_code"));
        role && !role->isEmpty() && *role != readString(d, "role_code")) {
        return false;
    }
    // The parameter's presence alone switches this filter on, and it then also limits the result
    // to pending invitations.
    if (request.queryValue(QStringLiteral("expires_within_hours"))) {
        const qint64 hours = security::positiveQuery(request, QStringLiteral("expires_within_hours"), kSoonHours, 24 * 365);
        if (status != QLatin1String("PENDING") || !expiresWithin(server, d, hours)) return false;
    }
    // The search comes last because an empty one accepts the row at once, which must not happen
    // before the other filters have had their say.
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    if (search.isEmpty()) return true;
    // One hit in any of these fields is enough, whatever the letter case.
    for (const char* key : {"invitee_email", "facility_name", "facility_name_ar", "role_name"}) {
        if (readString(d, key).contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

HttpReply list(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const security::PageAsked asked = security::pageAsked(request);
    std::vector<ResourceRow> kept;
    // Rows can be moved out because the loop works on its own vector, which is dropped afterwards.
    for (ResourceRow& row : invitationsOf(server, caller, request.queryValue(QStringLiteral("facility")).value_or(QString()))) {
        if (matches(server, request, row)) kept.push_back(std::move(row));
    }
    // Newest first. The timestamps are compared as text, which follows time only while they share
    // one format and zone. Rows with equal times keep the order in which the store gave them.
    std::stable_sort(kept.begin(), kept.end(), [](const ResourceRow& a, const ResourceRow& b) {
        return readString(a.document, "created_at") > readString(b.document, "created_at");
    });
    // Rows are turned into JSON by index through the callback, after filtering and sorting, so the
    // total passed here is that of the filtered rows.
    return security::pageReply(asked, kept.size(), [&](size_t i) { return invitationJson(server, kept[i]); });
}

HttpReply audit(SandboxServer& server, const Caller& caller, const QString& id) {
    // The lookup through the caller's organization comes before the trail is read; the events are
    // then fetched by the id of the row found.
    const ResourceRow invitation = invitationIn(server, caller, id);
    return security::auditTrailReply(server, invitationEventsCollection, invitation.id);
}

const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]+$"));
    return pattern;
}

// Returns the facility only if the caller may invite into it. The order of checks decides the
// answer: an unknown id gives 400, another organization or a missing right gives 403, and only
// then does an inactive facility give 400.
ResourceRow facilityToInvite(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    // The empty scope also finds facilities of other organizations, so the organization test below
    // is what keeps them out.
    const auto facility = server.resources().find(QLatin1String(facilitiesCollection), facilityId, ResourceScope{});
    if (!facility) throw ApiError::badRequest(QStringLiteral("UNKNOWN_FACILITY"), QStringLiteral("The facility does not exist."));
    if (facility->organization != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("The facility belongs to another organization."));
    }
    // The invitation's own facility decides, not the one the request names.
    if (!security::holdsAtFacility(server, caller.user.id, caller.organization, facility->id,
                                   QStringLiteral("organization.manage"))) {
        throw ApiError::forbidden(QStringLiteral("You may not invite into this facility."));
    }
    if (readString(facility->document, "status") != QLatin1String("ACTIVE")) {
        throw ApiError::badRequest(QStringLiteral("FACILITY_INACTIVE"),
                                   QStringLiteral("Only active facilities take invitations."));
    }
    return *facility;
}

HttpReply create(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireInvitationsScreen(server, caller);
    const Json body = request.jsonObjectBody();
    const QString email = security::bodyText(body, "email", true);
    if (!emailPattern().match(email).hasMatch()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_EMAIL"), QStringLiteral("Enter a valid e-mail address."));
    }
    if (security::bodyText(body, "organization_id", true) != caller.organization) {
        throw ApiError::forbidden(QStringLiteral("Invitations are made for the organization you work in."));
    }
    InvitationDraft draft;
    draft.email = email;
    draft.facility = facilityToInvite(server, caller, security::bodyText(body, "facility_id", true));
    // The role is optional. Without an id the draft's role stays unset and both role checks are
    // skipped.
    if (const QString roleId = security::bodyText(body, "security_role_id"); !roleId.isEmpty()) {
        // The scope is limited to the caller's organization, so a role id from elsewhere is
        // answered as unknown.
        draft.role = server.resources().find(QLatin1String(security::rolesCollection), roleId,
                                             ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
        if (!draft.role) {
            throw ApiError::badRequest(QStringLiteral("UNKNOWN_ROLE"),
                                       QStringLiteral("The role is not one of the organization's."));
        }
        // Finding the role isn't enough: the caller must also be able to grant it at this one
        // facility, so this needs the facility resolved above.
        security::requireGrantable(server, caller, draft.role->document,
                                   security::GrantRequest{QString(), QStringLiteral("FACILITY"), true, draft.facility.id});
    }
    draft.days = daysIn(body, "expires_in_days", false);
    draft.createdByName = caller.user.displayName;
    // Looks for an open invitation for the same address and facility. The address is compared
    // without regard to case, and the effective status is used, so a lapsed invitation doesn't
    // block a new one. The same address may still be invited to another facility.
    for (const ResourceRow& row : invitationsOf(server, caller, draft.facility.id)) {
        if (readString(row.document, "invitee_email").compare(email, Qt::CaseInsensitive) == 0 &&
            effectiveInvitationStatus(server, row.document) == QLatin1String("PENDING")) {
            throw ApiError(409, QStringLiteral("INVITATION_PENDING"),
                           QStringLiteral("A pending invitation for this e-mail and facility already exists."));
        }
    }
    ResourceRow stored;
    // The token lets the invitee accept before his address is verified; it
    // is answered once, here, and kept only as its digest.
    const InvitationToken token = newInvitationToken();
    // The row and its creation event are written together, so the audit trail starts with the
    // invitation itself.
    server.database().transaction([&] {
        ResourceRow row = newInvitationRow(server, draft);
        row.document["token_sha256"] = toStdString(token.digest);
        stored = server.resources().insert(row);
        recordInvitationEvent(server, stored, QStringLiteral("INVITATION_CREATED"),
                              Json{{"email", toStdString(email)}, {"expires_in_days", draft.days}});
    });
    Json created = invitationJson(server, stored);
    created["raw_token"] = toStdString(token.raw);
    return HttpReply::json(Json{{"data", created}});
}

// Sliding one-minute window of user checks per caller.
using CheckLog = QHash<QString, QList<QDateTime>>;

// Tells whether an address belongs to an active account, at most 30 times a minute per caller. The
// log is keyed by user id, so callers don't use up each other's allowance.
HttpReply checkUser(SandboxServer& server, CheckLog& log, const SandboxRequest& request, const Caller& caller) {
    requireInvitationsScreen(server, caller);
    const QDateTime now = server.database().now();
    QList<QDateTime>& recent = log[caller.user.id];
    // Entries of 60 seconds or older drop out before counting: a check made at 12:00:00 still
    // counts at 12:00:59 and is gone at 12:01:00.
    recent.removeIf([&](const QDateTime& at) { return at.secsTo(now) >= 60; });
    // With 30 entries left in the window the next call is refused. It throws before the append, so
    // refused calls don't lengthen the wait.
    if (recent.size() >= kChecksPerMinute) {
        throw ApiError(429, QStringLiteral("TOO_MANY_CHECKS"), QStringLiteral("Too many user checks. Wait a minute."));
    }
    // Logged before the body is read, so a request with a missing address uses up a check as well.
    recent.append(now);
    const QString email = security::bodyText(request.jsonObjectBody(), "email", true);
    const std::optional<UserAccount> user = server.users().findByEmail(email.toLower());
    // An inactive account is answered just like an unknown address, and its names are left out.
    Json answer{{"success", true}, {"registered", user.has_value() && user->active}};
    if (user && user->active) {
        answer["user"] = Json{{"display_name", toStdString(user->displayName)},
                              {"full_name_en", toStdString(user->displayName)},
                              {"username", toStdString(user->username)}};
    }
    return HttpReply::json(answer);
}

enum class Action { resend, extend, revoke, archive };

// Runs the four state changes on one path: load the row, check the screen right, check the status,
// edit a copy of the document, then store it with its event. Each case has to set the event name,
// which is empty until then.
HttpReply act(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id, Action action) {
    const ResourceRow row = invitationIn(server, caller, id);
    requireInvitationsScreen(server, caller);
    const QString status = effectiveInvitationStatus(server, row.document);
    const bool pending = status == QLatin1String("PENDING");
    // Resend, extend and revoke need a pending invitation. Archive takes any status but ARCHIVED,
    // so an expired or declined invitation can still be archived and nothing else.
    if ((action != Action::archive && !pending) || (action == Action::archive && status == QLatin1String("ARCHIVED"))) {
        throw ApiError(409, QStringLiteral("INVITATION_STATE"), QStringLiteral("The invitation is %1.").arg(status));
    }
    const QString now = server.resources().timestampNow();
    // The edits go into a copy, as update() below is given both the row as loaded and the new
    // document.
    Json document = row.document;
    Json payload = Json::object();
    QString event;
    switch (action) {
    case Action::resend:
        document["resent_at"] = toStdString(now);
        // A row never resent has no counter, so it reads as 0 and becomes 1.
        document["resend_count"] = readInt(document, "resend_count", 0) + 1;
        event = QStringLiteral("INVITATION_RESENT");
        break;
    case Action::extend: {
        const int days = daysIn(request.jsonObjectBody(), "days", true);
        // Days are added to the later of expiry and now, so time left isn't lost: 2 days left plus
        // 5 gives 7 days from now. The limit of 30 applies to each call, not to the total.
        const QDateTime from = std::max(expiryOf(document), server.database().now());
        document["expires_at"] = toStdString(SandboxDatabase::timestamp(from.addDays(days)));
        payload["days"] = days;
        event = QStringLiteral("INVITATION_EXTENDED");
        break;
    }
    case Action::revoke:
        document["status"] = "REVOKED";
        document["revoked_at"] = toStdString(now);
        event = QStringLiteral("INVITATION_REVOKED");
        break;
    case Action::archive:
        // An expired invitation is archived as it reads.
        document["status"] = "ARCHIVED";
        document["archived_at"] = toStdString(now);
        // The document's status is overwritten above, so the audit event keeps the earlier one. It
        // is the effective status: a lapsed invitation is noted as EXPIRED even if stored as
        // PENDING.
        payload["previous_status"] = toStdString(status);
        event = QStringLiteral("INVITATION_ARCHIVED");
        break;
    }
    ResourceRow updated;
    server.database().transaction([&] {
        updated = server.resources().update(row, document);
        recordInvitationEvent(server, updated, event, payload);
    });
    return HttpReply::json(Json{{"data", invitationJson(server, updated)}});
}

}  // namespace

void registerInvitationEndpoints(SandboxServer& server) {
    security::installRightCheck(server);
    // Comes before the demo invitations because those look up their roles through the security
    // store.
    security::ensureSeeded(server);
    seedInvitationDemoData(server);
    using security::addSecurityRoute;
    addSecurityRoute(server, QStringLiteral("GET"), kBase + QStringLiteral("summary/"), serverCall(server, summary));
    addSecurityRoute(server, QStringLiteral("GET"), kBase, serverCall(server, list));
    addSecurityRoute(server, QStringLiteral("POST"), kBase, serverCall(server, create));
    // Shared with the route handler, which keeps the log alive after this function returns. It
    // lives in memory only, so a restart clears it.
    auto checks = std::make_shared<CheckLog>();
    addSecurityRoute(server, QStringLiteral("POST"), kBase + QStringLiteral("check-user/"),
                     [&server, checks](const SandboxRequest& r, const Caller& c, const PathParams&) {
                         return checkUser(server, *checks, r, c);
                     });
    addSecurityRoute(server, QStringLiteral("GET"), kBase + QStringLiteral("{id}/audit/"), serverCall(server, audit, "id"));
    const std::pair<const char*, Action> actions[] = {
        {"resend", Action::resend}, {"extend", Action::extend}, {"revoke", Action::revoke}, {"archive", Action::archive}};
    for (const auto& [segment, action] : actions) {
        // The action is copied into the handler, since the table it comes from is local and gone
        // by the time a request arrives. The server is held by reference and has to outlive its
        // routes.
        addSecurityRoute(server, QStringLiteral("POST"), kBase + QStringLiteral("{id}/%1/").arg(QLatin1String(segment)),
                         [&server, action = action](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                             return act(server, r, c, p.value(QStringLiteral("id")), action);
                         });
    }
}

}  // namespace nuvra::sandbox
