#pragma once

// Shared by the task administration widget tests: a text function that
// shows keys and arguments as they are, and the packaged catalogs in a
// chosen language and direction.

#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "testing/run_task.h"

#include <QGuiApplication>

#include <memory>

namespace nuvra::task_admin_test {

// "key" or "key(name=value,...)".
inline TaskAdminText keyText() {
    return [](const QString& key, const TranslationArgs& args) {
        if (args.empty()) return key;
        QStringList parts;
        for (const auto& [name, value] : args) parts << name + QLatin1Char('=') + value;
        return key + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    };
}

inline void useLanguage(const QString& language) {
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    testing::runTask(PlatformLocalizationEngine::setLanguage(language));
    QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace nuvra::task_admin_test
