#pragma once

#include "modules/work_groups/data/work_group_facade_service.h"
#include "modules/work_groups/lookup/work_group_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <functional>
#include <stdexcept>

namespace nuvra {

// A lookup filter that is not a text.
class WorkGroupLookupFilterError : public std::invalid_argument {
public:
    explicit WorkGroupLookupFilterError(const QString& name);
};

// Where the signed-in person works now (empty texts without a context).
struct WorkGroupLookupContext {
    QString tenantId;
    QString facilityId;
};

// One listing call per search: active groups of the tenant, of one facility
// unless the query searches the organization.
class WorkGroupLookupProvider final : public design::NuvraLookupProvider<WorkGroupLookupItem> {
public:
    using ContextSource = std::function<WorkGroupLookupContext()>;

    // Without a source: the identity runtime's current context.
    explicit WorkGroupLookupProvider(WorkGroupFacadeService service = WorkGroupFacadeService(), ContextSource context = {});

    QCoro::Task<design::NuvraLookupPage<WorkGroupLookupItem>> search(design::NuvraLookupQuery query) override;
    // None for an empty id and on any failure.
    QCoro::Task<std::optional<WorkGroupLookupItem>> resolveById(QString id) override;

    struct Listing {
        QString tenantId;
        WorkGroupListOptions options;
    };
    // The listing a query makes; throws WorkGroupLookupFilterError.
    static Listing listingFor(const design::NuvraLookupQuery& query, const WorkGroupLookupContext& context);
    static WorkGroupLookupContext runtimeContext();

private:
    WorkGroupFacadeService service_;
    ContextSource context_;
};

}  // namespace nuvra
