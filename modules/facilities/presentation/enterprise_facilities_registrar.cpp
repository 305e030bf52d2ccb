/*
 * Installs the facility directory's loader and registers a factory for each facilities page under
 * a string id. The factories run later, when the page registry is asked for a page. Those for
 * pages tied to one facility first resolve route arguments through takeArguments and convert them
 * to what the page's constructor wants; the others ignore the widget they are given. No factory
 * passes that widget on as the page's parent, so the caller has to place the page it receives.
 */
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"
#include "modules/facilities/presentation/create_facility_wizard_page.h"
#include "modules/facilities/presentation/facility_categories_page.h"
#include "modules/facilities/presentation/facility_dashboard_page.h"
#include "modules/facilities/presentation/facility_details_page.h"
#include "modules/facilities/presentation/facility_lifecycle_page.h"
#include "modules/facilities/presentation/facility_page_arguments.h"
#include "modules/facilities/presentation/facility_registry_page.h"
#include "modules/facilities/presentation/facility_work_launch_policy_page.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "platform/navigation/page_registry.h"
#include "platform/navigation/page_route_arguments.h"

namespace nuvra {

using namespace facilities;
using design::NuvraFacilityDirectory;
using design::NuvraFacilityItem;
using design::NuvraFacilityPage;

namespace {

// A page reads the arguments its frame keeps for it in the history, so Back
// rebuilds it for the same facility; without them those of the last
// navigation, once, so a later page cannot act on an earlier facility.
std::optional<QVariant> takeArguments(const QWidget* parent) {
    // Taken before the choice is made, not just when needed. A page whose frame holds its own
    // arguments thus also uses up the last ones, and they cannot leak into a page opened
    // afterwards.
    const std::optional<QVariant> last = FacilitiesFacade::instance().navigationAdapter().takeLastArguments();
    return pageArguments(routeArguments(PageRouteArguments::of(parent)), last);
}

}  // namespace

NuvraFacilityDirectory::Loader EnterpriseFacilitiesRegistrar::directoryLoader() {
    // The lambda is a coroutine and captures nothing on purpose: captures would live in the
    // closure object, which may be gone when the coroutine resumes, whereas page and pageSize are
    // copied into the coroutine frame.
    return NuvraFacilityDirectory::pagingLoader([](int page, int pageSize) -> QCoro::Task<NuvraFacilityPage> {
        // firstPage supplies the page size and the other filter settings, then the page number
        // alone is replaced. A request for page 3 with size 50 is therefore the first-page filter
        // for 50 entries with page set to 3.
        FacilityFilter filter = FacilityFilter::firstPage(pageSize);
        filter.page = page;
        // A local of the coroutine, so the service outlives the suspension at co_await and is
        // destroyed when the coroutine ends.
        const FacilityService service;
        auto loading = service.load(filter);
        const RegistryResult<FacilityDTO> result = co_await std::move(loading);
        NuvraFacilityPage items;
        for (const FacilityDTO& facility : result.items)
            items.items.push_back(NuvraFacilityItem{facility.id, facility.shownName()});
        // Carries the service's answer through, so the paging side can tell whether another page
        // is worth requesting.
        items.hasMore = result.hasNext;
        co_return items;
    });
}

void EnterpriseFacilitiesRegistrar::registerPages() {
    NuvraFacilityDirectory::setLoader(directoryLoader());
    PageRegistry& pages = PageRegistry::instance();
    pages.registerPage(QStringLiteral("enterprise.facilities.dashboard"),
                       [](QWidget*) -> QWidget* { return new FacilityDashboardPage(); });
    pages.registerPage(QStringLiteral("enterprise.facilities.registry"),
                       [](QWidget*) -> QWidget* { return new FacilityRegistryPage(); });
    pages.registerPage(QStringLiteral("enterprise.facilities.nodes"), [](QWidget* parent) -> QWidget* {
        const NodesArguments arguments = nodesArguments(takeArguments(parent));
        return new FacilityOrgNodeRegistryScreen(arguments.facilityId, arguments.facilityName);
    });
    pages.registerPage(QStringLiteral("enterprise.facilities.details"), [](QWidget* parent) -> QWidget* {
        return new FacilityDetailsPage(detailsArguments(takeArguments(parent)));
    });
    // Opened this way the wizard has no organization id and no completion callback, so it follows
    // its path back to the registry.
    pages.registerPage(QStringLiteral("enterprise.facilities.create"),
                       [](QWidget*) -> QWidget* { return new CreateFacilityWizardPage(); });
    pages.registerPage(QStringLiteral("enterprise.facilities.portal_studio"), [](QWidget* parent) -> QWidget* {
        return new FacilityPortalStudioEntryPage(portalStudioFacilityId(takeArguments(parent)));
    });
    pages.registerPage(QStringLiteral("enterprise.facilities.categories"),
                       [](QWidget*) -> QWidget* { return new FacilityCategoriesPage(); });
    pages.registerPage(QStringLiteral("enterprise.facilities.lifecycle"),
                       [](QWidget*) -> QWidget* { return new FacilityLifecyclePage(); });
    // One factory serves two ids. It captures nothing, so both registrations can hold their own
    // copy.
    const auto workLaunch = [](QWidget* parent) -> QWidget* {
        return new FacilityWorkLaunchPolicyPage(workLaunchFacilityId(takeArguments(parent)));
    };
    pages.registerPage(QStringLiteral("enterprise.facilities.work_launch"), workLaunch);
    // This id begins with "enterprise.facility." in the singular, unlike the ids above; callers
    // must use exactly this spelling.
    pages.registerPage(QStringLiteral("enterprise.facility.applications"), workLaunch);
}

}  // namespace nuvra
