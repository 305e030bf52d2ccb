/*
 * Drives the applications registry over HTTP and checks its listing, catalogues, registration,
 * lifecycle moves and refusals against the demo installations. The fixture signs in as the
 * administrator in its constructor, so a test starts with that account and calls signInAs when it
 * needs other rights. Its helpers read a listing through the same routes and pick out one entry,
 * whose id then forms the path of the next call. The expected numbers follow the demo seed, which
 * gives the administrator's organization six installations, so changing that seed means changing
 * them here.
 */
#include "sandbox/applications/application_endpoints.h"

#include "sandbox/applications/installed_applications.h"
#include "sandbox/facilities/facility_work_launch_endpoints.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/registry_stand_in_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kBase = QStringLiteral("/api/v1/organizations/applications/");

class ApplicationRegistryStandIn : public testsupport::RegistryStandIn {
protected:
    // The last test posts to a facility's applications route, which lies outside the registry's
    // own paths, so a second registrar is handed to the base here. The sign-in comes last because
    // it needs the base already built.
    ApplicationRegistryStandIn() : RegistryStandIn({registerApplicationEndpoints, registerFacilityWorkLaunchEndpoints}) {
        signInAs(users::admin);
    }

    Json data(const QString& path) { return dataAt(path); }
    // Searches the unfiltered list, which comes back as one page, so paging cannot hide an entry.
    // A null result means the code is not installed; do not pass it to itemPath, whose value()
    // call throws on anything but an object.
    Json installed(const char* code) {
        const Json all = data(kBase);
        for (const Json& item : all["results"]) {
            if (item["code"] == code) return item;
        }
        return Json();
    }
    // The base path already ends in a slash and the id has none, so the suffix must bring its own:
    // "/suspend/" for a move, or just "/" to address the installation itself.
    QString itemPath(const Json& item, const char* suffix) {
        return kBase + QString::fromStdString(item.value("id", "")) + QLatin1String(suffix);
    }
    // Definitions sit one level down, inside their family, so both levels are walked. Null means
    // that no family offers the code.
    Json definition(const char* code) {
        const Json families = data(kBase + QStringLiteral("catalog/"));
        for (const Json& family : families) {
            for (const Json& d : family["definitions"]) {
                if (d["definition_code"] == code) return d;
            }
        }
        return Json();
    }
};

TEST_F(ApplicationRegistryStandIn, DemoInstallationsCountsAndFilters) {
    const Json all = data(kBase);
    EXPECT_EQ(all["count"], 6);
    EXPECT_EQ(all["results"].size(), 6u);  // no query: everything on one page
    QStringList statuses, sources;
    for (const Json& item : all["results"]) {
        statuses << QString::fromStdString(item["status"]);
        sources << QString::fromStdString(item["source_type"]);
    }
    for (const char* status : {"ACTIVE", "INACTIVE"}) EXPECT_TRUE(statuses.contains(QLatin1String(status)));
    for (const char* source : {"PLATFORM_CATALOG", "APPLICATION_STUDIO"}) EXPECT_TRUE(sources.contains(QLatin1String(source)));
    const Json lab = installed("laboratory");
    EXPECT_EQ(lab["facility_assignments_count"], 3);
    // An ACTIVE application can be suspended but not activated, and its three assignments alone
    // rule out unregistering.
    EXPECT_EQ(lab["capabilities"]["can_unregister"], false);
    EXPECT_EQ(lab["capabilities"]["can_suspend"], true);
    EXPECT_EQ(lab["capabilities"]["can_activate"], false);

    const Json summary = data(kBase + QStringLiteral("summary/"));
    EXPECT_EQ(summary["total"], 6);
    EXPECT_EQ(summary["studio_count"], 1);
    EXPECT_EQ(summary["platform_count"], 5);
    // Holds because the seed has five active installations, one inactive and none suspended: 5 + 1
    // = 6.
    EXPECT_EQ(summary["active_count"].get<qint64>() + summary["inactive_count"].get<qint64>(), 6);

    // Six entries in pages of four leave 6 - 4 = 2 on the second page, while count still gives the
    // full total.
    const Json page = data(kBase + QStringLiteral("?page=2&page_size=4"));
    EXPECT_EQ(page["count"], 6);
    EXPECT_EQ(page["results"].size(), 2u);
    // The three University Attendance names match although the query is in capitals, so the search
    // must ignore case.
    EXPECT_EQ(data(kBase + QStringLiteral("?search=ATTENDANCE"))["count"], 3);
    EXPECT_EQ(data(kBase + QStringLiteral("?source_type=APPLICATION_STUDIO"))["count"], 1);
    EXPECT_EQ(data(kBase + QStringLiteral("?status=INACTIVE"))["results"][0]["code"], "studio.field_inspection");
    // A filter that matches nothing is an empty list and not an error.
    EXPECT_EQ(data(kBase + QStringLiteral("?status=SUSPENDED"))["count"], 0);

    const Json details = data(itemPath(lab, "/details/"));
    EXPECT_EQ(details["facilities"].size(), 3u);
    // Accumulated with |= so that one disabled assignment is enough, wherever it stands in the
    // list.
    bool anyDisabled = false;
    for (const Json& f : details["facilities"]) anyDisabled |= f["is_enabled"] == false;
    EXPECT_TRUE(anyDisabled);
    EXPECT_FALSE(details["screens"].empty());
}

