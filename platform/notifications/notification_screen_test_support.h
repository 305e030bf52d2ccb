#pragma once

// Shared by the notification screen tests: the interface language with its
// reading direction, and a screen shown once it has loaded.

#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/supported_languages.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::notifications_test {

// Speaks `language` in the direction it reads in.
inline void speak(const QString& language) {
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
    QGuiApplication::setLayoutDirection(textDirectionOf(language));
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
