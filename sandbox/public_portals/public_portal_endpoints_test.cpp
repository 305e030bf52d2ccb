/*
 * Drives the public portal routes through a test client against the seeded demo portals: who may
 * read and edit a portal, how placements and drafts are saved, and how a preview falls back
 * between languages. Each test signs in, reads a facility's profile to learn the portal's id and
 * content hash, and builds its later requests from that answer. A save may replace the hash, so a
 * test that saves again has to start from the newest profile.
 */
#include "sandbox/public_portals/public_portal_endpoints.h"

#include "sandbox/home/home_demo_data.h"
#include "sandbox/public_portals/portal_content.h"
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::public_portals {
namespace {

using namespace security::testsupport;

QString byFacility(const QString& facility) {
    return QStringLiteral("/api/v1/public-portals/portals/by-facility/") + facility + u'/';
}

// The tail brings its own closing slash and any query, as in "preview/?lang=en". The profile must
// hold portalUuid as a string, or get throws.
QString ofPortal(const Json& profile, const char* tail) {
    return QStringLiteral("/api/v1/public-portals/") + QString::fromStdString(profile["portalUuid"].get<std::string>()) + u'/' +
           QLatin1String(tail);
}

// The draft body the studio sends: the profile's keys, its hash as expected.
Json draftOf(Json profile) {
    // The hash is copied before contentHash is erased; the other way round there would be nothing
    // to copy. The profile comes in by value, so the caller's own keeps its keys and can be used
    // again.
    profile["expectedContentHash"] = profile["contentHash"];
    profile.erase("contentHash");
    profile.erase("publishedVersionNumber");
    profile.erase("firstPublishedAt");
    return profile;
}

class PublicPortalStandIn : public SecurityStandIn {
protected:
    PublicPortalStandIn() { registerPublicPortalEndpoints(server); }

    // Reads a facility's profile as whoever is signed in. It returns a value, so it can't use
    // ASSERT; after a failed read it hands back a portalUuid of "none", which lets ofPortal still
    // build a path and the test go on to report its failures.
    Json profile(const QString& facility) {
        const HttpResult answer = client.get(byFacility(facility));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.status == 200 ? answer.json()["data"] : Json{{"portalUuid", "none"}};
    }
};

TEST_F(PublicPortalStandIn, DemoPortalsAndWhoMayReadThem) {
    signInAs(users::admin);
    const Json lab = profile(demo::laboratoryFacilityId);
    // The seeded document has 18 keys; the profile leaves out the placements, which have a route
    // of their own.
    EXPECT_EQ(lab.size(), 17u);
    EXPECT_EQ(lab["status"], "PUBLISHED");
    EXPECT_FALSE(lab["firstPublishedAt"].is_null());
    EXPECT_EQ(lab["blocks"].size(), 7u);
    // The seed hashes the document with its placements, and this answer has none, so the two agree
    // only if placements don't count towards the hash.
    EXPECT_EQ(lab["contentHash"].get<std::string>(), contentHashOf(lab).toStdString());
    EXPECT_FALSE(lab.contains("placements"));
    const Json education = profile(demo::educationFacilityId);
    EXPECT_EQ(education["status"], "DRAFT");
    EXPECT_EQ(education["localizedMeta"], Json::object());
    EXPECT_TRUE(education["versionNumber"].is_null());

    EXPECT_EQ(client.get(byFacility(homedemo::fieldOfficeFacilityId)).status, 404);
    EXPECT_EQ(client.get(byFacility(homedemo::clinicFacilityId)).status, 404) << "another organization's facility";

    const Json services = client.get(ofPortal(lab, "services/")).json()["data"]["placements"];
    ASSERT_EQ(services.size(), 4u);
    int hidden = 0;
    for (const Json& p : services) hidden += p["isVisible"] == false ? 1 : 0;
    EXPECT_EQ(hidden, 1);

    signInAs(enterprise::platformAdminId);
    EXPECT_EQ(client.get(byFacility(demo::laboratoryFacilityId)).status, 200);
}

// The facility's own administrator edits its portal on all five routes;
// another facility's administrator and a technician are refused.
TEST_F(PublicPortalStandIn, TheFacilitysAdministratorEditsItsPortalAndNoOtherOne) {
    // The education portal's id is read as this user because labAdmin is refused that profile
    // below, yet the preview path needs the id.
    signInAs(users::admin);
    const Json education = profile(demo::educationFacilityId);
    const QString otherAdministrator = server.users()
                                           .createUser(UserAccount{{},
                                                                   QStringLiteral("department.admin@example.org"),
                                                                   QStringLiteral("departmentadmin"),
                                                                   QStringLiteral("Department Administrator"),
                                                                   true},
                                                       QStringLiteral("Department-Password-1"))
                                           .id;
    // The membership names the education facility, so this account is a facility administrator,
    // but not the laboratory's.
    server.users().addMembership(Membership{otherAdministrator, demo::tenantId, demo::organizationId, demo::educationFacilityId,
                                            QStringLiteral("FACILITY_ADMIN")});

    signInAs(users::labAdmin);
    const Json lab = profile(demo::laboratoryFacilityId);
    const Json placements = client.get(ofPortal(lab, "services/")).json()["data"]["placements"];
    EXPECT_EQ(placements.size(), 4u);
    EXPECT_EQ(client.put(ofPortal(lab, "draft/"), draftOf(lab)).status, 200);
    EXPECT_EQ(client.put(ofPortal(lab, "services/"), Json{{"placements", placements}}).status, 200);
    EXPECT_EQ(client.get(ofPortal(lab, "preview/")).status, 200);
    EXPECT_EQ(client.get(byFacility(demo::educationFacilityId)).status, 403) << "another facility's portal";
    EXPECT_EQ(client.get(ofPortal(education, "preview/")).status, 403);

    // Read again because the save above may have changed the hash. With the current one in
    // draftOf, the 403 expected below speaks of the caller's rights and can't be mixed up with a
    // 409 for a stale hash.
    const Json current = profile(demo::laboratoryFacilityId);
    for (const QString& refused : {otherAdministrator, users::technician}) {
        signInAs(refused);
        EXPECT_EQ(client.get(byFacility(demo::laboratoryFacilityId)).status, 403);
        EXPECT_EQ(client.get(ofPortal(current, "services/")).status, 403);
        EXPECT_EQ(client.put(ofPortal(current, "services/"), Json{{"placements", placements}}).status, 403);
        EXPECT_EQ(client.put(ofPortal(current, "draft/"), draftOf(current)).status, 403);
        EXPECT_EQ(client.get(ofPortal(current, "preview/")).status, 403);
    }
}

TEST_F(PublicPortalStandIn, PlacementsKeepTheirIdsAndNamesAndOnlyTheFacilitysServices) {
    signInAs(users::admin);
    const Json lab = profile(demo::laboratoryFacilityId);
    Json placements = client.get(ofPortal(lab, "services/")).json()["data"]["placements"];
    Json sent = Json::array();
    // Each placement goes out without its uuid and with a false name, so the values compared after
    // the save can only come from what the server kept. Visibility is the one real change: the
    // first service is hidden and the seed's hidden third one is shown, turning true, true, false,
    // true into false, true, true, true.
    for (Json p : placements) {
        const Json uuid = p["uuid"];
        p.erase("uuid");
        p["serviceName"] = "renamed";
        p["isVisible"] = p["facilityServiceUuid"] == placements[0]["facilityServiceUuid"] ? false : true;
        sent.push_back(p);
    }
    const HttpResult saved = client.put(ofPortal(lab, "services/"), Json{{"placements", sent}});
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    const Json reread = client.get(ofPortal(lab, "services/")).json()["data"]["placements"];
    ASSERT_EQ(reread.size(), 4u);
    for (std::size_t i = 0; i < reread.size(); ++i) {
        EXPECT_EQ(reread[i]["uuid"], placements[i]["uuid"]);
        EXPECT_EQ(reread[i]["serviceName"], placements[i]["serviceName"]);
        EXPECT_EQ(reread[i]["isVisible"], i != 0);
    }

    const Json education = profile(demo::educationFacilityId);
    const HttpResult foreign = client.put(ofPortal(education, "services/"), Json{{"placements", Json::array({sent[0]})}});
    EXPECT_EQ(foreign.status, 400) << "a service of another facility";
    // A body without "placements" is refused, not taken as a wish to clear the list.
    EXPECT_EQ(client.put(ofPortal(lab, "services/"), Json::object()).status, 400);
}

TEST_F(PublicPortalStandIn, ADraftSaveIsLiveAndChecksItsHashAndValues) {
    signInAs(users::admin);
    Json education = profile(demo::educationFacilityId);
    Json body = draftOf(education);
    body["localizedMeta"] = Json{{"ar", Json{{"title", "قسم التعليم"}, {"description", ""}}}};
    // The body claims a status and a portalUuid of its own; the checks below expect the server to
    // set PUBLISHED and keep the real id regardless.
    body["status"] = "ARCHIVED";
    body["portalUuid"] = "forged";
    const HttpResult first = client.put(ofPortal(education, "draft/"), body);
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    const Json stored = first.json()["data"];
    EXPECT_EQ(stored["status"], "PUBLISHED");
    EXPECT_EQ(stored["portalUuid"], education["portalUuid"]);
    // The version was null before, so the first save makes it 1, and the same save publishes it.
    EXPECT_EQ(stored["versionNumber"], 1);
    EXPECT_EQ(stored["publishedVersionNumber"], 1);
    EXPECT_FALSE(stored["firstPublishedAt"].is_null());
    EXPECT_NE(stored["contentHash"], education["contentHash"]);
    EXPECT_EQ(profile(demo::educationFacilityId), stored);

    // A stale hash: the one the first save replaced.
    const HttpResult stale = client.put(ofPortal(education, "draft/"), body);
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.json()["code"], "PORTAL_CONTENT_CONFLICT");
    EXPECT_EQ(stale.json()["details"]["current_content_hash"], stored["contentHash"]);

    // Built on the newest hash, so each case below differs from a valid draft in one key, and its
    // 400 comes from that value and not from a conflict.
    const Json next = draftOf(stored);
    struct Case {
        const char* name;
        const char* key;
        Json value;
    };
    // The taken slug is the one the seed gives the laboratory's portal. The last two cases hide a
    // bad link at different depths: directly in a language's content, and inside an entry of its
    // items.
    const Case refused[] = {
        {"short slug", "slug", "ab"},
        {"capitals in the slug", "slug", "Education"},
        {"a taken slug", "slug", "central-lab"},
        {"unknown visibility", "visibility", "SECRET"},
        {"unknown language", "defaultLocale", "fr"},
        {"a block that is text", "blocks", Json::array({"x"})},
        {"a script link in a block", "blocks",
         Json::array({Json{{"type", "Hero"}, {"localizedContent", Json{{"ar", Json{{"ctaLink", "javascript:alert(1)"}}}}}}})},
        {"a local file as an item image", "blocks",
         Json::array(
             {Json{{"type", "Gallery"},
                   {"localizedContent", Json{{"en", Json{{"items", Json::array({Json{{"imageUrl", "file:///x.png"}}})}}}}}}})},
    };
    for (const Case& c : refused) {
        Json bad = next;
        bad[c.key] = c.value;
        EXPECT_EQ(client.put(ofPortal(stored, "draft/"), bad).status, 400) << c.name;
    }
    // The same hash still passes after all the refusals and the version goes from 1 to 2, so none
    // of the refused drafts was stored. The content equals the stored one, yet the save still
    // counts as a new version.
    const HttpResult second = client.put(ofPortal(stored, "draft/"), next);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.json()["data"]["versionNumber"], 2);
    EXPECT_EQ(second.json()["data"]["firstPublishedAt"], stored["firstPublishedAt"]);
}

