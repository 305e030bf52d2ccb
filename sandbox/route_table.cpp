/*
 * Turns declared routes into HTTP replies. dispatch() matches the segments of a request's path
 * against the handlers first and the collections after them. A match passes through admit(), which
 * applies the access rule and yields the Caller, and then goes to the handler's function or to
 * list(), create(), item() or action(), which work on rows of the shared store within the scope
 * scopeOf() builds. A handler's access rule is looked up once, when it is added, so a local rule
 * counts for it only if it is there before; a collection's rule is looked up for each request.
 * Refused rights and unsupported methods come back as replies, while other request errors are
 * thrown as ApiError.
 */
#include "sandbox/route_table.h"

#include "sandbox/api_error.h"
#include "sandbox/application_status.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"

#include <stdexcept>

namespace nuvra::sandbox {

namespace {

using Need = ScopeRule::Need;

// Empty parts are dropped, so "/a/b" and "/a/b/" give the same two segments. A path without the
// leading slash throws while the route is being added, not during a request.
QStringList splitPattern(const QString& path) {
    if (!path.startsWith(u'/')) throw std::invalid_argument("route paths start with '/': " + path.toStdString());
    return path.split(u'/', Qt::SkipEmptyParts);
}

// A bare "{}" has no name to store a value under, so it counts as literal text.
bool isPlaceholder(const QString& part) { return part.size() > 2 && part.startsWith(u'{') && part.endsWith(u'}'); }

// Matches the first pattern.size() segments; fills the placeholders.
bool matchPrefix(const QStringList& pattern, const QStringList& segments, PathParams& params) {
    if (segments.size() < pattern.size()) return false;
    // Collected apart and handed over only on a full match, so a pattern that fails halfway leaves
    // params as it was. A match replaces the whole map, and no values of an earlier pattern
    // linger.
    PathParams found;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            // The braces are cut off: "{facility_id}" stores the segment under "facility_id".
            found.insert(pattern[i].mid(1, pattern[i].size() - 2), segments[i]);
        } else if (pattern[i] != segments[i]) {
            return false;
        }
    }
    params = found;
    return true;
}

// The resource columns a caller may see: every part of the scope the route uses.
ResourceScope scopeOf(const CollectionRoute& route, const Caller& caller, const PathParams& params) {
    ResourceScope scope;
    const ScopeRule& rule = route.scope;
    // Without this flag tenant, organization and facility stay nullopt, which a lookup treats as
    // free columns.
    if (rule.authenticated) {
        // An organization is pinned together with its tenant, even when the rule asks only for the
        // organization.
        if (rule.tenant != Need::Ignored || rule.organization != Need::Ignored) scope.tenant = caller.tenant;
        if (rule.organization != Need::Ignored) scope.organization = caller.organization;
        // A facility named in the path counts as a use of the facility, even when the rule's need
        // is Ignored. The value still comes from the caller, not from the path.
        if (rule.facility != Need::Ignored || !rule.facilityPathParam.isEmpty()) scope.facility = caller.facility;
    }
    if (!route.parentParam.isEmpty()) scope.parent = params.value(route.parentParam);
    return scope;
}

Json decorate(const CollectionRoute& route, const ResourceRow& row) {
    // Works on a copy, and the row's columns overwrite keys of the same name in the document. Raw
    // replies get the id but no revision or timestamps.
    Json doc = row.document;
    doc["id"] = row.id.toStdString();
    if (route.style == ResponseStyle::Raw) return doc;
    doc["revision"] = row.revision;
    doc["created_at"] = row.createdAt.toStdString();
    doc["updated_at"] = row.updatedAt.toStdString();
    return doc;
}

HttpReply styled(ResponseStyle style, const Json& body, int status) {
    // A 204 reply carries no body, so the style does not matter and the given body is dropped.
    if (status == 204) return HttpReply::empty(204);
    return style == ResponseStyle::Envelope ? HttpReply::envelope(body, status) : HttpReply::json(body, status);
}

