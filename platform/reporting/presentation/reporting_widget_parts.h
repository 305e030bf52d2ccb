#pragma once

#include "platform/design_system/support/label_style.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>

#include <initializer_list>
#include <utility>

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

// Rows rebuilt by key: the widgets left in `shown` (those not taken into
// `kept`) are hidden and deleted later, since one may be the sender of the
// signal that asked for the rebuild; `kept` become the shown ones.
template <class Key, class Widget>
void replaceShownWidgets(QHash<Key, QPointer<Widget>>& shown, QHash<Key, QPointer<Widget>> kept) {
    for (const QPointer<Widget>& gone : std::as_const(shown))
        if (gone) {
            gone->hide();
            gone->deleteLater();
        }
    shown = std::move(kept);
}

}  // namespace nuvra::reporting
