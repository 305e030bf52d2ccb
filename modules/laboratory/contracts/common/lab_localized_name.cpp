/*
 * Picks one of a record's two names; only the exact code "en" prefers English, so "en-US" gets the
 * Arabic name unless that is empty.
 */
#include "modules/laboratory/contracts/common/lab_localized_name.h"

namespace nuvra::lab {

QString labLocalizedName(const QString& nameAr, const QString& nameEn, const QString& languageCode) {
    if (languageCode == QLatin1String("en") && !nameEn.isEmpty()) return nameEn;
    return nameAr.isEmpty() ? nameEn : nameAr;
}

}  // namespace nuvra::lab
