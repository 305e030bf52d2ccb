/*
 * Serves a signed-in person's own notification inbox: listing, search, unread counts, marking as
 * read and dismissing. Each handler starts from callerFilter, which limits the rows to the
 * caller's user and tenant and leaves out dismissed ones, and then adds conditions of its own. The
 * condition text and its bound values travel together in a Filter to count, listRows or an UPDATE.
 * Placeholders are positional, so whoever adds a "?" must append its value in the same order.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/notifications/notification_scope.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/server_call.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace nuvra::sandbox::notifications {
namespace {

constexpr char kInbox[] = "/api/v1/notifications/inbox/";

// A whole number query value within [low, high]; the fallback when absent.
int boundedNumber(const SandboxRequest& request, const QString& name, int fallback, int low, int high) {
    const std::optional<QString> text = request.queryValue(name);
    // The fallback is returned without a range check, so callers must pass one that fits.
    if (!text) return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    // Out-of-range values are refused, not clamped: page_size=101 answers 400 instead of giving
    // 100 rows. Text that is not a number, such as "abc", fails the same way.
    if (!ok || value < low || value > high) {
        throw ApiError::badRequest(QStringLiteral("INVALID_QUERY"),
                                   QStringLiteral("%1 must be a whole number from %2 to %3.").arg(name).arg(low).arg(high));
    }
    return value;
}

// Arabic texts for Arabic and Kurdish readers; English for everyone else.
bool readsArabic(const SandboxRequest& request) {
    const QString lang = request.queryValue(QStringLiteral("lang")).value_or(QString());
    return lang == QLatin1String("ar") || lang == QLatin1String("ku");
}

// Makes a LIKE pattern that finds the term as plain text anywhere in a column. The term 50%_a
// becomes %50\%\_a%, so its own wildcards match themselves. The query must name the backslash as
// its ESCAPE character for this to work.
QString likePattern(const QString& term) {
    QString escaped = term;
    // Backslashes go first; done later, this would double the ones the next two lines add.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

Json itemJson(const QSqlQuery& row, bool arabic) {
    const auto text = [&](const char* name) { return toStdString(row.value(QString::fromLatin1(name)).toString()); };
    // A missing Arabic text falls back to the English one, so a reader never gets a blank title
    // while an English one exists.
    const auto localized = [&](const char* en, const char* ar) {
        const std::string chosen = arabic ? text(ar) : text(en);
        return chosen.empty() ? text(en) : chosen;
    };
    // Empty parts are left out, so a notification that leads nowhere carries {} and not keys with
    // empty texts.
    Json ref = Json::object();
    if (!text("route_key").empty()) ref["route_key"] = text("route_key");
    if (!text("resource_uuid").empty()) ref["resource_uuid"] = text("resource_uuid");
    return Json{{"uuid", text("uuid")},
                {"category", text("category")},
                {"title", localized("title_en", "title_ar")},
                {"body", localized("body_en", "body_ar")},
                {"priority", text("priority")},
                {"is_read", row.value(QStringLiteral("is_read")).toInt() != 0},
                {"created_at", text("created_at")},
                {"action_url", text("action_url")},
                {"action_ref_json", ref},
                {"dismissed", row.value(QStringLiteral("dismissed")).toInt() != 0}};
}

// The caller's inbox rows: the condition and its bound values.
struct Filter {
    // The two placeholders here belong to the user id and the tenant, in that order. Since
    // dismissed rows are excluded at the base, they vanish from lists, counts and the marking
    // calls alike.
    QString where = QStringLiteral("user_id = ? AND tenant = ? AND dismissed = 0");
    QVariantList binds;
};

Filter callerFilter(const Caller& caller) {
    Filter filter;
    // These values must stay first in the list, matching the placeholders in where; later
    // conditions append theirs.
    filter.binds = {caller.user.id, requireTenant(caller)};
    return filter;
}

int count(SandboxServer& server, const Filter& filter) {
    QSqlQuery query =
        server.database().run(QStringLiteral("SELECT COUNT(*) FROM notifications WHERE ") + filter.where, filter.binds);
    // A query that yields no row counts as 0.
    return query.next() ? query.value(0).toInt() : 0;
}

Json listRows(SandboxServer& server, const Filter& filter, int limit, int offset, bool arabic) {
    QVariantList binds = filter.binds;
    // Limit and offset are bound last because their placeholders follow the whole condition. They
    // go into a copy, so the caller's filter can still be used for a count.
    binds << limit << offset;
    // The id breaks ties between rows created at the same time; without it, such rows could change
    // places between pages and be shown twice or missed.
    QSqlQuery query = server.database().run(QStringLiteral("SELECT * FROM notifications WHERE ") + filter.where +
                                                QStringLiteral(" ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
                                            binds);
    Json results = Json::array();
    while (query.next()) results.push_back(itemJson(query, arabic));
    return results;
}

HttpReply inbox(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    Filter filter = callerFilter(caller);
    // Just the exact text "true" narrows the list; unread=1 or unread=false leaves it as it is.
    if (request.queryValue(QStringLiteral("unread")) == QStringLiteral("true"))
        filter.where += QStringLiteral(" AND is_read = 0");
    // The column name is pasted into the SQL, which is fine for these two fixed names; the value
    // from the request is bound instead.
    for (const char* column : {"category", "priority"}) {
        const QString value = request.queryValue(QString::fromLatin1(column)).value_or(QString()).trimmed();
        // A blank value is treated as no filter, not as a search for an empty category or
        // priority.
        if (value.isEmpty()) continue;
        filter.where += QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(column));
        filter.binds << value;
    }
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed();
    if (!search.isEmpty()) {
        // Four placeholders, so the one pattern is bound four times below. The parentheses keep
        // the ORs together; without them a match in a later column would escape the user and
        // tenant conditions.
        filter.where += QStringLiteral(
            " AND (title_en LIKE ? ESCAPE '\\' OR title_ar LIKE ? ESCAPE '\\' OR body_en LIKE ? ESCAPE '\\' "
            "OR body_ar LIKE ? ESCAPE '\\')");
        const QString pattern = likePattern(search);
        filter.binds << pattern << pattern << pattern << pattern;
    }
    // The upper bounds keep the offset within an int: page 1000000 with 100 rows a page starts at
    // 99999900.
    const int page = boundedNumber(request, QStringLiteral("page"), 1, 1, 1000000);
    const int pageSize = boundedNumber(request, QStringLiteral("page_size"), 20, 1, 100);
    // Counted without limit and offset, so the total covers all pages. A page past the end gives
    // empty results with the true total.
    const int total = count(server, filter);
    const Json results = listRows(server, filter, pageSize, (page - 1) * pageSize, readsArabic(request));
    // has_next compares the rows covered so far with the total: with 41 rows at 20 a page, page 2
    // covers 40 and has a next page, page 3 covers 60 and has none. The product is taken in 64
    // bits.
    return HttpReply::envelope(Json{{"results", results},
                                    {"pagination",
                                     {{"page", page},
                                      {"page_size", pageSize},
                                      {"total", total},
                                      {"has_next", qint64(page) * pageSize < total},
                                      {"has_previous", page > 1}}}});
}

HttpReply summary(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Filter all = callerFilter(caller);
    // A separate copy, because the listed rows include read ones while the count must not. The
    // limit shortens the list and has no effect on the count.
    Filter unread = all;
    unread.where += QStringLiteral(" AND is_read = 0");
    const int limit = boundedNumber(request, QStringLiteral("limit"), 8, 1, 50);
    return HttpReply::envelope(
        Json{{"unread_count", count(server, unread)}, {"results", listRows(server, all, limit, 0, readsArabic(request))}});
}

HttpReply unreadCount(SandboxServer& server, const Caller& caller) {
    Filter unread = callerFilter(caller);
    unread.where += QStringLiteral(" AND is_read = 0");
    return HttpReply::envelope(Json{{"unread_count", count(server, unread)}});
}

HttpReply markAllRead(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    request.jsonObjectBody();
    const Filter filter = callerFilter(caller);
    // The extra condition stands before the filter but has no placeholder, so the bound values
    // still line up. It also makes "updated" count the rows that really changed: a second call
    // gives 0.
    QSqlQuery query = server.database().run(
        QStringLiteral("UPDATE notifications SET is_read = 1 WHERE is_read = 0 AND ") + filter.where, filter.binds);
    return HttpReply::envelope(Json{{"updated", query.numRowsAffected()}});
}

// Marks one of the caller's own notifications; anyone else's is not found.
HttpReply markOne(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& uuid,
                  const char* column) {
    request.jsonObjectBody();
    Filter filter = callerFilter(caller);
    filter.where += QStringLiteral(" AND uuid = ?");
    filter.binds << uuid;
    // Checked before the update so that an unknown uuid and another person's answer the same 404.
    // Reading twice succeeds both times, but a dismissed row no longer passes the filter, so a
    // second dismiss answers 404.
    if (count(server, filter) == 0) throw ApiError::notFound(QStringLiteral("No such notification."));
    server.database().run(
        QStringLiteral("UPDATE notifications SET %1 = 1 WHERE ").arg(QString::fromLatin1(column)) + filter.where, filter.binds);
    return HttpReply::envelope(Json{{"uuid", toStdString(uuid)}, {column, true}});
}

}  // namespace

void registerInboxEndpoints(SandboxServer& server) {
    // Captured by the two handlers that need a path parameter; the server must outlive its routes.
    SandboxServer* s = &server;
    const QString base = QString::fromLatin1(kInbox);
    auto& routes = server.routes();
    routes.addHandler(QStringLiteral("GET"), base, notificationScope(), serverCall(server, inbox));
    routes.addHandler(QStringLiteral("GET"), base + QStringLiteral("summary/"), notificationScope(), serverCall(server, summary));
    routes.addHandler(QStringLiteral("GET"), base + QStringLiteral("unread-count/"), notificationScope(),
                      serverCall(server, unreadCount));
    routes.addHandler(QStringLiteral("POST"), base + QStringLiteral("mark-all-read/"), notificationScope(),
                      serverCall(server, markAllRead));
    routes.addHandler(QStringLiteral("POST"), base + QStringLiteral("{uuid}/read/"), notificationScope(),
                      [s](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                          return markOne(*s, r, c, p.value(QStringLiteral("uuid")), "is_read");
                      });
    routes.addHandler(QStringLiteral("POST"), base + QStringLiteral("{uuid}/dismiss/"), notificationScope(),
                      [s](const SandboxRequest& r, const Caller& c, const PathParams& p) {
                          return markOne(*s, r, c, p.value(QStringLiteral("uuid")), "dismissed");
                      });
}

}  // namespace nuvra::sandbox::notifications
