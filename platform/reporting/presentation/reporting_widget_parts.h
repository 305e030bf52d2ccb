#pragma once

#include "platform/design_system/support/label_style.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

#include <initializer_list>

namespace nuvra::reporting {

// A plain label in the bold of its font: the reporting screens' titles.
inline QLabel* makeBoldLabel(const QString& text, QWidget* parent = nullptr) {
    QLabel* label = design::makePlainLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A row of `widgets` at its trailing end, as a dialog's buttons are.
inline QHBoxLayout* makeTrailingRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* widget : widgets) row->addWidget(widget);
    return row;
}

}  // namespace nuvra::reporting
