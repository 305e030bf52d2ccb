/*
 * The form sits between the stored projection and the two lists of changes that are saved. Loading
 * fills in fallbacks for empty values, and saving trims typed text and leaves out what must not be
 * sent. The date of birth is held twice, parsed and as text, so a date that cannot be parsed is
 * still shown and sent back as it was.
 */
#include "modules/person/profile/profile_form.h"

#include <QDateTime>

namespace nuvra {

std::optional<QDate> parseProfileDate(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid()) return date;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The date is taken as written, without a shift to local time: "1990-02-03T23:30:00Z" gives 3
    // February.
    if (moment.isValid()) return moment.date();
    return std::nullopt;
}

ProfileForm ProfileForm::fromProjection(const MyProfileProjectionDTO& projection) {
    const PersonDetailsDTO& person = projection.person;
    ProfileForm form;
    form.firstName = person.firstName;
    form.secondName = person.secondName;
    form.thirdName = person.thirdName;
    form.surname = person.surname;
    form.nationalId = person.nationalId;
    form.placeOfBirth = person.placeOfBirth;
    form.displayName = person.displayName.isEmpty() ? projection.identity.displayName : person.displayName;
    const QString birth = person.dateOfBirth.value_or(QString()).trimmed();
    if (!birth.isEmpty()) {
        // May stay empty while the text below is set, as with "03/02/1990"; demographicsChanges
        // then falls back to that text.
        form.dateOfBirth = parseProfileDate(birth);
        form.dateOfBirthText = birth;
    }
    form.gender = person.gender.isEmpty() ? QStringLiteral("M") : person.gender;
    // For display: neither list of changes carries the email.
    form.email = projection.identity.emailDisplay;
    form.phone = projection.identity.phoneDisplay;
    form.country = projection.address.country.isEmpty() ? kDefaultCountry : projection.address.country;
    form.governorate = projection.address.governorate;
    form.city = projection.address.city;
    form.streetAddress = projection.address.streetAddress;
    return form;
}

// The first seven entries are present even when empty, in a fixed order; the date and national id
// follow only when there is something to send.
ProfileChanges ProfileForm::demographicsChanges(const std::optional<MyProfileProjectionDTO>& projection) const {
    ProfileChanges changes{{"first_name", firstName.trimmed()},       {"second_name", secondName.trimmed()},
                           {"third_name", thirdName.trimmed()},       {"surname", surname.trimmed()},
                           {"display_name", displayName.trimmed()},   {"gender", gender},
                           {"place_of_birth", placeOfBirth.trimmed()}};
    // A parsed date wins over the text, so an edited date must be set here and not just in
    // dateOfBirthText.
    if (dateOfBirth) {
        changes.emplace_back("date_of_birth", dateOfBirth->toString(QStringLiteral("yyyy-MM-dd")));
    } else if (!dateOfBirthText.trimmed().isEmpty()) {
        changes.emplace_back("date_of_birth", dateOfBirthText.trimmed());
    }
    // Without a projection there is no permission to read, so the id is left out, as is a blank
    // one.
    if (projection && projection->editability.canEditNationalId && !nationalId.trimmed().isEmpty()) {
        changes.emplace_back("national_id", nationalId.trimmed());
    }
    return changes;
}

ProfileChanges ProfileForm::addressChanges() const {
    // Trimmed before the test for empty, so a country of spaces also becomes the default.
    const QString countryText = country.trimmed();
    return {{"phone", phone.trimmed()},
            {"governorate", governorate.trimmed()},
            {"city", city.trimmed()},
            {"street_address", streetAddress.trimmed()},
            {"country", countryText.isEmpty() ? kDefaultCountry : countryText}};
}

}  // namespace nuvra