int intParam(const SandboxRequest& request, const QString& name, int fallback, int min, int max) {
    const auto text = request.queryValue(name);
    // A missing or empty parameter gives the fallback, which is not checked against the range
    // itself.
    if (!text || text->isEmpty()) return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    // toInt() also fails on a number too large for an int, so that ends in the same 400 as letters
    // do. With a range of 1 to 100, "0" and "101" are refused rather than clamped.
    if (!ok || value < min || value > max) {
        throw ApiError::badRequest(QStringLiteral("INVALID_PAGINATION"),
                                   QStringLiteral("%1 must be a whole number from %2 to %3.").arg(name).arg(min).arg(max),
                                   Json{{"parameter", name.toStdString()}});
    }
    return value;
}

// Converts the query text to the type the stored JSON value is compared with: the text "5" would
// not equal the number 5.
QVariant filterValue(const FilterRule& filter, const QString& text) {
    // Builds the error without throwing it; the throw stays with the caller.
    auto refuse = [&] {
        return ApiError::badRequest(QStringLiteral("INVALID_FILTER"),
                                    QStringLiteral("The value of %1 is not valid.").arg(filter.param),
                                    Json{{"parameter", filter.param.toStdString()}});
    };
    switch (filter.type) {
    case FilterRule::Type::Text: return text;
    case FilterRule::Type::Integer: {
        bool ok = false;
        // The whole text must be a number within 64 bits, so "12a" is refused.
        const qlonglong v = text.toLongLong(&ok);
        if (!ok) throw refuse();
        return v;
    }
    case FilterRule::Type::Boolean:
        // Gives the integers 1 and 0, the form in which SQLite's json_extract returns JSON true
        // and false. The match is case-sensitive: "True" is refused.
        if (text == QLatin1String("true") || text == QLatin1String("1")) return 1;
        if (text == QLatin1String("false") || text == QLatin1String("0")) return 0;
        throw refuse();
    }
    return text;
}

// Fields only the store sets.
QStringList protectedFields(const CollectionRoute& route) {
    // withoutProtected() drops these from request bodies without an error, so a client may send
    // back a record just as it received it.
    QStringList fields{QStringLiteral("id"), QStringLiteral("revision"), QStringLiteral("created_at"),
                       QStringLiteral("updated_at")};
    if (route.revision) fields.append(route.revision->field);
    // The state is protected only when the route has actions to change it; otherwise it is an
    // ordinary field that a client may write.
    if (!route.actions.empty() && !route.stateField.isEmpty()) fields.append(route.stateField);
    return fields;
}

// Takes the body by value, so the caller's own body keeps the dropped keys. create() still reads
// "id" from it, and checkRevision() the expected revision.
Json withoutProtected(const CollectionRoute& route, Json body) {
    for (const QString& field : protectedFields(route)) body.erase(field.toStdString());
    return body;
}

void checkRequired(const CollectionRoute& route, const Json& doc) {
    // Gathers every missing field before throwing, so the client learns of them in one reply.
    Json missing = Json::object();
    for (const QString& field : route.requiredFields) {
        const auto key = field.toStdString();
        // Null and blank text count as missing, while 0, false and an empty array pass. The
        // contains() test must come first, because reading an absent key of a const Json is
        // undefined.
        const bool absent = !doc.contains(key) || doc[key].is_null() ||
                            (doc[key].is_string() && QString::fromStdString(doc[key].get<std::string>()).trimmed().isEmpty());
        if (absent) missing[key] = "This field is required.";
    }
    if (!missing.empty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Some fields are missing."),
                                   Json{{"fields", missing}});
    }
}

