#pragma once

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/platform_localization_engine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace nuvra::design::testsupport {

// The window a screen test shows its screen in: one edge-to-edge column
// with its own toast host.
inline void frameScreenWindow(QWidget& window, int width, int height, std::unique_ptr<NuvraToastHost>& toasts) {
    window.resize(width, height);
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    toasts = std::make_unique<NuvraToastHost>(&window);
}

// Drops the screen and its toasts, and puts the language and reading
// direction back for the next test.
template <typename Screen>
void closeScreenWindow(QPointer<Screen>& screen, std::unique_ptr<NuvraToastHost>& toasts) {
    delete screen.data();
    toasts.reset();
    PlatformLocalizationEngine::resetForTesting();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace nuvra::design::testsupport
