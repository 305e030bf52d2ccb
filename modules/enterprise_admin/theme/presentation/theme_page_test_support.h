#pragma once

// Shared by the studio pages' widget tests: a window with a toast host to
// hold a page, its last toast, and the confirmations it asks.

#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::themestudiotest {

class PageWindow {
public:
    PageWindow() {
        window.resize(1100, 800);
        host = new design::NuvraToastHost(&window);
    }

    // Shows `page` in the window at `width`.
    template <typename Page>
    Page* hold(Page* page, int width = 1100) {
        page->setParent(&window);
        page->resize(width, 800);
        window.resize(width, 800);
        window.show();
        page->show();
        return page;
    }

    // The message of the toast of `type` once it shows; empty when none does.
    QString shownToast(design::NuvraSnackBarType type) {
        if (!testing::waitUntil([&] { return host->current() && host->current()->type() == type; })) return {};
        return host->current()->message();
    }
    bool anyToast() const { return host->current() != nullptr; }

    design::NuvraConfirmationDialog* confirmation() {
        design::NuvraConfirmationDialog* found = nullptr;
        testing::waitUntil([&] { return (found = window.findChild<design::NuvraConfirmationDialog*>()) && found->isVisible(); });
        return found;
    }

    // Answers the open confirmation; false when none is open.
    bool answer(bool yes) {
        design::NuvraConfirmationDialog* dialog = confirmation();
        if (!dialog) return false;
        (yes ? dialog->confirmButton() : dialog->cancelButton())->click();
        return true;
    }

    QWidget window;
    design::NuvraToastHost* host = nullptr;
};

}  // namespace nuvra::themestudiotest