// Checks the caller's expected revision against the stored one.
void checkRevision(const CollectionRoute& route, const SandboxRequest& request, const Json& body, const ResourceRow& row) {
    if (!route.revision) return;
    const RevisionRule& rule = *route.revision;
    const std::string key = rule.field.toStdString();
    std::optional<qint64> expected;
    // The body wins over the query. An absent or null value in the body falls through to the query
    // parameter, which also serves a DELETE sent without a body.
    if (body.is_object() && body.contains(key) && !body[key].is_null()) {
        if (!body[key].is_number_integer()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_REVISION"), rule.field + QStringLiteral(" must be an integer."));
        }
        expected = body[key].get<qint64>();
    } else if (const auto text = request.queryValue(rule.field); text && !text->isEmpty()) {
        bool ok = false;
        expected = text->toLongLong(&ok);
        if (!ok)
            throw ApiError::badRequest(QStringLiteral("INVALID_REVISION"), rule.field + QStringLiteral(" must be an integer."));
    }
    if (!expected) {
        // When the revision is optional and not sent, nothing is compared here. store.update()
        // still refuses if the row changes after it was read for this request.
        if (rule.required) {
            throw ApiError::badRequest(QStringLiteral("REVISION_REQUIRED"), rule.field + QStringLiteral(" is required."));
        }
        return;
    }
    // A client that read revision 3 while the row now stands at 4 gets a 409 naming both numbers.
    if (*expected != row.revision) {
        throw ApiError(409, rule.conflictCode, QStringLiteral("The record was changed by someone else."),
                       Json{{"expected_revision", *expected}, {"current_revision", row.revision}});
    }
}

// Writes through the store and maps its generic conflict to the route's code.
ResourceRow updateRow(ResourceStore& store, const CollectionRoute& route, const ResourceRow& row, const Json& doc) {
    // The row can still change between checkRevision() and the write. The store then reports its
    // own conflict code, and the mapping lets clients see one code for both cases. Message and
    // details are kept.
    try {
        return store.update(row, doc);
    } catch (const ApiError& e) {
        if (e.status() == 409 && route.revision) {
            throw ApiError(409, route.revision->conflictCode, e.message(), e.details());
        }
        throw;
    }
}

}  // namespace

void RouteTable::addCollection(CollectionRoute route) {
    if (route.collection.isEmpty()) throw std::invalid_argument("a collection needs a name");
    // The route is moved from here, so the rest of the method reads c.route and not the parameter.
    Collection c{std::move(route), {}};
    c.pattern = splitPattern(c.route.path);
    // scopeOf() reads the parent from this placeholder. Without it in the path, the lookup would
    // be tied to an empty parent.
    if (!c.route.parentParam.isEmpty() && !c.pattern.contains(QLatin1Char('{') + c.route.parentParam + QLatin1Char('}'))) {
        throw std::invalid_argument("the parent placeholder is not in the path: " + c.route.path.toStdString());
    }
    // Validate every field name once, so requests never meet a bad one.
    for (const auto& f : c.route.listing.filters) ResourceStore::jsonPathFor(f.field);
    for (const auto& f : c.route.listing.searchFields) ResourceStore::jsonPathFor(f);
    for (const auto& f : c.route.listing.orderingFields) ResourceStore::jsonPathFor(f);
    if (!c.route.listing.defaultOrdering.isEmpty()) {
        const QString field = c.route.listing.defaultOrdering.startsWith(u'-') ? c.route.listing.defaultOrdering.mid(1)
                                                                               : c.route.listing.defaultOrdering;
        // list() puts the default through the same whitelist as a client's ordering. A default of
        // "-name" therefore needs "name" in orderingFields, or each listing without an ordering
        // would end in a 400.
        if (!c.route.listing.orderingFields.contains(field)) throw std::invalid_argument("default ordering not whitelisted");
    }
    collections.push_back(std::move(c));
}

void RouteTable::addHandler(const QString& method, const QString& path, ScopeRule scope, HandlerFn handler, qint64 maxBodyBytes) {
    // dispatch() and bodyLimit() compare methods exactly, so the method is stored in upper case.
    const QString upper = method.toUpper();
    handlers.push_back(
        Handler{upper, splitPattern(path), std::move(scope), std::move(handler), maxBodyBytes, path, ruleFor(upper, path)});
}

namespace {

// Expects route.path to end in a slash: "/api/v1/files/" becomes "/api/v1/files/{id}/". The result
// is a pattern for rule lookups and listings, not the address of a record.
QString detailPath(const CollectionRoute& route) { return route.path + QStringLiteral("{id}/"); }

}  // namespace

