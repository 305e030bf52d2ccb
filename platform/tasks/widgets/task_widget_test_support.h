#pragma once

// Shared by the task screen tests: a fresh localization in one language, the
// language of a screenshot, a few turns of the event loop, and the
// interface's text for a key.

#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

namespace nuvra::tasks_test {

// A fresh localization engine over memory preferences, speaking `language`.
inline void startLocalization(const QString& language) {
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
}

// Switches the running localization to `language` with the screenshots' face
// for it and its reading direction.
inline void speakForScreenshots(const QString& language) {
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
    testing::ScreenshotLook::useFontFor(language);
    QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

// Lets posted layout requests run before a screenshot.
inline void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline QString tr(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

}  // namespace nuvra::tasks_test
