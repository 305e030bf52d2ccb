#pragma once

#include <QString>

namespace nuvra::lab {

// A record named in Arabic and in English: the English name for English,
// else the Arabic name, else the English one.
QString labLocalizedName(const QString& nameAr, const QString& nameEn, const QString& languageCode);

}  // namespace nuvra::lab