// Takes the declared pattern, not the request's address. Prefixes are compared as plain text, so
// the spelling of a placeholder matters: a POST on "/api/v1/reporting/queries/{id}/preview/" finds
// the preview rule, while "{query_id}" in its place would fall to the broader
// "/api/v1/reporting/queries/" rule. Local rules go first and ignore the method. With no match the
// rule is undeclared, and admit() refuses the route.
AccessRule RouteTable::ruleFor(const QString& method, const QString& path) const {
    for (const auto& [prefix, rule] : localRules) {
        if (path.startsWith(prefix)) return rule;
    }
    return declaredRule(method, path);
}

std::vector<RouteEntry> RouteTable::entries() const {
    std::vector<RouteEntry> out;
    // Counts a route as scoped only when it needs a token and uses an organization or facility; a
    // tenant alone is not enough.
    auto scoped = [](const ScopeRule& s) {
        return s.authenticated &&
               (s.organization != Need::Ignored || s.facility != Need::Ignored || !s.facilityPathParam.isEmpty());
    };
    for (const Handler& h : handlers) out.push_back({h.method, h.path, h.rule, h.scope.authenticated, scoped(h.scope)});
    for (const Collection& c : collections) {
        const CollectionRoute& r = c.route;
        // Looks the rule up per method, since reading and writing the same path can need different
        // rights.
        auto add = [&](const QString& method, const QString& path) {
            out.push_back({method, path, ruleFor(method, path), r.scope.authenticated, scoped(r.scope)});
        };
        if (r.allowList) add(QStringLiteral("GET"), r.path);
        if (r.allowCreate) add(QStringLiteral("POST"), r.path);
        if (r.allowDetail) add(QStringLiteral("GET"), detailPath(r));
        if (r.allowPatch) add(QStringLiteral("PATCH"), detailPath(r));
        if (r.allowPut) add(QStringLiteral("PUT"), detailPath(r));
        if (r.allowDelete) add(QStringLiteral("DELETE"), detailPath(r));
        for (const ActionVerb& verb : r.actions) add(QStringLiteral("POST"), detailPath(r) + verb.verb + u'/');
    }
    return out;
}

// Refuses in two ways: by throwing, or by filling `refusal` and still returning the caller.
// Whoever calls it must test `refusal` before doing any work for that caller.
Caller RouteTable::admit(const SandboxRequest& request, ScopeRule scope, const AccessRule& rule, const PathParams& params,
                         std::optional<HttpReply>& refusal) const {
    switch (rule.kind) {
    case AccessRule::Kind::Undeclared:
        throw ApiError(403, QStringLiteral("ROUTE_RULE_MISSING"), QStringLiteral("This route declares no access rule."));
    // A public route keeps its scope rule as declared and skips the application and right checks
    // below.
    case AccessRule::Kind::Public: return guard.authorize(request, scope, params);
    case AccessRule::Kind::SignedIn: break;
    case AccessRule::Kind::Right: break;
    case AccessRule::Kind::PlatformAdministrator: break;
    }
    // Only a public route goes without a token.
    scope.authenticated = true;
    const Caller caller = guard.authorize(request, scope, params);
    // An application that is not active keeps its data to itself, whatever the caller holds.
    if (const QString reason = applicationUnavailableReason(store, caller.organization, applicationServingPath(request.path));
        !reason.isEmpty()) {
        throw ApiError(403, QStringLiteral("APPLICATION_NOT_ACTIVE"), reason);
    }
    // Only rights scoped to the request are asked here. For another scope, admit() settles just
    // the sign-in and the application's status.
    if (rule.kind == AccessRule::Kind::Right && rule.scope == AccessRule::Scope::Request) {
        // A table without the check answers 500 instead of letting the request through.
        if (!rightCheck) throw ApiError(500, QStringLiteral("RIGHT_CHECK_MISSING"), QStringLiteral("No right check is set."));
        if (!rightCheck(caller, rule.right)) {
            refusal = HttpReply::error(ApiError(403, QStringLiteral("PERMISSION_DENIED"),
                                                QStringLiteral("This needs the right %1.").arg(rule.right),
                                                Json{{"permission", rule.right.toStdString()}}));
        }
    }
    if (rule.kind == AccessRule::Kind::PlatformAdministrator) {
        if (!platformAdministratorCheck) {
            throw ApiError(500, QStringLiteral("RIGHT_CHECK_MISSING"), QStringLiteral("No platform administrator check is set."));
        }
        if (!platformAdministratorCheck(caller, rule.guarded)) {
            refusal = HttpReply::error(
                ApiError(403, QStringLiteral("PERMISSION_DENIED"), QStringLiteral("Only a platform administrator may do this.")));
        }
    }
    return caller;
}

