#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/models/facility_records.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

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

// One entry of the type or status choice: its value and its label.
using FacilityChoiceEntry = std::pair<QString, QString>;

// The loaded types once each, a repeated id keeping its first place with the
// later name; then a selected type the list lacks, labelled by itself.
std::vector<FacilityChoiceEntry> facilityTypeEntries(const std::vector<FacilityTypeDTO>& types, const QString& selected);

// The four known statuses, then a selected one they lack (in upper case).
std::vector<FacilityChoiceEntry> facilityStatusEntries(const QString& selected);

// The header's type label; in Arabic, bracketed Latin runs are dropped.
QString formatFacilityType(const QString& label, bool arabic);

// Whether the context's rights let the person save `facilityId`: "*" does
// everywhere; "facility.manage" does at the context's facility, or at every
// facility when the context names none.
bool mayManageFacility(const QStringList& permissions, const QString& contextFacility, const QString& facilityId);

}  // namespace nuvra::facilities
