#pragma once

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/reporting/presentation/temporary_file_environment.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::reporting {

// A reporting page's widget test, one run per interface language: a started
// loopback back end, the files in a temporary folder, and a shown window
// with a toast host. Each test routes the back end before it opens its page.
class ReportingPageTest : public ::testing::TestWithParam<const char*> {
protected:
    void startPageTest(QSize windowSize) {
        nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam()));
        QStandardPaths::setTestModeEnabled(true);
        backend.start();
        toasts = new design::NuvraToastHost(&window);
        window.resize(windowSize);
        window.show();
    }
    // After the page under test is gone.
    void endPageTest() { nuvra::testing::useUiLanguage(QStringLiteral("en")); }

    void screenshot(const QString& name) {
        QApplication::processEvents();
        nuvra::testing::saveScreenshot(&window, QStringLiteral("reporting"), name + u'_' + QString::fromLatin1(GetParam()));
    }

    nuvra::testing::TestBackend backend;
    TemporaryFileEnvironment files;
    QWidget window;
    design::NuvraToastHost* toasts = nullptr;
};

}  // namespace nuvra::reporting