// Finds the handler as dispatch() does, by equal length, segments and method, and the first match
// counts. The result is 0 when no handler matches, which includes requests served by a collection.
qint64 RouteTable::bodyLimit(const SandboxRequest& request) const {
    PathParams params;
    for (const Handler& h : handlers) {
        if (h.method == request.method && h.pattern.size() == request.segments.size() &&
            matchPrefix(h.pattern, request.segments, params)) {
            return h.maxBodyBytes;
        }
    }
    return 0;
}

// Returns nullopt when no route offers anything at this path, so the caller can tell an unknown
// path from a known one called with the wrong method, which gets a 405.
std::optional<HttpReply> RouteTable::dispatch(const SandboxRequest& request) const {
    const QStringList& segments = request.segments;
    const QString& method = request.method;
    PathParams params;
    // Every route whose path matches gets its turn before the method is refused.
    QStringList allowed;
    // Records a served method even when the request uses another one, because the 405 reply lists
    // them. The result is true only for the request's own method.
    auto offers = [&](const QString& m, bool served) {
        if (served && !allowed.contains(m)) allowed.append(m);
        return served && m == method;
    };

    for (const Handler& h : handlers) {
        if (h.pattern.size() != segments.size() || !matchPrefix(h.pattern, segments, params)) continue;
        // Goes on instead of refusing, since a later handler or collection may serve the same path
        // with this method.
        if (!offers(h.method, true)) continue;
        std::optional<HttpReply> refused;
        const Caller caller = admit(request, h.scope, h.rule, params, refused);
        if (refused) return refused;
        return h.fn(request, caller, params);
    }

    // The collection itself first, then one of its records, then an action.
    for (int extra = 0; extra <= 2; ++extra) {
        // Lower values of extra go first, so for "/a/b/c/" a collection at that very path is tried
        // before record "c" of the collection "/a/b/". The lengths must add up exactly: a pattern
        // of 4 segments meets a path of 6 only when extra is 2, as an action.
        for (const Collection& c : collections) {
            if (c.pattern.size() + extra != segments.size() || !matchPrefix(c.pattern, segments, params)) continue;
            const CollectionRoute& r = c.route;
            if (extra == 2) {
                const QString& verbName = segments.last();
                const auto verb =
                    std::find_if(r.actions.begin(), r.actions.end(), [&](const ActionVerb& a) { return a.verb == verbName; });
                // An unknown verb leaves no trace in the allowed methods, whereas a known verb
                // called with GET adds POST and leads to a 405.
                if (verb == r.actions.end() || !offers(QStringLiteral("POST"), true)) continue;
                std::optional<HttpReply> refused;
                const Caller caller =
                    admit(request, r.scope, ruleFor(QStringLiteral("POST"), detailPath(r) + verb->verb + u'/'), params, refused);
                if (refused) return refused;
                // For an action the last segment is the verb and the one before it the record's
                // id.
                return action(c, request, caller, params, segments[segments.size() - 2], *verb);
            }
            if (extra == 0) {
                const bool listing = offers(QStringLiteral("GET"), r.allowList);
                const bool creating = offers(QStringLiteral("POST"), r.allowCreate);
                if (!listing && !creating) continue;
                std::optional<HttpReply> refused;
                const Caller caller = admit(request, r.scope, ruleFor(method, r.path), params, refused);
                if (refused) return refused;
                // At most one of the two flags is true, as each stands for a different method.
                return listing ? list(c, request, caller, params) : create(c, request, caller, params);
            }
            // Each method is asked apart, so every one offered is recorded.
            const bool reading = offers(QStringLiteral("GET"), r.allowDetail);
            const bool patching = offers(QStringLiteral("PATCH"), r.allowPatch);
            const bool putting = offers(QStringLiteral("PUT"), r.allowPut);
            const bool deleting = offers(QStringLiteral("DELETE"), r.allowDelete);
            const bool served = reading || patching || putting || deleting;
            if (!served) continue;
            std::optional<HttpReply> refused;
            const Caller caller = admit(request, r.scope, ruleFor(method, detailPath(r)), params, refused);
            if (refused) return refused;
            return item(c, request, caller, params, segments.last());
        }
    }
    if (allowed.isEmpty()) return std::nullopt;
    HttpReply refused =
        HttpReply::error(ApiError(405, QStringLiteral("METHOD_NOT_ALLOWED"), QStringLiteral("Method not allowed."),
                                  Json{{"allowed_methods", allowed.join(QStringLiteral(", ")).toStdString()}}));
    // HTTP requires an Allow header on a 405; it repeats the list given in the body.
    refused.headers.append({"Allow", allowed.join(QStringLiteral(", ")).toLatin1()});
    return refused;
}

