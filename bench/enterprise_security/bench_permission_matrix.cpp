// The role permission matrix over 3,000 actions in 8 applications: each of
// the five filters with a three-letter search over the nine texts, the model
// rebuilt and the granted count of every resource (perm_filter_ms), set
// against a bare lower-case `contains` over the same texts in the same run
// (perm_plain_ms). perm_ratio is the first over the second.

#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_model.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_matrix_rules.h"

#include <QElapsedTimer>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

using namespace nuvra;
using namespace nuvra::permissions;

// Generates a catalog and two sets of permission codes, then times the filter work and a plain
// scan over the same data in each iteration. Filtering reads the catalog and both sets and writes
// its result to one item model, which is reused throughout. The counters keep the figures of the
// last iteration. No main is defined here, so the registered benchmark has to be linked with one.
constexpr int kApplications = 8;
constexpr int kResourcesEach = 15;
constexpr int kActionsEach = 25;  // 8 × 15 × 25 = 3,000 actions

std::vector<SecurityCatalogEntryDTO> catalog() {
    std::vector<SecurityCatalogEntryDTO> entries(kApplications);
    for (int a = 0; a < kApplications; ++a) {
        entries[a].application = {QStringLiteral("app_%1").arg(a), QStringLiteral("تطبيق %1").arg(a),
                                  QStringLiteral("Application %1").arg(a), QStringLiteral("1.0.0")};
        for (int r = 0; r < kResourcesEach; ++r) {
            SecurityCatalogResourceDTO resource;
            resource.key = QStringLiteral("app%1.resource_%2").arg(a).arg(r);
            resource.nameAr = QStringLiteral("مورد %1").arg(r);
            resource.nameEn = QStringLiteral("Resource %1 of %2").arg(r).arg(a);
            for (int x = 0; x < kActionsEach; ++x) {
                SecurityCatalogActionDTO action;
                // Built on resource.key, so the key must be set first. The prefix also keeps codes
                // unique over the whole catalog, as in app1.resource_2.action_3, so each code in a
                // grant set stands for one action.
                action.permissionCode = resource.key + QStringLiteral(".action_%1").arg(x);
                action.nameAr = QStringLiteral("إجراء %1").arg(x);
                action.nameEn = QStringLiteral("Action %1 on %2").arg(x).arg(r);
                // Of 25 actions, x = 0, 7, 14 and 21 are critical and x = 0, 5, 10, 15 and 20
                // administrative; only x = 0 is both.
                action.auditLevel = x % 7 == 0 ? QStringLiteral("SECURITY_CRITICAL") : QStringLiteral("BUSINESS");
                action.isAdministrative = x % 5 == 0;
                resource.actions.push_back(action);
            }
            entries[a].resources.push_back(resource);
        }
    }
    return entries;
}

// Lower case, since plainMs lowers only the searched text. The space matters: the text is found in
// "action 1", "on 1" and "application 1", but not in codes or keys, which hold no spaces.
const QString kSearch = QStringLiteral("n 1");

double filterMs(const std::vector<SecurityCatalogEntryDTO>& entries, const GrantSet& granted, const GrantSet& saved,
                QStandardItemModel& model) {
    QElapsedTimer timer;
    timer.start();
    for (const QString& filter : kFilters) {
        fillCatalogModel(model, filterCatalog(entries, granted, saved, filter, kSearch), granted, true);
        int counted = 0;
        // Counts over the full catalog, not the filtered one, so this part covers 120 resources
        // whatever the filter keeps.
        for (const auto& entry : entries) {
            for (const auto& resource : entry.resources) counted += grantedCount(resource, granted);
        }
        benchmark::DoNotOptimize(counted);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

double plainMs(const std::vector<SecurityCatalogEntryDTO>& entries) {
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    // The pass count follows kFilters, so the scan repeats as often as filterMs filters.
    for (int pass = 0; pass < int(kFilters.size()); ++pass) {
        for (const auto& entry : entries) {
            const auto& app = entry.application;
            for (const auto& resource : entry.resources) {
                for (const auto& action : resource.actions) {
                    // Testing stops at the first match: an action found by its English name costs
                    // two tests, one found only by the application's English name costs all nine.
                    // A pass finds 2,118 of the 3,000: all 375 in application 1 and 249 in each of
                    // the other seven.
                    found += action.nameAr.toLower().contains(kSearch) || action.nameEn.toLower().contains(kSearch) ||
                             action.permissionCode.toLower().contains(kSearch) || resource.key.toLower().contains(kSearch) ||
                             resource.nameAr.toLower().contains(kSearch) || resource.nameEn.toLower().contains(kSearch) ||
                             app.code.toLower().contains(kSearch) || app.nameAr.toLower().contains(kSearch) ||
                             app.nameEn.toLower().contains(kSearch);
                }
            }
        }
    }
    benchmark::DoNotOptimize(found);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_PermissionMatrix(benchmark::State& state) {
    const auto entries = catalog();
    GrantSet granted, saved;
    int n = 0;
    for (const auto& entry : entries) {
        for (const auto& resource : entry.resources) {
            for (const auto& action : resource.actions) {
                // Over 3,000 actions this saves 1,000 codes and grants 750. They meet at every
                // twelfth, so 250 are in both sets, 750 only saved and 500 only granted.
                if (n % 3 == 0) saved.add(action.permissionCode);
                if (n % 4 == 0) granted.add(action.permissionCode);
                ++n;
            }
        }
    }
    QStandardItemModel model;
    double filter = 0, plain = 0;
    for (auto _ : state) {
        filter = filterMs(entries, granted, saved, model);
        plain = plainMs(entries);
    }
    state.counters["perm_filter_ms"] = filter;
    state.counters["perm_plain_ms"] = plain;
    state.counters["perm_ratio"] = plain > 0 ? filter / plain : 0;
}
BENCHMARK(BM_PermissionMatrix)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
