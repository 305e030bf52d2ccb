#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_load.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "platform/common/error_text.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

namespace design {
class NuvraButton;
class NuvraIconButton;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace design

// What every numbering registry list keeps besides its own items and filters.
struct RegistryHubState {
    bool loading = false;
    QString search;
    int page = 1;
    int pageSize = 10;
    qint64 total = 0;
    std::optional<QString> error;
};

// The page skeleton that the numbering schemes, bindings and ledger pages
// share: the list frame, the search box, refresh and view controls, the
// newest-wins load and the reload after a write. A page adds its own filters,
// texts and views.
class RegistryHubPage : public QWidget {
    Q_OBJECT
public:
    RegistryListPage* frame() const { return frame_; }
    const QString& tenantId() const { return tenantId_; }

signals:
    // A load's answer arrived; `applied` is false for a stale one.
    void loadSettled(bool applied);
    // The create dialog is open (tests drive it).
    void createDialogOpened(QWidget* dialog);

protected:
    RegistryHubPage(const QString& objectName, QString tenantId, QWidget* parent);

    virtual RegistryHubState& hub() = 0;
    virtual void retranslate() = 0;
    virtual void render() = 0;
    virtual void renderList() = 0;
    virtual void startLoad() = 0;

    design::NuvraButton* makeCreateButton(const QString& objectName);
    design::NuvraSearchBox* makeSearch(const QString& objectName);
    design::NuvraIconButton* makeHubButton(const QString& objectName);

    void setCreateTexts(design::NuvraButton* button, const char* labelKey, std::function<void()> onPressed);
    // Typing starts again from the first page.
    void setSearchTexts(design::NuvraSearchBox* search);
    void setRefreshTexts(design::NuvraIconButton* refresh, const QString& tooltip);
    void renderViewToggle(design::NuvraIconButton* toggle, bool& tableView);
    // The content state and the pagination bar, from the hub's state.
    void renderFrame(bool empty, const QString& noun);

    // A changed filter shows its first page.
    void reloadFirstPage();
    std::optional<QString> searchFilter() { return hub().search.isEmpty() ? std::nullopt : std::optional<QString>(hub().search); }

    template <typename Item, typename Fetch>
    QCoro::Task<> loadItems(std::vector<Item>& items, Fetch fetch) {
        QPointer<RegistryHubPage> self(this);
        RegistryHubState& state = hub();
        auto loading = loadRegistryList<Item>(this, frame_, {&state.loading, &state.error, &items, &state.total},
                                              std::move(fetch), [this] { render(); });
        const std::optional<bool> applied = co_await std::move(loading);
        if (self && applied) emit loadSettled(*applied);
    }

    // One write: reloads once it is done (after `doneNote`, where there is
    // one) or shows the server's reason. Completes with whether it was done,
    // or nothing when the page is gone.
    template <typename Write>
    QCoro::Task<std::optional<bool>> writeAndReload(Write write, QString doneNote) {
        QPointer<RegistryHubPage> self(this);
        QString failure;
        bool done = false;
        try {
            auto sending = write();
            co_await std::move(sending);
            done = true;
        } catch (const std::exception& error) {
            failure = errorText(error);
        }
        if (!self) co_return std::nullopt;
        showWriteOutcome(done, failure, doneNote);
        co_return done;
    }

    // Waits for a create dialog; what it creates is shown by a reload.
    template <typename Dialog>
    QCoro::Task<> awaitCreated(Dialog* dialog) {
        QPointer<RegistryHubPage> self(this);
        emit createDialogOpened(dialog);
        auto waiting = dialog->result();
        const auto created = co_await std::move(waiting);
        if (!self || !created) co_return;
        startLoad();
    }

private:
    void showWriteOutcome(bool done, const QString& failure, const QString& doneNote);

    QString tenantId_;
    RegistryListPage* frame_;
};

}  // namespace nuvra
