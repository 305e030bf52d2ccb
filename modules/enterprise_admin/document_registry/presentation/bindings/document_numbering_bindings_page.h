#pragma once

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <memory>

namespace nuvra {

// What the bindings page shows; it lives as long as the page.
struct BindingsPageState : RegistryHubState {
    bool tableView = true;
    std::vector<DocumentNumberingBindingDTO> bindings;
};

// The tenant's bindings of document types to numbering schemes, a page at a
// time, as rows or cards; each switched on or off, new ones made in a dialog.
class DocumentNumberingBindingsPage : public RegistryHubPage {
    Q_OBJECT
public:
    DocumentNumberingBindingsPage(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                  std::shared_ptr<DocumentNumberingService> numbering, BindingScopeIds scopeIds,
                                  QWidget* parent = nullptr);

    const BindingsPageState& state() const { return state_; }
    const BindingScopeIds& scopeIds() const { return scopeIds_; }
    // The rows view, or the cards view, while it shows.
    RegistryRowList* rowsView() const { return state_.tableView ? list_.view() : nullptr; }
    RegistryRowList* cardsView() const { return state_.tableView ? nullptr : list_.view(); }

    QCoro::Task<> loadBindings();
    QCoro::Task<> toggleBinding(DocumentNumberingBindingDTO binding);
    QCoro::Task<> openCreateDialog();

signals:
    void toggleSettled(bool switched);

private:
    RegistryHubState& hub() override { return state_; }
    void retranslate() override;
    void render() override;
    void renderList() override;
    void startLoad() override;
    // What the switch of a row or a card asks for.
    BindingToggle toggleAction();

    std::shared_ptr<DocumentBindingService> bindings_;
    std::shared_ptr<DocumentNumberingService> numbering_;
    BindingScopeIds scopeIds_;
    BindingsPageState state_;
    RegistryRows<DocumentNumberingBindingDTO> list_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
