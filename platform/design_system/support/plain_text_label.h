#pragma once

#include <QLabel>

namespace nuvra::design {

enum class TextWrap { none, words };

// Makes `label` show its text as given, never as rich text: names and messages come from outside.
inline QLabel* plainText(QLabel* label, TextWrap wrap = TextWrap::none) {
    label->setTextFormat(Qt::PlainText);
    if (wrap == TextWrap::words) label->setWordWrap(true);
    return label;
}

}  // namespace nuvra::design