// Requires the parent to exist within the caller's own scope before its children are read or
// written. Routes without a parent collection pass.
void RouteTable::checkParent(const Collection& c, const Caller& caller, const PathParams& params) const {
    const CollectionRoute& r = c.route;
    if (r.parentCollection.isEmpty()) return;
    ResourceScope scope = scopeOf(r, caller, params);
    // The scope's parent is the id of the record looked up here. Left in place, it would search
    // for a parent that is its own parent.
    scope.parent.reset();
    if (!store.find(r.parentCollection, params.value(r.parentParam), scope)) throw ApiError::notFound();
}

ResourceRow RouteTable::loadInScope(const Collection& c, const Caller& caller, const PathParams& params,
                                    const QString& id) const {
    checkParent(c, caller, params);
    // The scope includes the parent from the path, so a record reached through the wrong parent is
    // a 404, just like one that does not exist.
    const auto row = store.find(c.route.collection, id, scopeOf(c.route, caller, params));
    if (!row) throw ApiError::notFound();
    return *row;
}

HttpReply RouteTable::one(const CollectionRoute& route, const ResourceRow& row, int status) const {
    return styled(route.style, decorate(route, row), status);
}

HttpReply RouteTable::list(const Collection& c, const SandboxRequest& request, const Caller& caller,
                           const PathParams& params) const {
    checkParent(c, caller, params);
    const CollectionRoute& r = c.route;
    const ListingRule& listing = r.listing;
    ListQuery q;
    q.collection = r.collection;
    q.scope = scopeOf(r, caller, params);
    for (const FilterRule& f : listing.filters) {
        const auto value = request.queryValue(f.param);
        // An empty value such as "?status=" means no filter, not a search for an empty status.
        if (!value || value->isEmpty()) continue;
        q.conditions.push_back({ResourceStore::jsonPathFor(f.field), filterValue(f, *value)});
    }
    if (!listing.searchFields.isEmpty()) {
        q.searchText = request.queryValue(listing.searchParam).value_or(QString()).trimmed();
        for (const QString& f : listing.searchFields) q.searchPaths.append(ResourceStore::jsonPathFor(f));
    }
    QString ordering = request.queryValue(listing.orderingParam).value_or(QString()).trimmed();
    if (ordering.isEmpty()) ordering = listing.defaultOrdering;
    if (!ordering.isEmpty()) {
        // A leading minus asks for descending order: "-name" sorts by "name" from the end.
        const bool descending = ordering.startsWith(u'-');
        const QString field = descending ? ordering.mid(1) : ordering;
        if (!listing.orderingFields.contains(field)) {
            throw ApiError::badRequest(QStringLiteral("INVALID_ORDERING"),
                                       QStringLiteral("Ordering by this field is not allowed."),
                                       Json{{"allowed", listing.orderingFields.join(u',').toStdString()}});
        }
        q.order = ListQuery::Order{ResourceStore::jsonPathFor(field), descending};
    }
    const int page = intParam(request, QStringLiteral("page"), 1, 1, 1'000'000);
    const int pageSize = intParam(request, QStringLiteral("page_size"), listing.defaultPageSize, 1, listing.maxPageSize);
    q.limit = pageSize;
    // Page 3 with 20 rows a page skips 40. At the highest page, 1,000,000, the product fits an int
    // for page sizes up to 2147.
    q.offset = (page - 1) * pageSize;
    const ListResult result = store.list(q);

    Json items = Json::array();
    for (const ResourceRow& row : result.rows) items.push_back(decorate(r, row));
    // A bare list has no place for the total or the page numbers.
    if (listing.shape == ListingRule::Shape::BareList) return styled(r.style, items, 200);
    Json body = Json::object();
    body[listing.itemsKey.toStdString()] = items;
    body["count"] = result.total;
    body["page"] = page;
    body["page_size"] = pageSize;
    // Rounds up: 41 rows at 20 a page give (41 + 19) / 20 = 3 pages, and 0 rows give 0.
    body["total_pages"] = (result.total + pageSize - 1) / pageSize;
    return styled(r.style, body, 200);
}

