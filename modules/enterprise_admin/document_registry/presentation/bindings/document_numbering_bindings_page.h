#pragma once

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

namespace design {
class NuvraButton;
class NuvraIconButton;
class NuvraSearchBox;
}  // namespace design

class RegistryListPage;

// What the bindings page shows; it lives as long as the page.
struct BindingsPageState {
    bool loading = false;
    bool tableView = true;
    QString search;
    std::vector<DocumentNumberingBindingDTO> bindings;
    int page = 1;
    int pageSize = 10;
    qint64 total = 0;
    std::optional<QString> error;
};

// The tenant's bindings of document types to numbering schemes, a page at a
// time, as rows or cards; each switched on or off, new ones made in a dialog.
class DocumentNumberingBindingsPage : public QWidget {
    Q_OBJECT
public:
    DocumentNumberingBindingsPage(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                  std::shared_ptr<DocumentNumberingService> numbering, BindingScopeIds scopeIds,
                                  QWidget* parent = nullptr);

    const BindingsPageState& state() const { return state_; }
    const QString& tenantId() const { return tenantId_; }
    const BindingScopeIds& scopeIds() const { return scopeIds_; }
    RegistryListPage* frame() const { return frame_; }
    // The rows view, or the cards view, while it shows.
    RegistryRowList* rowsView() const { return state_.tableView ? list_.view() : nullptr; }
    RegistryRowList* cardsView() const { return state_.tableView ? nullptr : list_.view(); }

    QCoro::Task<> loadBindings();
    QCoro::Task<> toggleBinding(DocumentNumberingBindingDTO binding);
    QCoro::Task<> openCreateDialog();

signals:
    // A load's answer arrived; `applied` is false for a stale one.
    void loadSettled(bool applied);
    void toggleSettled(bool switched);
    // The create dialog is open (tests drive it).
    void createDialogOpened(QWidget* dialog);

private:
    void buildControls();
    void retranslate();
    void render();
    void renderList();
    // What the switch of a row or a card asks for.
    BindingToggle toggleAction();
    void startLoad();

    QString tenantId_;
    std::shared_ptr<DocumentBindingService> bindings_;
    std::shared_ptr<DocumentNumberingService> numbering_;
    BindingScopeIds scopeIds_;
    BindingsPageState state_;
    RegistryListPage* frame_;
    RegistryRows<DocumentNumberingBindingDTO> list_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
