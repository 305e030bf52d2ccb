#pragma once

#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::attendance {

// Education widget tests: the bundled fonts, and a language with its
// direction and script font that is undone after each test.
class EducationWidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        theme::registerBundledFonts(QDir(qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath())).filePath("assets/fonts"));
    }
    void TearDown() override {
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    static void useLanguage(const QString& language) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        QApplication::setFont(QFont(language == u"ar" ? QStringLiteral("Noto Sans Arabic") : QStringLiteral("Roboto"), 10));
    }
    // A screenshot's language: the application's, the look's font for its
    // script and the window's direction.
    static void useScreenshotLanguage(QWidget& window, nuvra::testing::ScreenshotLook& look, const QString& language) {
        useLanguage(language);
        look.useFontFor(language);
        window.setLayoutDirection(QGuiApplication::layoutDirection());
    }
    // Runs `check(language)` in English, then in Arabic, each under its
    // language's trace; a fatal failure stops it as it would a loop.
    template <typename Check>
    static void inEachLanguage(Check check) {
        for (const char* language : {"en", "ar"}) {
            SCOPED_TRACE(language);
            useLanguage(QString::fromLatin1(language));
            check(language);
            if (HasFatalFailure()) return;
        }
    }
};

namespace widgettest {

// Runs the posted events, deletes what was deleted later, then runs what that posted.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the posted events, then deletes what was deleted later.
inline void processThenDelete() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace widgettest

}  // namespace nuvra::attendance
