#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/access_rule.h"
#include "sandbox/http_reply.h"
#include "sandbox/sandbox_forward.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::sandbox {

enum class ResponseStyle {
    Envelope,  // {"success","status","data"}
    Bare,      // the JSON as it is
    Raw        // the stored document with its id only, no revision or timestamps
};

struct FilterRule {
    enum class Type { Text, Integer, Boolean };
    QString param;  // query parameter
    QString field;  // dotted document field
    Type type = Type::Text;
};

struct ListingRule {
    enum class Shape {
        Paged,    // {<itemsKey>: [...], "count", "page", "page_size", "total_pages"}
        BareList  // [...]
    };
    std::vector<FilterRule> filters;
    QStringList searchFields;
    QString searchParam = QStringLiteral("search");
    QStringList orderingFields;                          // the whitelist
    QString orderingParam = QStringLiteral("ordering");  // "name" or "-name"
    QString defaultOrdering;                             // empty: newest first
    Shape shape = Shape::Paged;
    QString itemsKey = QStringLiteral("results");
    int defaultPageSize = 20;
    int maxPageSize = 200;
};

struct RevisionRule {
    QString field = QStringLiteral("expected_revision");  // body field, or query parameter on DELETE
    bool required = false;
    QString conflictCode = QStringLiteral("REVISION_CONFLICT");
};

// POST <collection>/{id}/<verb>/: a state transition.
struct ActionVerb {
    QString verb;
    QStringList fromStates;  // empty: any state
    QString toState;
    Json setFields = Json::object();  // merged into the document
    QStringList bodyFields;           // copied from the request body when present
    QString historyField;             // array that gets {action, from, to, at, by}; empty: none
    int successStatus = 200;
    QString stateConflictCode = QStringLiteral("INVALID_STATE_TRANSITION");
};

// One declarative collection of the generic resource store.
struct CollectionRoute {
    enum class Write { Create, Replace, Patch };
    // May adjust the document or refuse it with an ApiError before it is stored.
    using BeforeSave = std::function<void(Json& document, const ResourceRow* previous, const Caller& caller, Write write)>;

    QString collection;
    QString path;              // "/api/v1/things/" or "/api/v1/things/{thing_id}/parts/"
    QString parentParam;       // the placeholder that names the parent
    QString parentCollection;  // when set, the parent must exist in the caller's scope
    ScopeRule scope;
    ResponseStyle style = ResponseStyle::Envelope;

    bool allowList = true, allowDetail = true, allowCreate = true, allowPatch = true, allowPut = true, allowDelete = true;
    ListingRule listing;
    std::optional<RevisionRule> revision;

    int createStatus = 201;
    int updateStatus = 200;
    int deleteStatus = 204;  // 200 answers the removed record

    QString stateField = QStringLiteral("status");  // only writable through actions when there are any
    QString initialState;
    QStringList requiredFields;
    Json defaults = Json::object();
    bool clientIds = false;  // take "id" from the create body
    std::vector<ActionVerb> actions;
    BeforeSave beforeSave;
};

using PathParams = QHash<QString, QString>;
// One method and path the table serves, with its access rule.
struct RouteEntry {
    QString method;
    QString path;
    AccessRule rule;
    bool tokenRequired = true;        // by the route's scope
    bool organizationScoped = false;  // names an organization or facility the caller must belong to
};
// Whether the caller holds the right at the caller's scope; records its own
// refusals, which are answered rather than thrown so such records stay.
using RightCheck = std::function<bool(const Caller& caller, const QString& right)>;
// Whether the caller is the platform administrator; records its own refusals
// as refusals of `guarded`.
using PlatformAdministratorCheck = std::function<bool(const Caller& caller, const QString& guarded)>;
using HandlerFn = std::function<HttpReply(const SandboxRequest& request, const Caller& caller, const PathParams& params)>;

// Routes requests to declarative collections and hand-written handlers.
class RouteTable {
public:
    RouteTable(ResourceStore& store, AccessGuard& guard) : store(store), guard(guard) {}

    // Throws std::invalid_argument for a malformed declaration.
    void addCollection(CollectionRoute route);
    // A hand-written endpoint; the path may hold {placeholders}. A positive
    // maxBodyBytes lowers the server's body limit for it.
    void addHandler(const QString& method, const QString& path, ScopeRule scope, HandlerFn handler, qint64 maxBodyBytes = 0);

    // The reply, or nullopt when no route knows the path. When routes know
    // the path but none the method: 405 with the methods they serve in Allow.
    // Throws ApiError.
    std::optional<HttpReply> dispatch(const SandboxRequest& request) const;
    // The handler's own body limit for the method and path; 0 when none.
    qint64 bodyLimit(const SandboxRequest& request) const;

    // A rule for every route under `prefix` registered from now on, before
    // the stand-in's own declarations; for tables outside the stand-in's paths.
    void declare(const QString& prefix, AccessRule rule) { localRules.push_back({prefix, std::move(rule)}); }

    // Every method and path served, in registration order.
    std::vector<RouteEntry> entries() const;
    // Decides the routes whose rule is a right; without one they answer 500.
    void setRightCheck(RightCheck check) { rightCheck = std::move(check); }
    bool hasRightCheck() const { return bool(rightCheck); }
    // Decides the platform administrator's routes; without one they answer 500.
    void setPlatformAdministratorCheck(PlatformAdministratorCheck check) { platformAdministratorCheck = std::move(check); }

private:
    struct Handler {
        QString method;
        QStringList pattern;
        ScopeRule scope;
        HandlerFn fn;
        qint64 maxBodyBytes = 0;
        QString path;
        AccessRule rule;
    };
    struct Collection {
        CollectionRoute route;
        QStringList pattern;
    };

    HttpReply list(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params) const;
    HttpReply create(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params) const;
    HttpReply item(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params,
                   const QString& id) const;
    HttpReply action(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params,
                     const QString& id, const ActionVerb& verb) const;

    // The caller, checked against the route's scope and access rule.
    // `refusal` is set when the caller lacks the rule's right.
    Caller admit(const SandboxRequest& request, ScopeRule scope, const AccessRule& rule, const PathParams& params,
                 std::optional<HttpReply>& refusal) const;

    ResourceRow loadInScope(const Collection& c, const Caller& caller, const PathParams& params, const QString& id) const;
    void checkParent(const Collection& c, const Caller& caller, const PathParams& params) const;
    HttpReply one(const CollectionRoute& route, const ResourceRow& row, int status) const;

    ResourceStore& store;
    AccessGuard& guard;
    std::vector<Handler> handlers;
    std::vector<Collection> collections;
    RightCheck rightCheck;
    PlatformAdministratorCheck platformAdministratorCheck;
    std::vector<std::pair<QString, AccessRule>> localRules;
    AccessRule ruleFor(const QString& method, const QString& path) const;
};

}  // namespace nuvra::sandbox
