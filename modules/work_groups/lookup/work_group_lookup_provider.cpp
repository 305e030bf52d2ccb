/*
 * Answers work-group lookups from the facade's listing call. A search reads the current context,
 * turns query and context into a tenant and list options, awaits one listing and maps the records
 * to items. Resolving an id lists the tenant's groups and scans them for the uuid. The two differ
 * on failure: a search lets the exception through, while a failed listing during a resolve gives
 * no item.
 */
#include "modules/work_groups/lookup/work_group_lookup_provider.h"

#include "platform/common/placeholder_ids.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

namespace {

// A missing key yields an invalid variant and counts as no filter; a number such as 7 throws
// instead of being converted to "7".
std::optional<QString> textFilter(const design::NuvraLookupQuery& query, const char* name) {
    const QVariant value = query.filters.value(QString::fromLatin1(name));
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() != QMetaType::QString) throw WorkGroupLookupFilterError(QString::fromLatin1(name));
    return value.toString();
}

}  // namespace

WorkGroupLookupFilterError::WorkGroupLookupFilterError(const QString& name)
    : std::invalid_argument("The work-group lookup filter \"" + name.toStdString() + "\" must be a text") {}

// An empty source is replaced here, since calling an empty std::function would throw.
WorkGroupLookupProvider::WorkGroupLookupProvider(WorkGroupFacadeService service, ContextSource context)
    : service_(std::move(service)), context_(context ? std::move(context) : ContextSource(&runtimeContext)) {}

WorkGroupLookupContext WorkGroupLookupProvider::runtimeContext() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return {};
    return {context->execution.tenantId, context->execution.facilityId};
}

WorkGroupLookupProvider::Listing WorkGroupLookupProvider::listingFor(const design::NuvraLookupQuery& query,
                                                                     const WorkGroupLookupContext& context) {
    Listing listing;
    const auto tenant = textFilter(query, "tenant_id");
    listing.tenantId = tenant && !tenant->isEmpty() && !isPlaceholderTenantId(*tenant) ? *tenant : context.tenantId;
    const auto facility = textFilter(query, "facility_id");
    // A real facility filter wins even when the scope is organization; that scope just keeps the
    // context's facility out.
    if (facility && !facility->isEmpty() && *facility != placeholder_ids::kFacilityMain) {
        // An unset scope also differs from organization, so it takes the context's facility:
        // "fac-lab" is used, "fac-main-01" is not.
        listing.options.facilityId = *facility;
    } else if (query.scope != design::NuvraLookupScope::organization && !context.facilityId.isEmpty() &&
               !hasPlaceholderFacilityPrefix(context.facilityId)) {
        listing.options.facilityId = context.facilityId;
    }
    listing.options.facilityOnly = true;
    listing.options.status = QStringLiteral("ACTIVE");
    const QString text = query.text.trimmed();
    // Blank text leaves the search option unset, so the listing is not narrowed by text.
    if (!text.isEmpty()) listing.options.search = text;
    return listing;
}

QCoro::Task<design::NuvraLookupPage<WorkGroupLookupItem>> WorkGroupLookupProvider::search(design::NuvraLookupQuery query) {
    const Listing listing = listingFor(query, context_());
    // The copy lives in the coroutine's frame, so nothing after the suspension reads a member of
    // this object.
    WorkGroupFacadeService service = service_;
    auto listingCall = service.getWorkGroups(listing.tenantId, listing.options);
    const std::vector<WorkGroupDTO> groups = co_await std::move(listingCall);
    design::NuvraLookupPage<WorkGroupLookupItem> page;
    for (const WorkGroupDTO& group : groups) page.items.push_back(WorkGroupLookupItem::fromGroup(group));
    // The whole listing is one page: the query's page number is not used, and the total is the
    // number of items returned.
    page.total = int(page.items.size());
    page.hasMore = false;
    co_return page;
}

QCoro::Task<std::optional<WorkGroupLookupItem>> WorkGroupLookupProvider::resolveById(QString id) {
    if (id.isEmpty()) co_return std::nullopt;
    const QString tenant = context_().tenantId;
    WorkGroupFacadeService service = service_;
    std::optional<WorkGroupLookupItem> found;
    try {
        // No status or facility is passed, so a stored id can still resolve to a suspended group,
        // or to one of another facility.
        auto listingCall = service.getWorkGroups(tenant);
        const std::vector<WorkGroupDTO> groups = co_await std::move(listingCall);
        for (const WorkGroupDTO& group : groups) {
            if (group.uuid == id) {
                found = WorkGroupLookupItem::fromGroup(group);
                break;
            }
        }
    } catch (...) {
        // A group that cannot be read starts the field empty.
    }
    co_return found;
}

}  // namespace nuvra