HttpReply RouteTable::create(const Collection& c, const SandboxRequest& request, const Caller& caller,
                             const PathParams& params) const {
    checkParent(c, caller, params);
    const CollectionRoute& r = c.route;
    const Json body = request.jsonObjectBody();
    Json doc = r.defaults.is_object() ? r.defaults : Json::object();
    // Merge-patch rules apply: nested objects are merged into the defaults, and a null in the body
    // removes the default. Required fields are therefore checked only afterwards.
    doc.merge_patch(withoutProtected(r, body));
    // With actions, a new record starts in the initial state whatever the defaults say. Without
    // them, the initial state only fills in when neither body nor defaults set one.
    if (!r.stateField.isEmpty() && !r.initialState.isEmpty() &&
        (!r.actions.empty() || !doc.contains(r.stateField.toStdString()))) {
        doc[r.stateField.toStdString()] = r.initialState.toStdString();
    }
    checkRequired(r, doc);
    if (r.beforeSave) r.beforeSave(doc, nullptr, caller, CollectionRoute::Write::Create);

    ResourceRow row;
    row.collection = r.collection;
    // An id sent to a route that does not take client ids is ignored. The row's id then stays
    // empty, and the store assigns a UUID.
    if (r.clientIds && body.contains("id")) {
        if (!body["id"].is_string() || body["id"].get<std::string>().empty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("id must be a non-empty text."));
        }
        row.id = QString::fromStdString(body["id"].get<std::string>());
    }
    const ResourceScope scope = scopeOf(r, caller, params);
    // Parts the route does not use are stored as empty text, because a row has no unset columns.
    row.tenant = scope.tenant.value_or(QString());
    row.organization = scope.organization.value_or(QString());
    row.facility = scope.facility.value_or(QString());
    row.parent = scope.parent.value_or(QString());
    row.document = doc;
    return one(r, store.insert(row), r.createStatus);
}

