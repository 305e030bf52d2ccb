#pragma once

// Shared by the task screen tests: a few turns of the event loop, and the
// interface's text for a key.

#include "platform/localization/platform_localization_engine.h"

#include <QApplication>
#include <QString>

namespace nuvra::tasks_test {

// Lets posted layout requests run before a screenshot.
inline void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline QString tr(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

}  // namespace nuvra::tasks_test
