/*
 * Converts one facility option between JSON and its struct, and picks its label for a language.
 */
#include "modules/laboratory/services/facility_options/facility_option_entry.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

FacilityOptionEntry FacilityOptionEntry::fromJson(const Json& json) {
    // The flag is set only by a JSON true; the string "true" gives false.
    return {text(json, "code"), text(json, "label_ar"), text(json, "label_en"), trueOnly(json, "is_default")};
}

Json FacilityOptionEntry::toJson() const {
    Json out = Json::object();
    out["code"] = textJson(code);
    out["label_ar"] = textJson(labelAr);
    out["label_en"] = textJson(labelEn);
    out["is_default"] = isDefault;
    return out;
}

QString FacilityOptionEntry::displayName(const QString& languageCode) const {
    // Compares exactly: every code other than "ar" gets the English label.
    return languageCode == QLatin1String("ar") ? labelAr : labelEn;
}

}  // namespace nuvra::lab
