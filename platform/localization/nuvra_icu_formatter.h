#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {

// Numbers and dates through ICU for the studio's preview values. Formatters
// are cached per locale and pattern; results lose surrounding white space and
// the direction marks ICU puts around Arabic numbers (U+200F, U+061C).
class NuvraIcuFormatter {
public:
    // "ar", "en" and "tr" as they are and "ku" as "ar" (ICU's own "ku" data is
    // Kurmanji in Latin script); another code when ICU has number data for it,
    // else "en".
    static QString localeFor(const QString& language);

    // The locale's currency pattern with an empty symbol: grouping, exactly
    // `digits` fraction digits, halves rounded away from zero.
    static std::optional<QString> fixed(double number, int digits, const QString& locale);
    // The locale's decimal pattern with grouping and no fraction.
    static std::optional<QString> integer(double number, const QString& locale);

    // The wall time of `value` (in its own offset) by a skeleton ("yMd", "Hm").
    static QString skeleton(const QDateTime& value, const QString& locale, const QString& skeleton);
    // The wall time by an LDML pattern ("dd/MM/yyyy HH:mm"); none when ICU
    // refuses the pattern in that locale.
    static std::optional<QString> pattern(const QDateTime& value, const QString& locale, const QString& pattern);

    // Strips white space and the marks U+200E, U+200F and U+061C at both ends.
    static QString trimMarks(const QString& text);
};

}  // namespace nuvra
