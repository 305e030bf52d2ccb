#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/admin/notification_admin_records.h"
#include "platform/notifications/admin/notification_admin_strings.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra {

class NotificationAdministrationService;
class NotificationAdminTabStrip;

// The tenant's notification administration console: the pipeline's counters
// with a lag alert, and the templates, provider routes and dispatches with
// their actions. Actions run one at a time behind the busy flag; every
// failure shows one message, never the error's own text.
class NotificationAdministrationPage : public QWidget {
    Q_OBJECT
public:
    enum Tab { overviewTab, templatesTab, providersTab, dispatchesTab };
    using Action = std::function<QCoro::Task<>(NotificationAdministrationService&)>;

    // Without a service the page makes its own on first show.
    explicit NotificationAdministrationPage(std::shared_ptr<NotificationAdministrationService> service = {},
                                            QWidget* parent = nullptr);
    ~NotificationAdministrationPage() override;

    void load();
    // Runs one action under the busy flag: skipped while another runs; a
    // success reloads when asked to, a failure shows the error toast.
    QCoro::Task<> run(Action action, bool reload = true);

    QCoro::Task<> createProvider();
    QCoro::Task<> editProvider(NotificationProviderRouteItem route);
    QCoro::Task<> createTemplate();
    QCoro::Task<> editTemplate(NotificationTemplateItem item);
    QCoro::Task<> createVersion(NotificationTemplateItem item);
    QCoro::Task<> editVersion(NotificationTemplateVersionItem version);
    QCoro::Task<> previewVersion(NotificationTemplateVersionItem version);

    static QString semanticStatus(const QString& status);
    QString locale() const;
    QString t(const QString& key) const;

    const NotificationAdministrationSnapshot& snapshot() const { return snapshot_; }
    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    const std::optional<QString>& errorMessage() const { return error_; }
    NotificationAdminTabStrip* tabs() const { return tabs_; }
    design::NuvraIconButton* refreshButton() const { return refresh_; }
    QStackedWidget* body() const { return body_; }
    design::NuvraEmptyState* errorState() const { return errorState_; }
    QWidget* tabView(Tab tab) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureService();
    void render();
    void renderTabs();
    void restyle();
    QWidget* buildOverview();
    QWidget* buildTemplates();
    QWidget* buildProviders();
    // The dispatches tab keeps its list: cards are kept by dispatch, built
    // again only when what they show changes.
    void updateDispatches();
    QWidget* dispatchCard(const NotificationDispatchItem& dispatch);
    QWidget* listColumn(QWidget* toolbarButton, const std::vector<QWidget*>& items, QWidget* empty);
    // Starts a flow of this page, detached.
    void start(QCoro::Task<> flow, const QString& what);
    NotificationAdminText textFunction() const;

    static QCoro::Task<> runLoad(QPointer<NotificationAdministrationPage> self,
                                 std::shared_ptr<NotificationAdministrationService> service);

    std::shared_ptr<NotificationAdministrationService> service_;
    NotificationAdministrationSnapshot snapshot_;
    bool loading_ = true;
    bool busy_ = false;
    bool started_ = false;
    std::optional<QString> error_;
    QSet<QString> expandedTemplates_;

    QLabel* title_;
    QLabel* subtitle_;
    QWidget* headerBar_;
    QWidget* iconTile_;
    design::NuvraIconButton* refresh_;
    NotificationAdminTabStrip* tabs_;
    QStackedWidget* body_;
    QStackedWidget* tabViews_;
    design::NuvraEmptyState* errorState_;
    QWidget* dispatchesView_ = nullptr;
    std::unique_ptr<design::KeyedRows> dispatchRows_;
    // The outbox can be long: it is shown a page at a time.
    design::NuvraPagination* dispatchPager_ = nullptr;
    int dispatchPage_ = 1;

public:
    static constexpr int kDispatchPageSize = 25;
    design::NuvraPagination* dispatchPager() const { return dispatchPager_; }
};

}  // namespace nuvra
