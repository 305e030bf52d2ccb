/*
 * Splits the name into words of code points in one pass, picks the initials by the number of words
 * and upper-cases them together.
 */
#include "platform/common/person_initials.h"

#include <QList>

namespace nuvra {

QString personInitials(const QString& name, const InitialsRule& rule) {
    QList<QList<char32_t>> words;
    bool inWord = false;
    for (const char32_t codePoint : name.toUcs4()) {
        if (QChar::isSpace(codePoint)) {
            inWord = false;
            continue;
        }
        // A word is opened only when a character follows, so first() below never meets an empty
        // one.
        if (!inWord) words.append(QList<char32_t>());
        inWord = true;
        words.last().append(codePoint);
    }
    if (words.isEmpty()) return rule.whenEmpty;

    QList<char32_t> initials;
    if (words.size() >= 2) {
        initials = {words.at(0).first(), words.at(1).first()};
    } else {
        // mid stops at the word's end, so "x" with a limit of 2 gives "X".
        initials = words.first().mid(0, rule.charactersOfOneWord);
    }
    return QString::fromUcs4(initials.constData(), initials.size()).toUpper();
}

}  // namespace nuvra
