#pragma once

#include <QString>

namespace nuvra::lab {

// The delivery modes the back end uses for each way samples reach the
// laboratory; compared upper-cased. A mode in neither set is in neither.
bool labIsFieldCollectionMode(const QString& mode);
bool labIsCustomerDeliveryMode(const QString& mode);

}  // namespace nuvra::lab
