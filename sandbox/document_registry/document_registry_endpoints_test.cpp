/*
 * Drives the registry routes through a test client against the seeded demo data and checks both
 * the status codes and the returned records. The fixture registers the endpoints, which also seeds
 * them, so each test starts by choosing who is signed in and then sends calls as that user. Many
 * expectations are exact totals of the seed: 3 schemes, 12 bindings and 25 outgoing ledger
 * entries. A change to the demo data therefore has to be carried over here. Refused writes are
 * followed by a new count in several tests, to show that they stored nothing.
 */
#include "sandbox/document_registry/document_registry_endpoints.h"

#include "sandbox/document_registry/numbering_bindings.h"
#include "sandbox/document_registry/numbering_schemes.h"
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::document_registry {
namespace {

using namespace security::testsupport;

// These paths end in a slash because the tests append a query or an id straight to them.
const QString kSchemes = QStringLiteral("/api/v1/document-registry/schemes/");
const QString kBindings = QStringLiteral("/api/v1/document-registry/bindings/");
const QString kLedger = QStringLiteral("/api/v1/document-registry/ledger/");
// The seeded scheme SCH-OUT-LTR, which newBinding uses unless a test names another one.
const std::string kOutgoing = "6f1c2a10-0000-4000-8000-00000000d001";

QString publishPath(const std::string& versionId) {
    return QStringLiteral("/api/v1/document-registry/scheme-versions/") + QString::fromStdString(versionId) +
           QStringLiteral("/publish/");
}

class DocumentRegistryStandIn : public SecurityStandIn {
protected:
    // The base class is built first, so its server already exists when the routes are added and
    // the demo data is seeded.
    DocumentRegistryStandIn() { registerDocumentRegistryEndpoints(server); }

    // A failed call is recorded as a test failure and replaced by an empty result list, so that
    // loops over the results simply find nothing. Without a page_size the answer holds at most 20
    // schemes.
    Json listed(const QString& query = {}) {
        const HttpResult answer = client.get(kSchemes + query);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.status == 200 ? answer.json()["data"] : Json{{"results", Json::array()}};
    }
    // Keeps the order of the answer, so comparing the list with an expected one also checks the
    // sorting.
    QStringList codes(const QString& query) {
        QStringList out;
        const Json page = listed(query);
        for (const Json& scheme : page["results"]) out << QString::fromStdString(scheme["code"].get<std::string>());
        return out;
    }
    Json scheme(const char* code) {
        const Json page = listed();
        for (const Json& item : page["results"]) {
            if (item["code"] == code) return item;
        }
        // ADD_FAILURE does not end the function, so a record must still be returned. It carries
        // two empty versions, because callers go on to index versions 0 and 1.
        ADD_FAILURE() << "no scheme " << code;
        return Json{{"versions", Json::array({Json::object(), Json::object()})}, {"id", ""}};
    }
    static QStringList statuses(const Json& scheme) {
        QStringList out;
        for (const Json& version : scheme["versions"]) out << QString::fromStdString(version["status"].get<std::string>());
        return out;
    }

    // A body that is accepted as it stands. Tests change a single field, so a refusal can only
    // come from that field.
    Json newScheme(const char* code) {
        return Json{{"tenant_id", demo::tenantId.toStdString()},
                    {"code", code},
                    {"name", "Circulars"},
                    {"description", ""},
                    {"reset_policy", "YEARLY"},
                    {"initial_pattern", "CIR/{YEAR}/{SEQ:5}"},
                    {"prefix", "CIR"},
                    {"suffix", ""},
                    {"padding", 5}};
    }
};

TEST_F(DocumentRegistryStandIn, DemoSchemesListWithTheirVersionsFiltersAndPages) {
    signInAs(users::admin);
    const Json all = listed();
    EXPECT_EQ(all["count"], 3);
    EXPECT_EQ(all["total_pages"], 1);
    const Json outgoing = scheme("SCH-OUT-LTR");
    // A draft waiting next to a published version does not count as active, so the active number
    // stays 1 here. For the incoming scheme version 1 is retired and the number is 2.
    EXPECT_EQ(statuses(outgoing), (QStringList{"PUBLISHED", "DRAFT"}));
    EXPECT_EQ(outgoing["active_version_number"], 1);
    // A version names its parent under both "scheme" and "scheme_id". One key is checked here and
    // the other on the incoming scheme below.
    EXPECT_EQ(outgoing["versions"][0]["scheme"], outgoing["id"]);
    EXPECT_FALSE(outgoing["versions"][0]["published_at"].is_null());
    const Json incoming = scheme("SCH-IN-LTR");
    EXPECT_EQ(statuses(incoming), (QStringList{"RETIRED", "PUBLISHED"}));
    EXPECT_EQ(incoming["active_version_number"], 2);
    EXPECT_EQ(incoming["versions"][1]["scheme_id"], incoming["id"]);
    // A deprecated scheme still appears in the list.
    EXPECT_EQ(scheme("SCH-MEMO")["status"], "DEPRECATED");

    struct Row {
        QString query;
        QStringList codes;
    };
    // The search ignores case and covers the name as well as the code: "incoming mail" is in no
    // code, yet it finds SCH-IN-LTR. Two filters narrow together. In the last row, page 2 of size
    // 2 skips the first two of three sorted codes and leaves SCH-OUT-LTR.
    for (const Row& row : std::vector<Row>{{"", {"SCH-IN-LTR", "SCH-MEMO", "SCH-OUT-LTR"}},
                                           {"?search=memo", {"SCH-MEMO"}},
                                           {"?search=incoming%20mail", {"SCH-IN-LTR"}},
                                           {"?reset_policy=MONTHLY", {"SCH-IN-LTR"}},
                                           {"?reset_policy=YEARLY&search=out", {"SCH-OUT-LTR"}},
                                           {"?tenant_id=" + demo::tenantId + "&page=2&page_size=2", {"SCH-OUT-LTR"}}}) {
        EXPECT_EQ(codes(row.query), row.codes) << row.query.toStdString();
    }
    // Page 0 is refused and not raised to 1; with the default size it would give the offset (0 -
    // 1) * 20 = -20.
    EXPECT_EQ(client.get(kSchemes + QStringLiteral("?page=0")).status, 400);
}

TEST_F(DocumentRegistryStandIn, EveryCallNeedsTheManageRightInsideTheCallersTenant) {
    signInAs(users::technician);
    EXPECT_EQ(client.get(kSchemes).status, 403);
    // The body is valid, so the 403 comes from the missing right and not from a field check.
    EXPECT_EQ(client.post(kSchemes, newScheme("T-1")).status, 403);
    signInAs(enterprise::platformAdminId);
    EXPECT_EQ(client.get(kSchemes).status, 200);
    signInAs(users::admin);
    const QString stranger = QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff");
    // A foreign tenant is refused wherever it is named: in the query here, then in the body, then
    // in a header. The administrator does hold the right, so only the tenant can be the cause.
    EXPECT_EQ(client.get(kSchemes + QStringLiteral("?tenant_id=") + stranger).status, 403);
    Json foreignBody = newScheme("T-2");
    foreignBody["tenant_id"] = stranger.toStdString();
    EXPECT_EQ(client.post(kSchemes, foreignBody).status, 403);
    EXPECT_EQ(client.send("GET", kSchemes, {}, "application/json", {{"X-Tenant-Id", stranger.toUtf8()}}).status, 403);
    // The id belongs to no facility of the caller, so acting in it is refused as well.
    EXPECT_EQ(client.send("GET", kSchemes, {}, "application/json", {{"X-Facility-Id", stranger.toUtf8()}}).status, 403);
    EXPECT_EQ(client.send("GET", kSchemes, {}, "application/json", {{"X-Tenant-Id", demo::tenantId.toUtf8()}}).status, 200);
    client.removeHeader("Authorization");
    // Without credentials the answer is 401, which sets a caller nobody knows apart from a known
    // one who lacks the right.
    EXPECT_EQ(client.get(kSchemes).status, 401);
    // Nothing was written by the refused calls.
    signInAs(users::admin);
    EXPECT_EQ(listed()["count"], 3);
}

TEST_F(DocumentRegistryStandIn, CreatingChecksItsFieldsAndStartsWithADraftVersion) {
    signInAs(users::admin);
    struct Row {
        const char* name;
        const char* key;
        Json value;
        int status;
    };
    // Each row puts one bad value into a valid body. The paddings 0 and 13 lie just outside the
    // two ends of the accepted range. The last row is a conflict and not a bad field: "sch-memo"
    // clashes with the seeded SCH-MEMO because codes are compared without regard to case.
    for (const Row& row : std::vector<Row>{{"blank code", "code", "  ", 400},
                                           {"blank name", "name", "", 400},
                                           {"blank pattern", "initial_pattern", " ", 400},
                                           {"pattern without sequence", "initial_pattern", "CIR/{YEAR}", 400},
                                           {"lower-case sequence", "initial_pattern", "CIR/{seq:5}", 400},
                                           {"unknown policy", "reset_policy", "WEEKLY", 400},
                                           {"padding 0", "padding", 0, 400},
                                           {"padding 13", "padding", 13, 400},
                                           {"padding as text", "padding", "5", 400},
                                           {"code as number", "code", 7, 400},
                                           {"taken code", "code", "sch-memo", 409}}) {
        // The body is built anew for each row, so no bad value carries over into the next one. The
        // code CIR stays free as long as all the rows are refused.
        Json body = newScheme("CIR");
        body[row.key] = row.value;
        EXPECT_EQ(client.post(kSchemes, body).status, row.status) << row.name;
    }
    EXPECT_EQ(listed()["count"], 3);

    // The spaces around the code are trimmed before it is stored, so the record below reads "CIR".
    Json body = newScheme(" CIR ");
    // A sequence without a width is accepted too; the padding of 5 is kept as a field of its own
    // on the version.
    body["initial_pattern"] = "CIR/{SEQ}";
    const HttpResult created = client.post(kSchemes, body);
    // An ASSERT, because the checks below read the record and make no sense without one.
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json record = created.json()["data"];
    EXPECT_EQ(record["code"], "CIR");
    EXPECT_EQ(record["tenant_id"], demo::tenantId.toStdString());
    EXPECT_EQ(record["status"], "ACTIVE");
    EXPECT_EQ(record["versions_count"], 1);
    EXPECT_EQ(record["versions"][0]["version_number"], 1);
    EXPECT_EQ(record["versions"][0]["status"], "DRAFT");
    EXPECT_EQ(record["versions"][0]["pattern"], "CIR/{SEQ}");
    EXPECT_EQ(record["versions"][0]["padding"], 5);
    EXPECT_EQ(scheme("CIR")["id"], record["id"]);
    // The scheme just created now holds the code, in lower case as well.
    EXPECT_EQ(client.post(kSchemes, newScheme("cir")).status, 409);
}

TEST_F(DocumentRegistryStandIn, PublishingADraftRetiresThePublishedVersion) {
    signInAs(users::admin);
    const Json outgoing = scheme("SCH-OUT-LTR");
    const std::string firstId = outgoing["versions"][0]["id"];
    const std::string draftId = outgoing["versions"][1]["id"];
    // Version 1 is already published, and only a draft can be published, so this is a conflict.
    EXPECT_EQ(client.post(publishPath(firstId), Json::object()).status, 409);

    signInAs(users::technician);
    // The refused call must leave the draft as it was, or the administrator's publish below would
    // get 409 instead of 200.
    EXPECT_EQ(client.post(publishPath(draftId), Json::object()).status, 403);
    signInAs(users::admin);
    const HttpResult published = client.post(publishPath(draftId), Json::object());
    ASSERT_EQ(published.status, 200) << published.body.toStdString();
    EXPECT_EQ(published.json()["data"]["status"], "PUBLISHED");
    EXPECT_FALSE(published.json()["data"]["published_at"].is_null());
    const Json after = scheme("SCH-OUT-LTR");
    // One call changes both versions: the draft becomes the published one and the former one
    // retires, so the scheme keeps a single published version.
    EXPECT_EQ(statuses(after), (QStringList{"RETIRED", "PUBLISHED"}));
    EXPECT_EQ(after["active_version_number"], 2);
    // The same id that worked a moment ago is refused now, since the version is no longer a draft.
    // An id that does not exist gives 404 instead.
    EXPECT_EQ(client.post(publishPath(draftId), Json::object()).status, 409);
    EXPECT_EQ(client.post(publishPath("no-such-version"), Json::object()).status, 404);
}

TEST_F(DocumentRegistryStandIn, AnotherTenantsVersionIsNotFound) {
    const QString otherTenant = QStringLiteral("6f1c2a10-0000-4000-8000-00000000eeee");
    // Created by calling createScheme directly, because a request can only write to the caller's
    // own tenant.
    const ResourceRow foreign =
        createScheme(server, {otherTenant, QStringLiteral("org-x")},
                     {QStringLiteral("X"), QStringLiteral("X"), {}, QStringLiteral("NEVER"), QStringLiteral("{SEQ}"), {}, {}, 5});
    const std::string versionId = foreign.document["versions"][0]["id"];
    signInAs(users::admin);
    // The answer is the same 404 as for an unknown id, so it does not tell that the version exists
    // elsewhere.
    EXPECT_EQ(client.post(publishPath(versionId), Json::object()).status, 404);
    EXPECT_EQ(listed()["count"], 3);
    // The same code is free in the demo tenant.
    EXPECT_EQ(client.post(kSchemes, newScheme("X")).status, 201);
}

// A refused call yields an empty object. Reading "count" from it gives null, so the comparison
// fails as an ordinary mismatch next to the call.
Json dataOf(const HttpResult& answer) { return answer.status < 300 ? answer.json()["data"] : Json::object(); }

// An item without the key adds "-", so the gap shows up in the compared list and does not throw.
QStringList texts(const Json& page, const char* key) {
    QStringList out;
    for (const Json& item : page["results"]) out << QString::fromStdString(item.value(key, std::string("-")));
    return out;
}

// Leaves out scope_id on purpose: tests add one where they need it, and others check what happens
// without it.
Json newBinding(const char* type, const char* scope, const std::string& scheme = kOutgoing) {
    return Json{{"tenant_id", demo::tenantId.toStdString()},
                {"document_type_code", type},
                {"scope_type", scope},
                {"scheme", scheme},
                {"is_active", true}};
}

TEST_F(DocumentRegistryStandIn, DemoBindingsComeNestedOrFlatAndFilterByTypeAsContains) {
    signInAs(users::admin);
    const Json all = dataOf(client.get(kBindings + QStringLiteral("?page_size=50")));
    ASSERT_EQ(all["count"], 12);
    QStringList scopes;
    int inactive = 0, flat = 0, nested = 0, emptyName = 0;
    for (const Json& binding : all["results"]) {
        scopes << QString::fromStdString(binding["scope_type"].get<std::string>());
        if (!binding["is_active"].get<bool>()) ++inactive;
        // The list holds two shapes: the scheme as an object with its code, or as a plain value
        // with scheme_name beside it. Both have to occur, and one flat binding has an empty name.
        if (binding["scheme"].is_object()) {
            ++nested;
            EXPECT_FALSE(binding["scheme"]["code"].get<std::string>().empty());
        } else {
            ++flat;
            if (binding["scheme_name"] == "") ++emptyName;
        }
    }
    for (const char* scope : {"UNIT", "FACILITY", "ORGANIZATION", "TENANT", "PLATFORM"})
        EXPECT_TRUE(scopes.contains(scope)) << scope;
    EXPECT_EQ(inactive, 1);
    EXPECT_GT(nested, 0);
    EXPECT_GT(flat, 1);
    EXPECT_EQ(emptyName, 1);

    struct Row {
        QString query;
        int count;
    };
    // The filter looks for a part of the code and ignores case. The last row shows that the count
    // covers all the matches and not just the page.
    for (const Row& row : std::vector<Row>{{"?document_type_code=LETTER", 5},
                                           {"?document_type_code=memo", 2},
                                           {"?document_type_code=NOPE", 0},
                                           {"?page=2&page_size=10", 12}}) {
        EXPECT_EQ(dataOf(client.get(kBindings + row.query))["count"], row.count) << row.query.toStdString();
    }
    // Twelve bindings less the ten of page 1 leave two.
    EXPECT_EQ(dataOf(client.get(kBindings + QStringLiteral("?page=2&page_size=10")))["results"].size(), 2u);
}

TEST_F(DocumentRegistryStandIn, CreatingABindingChecksSchemeScopeAndDuplicates) {
    signInAs(users::admin);
    const ResourceRow foreign =
        createScheme(server, {QStringLiteral("6f1c2a10-0000-4000-8000-00000000eeee"), QStringLiteral("org-x")},
                     {QStringLiteral("X"), QStringLiteral("X"), {}, QStringLiteral("NEVER"), QStringLiteral("{SEQ}"), {}, {}, 5});
    struct Row {
        const char* name;
        Json body;
        int status;
    };
    // Each body breaks one rule about the scope: a facility that is not in the organization, an
    // organization that is not the caller's, and a tenant scope that carries an id, refused even
    // though the id is the right tenant.
    Json facilityOfNobody = newBinding("LAB_REPORT", "FACILITY");
    facilityOfNobody["scope_id"] = "6f1c2a10-0000-4000-8000-00000000ffff";
    Json otherOrganization = newBinding("LAB_REPORT", "ORGANIZATION");
    otherOrganization["scope_id"] = "org-x";
    Json tenantWithId = newBinding("LAB_REPORT", "TENANT");
    tenantWithId["scope_id"] = demo::tenantId.toStdString();
    // The laboratory facility already has an active binding for this type, so this well-formed
    // body ends in 409 and not in 400.
    Json duplicate = newBinding("OFFICIAL_LETTER", "FACILITY");
    duplicate["scope_id"] = demo::laboratoryFacilityId.toStdString();
    Json blankType = newBinding("  ", "FACILITY");
    // A scheme of another tenant gets the same 400 as one that does not exist.
    for (const Row& row :
         std::vector<Row>{{"unknown scheme", newBinding("LAB_REPORT", "FACILITY", "no-such-scheme"), 400},
                          {"another tenant's scheme", newBinding("LAB_REPORT", "FACILITY", foreign.id.toStdString()), 400},
                          {"bad scope type", newBinding("LAB_REPORT", "GALAXY"), 400},
                          {"facility outside the organization", facilityOfNobody, 400},
                          {"another organization", otherOrganization, 400},
                          {"tenant scope with an id", tenantWithId, 400},
                          {"blank type", blankType, 400},
                          {"second active of its kind", duplicate, 409}}) {
        EXPECT_EQ(client.post(kBindings, row.body).status, row.status) << row.name;
    }
    EXPECT_EQ(dataOf(client.get(kBindings))["count"], 12);

    // The type is trimmed like a scheme's code, so it is stored and compared without the spaces.
    Json body = newBinding(" LAB_REPORT ", "FACILITY");
    body["scope_id"] = demo::laboratoryFacilityId.toStdString();
    const HttpResult created = client.post(kBindings, body);
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    EXPECT_EQ(dataOf(created)["document_type_code"], "LAB_REPORT");
    EXPECT_EQ(dataOf(created)["scheme"]["code"], "SCH-OUT-LTR");
    EXPECT_EQ(dataOf(created)["is_active"], true);
    // The body is unchanged, but the first call has stored an active binding of this type and
    // scope, so the second is a duplicate.
    EXPECT_EQ(client.post(kBindings, body).status, 409);
    // Without a scope id, and outside any facility, a facility binding names no scope.
    const HttpResult unscoped = client.post(kBindings, newBinding("LAB_REPORT", "FACILITY"));
    EXPECT_EQ(unscoped.status, 400) << unscoped.body.toStdString();
    // Several causes give 400, so the text is searched for the field name; indexOf returns -1 when
    // it is not there.
    EXPECT_NE(unscoped.body.indexOf("scope_id"), -1) << unscoped.body.toStdString();
}

// A binding sent without a scope id takes the caller's own scope, so the one-active rule counts that scope.
TEST_F(DocumentRegistryStandIn, ABindingWithoutAScopeIdTakesTheCallersScope) {
    // Unlike the test above, the administrator acts inside a facility here, so a facility binding
    // has a scope to take.
    at(users::admin, demo::laboratoryFacilityId);
    struct Row {
        const char* name;
        const char* type;
        const char* scope;
        int status;
        QString scopeId;  // the scope the created binding names
    };
    // The two accepted rows share a type but not a scope, so they do not clash. The two 409 rows
    // send no scope id either, so they can only clash after the caller's scope was filled in. A
    // unit has to be named, since the caller supplies only an organization and a facility.
    for (const Row& row : {Row{"the caller's facility", "CIRCULAR", "FACILITY", 201, demo::laboratoryFacilityId},
                           Row{"the caller's organization", "CIRCULAR", "ORGANIZATION", 201, demo::organizationId},
                           Row{"a second at the facility", "INCOMING_MAIL", "FACILITY", 409, {}},
                           Row{"a second at the organization", "OFFICIAL_LETTER", "ORGANIZATION", 409, {}},
                           Row{"a unit names itself", "CIRCULAR", "UNIT", 400, {}}}) {
        SCOPED_TRACE(row.name);
        const HttpResult answer = client.post(kBindings, newBinding(row.type, row.scope));
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
        if (row.status == 201) {
            EXPECT_EQ(dataOf(answer)["scope_id"], row.scopeId.toStdString());
        }
    }
    // Listed as stored: each binding below the tenant names its scope, by id and by name.
    const Json listed = dataOf(client.get(kBindings + QStringLiteral("?page_size=50")));
    for (const Json& binding : listed["results"]) {
        // Bindings at these two levels sit above the organization and are left out of the rule
        // that a scope must be named.
        if (binding["scope_type"] == "TENANT" || binding["scope_type"] == "PLATFORM") continue;
        EXPECT_TRUE(binding["scope_id"].is_string()) << binding.dump();
        EXPECT_FALSE(binding.value("scope_name", "").empty()) << binding.dump();
    }
}

TEST_F(DocumentRegistryStandIn, SwitchingABindingRefusesASecondActiveOfItsKind) {
    signInAs(users::admin);
    const QString inactiveId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e005");
    const QString path = kBindings + inactiveId + QStringLiteral("/");
    // One binding goes off before the other goes on, the order in which a change from one to the
    // next keeps to the one-active rule.
    const HttpResult off =
        client.patch(kBindings + QStringLiteral("6f1c2a10-0000-4000-8000-00000000e004/"), Json{{"is_active", false}});
    ASSERT_EQ(off.status, 200) << off.body.toStdString();
    EXPECT_EQ(dataOf(off)["is_active"], false);
    const HttpResult on = client.patch(path, Json{{"is_active", true}});
    ASSERT_EQ(on.status, 200) << on.body.toStdString();
    EXPECT_EQ(dataOf(on)["is_active"], true);

    Json duplicate = newBinding("OFFICIAL_LETTER", "FACILITY");
    duplicate["scope_id"] = demo::educationFacilityId.toStdString();
    // The rule counts active bindings only, so a duplicate may be stored while it is switched off.
    // It is checked again when the binding is switched on, which gives the 409 below.
    duplicate["is_active"] = false;
    const HttpResult stored = client.post(kBindings, duplicate);
    ASSERT_EQ(stored.status, 201) << stored.body.toStdString();
    const QString second = kBindings + QString::fromStdString(dataOf(stored)["id"].get<std::string>()) + QStringLiteral("/");
    EXPECT_EQ(client.patch(second, Json{{"is_active", true}}).status, 409);
    EXPECT_EQ(client.patch(path, Json{{"is_active", "yes"}}).status, 400);
    EXPECT_EQ(client.patch(kBindings + QStringLiteral("no-such-binding/"), Json{{"is_active", true}}).status, 404);
    signInAs(users::technician);
    // The body is valid and the binding exists, so the refusal rests on the right alone. The two
    // lists after it are closed to the technician as well.
    EXPECT_EQ(client.patch(path, Json{{"is_active", false}}).status, 403);
    EXPECT_EQ(client.get(kBindings).status, 403);
    EXPECT_EQ(client.get(kLedger).status, 403);
}

TEST_F(DocumentRegistryStandIn, TheLedgerFiltersBySearchStatusAndIssuingFacility) {
    signInAs(users::admin);
    // The 25 entries do not fit the default page of 20, and the loop below has to see all of them,
    // so the largest page size is asked for.
    const Json all = dataOf(client.get(kLedger + QStringLiteral("?direction=OUTGOING&page_size=100")));
    ASSERT_EQ(all["count"], 25);
    QStringList statuses = texts(all, "status");
    // Removing repeats and sorting makes the check depend on which statuses occur, not on the
    // order of the ledger.
    statuses.removeDuplicates();
    statuses.sort();
    EXPECT_EQ(statuses, (QStringList{"ISSUED", "RESERVED", "REVOKED", "SUPERSEDED", "VOIDED"}));
    int withoutDate = 0, withoutYear = 0, withReason = 0;
    for (const Json& entry : all["results"]) {
        // A date or year that is not set is left out of the record and not sent as null, so the
        // test looks for the key itself.
        if (!entry.contains("official_date")) ++withoutDate;
        if (!entry.contains("registry_year")) ++withoutYear;
        if (!entry.value("void_reason", std::string()).empty()) ++withReason;
        EXPECT_TRUE(entry["scheme"].is_object());
    }
    EXPECT_EQ(withoutDate, 1);
    EXPECT_EQ(withoutYear, 1);
    EXPECT_EQ(withReason, 1);

    struct Row {
        QString query;
        QByteArray facility;
        int count;
    };
    // Status and search narrow together: 5 voided entries, of which 1 matches "00008". The two
    // facilities hold 8 and 17 entries, which add up to the 25 seen without a facility.
    for (const Row& row : std::vector<Row>{{"?status=VOIDED", {}, 5},
                                           {"?status=VOIDED&search=00008", {}, 1},
                                           {"?search=ministry", {}, 5},
                                           {"?search=certificate", {}, 10},
                                           {"?direction=INCOMING", {}, 0},
                                           {"", demo::educationFacilityId.toUtf8(), 8},
                                           {"", demo::laboratoryFacilityId.toUtf8(), 17}}) {
        // The facility travels in a header and not in the query. An empty value means a plain call
        // with no facility, which lists the entries of both.
        const HttpResult answer = row.facility.isEmpty() ? client.get(kLedger + row.query)
                                                         : client.send("GET", kLedger + row.query, {}, "application/json",
                                                                       {{"X-Facility-Id", row.facility}});
        EXPECT_EQ(dataOf(answer)["count"], row.count) << row.query.toStdString() << " " << row.facility.toStdString();
    }
}

}  // namespace
}  // namespace nuvra::sandbox::document_registry