HttpReply RouteTable::item(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params,
                           const QString& id) const {
    const CollectionRoute& r = c.route;
    const QString& m = request.method;
    // Parse the body before touching anything, so bad JSON writes nothing.
    const Json body = (m == QLatin1String("PATCH") || m == QLatin1String("PUT")) ? request.jsonObjectBody() : request.jsonBody();
    // Loading comes before the revision check, so a record outside the scope answers 404 and its
    // revision is not revealed.
    const ResourceRow row = loadInScope(c, caller, params, id);
    if (m == QLatin1String("GET")) return one(r, row, 200);

    checkRevision(r, request, body, row);
    if (m == QLatin1String("DELETE")) {
        // The row was found a moment ago, so a failed removal means it has gone in the meantime.
        if (!store.remove(r.collection, row.id, scopeOf(r, caller, params))) throw ApiError::notFound();
        // With a status other than 204, the reply shows the record as it was before the removal.
        return r.deleteStatus == 204 ? HttpReply::empty(204) : one(r, row, r.deleteStatus);
    }

    Json doc;
    CollectionRoute::Write write;
    if (m == QLatin1String("PATCH")) {
        doc = row.document;
        // A null in the patch removes the field, and objects are merged key by key.
        doc.merge_patch(withoutProtected(r, body));
        write = CollectionRoute::Write::Patch;
    } else {
        // A replacement starts from the body alone: fields left out are gone, and the route's
        // defaults are not applied again.
        doc = withoutProtected(r, body);
        write = CollectionRoute::Write::Replace;
    }
    // The state changes only through actions when the route has any.
    if (!r.actions.empty() && row.document.contains(r.stateField.toStdString())) {
        // A replacement has lost the state at this point, since withoutProtected() drops it from
        // the body; the stored value is put back.
        doc[r.stateField.toStdString()] = row.document[r.stateField.toStdString()];
    }
    // Checks the merged document, so a patch may leave out required fields that are already
    // stored.
    checkRequired(r, doc);
    if (r.beforeSave) r.beforeSave(doc, &row, caller, write);
    return one(r, updateRow(store, r, row, doc), r.updateStatus);
}

HttpReply RouteTable::action(const Collection& c, const SandboxRequest& request, const Caller& caller, const PathParams& params,
                             const QString& id, const ActionVerb& verb) const {
    const CollectionRoute& r = c.route;
    const Json body = request.jsonBody();
    if (!body.is_object()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_BODY"), QStringLiteral("The request body must be a JSON object."));
    }
    const ResourceRow row = loadInScope(c, caller, params, id);
    checkRevision(r, request, body, row);

    const std::string stateKey = r.stateField.toStdString();
    // A missing state, or one that is not text, counts as the empty string.
    const QString from = row.document.contains(stateKey) && row.document[stateKey].is_string()
                             ? QString::fromStdString(row.document[stateKey].get<std::string>())
                             : QString();
    // An empty fromStates allows the action from any state. Otherwise a record without a state is
    // refused too, unless the list holds an empty entry.
    if (!verb.fromStates.isEmpty() && !verb.fromStates.contains(from)) {
        Json allowed = Json::array();
        for (const QString& s : verb.fromStates) allowed.push_back(s.toStdString());
        throw ApiError(
            409, verb.stateConflictCode,
            QStringLiteral("%1 is not allowed while the record is %2.")
                .arg(verb.verb, from.isEmpty() ? QStringLiteral("without a state") : from),
            Json{{"action", verb.verb.toStdString()}, {"current_state", from.toStdString()}, {"allowed_states", allowed}});
    }

    Json doc = row.document;
    // Later steps win: fixed fields first, then the listed body fields, then the target state,
    // which neither of the others can override.
    if (verb.setFields.is_object()) doc.merge_patch(verb.setFields);
    for (const QString& field : verb.bodyFields) {
        const std::string key = field.toStdString();
        // The value replaces the stored one whole. A null is stored as null here, while a null in
        // setFields removes the field.
        if (body.contains(key)) doc[key] = body[key];
    }
    if (!verb.toState.isEmpty()) doc[stateKey] = verb.toState.toStdString();
    if (!verb.historyField.isEmpty()) {
        const std::string key = verb.historyField.toStdString();
        // A history that is missing or not an array is started afresh, since push_back() needs an
        // array.
        if (!doc.contains(key) || !doc[key].is_array()) doc[key] = Json::array();
        doc[key].push_back(Json{{"action", verb.verb.toStdString()},
                                {"from", from.toStdString()},
                                {"to", doc.value(stateKey, Json(nullptr))},
                                {"at", store.timestampNow().toStdString()},
                                {"by", caller.user.id.toStdString()}});
    }
    // State, fields and history go out in one write, so a conflict leaves none of them changed.
    return one(r, updateRow(store, r, row, doc), verb.successStatus);
}

}  // namespace nuvra::sandbox
