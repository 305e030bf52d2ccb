#pragma once

#include "modules/person/infrastructure/api_person_repository.h"

#include <QDate>
#include <QString>

#include <optional>

namespace nuvra {

// What the two identity tabs of the profile screen show and save.
struct ProfileForm {
    QString firstName, secondName, thirdName, surname, displayName, nationalId, placeOfBirth;
    std::optional<QDate> dateOfBirth;
    QString dateOfBirthText;
    QString gender = QStringLiteral("M");
    QString email, phone, country, governorate, city, streetAddress;

    // Every field from a stored projection.
    static ProfileForm fromProjection(const MyProfileProjectionDTO& projection);

    // The demographics change; "national_id" only when `projection` allows it.
    ProfileChanges demographicsChanges(const std::optional<MyProfileProjectionDTO>& projection) const;
    ProfileChanges addressChanges() const;
};

inline const QString kDefaultCountry = QStringLiteral("العراق");

// ISO 8601 date or date and time; none otherwise.
std::optional<QDate> parseProfileDate(const QString& text);

}  // namespace nuvra
