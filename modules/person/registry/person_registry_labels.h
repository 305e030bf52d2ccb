#pragma once

// Label helpers shared by the person registry's widgets.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace nuvra::person_registry {

// A label that shows `text` as typed, never as rich text.
inline QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace nuvra::person_registry
