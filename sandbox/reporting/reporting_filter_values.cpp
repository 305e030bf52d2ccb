/*
 * Turns one JSON filter value into the QVariant for a member's kind. filterValueOf picks a
 * converter by kind and handles text itself; a converter either returns a value in the form the
 * column expression compares with, or ends in refuseValue, which throws. The code and path given
 * by the caller travel through unchanged, so the same conversion can report a written value and a
 * runtime value under different codes.
 */
#include "sandbox/reporting/reporting_filter_values.h"

#include "sandbox/reporting/saved_query_binding_check.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <optional>

namespace nuvra::sandbox::reporting {

namespace {

using Kind = MemberColumn::Kind;

// Being noreturn, this lets a converter end on the refusal without a dummy return value behind it.
[[noreturn]] void refuseValue(const char* code, const QString& path, const QString& message) {
    throw BindingRejected(QLatin1String(code), path, message);
}

// A finite number; `whole` refuses a fraction (2.5 is no count of tests).
QVariant numberOf(const Json& value, bool whole, const char* code, const QString& path) {
    // Integers leave here before any double is made, since a double holds whole numbers exactly
    // only up to 2^53.
    if (value.is_number_integer()) return QVariant(value.get<qint64>());
    std::optional<double> real;
    if (value.is_number()) real = value.get<double>();
    if (value.is_string()) {
        const QString text = toQString(value.get<std::string>()).trimmed();
        bool isInteger = false;
        const qint64 integer = text.toLongLong(&isInteger);
        if (isInteger) return QVariant(integer);
        bool isReal = false;
        const double number = text.toDouble(&isReal);
        if (isReal) real = number;
    }
    if (!real || !std::isfinite(*real)) refuseValue(code, path, QStringLiteral("The value must be a number."));
    // The fraction decides, not the spelling: "4.0" passes and leaves as the integer 4, while
    // "1.5" is refused.
    if (whole && std::trunc(*real) != *real) refuseValue(code, path, QStringLiteral("The value must be a whole number."));
    return whole ? QVariant(qint64(*real)) : QVariant(*real);
}

// A day "yyyy-MM-dd" or an ISO moment, as SQLite's julianday() reads it.
QVariant dateOf(const Json& value, const char* code, const QString& path) {
    if (value.is_string()) {
        const QString text = toQString(value.get<std::string>()).trimmed();
        // A text that reads as a day goes on as it was written, only trimmed.
        if (QDate::fromString(text, Qt::ISODate).isValid()) return QVariant(text);
        const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (moment.isValid()) return QVariant(moment.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    }
    refuseValue(code, path, QStringLiteral("The value must be a date (yyyy-MM-dd)."));
}

// Yields 1 or 0 because SQLite has no boolean type and its comparisons give these integers. Text
// is read without regard to case, so " TRUE " becomes 1, but "yes" and the number 1 are refused.
QVariant booleanOf(const Json& value, const char* code, const QString& path) {
    if (value.is_boolean()) return QVariant(value.get<bool>() ? 1 : 0);
    if (value.is_string()) {
        const QString text = toQString(value.get<std::string>()).trimmed().toLower();
        if (text == QLatin1String("true")) return QVariant(1);
        if (text == QLatin1String("false")) return QVariant(0);
    }
    refuseValue(code, path, QStringLiteral("The value must be true or false."));
}

}  // namespace

QVariant filterValueOf(const Json& value, Kind kind, const char* code, const QString& path) {
    switch (kind) {
    case Kind::number: return numberOf(value, false, code, path);
    case Kind::integer:
    case Kind::count: return numberOf(value, true, code, path);
    case Kind::date: return dateOf(value, code, path);
    case Kind::boolean: return booleanOf(value, code, path);
    case Kind::text: break;
    }
    // Unlike the other kinds, text is not trimmed: blanks at its ends take part in the comparison.
    if (value.is_string()) return QVariant(toQString(value.get<std::string>()));
    if (value.is_number_integer()) return QVariant(QString::number(value.get<qint64>()));
    if (value.is_number()) return QVariant(QString::number(value.get<double>()));
    refuseValue(code, path, QStringLiteral("The value must be a text."));
}

}  // namespace nuvra::sandbox::reporting
