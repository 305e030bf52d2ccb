#pragma once

#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_header.h"
#include "platform/dynamic_builder/validation/definition_revalidator.h"
#include "platform/navigation/leave_guard.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

class QStackedWidget;
class QTabBar;

namespace nuvra {
class Clock;
}

namespace nuvra::dynamic_builder {

class BuilderContentArea;
class DynamicBuilderPanel;
class DynamicBuilderStatusBar;
class DynamicHistoryPanel;
class DynamicValidationPanel;

// Host callbacks; each fails by throwing, and the page then keeps its working
// copy as it was. An absent one hides its action.
using DefinitionCallback = std::function<QCoro::Task<>(DynamicDefinitionDTO)>;
using RenameCallback = std::function<QCoro::Task<>(QString nameAr, QString nameEn)>;

struct DynamicDefinitionBuilderParams {
    DynamicDefinitionDTO definition;  // read once, at creation
    QList<const DefinitionCapabilityPlugin*> plugins;
    DefinitionCallback onSaveDraft;
    // After a saved draft, the id the host stored it under (empty: the working
    // copy's own), so later saves change that draft instead of adding one.
    std::function<QString()> savedDraftId;
    DefinitionCallback onPublish;
    RenameCallback onRename;
    DefinitionCallback onDeprecate;
    DefinitionCallback onReactivate;
    std::function<void()> onBack;
    bool canSaveDraft = false;
    bool canPublish = false;
    Clock* clock = nullptr;  // the system clock when null
};

// The editor of one versioned dynamic definition: header, tab bar, content
// (tabs with the live preview beside them from 900 wide) and status bar. It
// keeps a working copy, revalidates it after every change and hands every
// persistent step to its host. Its views are built once and updated in place.
class DynamicDefinitionBuilderPage final : public QWidget {
    Q_OBJECT
public:
    explicit DynamicDefinitionBuilderPage(DynamicDefinitionBuilderParams params, QWidget* parent = nullptr);
    ~DynamicDefinitionBuilderPage() override;

    const DynamicDefinitionDTO& currentDefinition() const { return current_; }
    const QList<DefinitionValidationIssue>& validationIssues() const { return issues_; }
    bool hasUnsavedChanges() const { return hasUnsavedChanges_; }
    bool isPreviewMode() const { return isPreviewMode_; }
    bool isBusy() const { return running_.has_value(); }
    const QStringList& tabKeys() const { return tabKeys_; }
    QString selectedTab() const;

    // Selects the tab of `key`; an unknown key changes nothing.
    void jumpToTab(const QString& key);

    DynamicBuilderHeader* header() const { return header_; }
    DynamicBuilderStatusBar* statusBar() const { return statusBar_; }
    QTabBar* tabBar() const { return tabBar_; }
    BuilderContentArea* contentArea() const { return content_; }
    DynamicValidationPanel* validationPanel() const { return validation_; }
    DynamicHistoryPanel* historyPanel() const { return history_; }
    // The panel of a tab key ("general", "fields", a plugin key, "attachments").
    DynamicBuilderPanel* panel(const QString& key) const { return panels_.value(key); }
    DynamicBuilderPanel* previewPanel() const { return preview_; }

    // The name the change log records for the signed-in person.
    static QString authorName();

private:
    void buildTabs();
    void updateDefinition(const DynamicDefinitionDTO& definition);
    void revalidate();
    void refresh();
    bool isReadOnly() const;
    // Shows the working copy in the tab at `index` unless it already does.
    void bringTabUpToDate(int index);
    void toast(const QString& message, bool isError);
    QDateTime now() const;
    qint64 epochMs() const;
    void start(BuilderAction action, QCoro::Task<> task);
    // True when nothing unsaved would be lost, or the person agreed to lose it.
    QCoro::Task<bool> confirmReplace();

    QCoro::Task<> saveDraft();
    void validate();
    QCoro::Task<> publish();
    void createRevision();
    QCoro::Task<> changeLifecycle(bool deprecate);
    QCoro::Task<> rename();
    QCoro::Task<> newDefinition();
    void manageDrafts();
    QCoro::Task<> restoreDraft(DynamicDefinitionDTO draft);
    void replaceWith(const DynamicDefinitionDTO& definition);

    DynamicDefinitionBuilderParams params_;
    DynamicDefinitionDTO current_;
    DefinitionRevalidator revalidator_;
    QList<DefinitionValidationIssue> issues_;
    QStringList tabKeys_;
    bool hasUnsavedChanges_ = false;
    bool isPreviewMode_ = false;
    LeaveGuardClaim leaveGuard_;
    std::optional<BuilderAction> running_;

    DynamicBuilderHeader* header_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    BuilderContentArea* content_ = nullptr;
    DynamicBuilderStatusBar* statusBar_ = nullptr;
    QMap<QString, DynamicBuilderPanel*> panels_;
    DynamicValidationPanel* validation_ = nullptr;
    DynamicHistoryPanel* history_ = nullptr;
    DynamicBuilderPanel* preview_ = nullptr;
    // Counts refreshes; a tab is up to date when it shows the latest one.
    quint64 revision_ = 0;
    QList<quint64> tabRevisions_;
};

}  // namespace nuvra::dynamic_builder
