#pragma once

#include <QString>

namespace nuvra {

// What a name with fewer than two words gives: the text for an empty name and
// how many characters of a single word are taken.
struct InitialsRule {
    QString whenEmpty;
    int charactersOfOneWord = 1;
};

// The initials of a person's name, by whole characters (code points, never
// half of a surrogate pair), split at runs of any Unicode white space: the
// first character of each of the first two words, or the first characters of
// a single word as `rule` says; upper-cased.
QString personInitials(const QString& name, const InitialsRule& rule);

}  // namespace nuvra
