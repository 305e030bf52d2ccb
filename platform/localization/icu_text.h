#pragma once

#include <QString>

#include <unicode/unistr.h>

namespace nuvra {

// Both hold UTF-16, so the code units are copied as they are.
inline QString fromIcuText(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

inline icu::UnicodeString toIcuText(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

}  // namespace nuvra
