/*
 * Runs a SandboxServer and sends it HTTP requests to pin down how declared collections, action
 * verbs and hand-written handlers answer. The fixture registers a widget collection and a parts
 * collection nested under it, starts the server and signs the client in. Tests then work through
 * the client and read statuses and JSON bodies, and some also count the stored records directly.
 * Requests within a test build on each other, because revisions, states and the client's headers
 * carry over from one to the next. The last test sends no requests and only checks which
 * declarations are refused at registration.
 */
#include "sandbox/route_table.h"

#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

// Ends in a slash, so an item path is this plus the id and a slash, and an action path adds the
// verb and another slash.
const QString widgets = QStringLiteral("/api/v1/test/widgets/");

// A facility-scoped collection with filters, search, ordering, a revision
// rule and two action verbs, plus a nested bare collection under it.
void addTestTable(RouteTable& table) {
    // Has to come before the addCollection calls, because a declared rule covers only routes
    // registered after it. The prefix also covers the tags, rooms and handlers that single tests
    // add later.
    table.declare(QStringLiteral("/api/v1/test/"), AccessRule::signedIn());
    CollectionRoute w;
    w.collection = QStringLiteral("test_widgets");
    w.path = widgets;
    w.scope = ScopeRule::facilityWide();
    // The parameter and the document field may differ: ?active=true is compared with the value of
    // "active" inside the nested "flags" object.
    w.listing.filters = {{QStringLiteral("status"), QStringLiteral("status"), FilterRule::Type::Text},
                         {QStringLiteral("priority"), QStringLiteral("priority"), FilterRule::Type::Integer},
                         {QStringLiteral("active"), QStringLiteral("flags.active"), FilterRule::Type::Boolean}};
    w.listing.searchFields = {QStringLiteral("name"), QStringLiteral("code")};
    // "code" can be searched but is left out here, so ?ordering=code is answered with 400.
    w.listing.orderingFields = {QStringLiteral("name"), QStringLiteral("priority")};
    // Small enough that three widgets need two pages. The maximum keeps its default of 200, which
    // makes page_size=201 the first refused size.
    w.listing.defaultPageSize = 2;
    // The revision is not required, so writes without expected_revision go through. The custom
    // conflict code lets a test tell that the declared one is used and not the default.
    w.revision = RevisionRule{QStringLiteral("expected_revision"), false, QStringLiteral("WIDGET_CHANGED")};
    // With an initial state and actions declared, "status" in a request body has no effect. A new
    // widget starts as DRAFT and moves only through the verbs below.
    w.initialState = QStringLiteral("DRAFT");
    w.requiredFields = {QStringLiteral("name")};
    w.defaults = Json{{"priority", 1}};
    ActionVerb activate;
    activate.verb = QStringLiteral("activate");
    activate.fromStates = {QStringLiteral("DRAFT")};
    activate.toState = QStringLiteral("ACTIVE");
    // Reachable only after activate, since it starts from ACTIVE. It uses the optional parts of a
    // verb: a fixed field, one field copied from the body, a history array, and a success status
    // that differs from the default 200.
    w.actions = {activate, ActionVerb{.verb = QStringLiteral("archive"),
                                      .fromStates = {QStringLiteral("ACTIVE")},
                                      .toState = QStringLiteral("ARCHIVED"),
                                      .setFields = Json{{"archived", true}},
                                      .bodyFields = {QStringLiteral("reason")},
                                      .historyField = QStringLiteral("history"),
                                      .successStatus = 201}};
    table.addCollection(w);

    CollectionRoute parts;
    parts.collection = QStringLiteral("test_widget_parts");
    parts.path = QStringLiteral("/api/v1/test/widgets/{widget_id}/parts/");
    parts.parentParam = QStringLiteral("widget_id");
    // Makes the parent widget a precondition: listing or creating parts under an id that is not a
    // widget in the caller's scope gives 404.
    parts.parentCollection = QStringLiteral("test_widgets");
    parts.scope = ScopeRule::facilityWide();
    parts.style = ResponseStyle::Bare;
    parts.listing.shape = ListingRule::Shape::BareList;
    parts.allowPut = false;
    parts.createStatus = 200;
    // With 200 instead of the default 204, DELETE answers with the removed record.
    parts.deleteStatus = 200;
    table.addCollection(parts);
}

