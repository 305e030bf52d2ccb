#pragma once

#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/package/theme_metadata.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::theme {

// Theme packages on the back end, as the theme provider and the theme studio
// use them.
class ThemeRepository {
public:
    virtual ~ThemeRepository() = default;

    virtual QCoro::Task<std::vector<ThemePackage>> findAll() = 0;
    virtual QCoro::Task<std::optional<ThemePackage>> load(QString id) = 0;
    // `version` "active" asks for the family's active published version.
    virtual QCoro::Task<std::optional<ThemePackage>> loadPublishedVersion(QString familyCode, QString version) = 0;
    virtual QCoro::Task<> save(ThemePackage package) = 0;
    virtual QCoro::Task<ThemePackage> publish(QString id) = 0;
    virtual QCoro::Task<> activateVersion(QString id, QString version) = 0;
    virtual QCoro::Task<ThemePackage> restoreDraft(QString id, QString version) = 0;
    virtual QCoro::Task<std::optional<ThemePackage>> archive(QString id) = 0;
    virtual QCoro::Task<QString> exportPackage(QString id) = 0;
    virtual QCoro::Task<ThemePackage> importPackage(QString jsonText) = 0;
    virtual QCoro::Task<std::optional<CompiledThemePackage>> compile(QString id) = 0;
};

}  // namespace nuvra::theme
