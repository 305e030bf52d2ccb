/*
 * Runs the theme studio's operations: packages live in the repository, while version histories and
 * assignments live in this object's memory, separately per tenant. Publishing, importing,
 * activating and restoring first await the repository and then add a history entry, so a failed
 * call leaves no entry. Listings join both sources, taking the memory of the tenant that is
 * current once the packages have arrived. The coroutines use members after waiting, so the service
 * has to outlive its running tasks.
 */
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"

#include "modules/enterprise_admin/theme/services/theme_library_rules.h"
#include "platform/common/json.h"

#include <QUuid>

#include <algorithm>

namespace nuvra {

namespace {

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A draft copy under the code "<code>_copy"; its name is the source's.
theme::ThemePackage draftCopyOf(const theme::ThemeMetadata& source) {
    theme::ThemeMetadata copy;
    // The fresh id sets the copy apart from its source and from other copies, whose codes may be
    // equal: duplicating "ocean" twice gives "ocean_copy" both times.
    copy.id = newUuid();
    copy.code = source.code + QStringLiteral("_copy");
    copy.name = theme::LocalizedString(source.name.texts());
    copy.description = source.description;
    copy.category = source.category;
    copy.applicationType = source.applicationType;
    copy.manifest = source.manifest;
    copy.variants = source.variants;
    copy.componentTokenRegistry = source.componentTokenRegistry;
    // The copy starts its own version line and always as a draft, whatever version and status the
    // source has; parentThemeId keeps the link back.
    copy.version = QStringLiteral("1.0.0");
    copy.status = theme::ThemeStatus::draft;
    copy.tags = source.tags;
    copy.parentThemeId = source.id;
    // Taken once, so the created and updated times are exactly equal.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    copy.audit.createdAt = now;
    copy.audit.updatedAt = now;
    copy.audit.createdBy = QStringLiteral("studio_user");
    copy.audit.updatedBy = QStringLiteral("studio_user");
    // The source's extension fields are deliberately not carried over; the copy starts with an
    // empty object.
    copy.extensionFields = Json::object();
    theme::ThemePackage package;
    package.metadata = std::move(copy);
    return package;
}

// The pasted text with its status made "draft": an import never publishes,
// only the publish call does. Text that is no object goes on unchanged, so
// the repository reports what is wrong with it.
QString asDraftPayload(const QString& jsonText) {
    std::optional<Json> json = parseJson(jsonText.toUtf8());
    // The parse result is empty for text that is not JSON, so it is tested before is_object() is
    // asked.
    if (!json || !json->is_object()) return jsonText;
    auto metadata = json->find("metadata");
    if (metadata == json->end() || !metadata->is_object()) return jsonText;
    (*metadata)["status"] = "draft";
    // Writes the whole document anew: the data stays the same, but the spacing of the pasted text
    // is lost.
    return QString::fromStdString(json->dump());
}

}  // namespace

ThemeStudioService::ThemeStudioService(std::shared_ptr<theme::ThemeRepository> repository, TenantSource tenant)
    : repository_(std::move(repository)), tenant_(std::move(tenant)) {}

// Asks for the tenant on every call, so a switch takes effect at once; without a tenant source the
// empty key is used. The first access creates an empty memory. No caller here keeps the reference
// across a co_await, after which another tenant may be current.
ThemeStudioService::TenantMemory& ThemeStudioService::memory() { return memories_[tenant_ ? tenant_() : QString()]; }

// Forgets histories and assignments of all tenants, not just the current one.
void ThemeStudioService::clearMemory() { memories_.clear(); }

// Filed under the package's own id and appended, so a history runs from oldest to newest.
// listVersions looks up by the same key.
void ThemeStudioService::recordVersion(const theme::ThemePackage& package, const QString& note) {
    memory().histories[package.metadata.id].push_back(ThemeVersionViewModel::record(package, note));
}

// An assignment may name its theme by id or by code; either matches, and one that matched both
// would still count once.
int ThemeStudioService::assignmentCount(const theme::ThemeMetadata& metadata) {
    const auto& assignments = memory().assignments;
    return int(std::count_if(assignments.begin(), assignments.end(), [&metadata](const Assignment& a) {
        return a.themeId == metadata.id || a.themeId == metadata.code;
    }));
}

// Filter and sort are taken by value, so they live in the coroutine frame while findAll is
// pending.
QCoro::Task<ThemeLibraryResult> ThemeStudioService::loadLibrary(ThemeFilter filter, ThemeSort sort) {
    auto finding = repository_->findAll();
    const std::vector<theme::ThemePackage> packages = co_await std::move(finding);
    co_return theme_library::buildLibrary(packages, filter, sort,
                                          [this](const theme::ThemeMetadata& m) { return assignmentCount(m); });
}

// Uses the default filter and sort and drops the list of missing families.
QCoro::Task<std::vector<ThemeSummaryViewModel>> ThemeStudioService::listThemes() {
    auto loading = loadLibrary(ThemeFilter{}, ThemeSort{});
    ThemeLibraryResult result = co_await std::move(loading);
    co_return std::move(result.themes);
}

QCoro::Task<std::vector<ThemeMarketplaceItemViewModel>> ThemeStudioService::listMarketplace(ThemeFilter filter, ThemeSort sort) {
    auto finding = repository_->findAll();
    const std::vector<theme::ThemePackage> packages = co_await std::move(finding);
    co_return theme_library::buildMarketplace(packages, filter, sort);
}

QCoro::Task<std::optional<theme::ThemePackage>> ThemeStudioService::loadTheme(QString id) {
    auto loading = repository_->load(id);
    co_return co_await std::move(loading);
}

QCoro::Task<> ThemeStudioService::saveTheme(theme::ThemePackage package) {
    auto saving = repository_->save(std::move(package));
    co_await std::move(saving);
}

// The entry is made from the package the repository returned, so it shows the state after
// publishing.
QCoro::Task<theme::ThemePackage> ThemeStudioService::publishTheme(QString id) {
    auto publishing = repository_->publish(id);
    theme::ThemePackage published = co_await std::move(publishing);
    recordVersion(published, QStringLiteral("Published"));
    co_return published;
}

QCoro::Task<std::optional<theme::ThemePackage>> ThemeStudioService::archiveTheme(QString id) {
    auto archiving = repository_->archive(id);
    co_return co_await std::move(archiving);
}

QCoro::Task<QString> ThemeStudioService::exportPackage(QString id) {
    auto exporting = repository_->exportPackage(id);
    co_return co_await std::move(exporting);
}

// The status is changed before the repository sees the text, so a package pasted as published
// arrives as a draft.
QCoro::Task<theme::ThemePackage> ThemeStudioService::importPackage(QString jsonText) {
    auto importing = repository_->importPackage(asDraftPayload(jsonText));
    theme::ThemePackage imported = co_await std::move(importing);
    recordVersion(imported, QStringLiteral("Imported"));
    co_return imported;
}

QCoro::Task<std::optional<theme::ThemePackage>> ThemeStudioService::duplicateTheme(QString id) {
    auto loading = repository_->load(id);
    const std::optional<theme::ThemePackage> source = co_await std::move(loading);
    // An unknown id ends here with nothing saved.
    if (!source) co_return std::nullopt;
    theme::ThemePackage copy = draftCopyOf(source->metadata);
    // Passed without std::move, because the copy is still returned after saving.
    auto saving = repository_->save(copy);
    co_await std::move(saving);
    co_return copy;
}

QCoro::Task<std::optional<theme::CompiledThemePackage>> ThemeStudioService::compileTheme(QString id) {
    auto compiling = repository_->compile(id);
    co_return co_await std::move(compiling);
}

QCoro::Task<std::vector<ThemeVersionViewModel>> ThemeStudioService::listVersions(QString themeId) {
    auto loading = repository_->load(themeId);
    const std::optional<theme::ThemePackage> stored = co_await std::move(loading);
    // Works on a copy, so the active marks are not written into the stored history.
    std::vector<ThemeVersionViewModel> entries = memory().histories.value(themeId);
    // Marks are worked out on each listing by comparing versions. Entries "Published" and
    // "Activated version 1.0.0" for the same version are both active; if the theme is not found,
    // none is.
    for (ThemeVersionViewModel& entry : entries) entry.isActive = stored && stored->metadata.version == entry.version;
    co_return entries;
}

QCoro::Task<> ThemeStudioService::activateVersion(QString themeId, QString version) {
    auto activating = repository_->activateVersion(themeId, version);
    co_await std::move(activating);
    // Loaded again so that the entry describes the theme as it is after the switch.
    auto loading = repository_->load(themeId);
    const std::optional<theme::ThemePackage> reloaded = co_await std::move(loading);
    // By now the activation has already been carried out; the exception only keeps the history
    // entry from being written.
    if (!reloaded) throw std::runtime_error("Theme not found after activating version " + version.toStdString());
    recordVersion(*reloaded, QStringLiteral("Activated version ") + version);
}

QCoro::Task<theme::ThemePackage> ThemeStudioService::restoreDraft(QString themeId, QString version) {
    auto restoring = repository_->restoreDraft(themeId, version);
    theme::ThemePackage restored = co_await std::move(restoring);
    recordVersion(restored, QStringLiteral("Restored draft from version ") + version + QStringLiteral(" snapshot"));
    co_return restored;
}

QCoro::Task<std::vector<ThemeAssignmentViewModel>> ThemeStudioService::listAssignments() {
    auto finding = repository_->findAll();
    const std::vector<theme::ThemePackage> packages = co_await std::move(finding);
    // Keyed by id only. An assignment that holds a code, or the id of a theme no longer stored,
    // falls back to the name saved with it.
    QHash<QString, QString> englishNames;
    for (const theme::ThemePackage& package : packages) {
        englishNames.insert(package.metadata.id, package.metadata.name.get(QStringLiteral("en")));
    }
    std::vector<ThemeAssignmentViewModel> listed;
    for (const Assignment& a : memory().assignments) {
        listed.push_back({a.id, a.scopeChain, a.targetName, englishNames.value(a.themeId, a.themeName)});
    }
    co_return listed;
}

// Kept in memory only and not checked against the repository. The initializer takes the target's
// type before its id and name, unlike the parameters; all are QString, so a mix-up would still
// compile.
void ThemeStudioService::createAssignment(const QString& scopeChain, const QString& targetId, const QString& targetName,
                                          const QString& targetType, const QString& themeId, const QString& themeName) {
    memory().assignments.push_back(Assignment{newUuid(), scopeChain, targetType, targetId, targetName, themeId, themeName, 0,
                                              QDateTime::currentDateTimeUtc(), QStringLiteral("admin")});
}

// Searches the current tenant's assignments only; an unknown id removes nothing.
void ThemeStudioService::deleteAssignment(const QString& assignmentId) {
    auto& assignments = memory().assignments;
    std::erase_if(assignments, [&assignmentId](const Assignment& a) { return a.id == assignmentId; });
}

}  // namespace nuvra
