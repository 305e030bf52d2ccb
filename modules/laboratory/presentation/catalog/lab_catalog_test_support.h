#pragma once

// What the catalog's widget tests share.

#include <QCoreApplication>
#include <QEvent>

namespace nuvra::lab::catalog {

// Runs posted events and pending deletions.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace nuvra::lab::catalog
