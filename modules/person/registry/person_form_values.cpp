/*
 * Converts between a stored person and the text a user edits in the person form, and reads a
 * calendar date out of ISO 8601 text. Loading goes through of(), which turns absent fields into
 * empty strings and the date text into a QDate. Saving goes through record(), which trims the
 * texts and turns blank ones back into absent fields, so an untouched blank field makes the round
 * trip unchanged.
 */
#include "modules/person/registry/person_form_values.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace nuvra {

namespace {
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

// Looks only past the ten date characters, because the "-06" that ends "1990-05-06" would
// otherwise pass for an hour offset.
bool hasZone(const QString& text) {
    static const QRegularExpression zone(QStringLiteral("(Z|[+-]\\d{2}(:?\\d{2})?)$"), QRegularExpression::CaseInsensitiveOption);
    return zone.match(text.mid(10)).hasMatch();
}
}  // namespace

std::optional<QDate> calendarDateOf(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() == 10) {
        const QDate date = QDate::fromString(trimmed, Qt::ISODate);
        if (date.isValid()) return date;
        return std::nullopt;
    }
    const QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid()) return std::nullopt;
    // "1990-05-06T01:30:00+03:00" is 22:30 UTC on the day before, so it gives 1990-05-05.
    if (hasZone(trimmed)) return moment.toUTC().date();
    return moment.date();
}

PersonFormValues PersonFormValues::of(const std::optional<PersonDTO>& person) {
    PersonFormValues values;
    if (!person) return values;
    values.firstName = person->firstName;
    values.secondName = person->secondName.value_or(QString());
    values.thirdName = person->thirdName.value_or(QString());
    values.surname = person->surname.value_or(QString());
    values.phone = person->phone.value_or(QString());
    values.nationalId = person->nationalId.value_or(QString());
    values.placeOfBirth = person->placeOfBirth.value_or(QString());
    values.gender = person->gender;
    values.status = person->status;
    // Unreadable date text leaves the field unset, and record() then omits it.
    if (person->dateOfBirth) values.dateOfBirth = calendarDateOf(*person->dateOfBirth);
    return values;
}

PersonWriteDTO PersonFormValues::record() const {
    PersonWriteDTO record;
    // Unlike the optional texts, a blank first name goes out as an empty string, so check
    // isValid() before calling record().
    record.firstName = firstName.trimmed();
    record.secondName = trimmedOrNone(secondName);
    record.thirdName = trimmedOrNone(thirdName);
    record.surname = trimmedOrNone(surname);
    record.placeOfBirth = trimmedOrNone(placeOfBirth);
    record.phone = trimmedOrNone(phone);
    record.nationalId = trimmedOrNone(nationalId);
    record.gender = gender;
    record.status = status;
    if (dateOfBirth) record.dateOfBirth = dateOfBirth->toString(Qt::ISODate);
    return record;
}

}  // namespace nuvra