// gtest builds a new fixture object for each test, so each has its own server and client. The
// expected counts rely on the store holding no widgets when a test begins.
class RouteTableTest : public ::testing::Test {
protected:
    RouteTableTest() : server(testsupport::quickSettings()) {}

    // The client can send nothing useful before listen() has returned the port, and the token has
    // to be minted by the same server that will check it.
    void SetUp() override {
        addTestTable(server.routes());
        client.setPort(server.listen());
        useUser("6f1c2a10-0000-4000-8000-000000001003", demo::laboratoryFacilityId);  // lab technician
    }

    // Switches user and facility together; the organization stays the demo one. Other headers,
    // such as an X-Tenant-Id set earlier in a test, are left as they are.
    void useUser(const QString& userId, const QString& facility) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
        client.setHeader("X-Facility-Id", facility.toUtf8());
    }

    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns Json. After a refused create the failure is recorded and the test goes
    // on with whatever the reply holds.
    Json createWidget(const Json& body) {
        const HttpResult r = client.post(widgets, body);
        EXPECT_EQ(r.status, 201) << r.body.constData();
        return r.json()["data"];
    }

    QString idOf(const Json& doc) { return QString::fromStdString(doc["id"].get<std::string>()); }

    // Asks the store itself instead of the list endpoint, so the number does not depend on the
    // user or scope headers the client currently holds.
    int storedCount() {
        ListQuery all;
        all.collection = QStringLiteral("test_widgets");
        return int(server.resources().list(all).total);
    }

    // Declared before the client, so it is constructed first and destroyed last; the client never
    // outlives its server.
    SandboxServer server;
    HttpClient client;
};

TEST_F(RouteTableTest, CreateReadPatchPutDelete) {
    // The body also offers an id, a revision and a status. These are ignored, not refused, so the
    // create still succeeds with 201.
    const Json created = createWidget(Json{{"name", "Pump"},
                                           {"code", "P-1"},
                                           {"details", {{"a", 1}, {"b", 2}}},
                                           {"id", "chosen"},
                                           {"revision", 99},
                                           {"status", "ACTIVE"}});
    const QString id = idOf(created);
    EXPECT_NE(id, "chosen");  // the server picks ids for this route
    EXPECT_EQ(created["revision"], 1);
    EXPECT_EQ(created["status"], "DRAFT");  // the state belongs to the actions
    EXPECT_EQ(created["priority"], 1);      // default
    EXPECT_TRUE(created.contains("created_at"));

    HttpResult detail = client.get(widgets + id + u'/');
    EXPECT_EQ(detail.status, 200);
    EXPECT_EQ(detail.json()["success"], true);
    EXPECT_EQ(detail.json()["data"]["name"], "Pump");

    // Merge PATCH: nested objects merge, null removes.
    HttpResult patched = client.patch(widgets + id + u'/',
                                      Json{{"details", {{"b", nullptr}, {"c", 3}}}, {"code", nullptr}, {"status", "ARCHIVED"}});
    ASSERT_EQ(patched.status, 200) << patched.body.constData();
    const Json p = patched.json()["data"];
    // Traced: {a:1, b:2} merged with {b:null, c:3} loses b, gains c and keeps a, which the patch
    // did not mention.
    EXPECT_EQ(p["details"], (Json{{"a", 1}, {"c", 3}}));
    EXPECT_FALSE(p.contains("code"));
    // The patch asked for ARCHIVED. The state is dropped from the body while the rest of the patch
    // is still applied.
    EXPECT_EQ(p["status"], "DRAFT");
    EXPECT_EQ(p["revision"], 2);

    // PUT replaces the whole document.
    HttpResult replaced = client.put(widgets + id + u'/', Json{{"name", "Valve"}});
    ASSERT_EQ(replaced.status, 200) << replaced.body.constData();
    EXPECT_EQ(replaced.json()["data"]["name"], "Valve");
    EXPECT_FALSE(replaced.json()["data"].contains("details"));
    // Replacing the document does not restart its revision: create gave 1, the patch 2 and this
    // PUT 3.
    EXPECT_EQ(replaced.json()["data"]["revision"], 3);
    // Required fields are checked on PUT as well, because the body stands for the whole document.
    EXPECT_EQ(client.put(widgets + id + u'/', Json{{"code", "no name"}}).status, 400);

    EXPECT_EQ(client.del(widgets + id + u'/').status, 204);
    EXPECT_EQ(client.get(widgets + id + u'/').status, 404);
    EXPECT_EQ(client.del(widgets + id + u'/').status, 404);
}

