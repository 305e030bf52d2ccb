#include "modules/enterprise_admin/theme/presentation/shared/theme_package_loading.h"

#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/error_text.h"

#include <QSet>

namespace nuvra {

namespace {

// The catalogue lists a family's published version beside the draft of its
// next one under the same id; these pages act on ids, so the first (the
// stored package) stands for its id.
std::vector<theme::ThemePackage> onePerId(std::vector<theme::ThemePackage> packages) {
    QSet<QString> seen;
    std::erase_if(packages, [&seen](const theme::ThemePackage& package) {
        if (seen.contains(package.metadata.id)) return true;
        seen.insert(package.metadata.id);
        return false;
    });
    return packages;
}

}  // namespace

QCoro::Task<LoadedThemePackages> loadStudioPackages(std::shared_ptr<ThemeStudioService> studio) {
    LoadedThemePackages loaded;
    try {
        auto finding = studio->repository()->findAll();
        std::vector<theme::ThemePackage> found = co_await std::move(finding);
        loaded.packages = onePerId(std::move(found));
    } catch (const std::exception& error) {
        loaded.failure = nuvra::errorText(error);
    }
    co_return loaded;
}

}  // namespace nuvra
