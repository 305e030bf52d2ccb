#pragma once

// Layout helpers the notification screens share.

#include <QVBoxLayout>
#include <QWidget>

namespace nuvra::notification_layout {

// Holds a child in the middle of the space it gets, both ways.
inline QWidget* centred(QWidget* child) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addStretch();
    layout->addWidget(child, 0, Qt::AlignHCenter);
    layout->addStretch();
    return holder;
}

}  // namespace nuvra::notification_layout
