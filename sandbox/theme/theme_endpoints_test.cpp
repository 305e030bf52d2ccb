/*
 * Runs the theme and appearance endpoints against a real server over HTTP, with a fresh server,
 * seeded by registration, for each test. Requests carry a bearer token and an organization header,
 * which the tests swap to act as another user, another tenant or no one. The tests follow packages
 * through drafting, publishing, activating and restoring, and check who sees which version and
 * what refused requests leave behind. The appearance tests patch over HTTP and read the result
 * straight from the store, so both sides share one server object.
 */
#include "sandbox/theme/theme_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/theme/appearance_store.h"
#include "sandbox/theme/theme_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;
using themetest::kAdmin;
using themetest::kTechnician;

const QString kBase = QStringLiteral("/api/v1/organizations/theme-packages/");

// Each TEST_F gets its own instance, so drafts and preferences written by one test are not seen by
// the next. The tests begin signed in as kAdmin.
class ThemeEndpoints : public ::testing::Test {
protected:
    // Routes and seeds are in place before listen() opens the port, so no request can arrive ahead
    // of them. The token is minted by the same server that will check it.
    ThemeEndpoints() : server(testsupport::quickSettings()) {
        registerThemeEndpoints(server);
        client.setPort(server.listen());
        signInAs(kAdmin);
    }

    // Sets both headers, so it also brings the organization back to the demo one after a test has
    // pointed it elsewhere.
    void signInAs(const QString& userId) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }

    // Works on its own copy, so the package a test passes in keeps its version and status for
    // later comparisons.
    static Json draftOf(Json packageJson, const char* version) {
        packageJson["metadata"]["version"] = version;
        packageJson["metadata"]["status"] = "draft";
        return packageJson;
    }

    // Declared before the client and therefore destroyed after it, so the client goes away while
    // the server still exists.
    SandboxServer server;
    HttpClient client;
};

TEST_F(ThemeEndpoints, ListsTheSeededFamilyAndItsActiveVersion) {
    const HttpResult list = client.get(kBase);
    // ASSERT stops the test here, because the lines below index into a body that an error reply
    // would not have.
    ASSERT_EQ(list.status, 200);
    const Json items = list.json()["data"];
    // The organization's theme, a second published one and a draft, and the
    // theme studio's families but "olive-earth", and a studio copy of the first.
    ASSERT_EQ(items.size(), 12u);
    // Keyed by family code, so two rows of one family would fold into one entry; the size check
    // above catches that case.
    std::map<std::string, std::string> statuses;
    for (const Json& item : items) statuses[item["family_code"].get<std::string>()] = item["status"].get<std::string>();
    EXPECT_EQ(statuses, (std::map<std::string, std::string>{{"ocean-teal", "published"},
                                                            {"desert-sand", "published"},
                                                            {"night-indigo", "draft"},
                                                            {"nuvra", "published"},
                                                            {"nuvra-classic", "published"},
                                                            {"healthcare-pro", "published"},
                                                            {"finance-amber", "published"},
                                                            {"sunset-orange", "published"},
                                                            {"ruby-red", "published"},
                                                            {"graphite", "published"},
                                                            {"rose-modern", "draft"},
                                                            {"ocean-teal_copy", "draft"}}));
    // The one family seeded without a dark variant: its list has to hold the light variant alone.
    const Json graphite = client.get(kBase + "theme-graphite/").json()["data"]["package_json"]["metadata"];
    ASSERT_EQ(graphite["variants"].size(), 1u);
    EXPECT_EQ(graphite["variants"][0]["code"], "light");
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"]["metadata"]["id"], "theme-ocean-teal");
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=night-indigo").status, 404) << "a draft is not published";

    const HttpResult active = client.get(kBase + "published-version/?family_code=ocean-teal");
    ASSERT_EQ(active.status, 200);
    EXPECT_EQ(active.json()["data"]["version"], "1.0.0");
    // A version that was asked for by name and does not exist is a 404; the reply does not fall
    // back to the active 1.0.0.
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=ocean-teal&version=9.0.0").status, 404);
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=nothing").status, 404);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["status"], "published");
    EXPECT_EQ(client.get(kBase + "unknown/").status, 404);
}