TEST_F(ApplicationRegistryStandIn, TheCatalogueMarksWhatIsRegistered) {
    const Json families = data(kBase + QStringLiteral("catalog/"));
    bool core = false;
    for (const Json& family : families) core |= family["composition_type"] == "PLATFORM_CORE";
    EXPECT_TRUE(core);
    // Four different cases: installed, offered but not installed, only planned, and a core
    // definition that cannot be registered at all.
    EXPECT_EQ(definition("laboratory")["is_registered"], true);
    EXPECT_EQ(definition("laboratory.engineering")["is_registered"], false);
    EXPECT_EQ(definition("laboratory.environmental")["availability_status"], "PLANNED");
    EXPECT_EQ(definition("hr.core")["capabilities"]["can_register"], false);
    EXPECT_EQ(data(kBase + QStringLiteral("catalog/?composition_type=PLATFORM_CORE")).size(), 1u);
    const Json studio = data(kBase + QStringLiteral("studio-catalog/"));
    // Asserted, not just expected, because the next lines index into the array.
    ASSERT_EQ(studio.size(), 3u);
    EXPECT_EQ(studio[0]["is_registered"], true);
    EXPECT_EQ(studio[1]["is_registered"], false);
}

TEST_F(ApplicationRegistryStandIn, RegistrationAndItsRefusals) {
    const HttpResult created =
        client.post(kBase + QStringLiteral("register-from-catalog/"), Json{{"code", "laboratory.engineering"}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    EXPECT_EQ(created.json()["data"]["status"], "ACTIVE");
    EXPECT_EQ(definition("laboratory.engineering")["is_registered"], true);
    // The same code a second time is a conflict. The refusals after it cover a core definition, an
    // unknown code and a body without a code.
    EXPECT_EQ(client.post(kBase + QStringLiteral("register-from-catalog/"), Json{{"code", "laboratory.engineering"}}).status,
              409);
    EXPECT_EQ(client.post(kBase + QStringLiteral("register-from-catalog/"), Json{{"code", "hr.core"}}).status, 403);
    EXPECT_EQ(client.post(kBase + QStringLiteral("register-from-catalog/"), Json{{"code", "nothing"}}).status, 404);
    EXPECT_EQ(client.post(kBase + QStringLiteral("register-from-catalog/"), Json::object()).status, 400);
    const HttpResult studio =
        client.post(kBase + QStringLiteral("register-from-studio/"), Json{{"studio_id", "studio-calibration"}});
    ASSERT_EQ(studio.status, 201);
    EXPECT_EQ(studio.json()["data"]["source_type"], "APPLICATION_STUDIO");
    // Six seeded plus the two successful registrations; the refused ones in between must have
    // added nothing.
    EXPECT_EQ(data(kBase + QStringLiteral("summary/"))["total"], 8);

    // This studio id has not been registered in this test, so the 403 comes from the technician's
    // missing right and not from a duplicate.
    signInAs(users::technician);
    EXPECT_EQ(client.post(kBase + QStringLiteral("register-from-studio/"), Json{{"studio_id", "studio-sample-intake"}}).status,
              403);
}

TEST_F(ApplicationRegistryStandIn, LifecycleFollowsTheCapabilitiesAndKeepsAssignedApplications) {
    // A snapshot taken before the moves. Later lines use only its id, so its outdated status does
    // no harm.
    const Json lab = installed("laboratory");
    EXPECT_EQ(client.post(itemPath(lab, "/activate/"), Json::object()).status, 409);
    const HttpResult suspended = client.post(itemPath(lab, "/suspend/"), Json{{"reason", "Audit"}});
    ASSERT_EQ(suspended.status, 200) << suspended.body.toStdString();
    EXPECT_EQ(suspended.json()["data"]["status"], "SUSPENDED");
    EXPECT_EQ(suspended.json()["data"]["capabilities"]["can_activate"], true);
    EXPECT_EQ(client.post(itemPath(lab, "/suspend/"), Json{{"reason", "Again"}}).status, 409);
    // Deactivating is open to a suspended application too, and an empty reason is accepted.
    EXPECT_EQ(client.post(itemPath(lab, "/deactivate/"), Json{{"reason", ""}}).status, 200);
    // "enable" leads to ACTIVE just as "activate" does, which the next line confirms.
    EXPECT_EQ(client.post(itemPath(lab, "/enable/"), Json::object()).status, 200);
    EXPECT_EQ(installed("laboratory")["status"], "ACTIVE");
    // Refused because facilities still hold the laboratory; the studio form below has no
    // assignments and can go.
    EXPECT_EQ(client.del(itemPath(lab, "/")).status, 409);

    const Json studio = installed("studio.field_inspection");
    EXPECT_EQ(client.del(itemPath(studio, "/")).status, 200);
    EXPECT_TRUE(installed("studio.field_inspection").is_null());
    EXPECT_EQ(client.del(itemPath(studio, "/")).status, 404);

    // Another organization's application is not found here; the
    // administrator only works in that organization, so its registry is not his to list.
    signInAs(users::admin, homedemo::healthOrganizationId);
    EXPECT_EQ(client.get(kBase).status, 403);
    Json foreign;
    // Read straight from the store, since the listing route has just refused this organization.
    // Both organizations install the code "laboratory", so the row must be picked by organization
    // as well.
    for (const ResourceRow& row : installedApplications(server, homedemo::healthOrganizationId)) {
        if (row.document.value("code", "") == "laboratory") foreign = Json{{"id", row.id.toStdString()}};
    }
    ASSERT_FALSE(foreign.is_null());
    signInAs(users::admin);
    // The same 404 that a deleted id gets, so the answer does not tell that the id exists
    // elsewhere.
    EXPECT_EQ(client.post(itemPath(foreign, "/suspend/"), Json{{"reason", "x"}}).status, 404);
    EXPECT_EQ(client.get(itemPath(foreign, "/details/")).status, 404);

    signInAs(users::technician);
    EXPECT_EQ(client.post(itemPath(lab, "/suspend/"), Json{{"reason", "x"}}).status, 403);
}

TEST_F(ApplicationRegistryStandIn, FacilitiesAreGivenOnlyActiveInstalledApplications) {
    const QString assign =
        QStringLiteral("/api/v1/organizations/facilities/") + homedemo::fieldOfficeFacilityId + QStringLiteral("/applications/");
    // Installed but suspended.
    ASSERT_EQ(client.post(itemPath(installed("student"), "/suspend/"), Json{{"reason", "Audit"}}).status, 200);
    EXPECT_EQ(client.post(assign, Json{{"application_code", "student"}}).status, 400);
    const HttpResult given = client.post(assign, Json{{"application_code", "teacher"}});
    ASSERT_EQ(given.status, 201) << given.body.toStdString();
    EXPECT_EQ(given.json()["data"]["application_name_en"], "University Attendance - Instructor");
    // The expected 2 is one assignment from the demo data plus the one just made.
    EXPECT_EQ(installed("teacher")["facility_assignments_count"], 2);
}

}  // namespace
}  // namespace nuvra::sandbox
