#pragma once

#include "modules/enterprise_admin/theme/models/theme_filter.h"
#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "platform/theme/repository/theme_repository.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

// The theme studio's view of the stored packages, plus what it keeps only in
// memory: version histories and theme assignments. Both are held per tenant
// and dropped with clearMemory() (the registrar calls it when the session
// ends or another person signs in), so one tenant's names never show to the
// next person of the process. Repository failures reach callers unchanged.
class ThemeStudioService {
public:
    using TenantSource = std::function<QString()>;

    // One recorded assignment of the current tenant, as created.
    struct Assignment {
        QString id;
        QString scopeChain;
        QString targetType;
        QString targetId;
        QString targetName;
        QString themeId;
        QString themeName;
        int priority = 0;
        QDateTime createdAt;
        QString createdBy;
    };

    explicit ThemeStudioService(std::shared_ptr<theme::ThemeRepository> repository, TenantSource tenant = {});

    QCoro::Task<ThemeLibraryResult> loadLibrary(ThemeFilter filter, ThemeSort sort);
    QCoro::Task<std::vector<ThemeSummaryViewModel>> listThemes();
    QCoro::Task<std::vector<ThemeMarketplaceItemViewModel>> listMarketplace(ThemeFilter filter, ThemeSort sort);
    QCoro::Task<std::optional<theme::ThemePackage>> loadTheme(QString id);
    QCoro::Task<> saveTheme(theme::ThemePackage package);
    QCoro::Task<theme::ThemePackage> publishTheme(QString id);
    QCoro::Task<std::optional<theme::ThemePackage>> archiveTheme(QString id);
    QCoro::Task<QString> exportPackage(QString id);
    QCoro::Task<theme::ThemePackage> importPackage(QString jsonText);
    QCoro::Task<std::optional<theme::ThemePackage>> duplicateTheme(QString id);
    QCoro::Task<std::optional<theme::CompiledThemePackage>> compileTheme(QString id);
    QCoro::Task<std::vector<ThemeVersionViewModel>> listVersions(QString themeId);
    QCoro::Task<> activateVersion(QString themeId, QString version);
    QCoro::Task<theme::ThemePackage> restoreDraft(QString themeId, QString version);
    QCoro::Task<std::vector<ThemeAssignmentViewModel>> listAssignments();
    void createAssignment(const QString& scopeChain, const QString& targetId, const QString& targetName,
                          const QString& targetType, const QString& themeId, const QString& themeName);
    void deleteAssignment(const QString& assignmentId);

    // Forgets every tenant's histories and assignments.
    void clearMemory();

    const std::shared_ptr<theme::ThemeRepository>& repository() const { return repository_; }

    // The current tenant's assignments in creation order.
    const std::vector<Assignment>& assignments() { return memory().assignments; }

private:
    struct TenantMemory {
        std::vector<Assignment> assignments;
        QHash<QString, std::vector<ThemeVersionViewModel>> histories;
    };

    TenantMemory& memory();
    void recordVersion(const theme::ThemePackage& package, const QString& note);
    int assignmentCount(const theme::ThemeMetadata& metadata);

    std::shared_ptr<theme::ThemeRepository> repository_;
    TenantSource tenant_;
    QHash<QString, TenantMemory> memories_;
};

}  // namespace nuvra
