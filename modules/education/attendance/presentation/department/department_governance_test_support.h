#pragma once

// What the governance and alerts page tests share: the window with its toast
// host, the scripted back end's envelope, and waiting for a page to settle.

#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/network/client_test_support.h"
#include "testing/run_task.h"

#include <QWidget>

namespace nuvra::attendance::testing {

// The window a page lives in, with the toast host the application frame gives it.
struct ToastWindow {
    ToastWindow() : toasts(&window) { window.resize(1300, 900); }
    QString toast() const {
        design::NuvraToast* shown = toasts.current();
        return shown && shown->isVisible() ? shown->message() : QString();
    }
    std::optional<design::NuvraSnackBarType> toastType() const {
        design::NuvraToast* shown = toasts.current();
        return shown && shown->isVisible() ? std::optional(shown->type()) : std::nullopt;
    }
    template <typename Page>
    Page* show(Page* page) {
        page->setParent(&window);
        page->resize(window.size());
        page->show();
        window.show();
        return page;
    }
    QWidget window;
    design::NuvraToastHost toasts;
};

inline Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// Counts a signal's emissions from now on.
struct EmitCount {
    template <typename Sender, typename Signal>
    EmitCount(Sender* sender, Signal signal) {
        connection = QObject::connect(sender, signal, [this] { ++count; });
    }
    ~EmitCount() { QObject::disconnect(connection); }
    bool waitFor(int n) const {
        return nuvra::testing::waitUntil([&] { return count >= n; }, std::chrono::seconds(10));
    }
    int count = 0;
    QMetaObject::Connection connection;
};

}  // namespace nuvra::attendance::testing
