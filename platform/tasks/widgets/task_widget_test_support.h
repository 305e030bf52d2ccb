#pragma once

// Shared by the task screen tests: a fresh localization in one language, a
// few turns of the event loop, and the interface's text for a key.

#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QString>

namespace nuvra::tasks_test {

// A fresh localization engine over memory preferences, speaking `language`.
inline void startLocalization(const QString& language) {
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
}

// Lets posted layout requests run before a screenshot.
inline void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline QString tr(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

}  // namespace nuvra::tasks_test
