/*
 * Sorts delivery modes by exact match after trimming and upper-casing, so " courier " counts as
 * customer delivery.
 */
#include "modules/laboratory/contracts/requests/lab_delivery_mode_sets.h"

namespace nuvra::lab {

bool labIsFieldCollectionMode(const QString& mode) {
    const QString upper = mode.trimmed().toUpper();
    return upper == QLatin1String("FIELD_COLLECTION") || upper == QLatin1String("COLLECTION_VISIT") ||
           upper == QLatin1String("SAMPLING_TEAM");
}

// Shares no mode with the field collection list, so the two functions are never both true for one
// input.
bool labIsCustomerDeliveryMode(const QString& mode) {
    const QString upper = mode.trimmed().toUpper();
    return upper == QLatin1String("CUSTOMER_DELIVERY") || upper == QLatin1String("DIRECT") || upper == QLatin1String("COURIER");
}

}  // namespace nuvra::lab
