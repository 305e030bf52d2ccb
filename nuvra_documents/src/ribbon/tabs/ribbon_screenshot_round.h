#pragma once

// One application language's round of a ribbon tab's screenshot test.

#include "testing/document_studio/ribbon_test_support.h"

#include <QString>

namespace nuvra::documents {

// The application laid out in `language`, a ready editable session, and the
// suffix every screenshot of the round ends with.
struct RibbonScreenshotRound {
    explicit RibbonScreenshotRound(const char* language)
        : application(language), suffix(QLatin1Char('_') + QString::fromLatin1(language)) {
        session.becomeReady();
    }

    void save(QWidget* widget, const QString& name) const { testing::saveStudioScreenshot(widget, name + suffix); }

    // Saves a dialog the tab opened, then closes it.
    void saveAndReject(QDialog* dialog, const QString& name) const {
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        save(dialog, name);
        dialog->reject();
        testing::settle();
    }

    const testing::ApplicationLanguage application;
    const QString suffix;
    testing::StudioSession session;
};

}  // namespace nuvra::documents
