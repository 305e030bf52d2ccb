// My Work's demo items against the stand-in run as its own process: every item
// the technician and the administrator hold opens a laboratory record that
// exists, of the kind its title names (a result, a sample or a request).

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using testing::runTask;

// An absent key reads as an empty string, so a missing field surfaces in the caller's comparison
// and needs no separate check.
QString text(const Json& object, const char* key) { return QString::fromStdString(object.value(key, std::string())); }

class LabMyWorkRecordsJourney : public testing::StandInProcessFixture {
protected:
    // No account is named here; the test signs in through clientAs, once for each address it walks
    // through.
    LabMyWorkRecordsJourney() : StandInProcessFixture("MyWork") {}

    // Each call signs in afresh with the fixture's shared password and ties the new token to the
    // demo organization, so the two accounts never share a client.
    PlatformApiClient clientAs(const QString& email) const {
        return testing::clientOn(QUrl(standIn.origin()), standIn.signIn(email, password), sandbox::demo::organizationId);
    }
    // Runs the request to its end before returning, so the test reads as plain sequential steps.
    static Json get(PlatformApiClient& client, const QString& path, QueryParameters query = {}) {
        RequestArgs args;
        // The My Work calls carry the tenant as a header set by hand, while the repositories used
        // in opened() take it as an argument.
        args.headers.set(QStringLiteral("X-Tenant-Id"), sandbox::demo::tenantId);
        args.headers.set(QStringLiteral("X-Application-Code"), QStringLiteral("laboratory"));
        args.queryParameters = std::move(query);
        const ApiResponse<Json> answer =
            runTask(client.request<Json>(EndpointDescriptor{path, HttpMethod::get}, std::move(args)));
        // A fatal ASSERT would not compile in a function that returns a value, so a wrong status
        // is recorded and the caller goes on with whatever data holds.
        EXPECT_EQ(answer.statusCode, 200) << path.toStdString();
        return answer.data;
    }

    // Opens the item's record as the laboratory's opener does; the record's own id back.
    static QString opened(PlatformApiClient& client, const Json& target) {
        // The target's scope is what the repositories take as the facility.
        const QString facility = text(target, "scope_uuid");
        const QString id = text(target, "resource_uuid");
        const QString route = text(target, "route_key");
        const QString tenant = sandbox::demo::tenantId;
        // The route alone picks the repository. The id handed back is read from the fetched record
        // and not copied from the target, which is what gives the caller's comparison its worth.
        if (route == u"lab.samples.detail")
            return runTask(ApiLabSampleRepository(client).getSampleDetail(facility, id, tenant)).uuid;
        if (route == u"lab.results.detail")
            return runTask(ApiLabResultRepository(client).getResultSetDetail(facility, id, tenant)).id;
        if (route == u"lab.requests.detail")
            return runTask(ApiLabRequestRepository(client).fetchLaboratoryRequestDetail(facility, id, tenant)).id;
        // A route outside the three fails the test at once, and the empty id returned then differs
        // from any real resource id as well.
        ADD_FAILURE() << "no laboratory page opens " << route.toStdString();
        return {};
    }
};

TEST_F(LabMyWorkRecordsJourney, EveryDemoItemOpensARecordOfTheKindItsTitleNames) {
    int checked = 0;
    for (const QString& email : {testing::demo_ids::emails::technician, testing::demo_ids::emails::administrator}) {
        SCOPED_TRACE(email.toStdString());
        PlatformApiClient client = clientAs(email);
        QueryParameters query;
        // One page is read per account, so the walk covers at most the 200 items asked for here.
        query.set(QStringLiteral("page_size"), 200);
        query.set(QStringLiteral("scope"), "ALL");
        query.set(QStringLiteral("include_completed"), true);
        const Json page = get(client, QStringLiteral("/api/v1/my-work/"), std::move(query));
        for (const Json& item : page["items"]) {
            const QString provider = text(item, "provider");
            if (provider == u"NATIVE_TASKS") continue;  // tasks open in the task page
            const QString title = text(item, "title");
            SCOPED_TRACE(title.toStdString());
            // The two-argument arg() fills both places in a single pass, so a percent sign inside
            // the provider or id is not taken for another placeholder.
            const Json target = get(client, QStringLiteral("/api/v1/my-work/%1/%2/open-target/").arg(provider, text(item, "id")));
            // Stops the whole test, not just this item: without an allowed target there is no
            // route or id to go on with.
            ASSERT_TRUE(target.value("allowed", false));
            const std::string route = text(target, "route_key").toStdString();
            // The order of the checks matters: a title such as "Verify result of sample 7" names
            // both words and counts as a result, since this branch is tried first. A title with
            // neither word must be a request.
            if (title.contains(QStringLiteral("result"))) {
                EXPECT_EQ(route, "lab.results.detail");
            } else if (title.contains(QStringLiteral("sample"), Qt::CaseInsensitive)) {
                EXPECT_EQ(route, "lab.samples.detail");
            } else {
                EXPECT_EQ(route, "lab.requests.detail");
            }
            EXPECT_EQ(opened(client, target).toStdString(), text(target, "resource_uuid").toStdString())
                << "the record exists and opens";
            EXPECT_TRUE(title.contains(text(target, "display_code"))) << "the title names the record's number";
            ++checked;
        }
    }
    // Keeps the test from passing on nothing: with no items, or native tasks alone, the loop body
    // would reach no expectation about records. The count runs over both accounts together.
    EXPECT_GT(checked, 0) << "the demo holds provider items";
}

}  // namespace
}  // namespace nuvra::lab
