#pragma once

#include "modules/person/infrastructure/person_dto.h"
#include "modules/person/infrastructure/person_write_dto.h"

#include <QDate>

namespace nuvra {

// What the person form holds, as typed.
struct PersonFormValues {
    QString firstName;
    QString secondName;
    QString thirdName;
    QString surname;
    QString phone;
    QString nationalId;
    QString placeOfBirth;
    QString gender = QStringLiteral("M");
    QString status = QStringLiteral("ACTIVE");
    std::optional<QDate> dateOfBirth;

    // A new person's defaults, or the person's own values to edit.
    static PersonFormValues of(const std::optional<PersonDTO>& person);
    // The first name is the one required field.
    bool isValid() const { return !firstName.trimmed().isEmpty(); }
    // Trimmed texts; blank optional fields are left out.
    PersonWriteDTO record() const;
};

// The calendar date of an ISO 8601 date or date-time: as written, or in
// UTC when it carries a zone designator or offset; none when unreadable.
std::optional<QDate> calendarDateOf(const QString& text);

}  // namespace nuvra
