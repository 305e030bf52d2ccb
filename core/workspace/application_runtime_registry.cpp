/*
 * Keeps applications in one insertion-ordered map and decides whether a repeated registration
 * changes nothing, is merged or is refused. The seeded applications and later declarations both go
 * through registerApplication, so the same rules apply to them. The first registration of a code
 * fixes its position, title key and icon; later ones can add screen codes and additional codes,
 * and replace the names or the reporting consumer. Readers get copies, so changing a returned
 * contract leaves the registry as it was.
 */
#include "core/workspace/application_runtime_registry.h"

#include "core/workspace/argument_error.h"
#include "platform/common/ordered_map.h"

namespace nuvra {

namespace {

OrderedMap<ApplicationContract>& registeredApps() {
    static OrderedMap<ApplicationContract> apps;
    return apps;
}

// `existing` followed by those of `added` it does not hold yet, in order.
QStringList mergedCodes(const QStringList& existing, const QStringList& added) {
    // Checking against the growing result also drops repeats within `added`: [a] plus [b, a, b]
    // gives [a, b].
    QStringList merged = existing;
    for (const QString& code : added) {
        if (!merged.contains(code)) merged.append(code);
    }
    return merged;
}

ApplicationContract systemApplication(const QString& code, const QString& nameAr, const QString& nameEn, const QString& icon,
                                      int order, const QStringList& screenCodes) {
    // Fields not set below, such as version and status, keep the defaults of ApplicationContract.
    ApplicationContract contract;
    contract.code = code;
    // The title key follows from the code, "finance" giving "apps.finance". A later declaration
    // must name this same key and icon, or registerApplication throws.
    contract.titleKey = QStringLiteral("apps.") + code;
    contract.nameAr = nameAr;
    contract.nameEn = nameEn;
    contract.icon = icon;
    contract.order = order;
    contract.screenCodes = screenCodes;
    return contract;
}

}  // namespace

void ApplicationRuntimeRegistry::registerApplication(const ApplicationContract& contract) {
    auto& apps = registeredApps();
    ApplicationContract* existing = apps.find(contract.code);
    if (existing == nullptr) {
        apps.set(contract.code, contract);
        return;
    }
    // Runs before any write, so a refused contract leaves the entry untouched. The icon is
    // compared but not named in the message: when just the icon differs, the text shows the same
    // title key twice.
    if (existing->code != contract.code || existing->titleKey != contract.titleKey || existing->icon != contract.icon) {
        throw ArgumentError(QStringLiteral("Conflicting ApplicationContract registration for app code \"") + contract.code +
                            QStringLiteral("\". Existing: ") + existing->titleKey + QStringLiteral(", Attempted: ") +
                            contract.titleKey);
    }
    // Names alone do not count as something to merge: a contract with a new nameEn but no codes
    // and no reporting consumer leaves the old name in place.
    if (!contract.reportingConsumer && contract.screenCodes.isEmpty() && contract.additionalCodes.isEmpty()) {
        return;
    }
    *existing = existing->copyWith(contract.nameAr.isEmpty() ? existing->nameAr : contract.nameAr,
                                   contract.nameEn.isEmpty() ? existing->nameEn : contract.nameEn,
                                   mergedCodes(existing->screenCodes, contract.screenCodes),
                                   mergedCodes(existing->additionalCodes, contract.additionalCodes),
                                   contract.reportingConsumer ? contract.reportingConsumer : existing->reportingConsumer);
}

void ApplicationRuntimeRegistry::seedSystemApplications() {
    const ApplicationContract seeds[] = {
        systemApplication(
            QStringLiteral("laboratory"), QStringLiteral("المختبرات الطبية"), QStringLiteral("Medical Laboratory"),
            QStringLiteral("science"), 1,
            {QStringLiteral("laboratory.requests"), QStringLiteral("laboratory.samples"), QStringLiteral("laboratory.work_items"),
             QStringLiteral("laboratory.results"), QStringLiteral("laboratory.reports"), QStringLiteral("laboratory.catalog")}),
        systemApplication(QStringLiteral("pharmacy"), QStringLiteral("الصيدلية"), QStringLiteral("Pharmacy"),
                          QStringLiteral("medication"), 2,
                          {QStringLiteral("pharmacy.prescriptions"), QStringLiteral("pharmacy.dispensing"),
                           QStringLiteral("pharmacy.inventory")}),
        systemApplication(
            QStringLiteral("radiology"), QStringLiteral("الأشعة والتصوير الطبي"), QStringLiteral("Radiology & Imaging"),
            QStringLiteral("biotech"), 3,
            {QStringLiteral("radiology.orders"), QStringLiteral("radiology.worklist"), QStringLiteral("radiology.pacs")}),
        systemApplication(
            QStringLiteral("finance"), QStringLiteral("المالية والفواتير"), QStringLiteral("Finance & Billing"),
            QStringLiteral("account_balance_wallet"), 4,
            {QStringLiteral("finance.invoices"), QStringLiteral("finance.payments"), QStringLiteral("finance.billing")}),
        systemApplication(QStringLiteral("hr"), QStringLiteral("الموارد البشرية"), QStringLiteral("Human Resources"),
                          QStringLiteral("people"), 5,
                          {QStringLiteral("hr.employees"), QStringLiteral("hr.attendance"), QStringLiteral("hr.payroll")}),
    };
    // Seeding again over a fuller entry keeps its added screens but puts the seeded names back,
    // because non-empty names win in a merge.
    for (const auto& contract : seeds) registerApplication(contract);
}

QList<ApplicationContract> ApplicationRuntimeRegistry::getAllRegisteredApplications() {
    QList<ApplicationContract> all;
    for (const auto& [code, contract] : registeredApps().entries()) all.append(contract);
    return all;
}

void ApplicationRuntimeRegistry::resetForTesting() { registeredApps().clear(); }

}  // namespace nuvra
