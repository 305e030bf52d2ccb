/*
 * Wraps the localization engine's lookup as a callable, and adapts such a callable to a key-only
 * form that holds its own copy.
 */
#include "platform/tasks/admin/presentation/task_admin_text.h"

#include "platform/localization/platform_localization_engine.h"

namespace nuvra {

TaskAdminText platformTaskAdminText() {
    return [](const QString& key, const TranslationArgs& args) {
        return PlatformLocalizationEngine::translate(key, u"platform", args);
    };
}

TaskUiLabels::Translate labelTranslator(const TaskAdminText& t) {
    return [t](const QString& key) { return t(key, {}); };
}

}  // namespace nuvra
