#include "platform/tasks/my_work/my_work_controller.h"

#include "platform/cache/platform_cache_manager.h"

namespace nuvra {

void MyWorkController::invalidateCache() {
    PlatformCacheManager::instance().invalidateWhere(
        [](const QString& key) { return key.startsWith(QLatin1String("tasks.my_work|")); });
}

}  // namespace nuvra
