/*
 * Gives a failure its display text and a hash consistent with its equality, so it can be kept in a
 * QSet.
 */
#include "modules/laboratory/contracts/errors/lab_failure.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

QString LabFailure::text() const {
    if (serverDetail_) return *serverDetail_;
    return nuvra::tr(messageKey_, {}, u"laboratory");
}

// has_value() is hashed as well, because a missing detail and an empty one are unequal but share
// the same value_or() result.
size_t qHash(const LabFailure& failure, size_t seed) {
    return qHashMulti(seed, failure.messageKey(), failure.serverDetail().has_value(), failure.serverDetail().value_or(QString()));
}

}  // namespace nuvra::lab
