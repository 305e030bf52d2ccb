#pragma once

#include "testing/run_task.h"

#include <QWidget>

namespace nuvra::reporting {

// Waits until a dialog of type T under `root` is visible and returns it (the
// last one in child order); null when none shows.
template <class T>
T* waitForShownDialog(QWidget* root) {
    T* found = nullptr;
    nuvra::testing::waitUntil([&] {
        for (T* dialog : root->findChildren<T*>())
            if (dialog->isVisible()) found = dialog;
        return found != nullptr;
    });
    return found;
}

}  // namespace nuvra::reporting