// Walks one family through its life: a draft 2.0.0 is saved over the seeded 1.0.0, published,
// activated, and then 1.0.0 is restored as a draft. The steps depend on each other, so their order
// matters.
TEST_F(ThemeEndpoints, PublishActivateAndRestoreAnswerTheirExactStatuses) {
    const Json current = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    const Json draft = draftOf(current, "2.0.0");
    // The id is already stored, so this is a rewrite and answers 200. The next request differs in
    // using a new id and answers 201.
    EXPECT_EQ(client.post(kBase, Json{{"id", "theme-ocean-teal"}, {"family_code", "ocean-teal"}, {"package_json", draft}}).status,
              200);
    EXPECT_EQ(
        client.post(kBase, Json{{"id", "theme-new"}, {"family_code", "new"}, {"package_json", draftOf(current, "0.1.0")}}).status,
        201);
    EXPECT_EQ(client.post(kBase, Json{{"id", "theme-bad"}, {"family_code", "bad"}, {"package_json", "x"}}).status, 400);

    const Json publishBody = {{"version", "2.0.0"}, {"compiled_tokens_json", {{"light", Json::object()}}}, {"changelog", "c"}};
    const HttpResult published = client.post(kBase + "theme-ocean-teal/publish/", publishBody);
    EXPECT_EQ(published.status, 201);
    EXPECT_EQ(published.json()["data"]["package_json"]["metadata"]["status"], "published");
    // The same body a second time: 2.0.0 has a snapshot by now, and publishing a version twice is
    // a conflict.
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/publish/", publishBody).status, 409);
    // Publishing does not move the active version of a family that has one.
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=ocean-teal").json()["data"]["version"], "1.0.0");

    // 3.0.0 was not published, so it cannot be made active. The failed call comes before the valid
    // one, which shows that it does not get in the way of it.
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/activate/", Json{{"version", "3.0.0"}}).status, 404);
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/activate/", Json{{"version", "2.0.0"}}).status, 200);
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=ocean-teal").json()["data"]["version"], "2.0.0");

    // Restoring takes the older snapshot as the working draft. It comes back with its own number,
    // 1.0.0, although 2.0.0 is the active version by now.
    const HttpResult restored = client.post(kBase + "theme-ocean-teal/restore-draft/", Json{{"version", "1.0.0"}});
    EXPECT_EQ(restored.status, 200);
    EXPECT_EQ(restored.json()["data"]["package_json"]["metadata"]["status"], "draft");
    EXPECT_EQ(restored.json()["data"]["package_json"]["metadata"]["version"], "1.0.0");
}

// Only publishing makes a published package: a write that says "published"
// keeps it only when it is that version's snapshot as stored.
TEST_F(ThemeEndpoints, AWrittenPackageIsPublishedOnlyAsItsOwnSnapshot) {
    // All four packages below derive from this one and still say "published" in their metadata;
    // what differs is whether the content matches a stored snapshot of that version.
    const Json stored = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    Json renamed = stored;
    renamed["metadata"]["name"]["en"] = "Renamed";
    Json otherVersion = stored;
    otherVersion["metadata"]["version"] = "9.9.9";
    // Just the id in the metadata changes, so the package still claims to be a published 1.0.0 but
    // belongs to a family that has no snapshot.
    Json newPackage = stored;
    newPackage["metadata"]["id"] = "theme-pasted";
    struct Case {
        const char* what;
        const char* id;
        const char* family;
        Json packageJson;
        const char* status;
    };
    // The cases share one server and run in this order. The unchanged snapshot goes first, while
    // the stored row is still the seeded one; the second case turns that row into a draft.
    const std::vector<Case> cases{
        {"the snapshot itself", "theme-ocean-teal", "ocean-teal", stored, "published"},
        {"edited content", "theme-ocean-teal", "ocean-teal", renamed, "draft"},
        {"a version without a snapshot", "theme-ocean-teal", "ocean-teal", otherVersion, "draft"},
        {"a new package", "theme-pasted", "pasted", newPackage, "draft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResult written =
            client.post(kBase, Json{{"id", c.id}, {"family_code", c.family}, {"package_json", c.packageJson}});
        // The first three cases rewrite "theme-ocean-teal" and give 200, the last one creates
        // "theme-pasted" and gives 201.
        ASSERT_TRUE(written.status == 200 || written.status == 201) << written.status;
        const Json item = client.get(kBase + c.id + "/").json()["data"];
        // The status is kept both on the item and inside its package, and the two have to agree.
        // The name check after it shows that the content was stored as sent even when the status
        // was lowered to draft.
        EXPECT_EQ(item["status"], c.status);
        EXPECT_EQ(item["package_json"]["metadata"]["status"], c.status);
        EXPECT_EQ(item["package_json"]["metadata"]["name"], c.packageJson["metadata"]["name"]);
    }
    // What others see of a family stays its published snapshot.
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=ocean-teal").json()["data"]["package_json"]["metadata"]["name"],
              stored["metadata"]["name"]);
    // An id without a family is refused.
    EXPECT_EQ(client.post(kBase, Json{{"id", "x"}, {"family_code", " "}, {"package_json", Json::object()}}).status, 400);
    // An empty draft theme, with neither, is stored as an untitled package of its own.
    const HttpResult untitled = client.post(kBase, Json{{"id", ""}, {"family_code", ""}, {"package_json", Json::object()}});
    ASSERT_EQ(untitled.status, 201) << untitled.body.toStdString();
    const Json made = untitled.json()["data"];
    // value() with a default gives an empty string for a missing member, so the check below fails
    // plainly instead of throwing.
    const std::string madeId = made.value("id", "");
    EXPECT_FALSE(madeId.empty());
    EXPECT_EQ(made["package_json"]["metadata"].value("id", ""), madeId);
    // The two defaults differ on purpose of the comparison: with "" on both sides, two missing
    // codes would count as equal.
    EXPECT_EQ(made.value("family_code", ""), made["package_json"]["metadata"].value("code", "?"));
    EXPECT_EQ(made.value("status", ""), "draft");
    EXPECT_EQ(client.get(kBase + QString::fromStdString(madeId) + "/").status, 200);
}