TEST_F(RouteTableTest, RequiredFieldsAreReported) {
    // A name of blanks only counts as missing. The reply lists the failing field by name, and
    // nothing is stored.
    const HttpResult r = client.post(widgets, Json{{"name", "  "}});
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(r.json()["code"], "VALIDATION_ERROR");
    EXPECT_TRUE(r.json()["details"]["fields"].contains("name"));
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(RouteTableTest, RevisionRuleGives409WithItsCode) {
    const QString id = idOf(createWidget(Json{{"name", "A"}}));
    // The stored revision is 1, so 5 does not match. The reply carries the current revision, which
    // a client needs before it can try again.
    HttpResult stale = client.patch(widgets + id + u'/', Json{{"name", "B"}, {"expected_revision", 5}});
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.json()["code"], "WIDGET_CHANGED");
    EXPECT_EQ(stale.json()["details"]["current_revision"], 1);
    EXPECT_EQ(client.get(widgets + id + u'/').json()["data"]["name"], "A");

    HttpResult fresh = client.patch(widgets + id + u'/', Json{{"name", "B"}, {"expected_revision", 1}});
    EXPECT_EQ(fresh.status, 200);
    // expected_revision only steers the check and must not end up as a field of the stored
    // document.
    EXPECT_FALSE(fresh.json()["data"].contains("expected_revision"));
    // The text "1" is not converted to a number. The stored revision is 2 by now, so a numeric 1
    // would have been a 409 conflict; the 400 shows that the type is judged first.
    EXPECT_EQ(client.patch(widgets + id + u'/', Json{{"expected_revision", "1"}}).status, 400);
    // DELETE takes the revision from the query. The successful patch raised it from 1 to 2, so 1
    // is stale and 2 removes the widget.
    EXPECT_EQ(client.del(widgets + id + QStringLiteral("/?expected_revision=1")).status, 409);
    EXPECT_EQ(client.del(widgets + id + QStringLiteral("/?expected_revision=2")).status, 204);
}

