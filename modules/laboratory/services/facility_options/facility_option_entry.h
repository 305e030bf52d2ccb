#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::lab {

// One option of a facility's sample-intake list.
struct FacilityOptionEntry {
    QString code;
    QString labelAr;
    QString labelEn;
    bool isDefault = false;

    static FacilityOptionEntry fromJson(const Json& json);
    Json toJson() const;
    QString displayName(const QString& languageCode) const;

    bool operator==(const FacilityOptionEntry&) const = default;
};

}  // namespace nuvra::lab
