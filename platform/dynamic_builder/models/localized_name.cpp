/*
 * Picks a name by language code, ignoring case, and skips empty ones: "ku" tries nameKu, nameAr,
 * nameEn; "tr" tries nameTr, nameEn, nameAr. Unlisted codes, even "ar-IQ", start with nameEn. The
 * result is empty if all names tried are.
 */
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

namespace nuvra::dynamic_builder {

QString localizedName(const QString& languageCode, const QString& nameAr, const QString& nameEn, const QString& nameKu,
                      const QString& nameTr) {
    const QString code = languageCode.toLower();
    const auto arabicFirst = [&] { return !nameAr.isEmpty() ? nameAr : nameEn; };
    const auto englishFirst = [&] { return !nameEn.isEmpty() ? nameEn : nameAr; };
    if (code == QLatin1String("ar")) {
        return arabicFirst();
    }
    if (code == QLatin1String("ku")) {
        return !nameKu.isEmpty() ? nameKu : arabicFirst();
    }
    if (code == QLatin1String("tr")) {
        return !nameTr.isEmpty() ? nameTr : englishFirst();
    }
    return englishFirst();
}

}  // namespace nuvra::dynamic_builder
