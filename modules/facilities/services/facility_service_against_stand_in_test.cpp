/*
 * Runs the facility service and the lookup provider against a back end in its own process, so
 * requests, stored state and answers are checked together. Each test builds its client from the
 * fixture's origin and token. Steps within a test build on each other: facilities are read,
 * changed and then read again. The expected counts and names come from the demo data, so a change
 * to that data has to be matched here.
 */
#include "modules/facilities/contracts/ui/lookup/facility_lookup_provider.h"
#include "modules/facilities/services/facility_service.h"

#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// Passed in place of the default refresher, which would call the process-wide identity runtime
// instead of this test's client.
QCoro::Task<> noRefresh() { co_return; }

// The facility service and the lookup client against the stand-in back end
// as its own process, signed in as the demo administrator.
class FacilitiesAgainstStandIn : public testing::StandInProcessFixture {
protected:
    FacilitiesAgainstStandIn() : StandInProcessFixture("Facilities", sandbox::demo::adminEmail) {}

    PlatformApiClient client() const { return testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId); }
};

// The order matters: the totals of four are checked before a fifth facility is created, and the
// lab's id from the first page serves the later read and update.
TEST_F(FacilitiesAgainstStandIn, EveryServiceCallWorksEndToEnd) {
    const FacilityService service(client(), noRefresh);
    // The demo organization's four facilities by code: two departments, the laboratory, the office.
    FacilityFilter filter = FacilityFilter::firstPage(3);
    filter.status = QStringLiteral("all");
    // A page size of 3 over four facilities leaves one for page 2, hence hasNext without
    // hasPrevious.
    const RegistryResult<FacilityDTO> first = runTask(service.load(filter));
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_EQ(first.totalCount, 4);
    EXPECT_TRUE(first.hasNext);
    EXPECT_FALSE(first.hasPrevious);
    const FacilityDTO& lab = first.items[2];
    EXPECT_EQ(lab.code, "LAB-01");
    EXPECT_EQ(lab.typeName, "Laboratory");
    EXPECT_EQ(lab.phone, "+964 750 100 0001");
    EXPECT_EQ(lab.location, "14 Ramadan Street");
    EXPECT_EQ(lab.organizationId, sandbox::demo::organizationId);

    // The blanks and lower case are deliberate: the filter must still match the status PENDING.
    filter.status = QStringLiteral(" pending ");
    const RegistryResult<FacilityDTO> pending = runTask(service.load(filter));
    ASSERT_EQ(pending.items.size(), 1u);
    EXPECT_EQ(pending.items[0].status, "PENDING");

    const std::optional<FacilityDTO> read = runTask(service.getFacility(lab.id));
    ASSERT_TRUE(read);
    // Only name and city are named in the copy; the phone check below shows that an unnamed field
    // keeps its value.
    const FacilityDTO saved =
        runTask(service.updateFacility(read->copyWith({.name = QStringLiteral("Central Lab"), .city = QStringLiteral("Najaf")})));
    EXPECT_EQ(saved.name, "Central Lab");
    EXPECT_EQ(saved.city, "Najaf");
    EXPECT_EQ(saved.phone, "+964 750 100 0001");
    // Through the service an unknown id is an exception, not an empty optional.
    EXPECT_THROW(runTask(service.getFacility(QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff"))), NuvraApiException);

    EXPECT_FALSE(runTask(service.getFacilityTypes()).empty());
    EXPECT_EQ(runTask(service.getCategories()).size(), 3u);
    const FacilityStatsDTO stats = runTask(service.getStats());
    EXPECT_EQ(stats.totalFacilities, 4);
    EXPECT_EQ(stats.pendingFacilities, 1);

    const FacilityDTO created = runTask(service.createFacility({"NEW-01", "New Clinic", "CLINIC", "HEALTHCARE", std::nullopt}));
    EXPECT_EQ(created.code, "NEW-01");
    // Uses the id the back end gave the new facility, then reads it again, since the bulk call
    // returns nothing to check.
    runTask(service.performBulkAction(QStringLiteral("DEACTIVATE"), {created.id}));
    EXPECT_EQ(runTask(service.getFacility(created.id))->status, "INACTIVE");
    // An empty id list is refused with an exception rather than treated as nothing to do.
    EXPECT_THROW(runTask(service.performBulkAction(QStringLiteral("DEACTIVATE"), {})), NuvraApiException);
}

// Search text and id are both padded with blanks to show that they are trimmed before matching.
// The name expected is the seeded one, so this test fails if the rename made in the test above
// carries over into it.
TEST_F(FacilitiesAgainstStandIn, TheLookupReadsTheSameListStrictly) {
    FacilityLookupProvider provider{FacilityApiClient(client())};
    design::NuvraLookupQuery query;
    query.text = QStringLiteral(" lab ");
    const auto page = runTask(provider.search(query));
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].facilityCode, "LAB-01");
    EXPECT_EQ(page.items[0].organizationName, QStringLiteral("Nuvra Demo Organization"));
    EXPECT_TRUE(page.items[0].isActive);
    EXPECT_EQ(page.total, 1);
    EXPECT_FALSE(page.hasMore);
    const auto resolved = runTask(provider.resolveById(" " + page.items[0].uuid + " "));
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->name, "Central Laboratory");
    // Unlike the service's getFacility(), the lookup answers the same unknown id with an empty
    // optional.
    EXPECT_FALSE(runTask(provider.resolveById(QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff"))));
}

// Covers the difference between a field set to empty and a field left out of an update.
TEST_F(FacilitiesAgainstStandIn, AClearedPhoneOrEmailStaysClearedAndAChangedOneIsRead) {
    const FacilityService service(client(), noRefresh);
    FacilityFilter filter = FacilityFilter::firstPage(10);
    filter.status = QStringLiteral("all");
    QString labId;
    // The id is found by code, and ten a page is enough to hold the demo facilities in one answer.
    for (const FacilityDTO& f : runTask(service.load(filter)).items)
        if (f.code == u"LAB-01") labId = f.id;
    ASSERT_FALSE(labId.isEmpty());
    const std::optional<FacilityDTO> read = runTask(service.getFacility(labId));
    ASSERT_TRUE(read);
    // Both must start out filled, or the clearing below would prove nothing.
    ASSERT_FALSE(read->phone.isEmpty());
    ASSERT_FALSE(read->email.isEmpty());

    // The result is ignored on purpose: the separate read that follows shows what was stored, not
    // what the update echoed.
    runTask(service.updateFacility(read->copyWith({.phone = QString(), .email = QString()})));
    const std::optional<FacilityDTO> cleared = runTask(service.getFacility(labId));
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->phone.isEmpty()) << cleared->phone.toStdString();
    EXPECT_TRUE(cleared->email.isEmpty()) << cleared->email.toStdString();

    // Starts from the cleared record and names the phone alone, so the email has to remain empty.
    runTask(service.updateFacility(cleared->copyWith({.phone = QStringLiteral("+964 750 222 3333")})));
    const std::optional<FacilityDTO> changed = runTask(service.getFacility(labId));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->phone, QStringLiteral("+964 750 222 3333"));
    EXPECT_TRUE(changed->email.isEmpty());
}

}  // namespace
}  // namespace nuvra
