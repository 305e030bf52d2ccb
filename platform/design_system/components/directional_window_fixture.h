#pragma once

// Shared by the controls' widget tests that run once per layout direction.

#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/design_services.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design::testsupport {

// A fake clipboard and a window laid out in the case's direction, whose
// column ends in a stretch, with a toast host.
class DirectionalWindowFixture : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void setUpWindow(QSize size) {
        clipboard = std::make_shared<FakeClipboard>();
        Clipboard::setCurrent(clipboard);
        window = std::make_unique<QWidget>();
        window->setLayoutDirection(GetParam());
        window->resize(size);
        auto* layout = new QVBoxLayout(window.get());
        layout->addStretch(1);
        host = std::make_unique<NuvraToastHost>(window.get());
    }
    void tearDownWindow() {
        host.reset();
        window.reset();
        Clipboard::setCurrent(nullptr);
        resetDesignServices();
    }

    // Puts `widget` in the window and shows it.
    template <typename W>
    W* place(W* widget) {
        auto* layout = static_cast<QVBoxLayout*>(window->layout());
        layout->insertWidget(layout->count() - 1, widget);
        window->show();
        widget->show();
        return widget;
    }

    // Lets queued shows and layouts settle, then grabs `widget`.
    void shot(QWidget* widget, const QString& name) {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        nuvra::testing::saveScreenshot(widget, QStringLiteral("design_system"), name + u'_' + directionName());
    }

    bool rtl() const { return GetParam() == Qt::RightToLeft; }
    QString directionName() const { return rtl() ? QStringLiteral("ar") : QStringLiteral("en"); }

    std::shared_ptr<FakeClipboard> clipboard;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<NuvraToastHost> host;
};

}  // namespace nuvra::design::testsupport
