/*
 * Computes the value and highlight of the four KPI tiles and turns a tap into filter changes on
 * the service. Nothing is stored here: the highlight is derived from the service's filter each
 * time, so it also follows filters that were set elsewhere.
 */
#include "modules/person/registry/person_registry_kpis.h"

#include <algorithm>

namespace nuvra::person_registry {

namespace {
constexpr char kActive[] = "ACTIVE";

// Takes a plain function pointer, so the predicates passed in must not capture anything.
qint64 countPage(const PersonRegistryUiService& service, bool (*matches)(const PersonDTO&)) {
    return std::count_if(service.persons().begin(), service.persons().end(), matches);
}
}  // namespace

qint64 kpiValue(const PersonRegistryUiService& service, KpiTile tile) {
    switch (tile) {
    case KpiTile::total: return service.pagination().totalCount;
    case KpiTile::active: return countPage(service, [](const PersonDTO& p) { return p.status == QLatin1String(kActive); });
    case KpiTile::linked: return countPage(service, [](const PersonDTO& p) { return p.hasUserAccount; });
    case KpiTile::withoutAccount: return countPage(service, [](const PersonDTO& p) { return !p.hasUserAccount; });
    }
    return 0;
}

bool kpiHighlighted(const PersonFilterDTO& filter, KpiTile tile) {
    switch (tile) {
    case KpiTile::total: return !filter.status && !filter.hasAccount;
    case KpiTile::active: return filter.status == QLatin1String(kActive) && !filter.hasAccount;
    // An unset filter equals neither true nor false, so both account tiles stay dark until one is
    // chosen. A status filter does not matter to them, whereas the active tile needs the account
    // filter unset.
    case KpiTile::linked: return filter.hasAccount == true;
    case KpiTile::withoutAccount: return filter.hasAccount == false;
    }
    return false;
}

void tapKpi(PersonRegistryUiService& service, KpiTile tile) {
    // Read before any setter runs, because the setters change the filter this depends on.
    const bool highlighted = kpiHighlighted(service.filter(), tile);
    switch (tile) {
    case KpiTile::total: service.clearFilters(); return;
    case KpiTile::active:
        if (highlighted) {
            service.setStatusFilter(std::nullopt);
        } else {
            service.setHasAccountFilter(std::nullopt);
            service.setStatusFilter(QString::fromLatin1(kActive));
        }
        return;
    case KpiTile::linked:
    case KpiTile::withoutAccount:
        if (highlighted) {
            service.setHasAccountFilter(std::nullopt);
        } else {
            service.setStatusFilter(std::nullopt);
            service.setHasAccountFilter(tile == KpiTile::linked);
        }
        return;
    }
}

}  // namespace nuvra::person_registry