// An edit of a published version is drafted as the next version; the family
// keeps its published version listed until the draft is published.
TEST_F(ThemeEndpoints, AnEditOfAPublishedVersionIsTheDraftOfTheNextVersion) {
    // The package keeps "1.0.0" in its metadata, a version that is already published. The number
    // 1.0.1 expected below is therefore given by the server and not by this request.
    Json edited = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    edited["metadata"]["name"]["en"] = "Ocean Teal, edited";
    // Captures edited by reference, so each call sends the package as it stands then, including
    // the version numbers set between the calls.
    const auto save = [&] {
        return client.post(kBase, Json{{"id", "theme-ocean-teal"}, {"family_code", "ocean-teal"}, {"package_json", edited}});
    };
    ASSERT_EQ(save().status, 200);
    const Json stored = client.get(kBase + "theme-ocean-teal/").json()["data"];
    EXPECT_EQ(stored["version"], "1.0.1");
    EXPECT_EQ(stored["status"], "draft");
    EXPECT_EQ(stored["package_json"]["metadata"]["version"], "1.0.1");
    EXPECT_EQ(stored["package_json"]["metadata"]["name"]["en"], "Ocean Teal, edited");

    // Gives the version and status of each listed row of the family, in list order, so a
    // comparison checks the order too: the draft first, then the published version.
    const auto oceanTeal = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        // The list is copied into a named value before the loop. Looping over the call chain
        // directly could leave the loop with a reference into a temporary that is already gone.
        const Json items = client.get(kBase).json()["data"];
        for (const Json& item : items)
            if (item["id"] == "theme-ocean-teal")
                found.emplace_back(item["package_json"]["metadata"]["version"], item["package_json"]["metadata"]["status"]);
        return found;
    };
    using Listed = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(oceanTeal(), (Listed{{"1.0.1", "draft"}, {"1.0.0", "published"}}));

    // Saving the draft again keeps its version.
    edited["metadata"]["version"] = "1.0.1";
    // Here the package says 1.0.1, which has no snapshot yet, so saving it does not count up to
    // 1.0.2.
    ASSERT_EQ(save().status, 200);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["version"], "1.0.1");

    const Json publishBody = {{"version", "1.0.1"}, {"compiled_tokens_json", {{"light", Json::object()}}}};
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/publish/", publishBody).status, 201);
    // With the draft published there is no work in progress, and the family shrinks from two rows
    // to one. The older 1.0.0 is not listed beside it.
    EXPECT_EQ(oceanTeal(), (Listed{{"1.0.1", "published"}}));

    // The next edit after that is drafted after the greatest published version.
    edited["metadata"]["version"] = "1.0.0";
    // The package says 1.0.0 again. Counting on from that number would give 1.0.1, which is taken;
    // the greatest published version is 1.0.1, so the draft becomes 1.0.2.
    ASSERT_EQ(save().status, 200);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["version"], "1.0.2");
    // Over the second draft the list names the newest published version, the edited one,
    // not the family's first.
    EXPECT_EQ(oceanTeal(), (Listed{{"1.0.2", "draft"}, {"1.0.1", "published"}}));
    const Json items = client.get(kBase).json()["data"];
    // If no published row were listed this loop would check nothing; the comparison above has
    // already established that there is one.
    for (const Json& item : items) {
        if (item["id"] == "theme-ocean-teal" && item["status"] == "published") {
            EXPECT_EQ(item["package_json"]["metadata"]["name"]["en"], "Ocean Teal, edited");
        }
    }
}

