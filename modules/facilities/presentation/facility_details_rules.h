#pragma once

#include "modules/facilities/models/facility_dto.h"

#include <QString>

#include <optional>

namespace nuvra::facilities {

// What the details controls show of a record. Nothing is made up: empty
// address parts stay empty, no type is invented and the icon name is not a
// favicon.
struct FacilityFormValues {
    QString name;
    QString typeCode;
    QString status;
    QString phone;
    QString email;
    QString address;
    QString city;
    QString governorate;
    QString country;
    QString logoUrl;
    QString faviconUrl;

    static FacilityFormValues of(const FacilityDTO& facility);
    bool operator==(const FacilityFormValues&) const = default;
};

// The edits between what the controls showed and what they hold now, with
// the texts trimmed; an edited address also becomes the location.
FacilityDTO::Changes facilityFormChanges(const FacilityFormValues& shown, const FacilityFormValues& now);

// The header's type label; in Arabic, bracketed Latin runs are dropped.
QString formatFacilityType(const QString& label, bool arabic);

}  // namespace nuvra::facilities
