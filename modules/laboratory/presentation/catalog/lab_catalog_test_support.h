#pragma once

// What the catalog's widget tests share.

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

namespace nuvra::lab::catalog {

// Runs posted events and pending deletions.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the dialogs a test left open, then settles.
inline void rejectOpenDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
    }
    settle();
}

}  // namespace nuvra::lab::catalog