// Tells the two refusals apart: a known user without the role may read but gets 403 on a write,
// while a request without a token gets 401 even on a read.
TEST_F(ThemeEndpoints, WritesNeedTheOrganizationAdministrator) {
    signInAs(kTechnician);
    EXPECT_EQ(client.get(kBase).status, 200);
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/activate/", Json{{"version", "1.0.0"}}).status, 403);
    // The organization header stays in place, so the missing token is the one thing that changes.
    client.removeHeader("Authorization");
    EXPECT_EQ(client.get(kBase).status, 401);
}

// Members of the wrong kind are a 400 that names the field, never a server error,
// and nothing is stored.
TEST_F(ThemeEndpoints, WrongKindsAreRefusedWithTheFieldNamed) {
    // Kept as the reference for the end of the test, where the stored package has to equal it
    // after all the refused writes.
    const Json current = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    Json numericVersion = current;
    numericVersion["metadata"]["version"] = 2;
    Json textMetadata = current;
    textMetadata["metadata"] = "x";
    Json listStatus = current;
    listStatus["metadata"]["status"] = Json::array();
    const QString appearancePath = QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/");
    struct Case {
        const char* name;
        // The closures capture the packages above by reference and are first called in the loop
        // below, so those locals have to live until the loop is done.
        std::function<HttpResult()> send;
        const char* field;
    };
    // The numeric version is tried on an existing and on a new package, so both ways through the
    // upsert have to check the kind. The other cases cover metadata, status, the publish body and
    // the appearance patch.
    const std::vector<Case> cases = {
        {"numeric version of an existing package",
         [&] {
             return client.post(
                 kBase, Json{{"id", "theme-ocean-teal"}, {"family_code", "ocean-teal"}, {"package_json", numericVersion}});
         },
         "version"},
        {"numeric version of a new package",
         [&] {
             return client.post(kBase, Json{{"id", "theme-n"}, {"family_code", "n"}, {"package_json", numericVersion}});
         },
         "version"},
        {"metadata that is text",
         [&] {
             return client.post(kBase, Json{{"id", "theme-m"}, {"family_code", "m"}, {"package_json", textMetadata}});
         },
         "package_json.metadata"},
        {"status that is a list",
         [&] {
             return client.post(kBase, Json{{"id", "theme-s"}, {"family_code", "s"}, {"package_json", listStatus}});
         },
         "status"},
        {"numeric changelog",
         [&] {
             return client.post(kBase + "theme-ocean-teal/publish/",
                                Json{{"version", "5.0.0"}, {"compiled_tokens_json", Json::object()}, {"changelog", 7}});
         },
         "changelog"},
        {"clear flag that is text",
         [&] {
             return client.patch(appearancePath, Json{{"clear_theme_family", "yes"}});
         },
         "clear_theme_family"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult result = c.send();
        EXPECT_EQ(result.status, 400);
        // Looks for the field name anywhere in the reply text, so it does not depend on which
        // member of the error carries it.
        EXPECT_EQ(result.json().dump().find(c.field) != std::string::npos, true) << result.json().dump();
    }
    // The refused writes left nothing behind: no new package, the existing one unchanged, and no
    // snapshot of 5.0.0 from the publish call with the numeric changelog.
    EXPECT_EQ(client.get(kBase + "theme-n/").status, 404);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"], current);
    EXPECT_EQ(client.get(kBase + "published-version/?family_code=ocean-teal&version=5.0.0").status, 404);
}

// Scope comes from the token's memberships: a foreign or unknown organization is refused.
TEST_F(ThemeEndpoints, AnOrganizationTheCallerDoesNotBelongToIsForbidden) {
    // Replaces just the organization header; the administrator's token from the constructor is
    // still sent. Reads and writes are then refused alike with 403, also for a package id that
    // exists in the demo organization.
    client.setHeader("X-Organization-Id", "org-somebody-else");
    EXPECT_EQ(client.get(kBase).status, 403);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").status, 403);
    EXPECT_EQ(client.post(kBase + "theme-ocean-teal/activate/", Json{{"version", "1.0.0"}}).status, 403);
}

TEST_F(ThemeEndpoints, AppearancePatchShowsUpInTheContextBlock) {
    // Calls the store directly on the server the client talks to. The empty last argument is the
    // facility id, which gives a null facility policy.
    const Json before = appearance::contextBlock(server, kAdmin, demo::organizationId, {});
    EXPECT_EQ(before["organization_policy"]["default_theme_ref"]["family_id"], "ocean-teal");
    // Null, not an empty object: nothing has been stored for this user yet. An object appears with
    // the first accepted patch.
    EXPECT_TRUE(before["user_preference"].is_null());

    const QString path = QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/");
    EXPECT_EQ(client.patch(path, Json{{"brightness_mode", "DARK"}, {"theme_family_id", "nuvra"}, {"font_scale", 1.25}}).status,
              204);
    // Two refused patches, one for an unknown mode and one for a scale above 1.5. The exact
    // comparison below shows that neither changed the stored values.
    EXPECT_EQ(client.patch(path, Json{{"brightness_mode", "PURPLE"}}).status, 400);
    EXPECT_EQ(client.patch(path, Json{{"font_scale", 4}}).status, 400);
    Json after = appearance::contextBlock(server, kAdmin, demo::organizationId, {});
    EXPECT_EQ(after["user_preference"], (Json{{"theme_family_id", "nuvra"}, {"brightness_mode", "DARK"}, {"font_scale", 1.25}}));
    // The accepted patch raised the counter by one. The refused ones throw before the write and do
    // not count.
    EXPECT_GT(after["context_revision"].get<qint64>(), before["context_revision"].get<qint64>());

    // INHERIT is stored as a value like the other modes, while the flag removes its member. The
    // font scale is not mentioned and stays at 1.25.
    EXPECT_EQ(client.patch(path, Json{{"brightness_mode", "INHERIT"}, {"clear_theme_family", true}}).status, 204);
    after = appearance::contextBlock(server, kAdmin, demo::organizationId, {});
    EXPECT_FALSE(after["user_preference"].contains("theme_family_id"));
    // Preferences are per user.
    EXPECT_TRUE(appearance::contextBlock(server, kTechnician, demo::organizationId, {})["user_preference"].is_null());
}

const QString kStudent = demo::users::student;

TEST_F(ThemeEndpoints, DraftsStayWithTheAdministrators) {
    const Json current = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    // A package that exists as a draft and has no published version, so other users should not
    // learn of it.
    ASSERT_EQ(
        client.post(kBase, Json{{"id", "theme-secret"}, {"family_code", "secret"}, {"package_json", draftOf(current, "0.1.0")}})
            .status,
        201);
    // Puts a draft over a family that does have a published version, the second kind of draft that
    // must stay hidden.
    ASSERT_EQ(
        client
            .post(kBase,
                  Json{{"id", "theme-ocean-teal"}, {"family_code", "ocean-teal"}, {"package_json", draftOf(current, "9.9.9")}})
            .status,
        200);
    // The administrators also see the published version under the draft in progress.
    EXPECT_EQ(client.get(kBase).json()["data"].size(), 14u);

    // Holds pointers so that the loop does not copy the strings. Both users are members without
    // the administrator's rights and must see the same list.
    for (const QString* user : {&kStudent, &kTechnician}) {
        signInAs(*user);
        Json items = client.get(kBase).json()["data"];
        // The nine published families only.
        ASSERT_EQ(items.size(), 9u) << user->toStdString();
        const auto ocean =
            std::find_if(items.begin(), items.end(), [](const Json& item) { return item["id"] == "theme-ocean-teal"; });
        // Checked before the iterator is read further down, since reading through end() is
        // undefined.
        ASSERT_NE(ocean, items.end());
        EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const Json& item) { return item["status"] != "published"; }));
        // The family's published version, not the draft in progress.
        EXPECT_EQ((*ocean)["version"], "1.0.0");
        EXPECT_EQ((*ocean)["package_json"]["metadata"]["version"], "1.0.0");
        // The answer is 404 and not 403, so it does not give away that a package with this id
        // exists.
        EXPECT_EQ(client.get(kBase + "theme-secret/").status, 404);
        // The detail route follows the same rule as the list: the stored row is the 9.9.9 draft,
        // but this user gets 1.0.0.
        EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["version"], "1.0.0");
    }
}

