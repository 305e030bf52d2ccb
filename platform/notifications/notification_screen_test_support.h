#pragma once

// Shared by the notification screen tests: the interface language with its
// reading direction, and a screen shown once it has loaded.

#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::notifications_test {

// Speaks `language`, right to left for Arabic and Kurdish.
inline void speak(const QString& language) {
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
    const bool rtl = language == QLatin1String("ar") || language == QLatin1String("ku");
    QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

// Waits until the screen has loaded, then lets its layout run.
template <typename Screen>
void settleScreen(const Screen& screen) {
    EXPECT_TRUE(testing::waitUntil([&] { return !screen.isLoading(); }));
    QCoreApplication::processEvents();
}

// `screen` shown at `size`, once it has loaded.
template <typename Screen>
std::unique_ptr<Screen> showSettled(std::unique_ptr<Screen> screen, QSize size) {
    screen->resize(size);
    screen->show();
    settleScreen(*screen);
    return screen;
}

}  // namespace nuvra::notifications_test
