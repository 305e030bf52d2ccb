/*
 * Supplies the status text, hash and modified copy for the contract value types. Each function
 * reads its arguments and returns a new value, so no state is shared.
 */
#include "core/workspace/application_contract.h"

#include <QHashFunctions>

namespace nuvra {

QString toString(ApplicationLifecycleStatus status) {
    switch (status) {
    case ApplicationLifecycleStatus::draft: return QStringLiteral("ApplicationLifecycleStatus.draft");
    case ApplicationLifecycleStatus::active: return QStringLiteral("ApplicationLifecycleStatus.active");
    case ApplicationLifecycleStatus::deprecated: return QStringLiteral("ApplicationLifecycleStatus.deprecated");
    case ApplicationLifecycleStatus::retired: return QStringLiteral("ApplicationLifecycleStatus.retired");
    }
    // Reached only by a value outside the enumerators, which yields a null string.
    return {};
}

std::size_t qHash(const ReportingConsumerContract& contract, std::size_t seed) {
    // Hashing has_value as well separates a missing dataset id from an empty one, which operator==
    // also treats as different.
    return qHashMulti(seed, contract.applicationCode, contract.reportBuilderPageId, contract.defaultDatasetId.value_or(QString()),
                      contract.defaultDatasetId.has_value());
}

ApplicationContract ApplicationContract::copyWith(std::optional<QString> newNameAr, std::optional<QString> newNameEn,
                                                  std::optional<QStringList> newScreenCodes,
                                                  std::optional<QStringList> newAdditionalCodes,
                                                  std::optional<ReportingConsumerContract> newReporting) const {
    // An argument left as nullopt keeps the current value, so an existing reportingConsumer can be
    // replaced here but not cleared.
    ApplicationContract copy = *this;
    if (newNameAr) copy.nameAr = *newNameAr;
    if (newNameEn) copy.nameEn = *newNameEn;
    if (newScreenCodes) copy.screenCodes = *newScreenCodes;
    if (newAdditionalCodes) copy.additionalCodes = *newAdditionalCodes;
    if (newReporting) copy.reportingConsumer = *newReporting;
    return copy;
}

}  // namespace nuvra