TEST_F(RouteTableTest, ListFiltersSearchOrderingAndPaging) {
    // The creation order matters for the newest-first case. The codes contain % and _, which are
    // wildcards in SQL LIKE patterns, so the searches below can show that they match only
    // themselves.
    createWidget(Json{{"name", "Beta"}, {"code", "100%"}, {"priority", 2}, {"flags", {{"active", true}}}});
    createWidget(Json{{"name", "Alpha"}, {"code", "A_1"}, {"priority", 3}, {"flags", {{"active", false}}}});
    createWidget(Json{{"name", "Gamma"}, {"code", "G"}, {"priority", 2}, {"flags", {{"active", true}}}});

    struct Case {
        QString query;
        std::vector<std::string> names;
    };
    // Names are compared in order. For -priority, Alpha (3) leads and the tie at 2 is expected as
    // Beta, then Gamma. Page 2 by name holds only Gamma, because Alpha and Beta fill the first
    // page of two. The search with encoded quotes is matched as plain text and finds nothing.
    const std::vector<Case> cases = {
        {"?page_size=10", {"Gamma", "Alpha", "Beta"}},  // newest first
        {"?ordering=name&page_size=10", {"Alpha", "Beta", "Gamma"}},
        {"?ordering=-priority&page_size=10", {"Alpha", "Beta", "Gamma"}},
        {"?priority=2&ordering=name", {"Beta", "Gamma"}},
        {"?active=true&ordering=-name", {"Gamma", "Beta"}},
        {"?active=0", {"Alpha"}},
        {"?search=alp", {"Alpha"}},
        {"?search=%25", {"Beta"}},  // a literal percent sign, not a wildcard
        {"?search=_", {"Alpha"}},
        {"?search=x%27%20OR%20%271%27%3D%271", {}},
        {"?status=DRAFT&ordering=name&page=2", {"Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const HttpResult r = client.get(widgets + c.query);
        ASSERT_EQ(r.status, 200) << r.body.constData();
        std::vector<std::string> names;
        const Json body = r.json();
        for (const Json& item : body["data"]["results"]) names.push_back(item["name"]);
        EXPECT_EQ(names, c.names);
    }
    const Json page = client.get(widgets + QStringLiteral("?ordering=name")).json()["data"];
    // The count covers all matching widgets, not the two on this page: 3 widgets at 2 per page
    // round up to 2 pages.
    EXPECT_EQ(page["count"], 3);
    EXPECT_EQ(page["page"], 1);
    EXPECT_EQ(page["page_size"], 2);
    EXPECT_EQ(page["total_pages"], 2);

    // Bad list parameters are refused, not ignored or clamped: an ordering outside the whitelist,
    // a page below 1, a size above 200, and values that do not fit the filter's type. "yes" is no
    // Boolean, although "true" and "0" are accepted above.
    for (const char* bad :
         {"?ordering=code", "?ordering=-created_at", "?page=0", "?page_size=201", "?page=x", "?priority=high", "?active=yes"}) {
        EXPECT_EQ(client.get(widgets + QLatin1String(bad)).status, 400) << bad;
    }
}

TEST_F(RouteTableTest, ActionVerbsFollowTheirFromStates) {
    const QString id = idOf(createWidget(Json{{"name", "A"}}));
    const QString base = widgets + id + u'/';

    // A new widget is in DRAFT, which is not among archive's fromStates.
    HttpResult early = client.post(base + QStringLiteral("archive/"), Json{{"reason", "x"}});
    EXPECT_EQ(early.status, 409);
    EXPECT_EQ(early.json()["code"], "INVALID_STATE_TRANSITION");
    EXPECT_EQ(early.json()["details"]["current_state"], "DRAFT");

    HttpResult activated = client.post(base + QStringLiteral("activate/"), Json::object());
    ASSERT_EQ(activated.status, 200) << activated.body.constData();
    EXPECT_EQ(activated.json()["data"]["status"], "ACTIVE");
    EXPECT_EQ(activated.json()["data"]["revision"], 2);
    // Repeating a verb is a conflict and not a silent success, because ACTIVE is not a state that
    // activate starts from.
    EXPECT_EQ(client.post(base + QStringLiteral("activate/"), Json::object()).status, 409);
    // The state would allow archive here, so this 409 comes from the revision: activate raised it
    // to 2 and the body still expects 1. The revision rule therefore holds for actions too.
    EXPECT_EQ(client.post(base + QStringLiteral("archive/"), Json{{"expected_revision", 1}}).status, 409);

    HttpResult archived = client.post(base + QStringLiteral("archive/"), Json{{"reason", "old"}, {"other", 1}});
    ASSERT_EQ(archived.status, 201);
    const Json doc = archived.json()["data"];
    EXPECT_EQ(doc["status"], "ARCHIVED");
    EXPECT_EQ(doc["archived"], true);
    EXPECT_EQ(doc["reason"], "old");
    // Only the fields listed in bodyFields are copied from an action's body; others are dropped
    // without an error.
    EXPECT_FALSE(doc.contains("other"));
    ASSERT_EQ(doc["history"].size(), 1u);
    EXPECT_EQ(doc["history"][0]["from"], "ACTIVE");
    EXPECT_EQ(doc["history"][0]["to"], "ARCHIVED");
    // Create, activate and archive make 3. The refused calls in between did not raise the
    // revision.
    EXPECT_EQ(doc["revision"], 3);

    // An unknown verb is an unknown path and gives 404, while a known verb called with the wrong
    // method gives 405.
    EXPECT_EQ(client.post(base + QStringLiteral("explode/"), Json::object()).status, 404);
    EXPECT_EQ(client.get(base + QStringLiteral("activate/")).status, 405);
    EXPECT_EQ(client.post(widgets + QStringLiteral("missing/activate/"), Json::object()).status, 404);
}

TEST_F(RouteTableTest, AccessIsCheckedAgainstTokenAndScope) {
    const QString id = idOf(createWidget(Json{{"name", "Lab only"}}));
    const QString item = widgets + id + u'/';

    // A separate client, so that none of the headers set by useUser go along.
    HttpClient anonymous(server.port());
    EXPECT_EQ(anonymous.get(item).status, 401);
    anonymous.setHeader("Authorization", "Bearer not-a-token");
    EXPECT_EQ(anonymous.get(item).json()["code"], "TOKEN_INVALID");

    // An expired token is 401, so a client refreshes.
    const QString shortLived = server.mintAccessToken("6f1c2a10-0000-4000-8000-000000001003", 60);
    // Moves the server's clock 120 seconds ahead, past the 60 given to the token, so the test need
    // not wait for it to expire.
    server.database().setClock([] { return QDateTime::currentDateTimeUtc().addSecs(120); });
    HttpClient expired(server.port());
    expired.setHeader("Authorization", "Bearer " + shortLived.toUtf8());
    expired.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    expired.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    EXPECT_EQ(expired.get(item).status, 401);
    // Drops the shifted clock before further tokens are minted and used.
    server.database().setClock({});

    // The student belongs to the education department only.
    useUser("6f1c2a10-0000-4000-8000-000000001006", demo::laboratoryFacilityId);
    EXPECT_EQ(client.get(item).status, 403);
    EXPECT_EQ(client.get(widgets).status, 403);
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(client.post(widgets, Json{{"name", "sneaky"}}).status, 403);
    // The count is the same before and after the refused POST, so access was decided before
    // anything was written.
    EXPECT_EQ(storedCount(), 1);

    // The organization administrator may enter both facilities, but the
    // record is looked up only inside the facility named.
    useUser("6f1c2a10-0000-4000-8000-000000001001", demo::educationFacilityId);
    // 404 and not 403: this user may enter the facility, but the record is not in it and looks as
    // if it did not exist. Writes and the list behave the same way.
    EXPECT_EQ(client.get(item).status, 404);
    EXPECT_EQ(client.patch(item, Json{{"name", "x"}}).status, 404);
    EXPECT_EQ(client.get(widgets).json()["data"]["count"], 0);
    client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    EXPECT_EQ(client.get(item).status, 200);

    // Unknown or mismatched scope ids are refused, a missing one is asked for.
    client.setHeader("X-Organization-Id", "6f1c2a10-0000-4000-8000-999999999999");
    EXPECT_EQ(client.get(item).status, 403);
    client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    // The tenant header may be left out, as in the requests before this one, but when sent it has
    // to match.
    client.setHeader("X-Tenant-Id", "another-tenant");
    EXPECT_EQ(client.get(item).status, 403);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    EXPECT_EQ(client.get(item).status, 200);
    client.removeHeader("X-Facility-Id");
    HttpResult missing = client.get(item);
    // A missing facility is a 400 with its own code, which sets it apart from the 403 for a scope
    // the caller may not use.
    EXPECT_EQ(missing.status, 400);
    EXPECT_EQ(missing.json()["code"], "SCOPE_REQUIRED");
}

TEST_F(RouteTableTest, NestedCollectionNeedsItsParentInScope) {
    const QString id = idOf(createWidget(Json{{"name", "Parent"}}));
    const QString parts = widgets + id + QStringLiteral("/parts/");
    HttpResult made = client.post(parts, Json{{"label", "bolt"}});
    ASSERT_EQ(made.status, 200) << made.body.constData();
    EXPECT_EQ(made.json()["label"], "bolt");  // bare style
    const QString partId = QString::fromStdString(made.json()["id"].get<std::string>());

    HttpResult listed = client.get(parts);
    ASSERT_TRUE(listed.json().is_array());
    EXPECT_EQ(listed.json().size(), 1u);
    EXPECT_EQ(client.put(parts + partId + u'/', Json{{"label", "nut"}}).status, 405);
    // A missing parent gives 404, not an empty list.
    EXPECT_EQ(client.get(widgets + QStringLiteral("no-such/parts/")).status, 404);
    EXPECT_EQ(client.post(widgets + QStringLiteral("no-such/parts/"), Json{{"label", "x"}}).status, 404);

    useUser("6f1c2a10-0000-4000-8000-000000001001", demo::educationFacilityId);
    // The widget exists, but in the laboratory facility, so from the education facility its parts
    // cannot be reached either.
    EXPECT_EQ(client.get(parts).status, 404);
    useUser("6f1c2a10-0000-4000-8000-000000001001", demo::laboratoryFacilityId);
    HttpResult removed = client.del(parts + partId + u'/');
    EXPECT_EQ(removed.status, 200);
    EXPECT_EQ(removed.json()["label"], "bolt");
    EXPECT_TRUE(client.get(parts).json().empty());
}

TEST_F(RouteTableTest, MalformedJsonWritesNothing) {
    const QString id = idOf(createWidget(Json{{"name", "Kept"}}));
    struct Case {
        QByteArray method;
        QString path;
        QByteArray body;
    };
    // The bodies are an unclosed object, an array where an object is needed, an unquoted key, a
    // cut-off literal and a broken action body. They are kept as raw bytes because a Json value
    // could not hold most of them.
    const std::vector<Case> cases = {
        {"POST", widgets, "{\"name\": \"x\""},
        {"POST", widgets, "[1,2]"},
        {"PATCH", widgets + id + u'/', "{name: 1}"},
        {"PUT", widgets + id + u'/', "nul"},
        {"POST", widgets + id + QStringLiteral("/activate/"), "{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.constData());
        const HttpResult r = client.send(c.method, c.path, c.body);
        EXPECT_EQ(r.status, 400);
        // Two codes are accepted because [1,2] is valid JSON of the wrong kind, while the other
        // bodies do not parse.
        EXPECT_TRUE(r.json()["code"] == "INVALID_JSON" || r.json()["code"] == "INVALID_BODY") << r.body.constData();
    }
    EXPECT_EQ(storedCount(), 1);
    const Json doc = client.get(widgets + id + u'/').json()["data"];
    EXPECT_EQ(doc["revision"], 1);
    // Activate is allowed from DRAFT, so an unchanged state shows that its broken body stopped the
    // transition.
    EXPECT_EQ(doc["status"], "DRAFT");
}

TEST_F(RouteTableTest, ClientIdsTravelAsEncodedSegments) {
    CollectionRoute tags;
    tags.collection = QStringLiteral("test_tags");
    tags.path = QStringLiteral("/api/v1/test/tags/");
    tags.scope = ScopeRule::organizationWide();
    tags.clientIds = true;
    server.routes().addCollection(tags);

    HttpResult made = client.post(tags.path, Json{{"id", "a b/c?d"}, {"label", "odd"}});
    ASSERT_EQ(made.status, 201) << made.body.constData();
    EXPECT_EQ(made.json()["data"]["id"], "a b/c?d");
    // %20, %2F and %3F stand for the blank, slash and question mark of the id. The path has to be
    // split into segments before it is decoded; otherwise the slash inside the id would make two
    // segments of it.
    EXPECT_EQ(client.get(tags.path + QStringLiteral("a%20b%2Fc%3Fd/")).json()["data"]["label"], "odd");
    EXPECT_EQ(client.get(tags.path + QStringLiteral("a%20b/")).status, 404);
    // A taken id is a conflict and does not overwrite the record, and a numeric id is refused, not
    // turned into text.
    EXPECT_EQ(client.post(tags.path, Json{{"id", "a b/c?d"}}).status, 409);
    EXPECT_EQ(client.post(tags.path, Json{{"id", 7}}).status, 400);
}

TEST_F(RouteTableTest, FacilityCanComeFromThePath) {
    CollectionRoute rooms;
    rooms.collection = QStringLiteral("test_rooms");
    rooms.path = QStringLiteral("/api/v1/test/facilities/{facility_id}/rooms/");
    // The last member names the path placeholder from which the facility is read.
    rooms.scope = ScopeRule{true, ScopeRule::Need::Optional, ScopeRule::Need::Optional, ScopeRule::Need::Ignored,
                            QStringLiteral("facility_id")};
    server.routes().addCollection(rooms);
    const QString edu = QStringLiteral("/api/v1/test/facilities/") + demo::educationFacilityId + QStringLiteral("/rooms/");
    const QString lab = QStringLiteral("/api/v1/test/facilities/") + demo::laboratoryFacilityId + QStringLiteral("/rooms/");

    useUser("6f1c2a10-0000-4000-8000-000000001005", demo::educationFacilityId);  // teacher
    // Without the scope headers, the path is the only place the facility can come from.
    client.removeHeader("X-Facility-Id");
    client.removeHeader("X-Organization-Id");
    HttpResult made = client.post(edu, Json{{"name", "Room 1"}});
    ASSERT_EQ(made.status, 201) << made.body.constData();
    EXPECT_EQ(client.get(edu).json()["data"]["count"], 1);
    EXPECT_EQ(client.get(lab).status, 403);
    // An unknown facility is answered like a forbidden one, with 403.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/test/facilities/unknown/rooms/")).status, 403);
    const QString id = QString::fromStdString(made.json()["data"]["id"].get<std::string>());
    useUser("6f1c2a10-0000-4000-8000-000000001001", demo::laboratoryFacilityId);  // organization administrator
    EXPECT_EQ(client.get(lab + id + u'/').status, 404);
    // The client's facility header still names the laboratory, yet the room is found, so the
    // facility in the path decides.
    EXPECT_EQ(client.get(edu + id + u'/').status, 200);
}

// A hand-written handler beside a collection: a path match with another
// method must still reach the collection, and 405 only comes after every
// route with that path had its turn, naming the methods they serve.
TEST_F(RouteTableTest, EveryRouteOfAPathIsTriedBeforeTheMethodIsRefused) {
    // Answers 202 where the collection would answer 204, so the status shows which of the two
    // served the DELETE. It removes nothing, which is why the later PATCH in the table still finds
    // the widget.
    server.routes().addHandler(QStringLiteral("DELETE"), widgets + QStringLiteral("{widget_id}/"), ScopeRule::facilityWide(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::empty(202); });
    server.routes().addHandler(QStringLiteral("GET"), widgets + QStringLiteral("{widget_id}/activate/"),
                               ScopeRule::facilityWide(), [](const SandboxRequest&, const Caller&, const PathParams&) {
                                   return HttpReply::json(Json{{"preview", true}});
                               });
    const QString id = idOf(createWidget(Json{{"name", "bolt"}}));
    const QString item = widgets + id + u'/';

    struct Case {
        QByteArray method;
        QString path;
        int status;
        QByteArray allow;
    };
    // Allow is expected in alphabetical order without repeats: DELETE is served by both the
    // handler and the collection but appears once. On the activate path, GET comes from the
    // handler and POST from the action.
    const Case cases[] = {
        {"GET", item, 200, {}},                          // the collection's detail, past the handler
        {"DELETE", item, 202, {}},                       // the handler
        {"PATCH", item, 200, {}},                        // the collection again
        {"POST", item, 405, "DELETE, GET, PATCH, PUT"},  // nobody: every method of the path is named
        {"GET", item + QStringLiteral("activate/"), 200, {}},
        {"PUT", item + QStringLiteral("activate/"), 405, "GET, POST"},
        {"PUT", widgets, 405, "GET, POST"},
    };
    for (const Case& c : cases) {
        const HttpResult r =
            client.send(c.method, c.path, c.method == "GET" || c.method == "DELETE" ? QByteArray() : QByteArray("{}"));
        EXPECT_EQ(r.status, c.status) << c.method.constData() << ' ' << c.path.toStdString();
        // Replies other than 405 are expected to carry no Allow header, hence the empty values in
        // the table.
        EXPECT_EQ(r.header("Allow"), c.allow) << c.method.constData() << ' ' << c.path.toStdString();
        if (c.status == 405) {
            EXPECT_EQ(r.json()["code"], "METHOD_NOT_ALLOWED");
        }
    }
}

TEST(RouteTableDeclarations, RefusesMalformedTables) {
    SandboxServer server(testsupport::quickSettings());
    // The smallest declaration that is accepted. Each case below changes one thing in a new copy,
    // so a throw can be traced to that change.
    auto base = [] {
        CollectionRoute r;
        r.collection = QStringLiteral("things");
        r.path = QStringLiteral("/api/v1/things/");
        return r;
    };
    CollectionRoute badField = base();
    // A filter's field has to be a plain dotted name; quotes and blanks in it are refused at
    // registration.
    badField.listing.filters = {{QStringLiteral("q"), QStringLiteral("name') OR 1=1 --")}};
    EXPECT_THROW(server.routes().addCollection(badField), std::invalid_argument);
    CollectionRoute badOrder = base();
    // orderingFields is empty here, so even the default ordering names a field outside the
    // whitelist.
    badOrder.listing.defaultOrdering = QStringLiteral("-name");
    EXPECT_THROW(server.routes().addCollection(badOrder), std::invalid_argument);
    CollectionRoute badParent = base();
    // The path holds no {owner_id} placeholder that could supply the parent.
    badParent.parentParam = QStringLiteral("owner_id");
    EXPECT_THROW(server.routes().addCollection(badParent), std::invalid_argument);
    CollectionRoute badPath = base();
    // The leading slash is missing.
    badPath.path = QStringLiteral("api/v1/things/");
    EXPECT_THROW(server.routes().addCollection(badPath), std::invalid_argument);
    // Shows that the unchanged base is valid, so the refusals above come from the changes and not
    // from the base.
    EXPECT_NO_THROW(server.routes().addCollection(base()));
}

}  // namespace
}  // namespace nuvra::sandbox
