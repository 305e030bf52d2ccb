#include "modules/enterprise_admin/theme/presentation/shared/theme_package_loading.h"

#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/error_text.h"

namespace nuvra {

QCoro::Task<LoadedThemePackages> loadStudioPackages(std::shared_ptr<ThemeStudioService> studio) {
    LoadedThemePackages loaded;
    try {
        auto finding = studio->repository()->findAll();
        loaded.packages = co_await std::move(finding);
    } catch (const std::exception& error) {
        loaded.failure = nuvra::errorText(error);
    }
    co_return loaded;
}

}  // namespace nuvra
