#pragma once

#include <QString>

namespace nuvra {

// What a module shows for a key it has no text for: the key's last dotted
// part with "_" and "-" as blanks, trimmed ("ea.nav_home" -> "nav home").
inline QString translationKeyLabel(const QString& key) {
    QString last = key.section(u'.', -1);
    last.replace(u'_', u' ').replace(u'-', u' ');
    return last.trimmed();
}

}  // namespace nuvra