TEST_F(PublicPortalStandIn, PreviewTitlesAndBlocksFallBack) {
    signInAs(users::admin);
    Json lab = profile(demo::laboratoryFacilityId);
    Json body = draftOf(lab);
    // Makes two gaps in Turkish only: an empty title, and no content at all for the About block at
    // index 1.
    body["localizedMeta"]["tr"]["title"] = "";
    body["blocks"][1]["localizedContent"].erase("tr");
    ASSERT_EQ(client.put(ofPortal(lab, "draft/"), body).status, 200);

    const Json en = client.get(ofPortal(lab, "preview/?lang=en&theme=royal-violet&color_mode=dark")).json()["data"];
    EXPECT_EQ(en["identity"]["localized"]["title"], "Central Laboratory");
    EXPECT_EQ(en["identity"]["officialName"], "Central Laboratory");
    EXPECT_EQ(en["theme"], "royal-violet");
    EXPECT_EQ(en["color_mode"], "dark");
    // Seven blocks are seeded and only block-5 is HIDDEN. It comes after the first two, so indexes
    // 0 and 1 mean the same blocks here as in the draft.
    ASSERT_EQ(en["blocks"].size(), 6u) << "the hidden block is left out";
    EXPECT_EQ(en["blocks"][0]["type"], "Hero");
    EXPECT_EQ(en["blocks"][1]["content"]["body"], "Serving the city since 2005.");

    const Json tr = client.get(ofPortal(lab, "preview/?lang=tr&theme=nuvra-blue&color_mode=light")).json()["data"];
    EXPECT_EQ(tr["identity"]["localized"]["title"], "المختبر المركزي") << "the default language's title";
    EXPECT_EQ(tr["blocks"][1]["content"]["body"], "نخدم المدينة منذ عام 2005.") << "the Arabic content";
}

}  // namespace
}  // namespace nuvra::sandbox::public_portals
