#pragma once

#include <QString>

namespace nuvra::sandbox {

// The text with Arabic-Indic and Eastern Arabic-Indic digits written as
// Latin ones, so a number typed either way is stored and compared as one.
inline QString withLatinDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) c = QChar(u'0' + (u - 0x0660));
        if (u >= 0x06F0 && u <= 0x06F9) c = QChar(u'0' + (u - 0x06F0));
    }
    return text;
}

}  // namespace nuvra::sandbox