TEST_F(ThemeEndpoints, IdsAreTrimmedOnceAndFoundAsStored) {
    const Json current = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    // The id is sent with two blanks on either side. The reply and the later lookup both have to
    // use the trimmed "theme-spaced", or the new package could not be opened by its path.
    const HttpResult created = client.post(
        kBase, Json{{"id", "  theme-spaced  "}, {"family_code", "spaced"}, {"package_json", draftOf(current, "0.1.0")}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    EXPECT_EQ(created.json()["data"]["id"], "theme-spaced");
    EXPECT_EQ(client.get(kBase + "theme-spaced/").status, 200);
}

// Another tenant's package ids neither show through nor block this tenant.
TEST_F(ThemeEndpoints, PackageIdsBelongToTheirTenant) {
    const QString otherTenant = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001");
    const QString otherOrganization = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a010");
    // A second tenant needs three things before it can make requests: an organization row, a user,
    // and a membership that ties the user to both.
    ResourceRow organization;
    organization.collection = QLatin1String(organizationsCollection);
    organization.id = otherOrganization;
    organization.tenant = otherTenant;
    organization.document = Json{{"name", "Elsewhere"}, {"code", "ELSE"}, {"status", "ACTIVE"}};
    server.resources().insert(organization);
    UserAccount other;
    other.email = QStringLiteral("admin@elsewhere.example");
    other.username = QStringLiteral("else");
    other.displayName = QStringLiteral("Else Admin");
    const UserAccount created = server.users().createUser(other, QStringLiteral("pass-word-1"));
    // Uses the id from the account that createUser returned, so the user has to be created first.
    // ORG_ADMIN lets this user see drafts and write packages in the own organization.
    server.users().addMembership(Membership{created.id, otherTenant, otherOrganization, {}, QStringLiteral("ORG_ADMIN")});

    // Read while the client is still signed in to the demo organization; after the headers change,
    // this id is not visible.
    const Json current = client.get(kBase + "theme-ocean-teal/").json()["data"]["package_json"];
    // The headers are set by hand because signInAs would choose the demo organization.
    client.setHeader("Authorization", "Bearer " + server.mintAccessToken(created.id).toUtf8());
    client.setHeader("X-Organization-Id", otherOrganization.toUtf8());
    // Seeding writes to the demo tenant alone, so this tenant starts with an empty list, even for
    // its administrator.
    EXPECT_TRUE(client.get(kBase).json()["data"].empty());
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").status, 404);
    // Same id as the seeded package, but 201 and not 200: in this tenant the id is new, so a row
    // is created and the other tenant's row is not overwritten.
    const HttpResult own = client.post(
        kBase, Json{{"id", "theme-ocean-teal"}, {"family_code", "else"}, {"package_json", draftOf(current, "0.1.0")}});
    EXPECT_EQ(own.status, 201) << own.body.toStdString();
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["family_code"], "else");

    // Back in the demo tenant the same id still leads to the first package. The family codes
    // "else" and "ocean-teal" tell the two rows apart.
    signInAs(kAdmin);
    EXPECT_EQ(client.get(kBase + "theme-ocean-teal/").json()["data"]["family_code"], "ocean-teal");
}

TEST_F(ThemeEndpoints, AppearanceNamesHaveALengthLimit) {
    const QString path = QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/");
    // Tries both sides of the limit for each field: 100 bytes are stored, 101 are refused, and the
    // refused value does not replace the one stored just before.
    for (const char* field : {"font_family", "theme_family_id"}) {
        EXPECT_EQ(client.patch(path, Json{{field, std::string(100, 'f')}}).status, 204) << field;
        const HttpResult tooLong = client.patch(path, Json{{field, std::string(101, 'f')}});
        EXPECT_EQ(tooLong.status, 400) << field;
        EXPECT_EQ(appearance::userPreference(server, kAdmin)[field], std::string(100, 'f')) << field;
    }
}

}  // namespace
}  // namespace nuvra::sandbox
