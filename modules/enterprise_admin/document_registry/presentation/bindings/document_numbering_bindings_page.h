#pragma once

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_of.h"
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
class DocumentNumberingBindingsPage : public RegistryHubPageOf<BindingsPageState, DocumentNumberingBindingDTO> {
    Q_OBJECT
public:
    DocumentNumberingBindingsPage(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                  std::shared_ptr<DocumentNumberingService> numbering, BindingScopeIds scopeIds,
                                  QWidget* parent = nullptr);

    const BindingScopeIds& scopeIds() const { return scopeIds_; }

    QCoro::Task<> loadBindings();
    QCoro::Task<> toggleBinding(DocumentNumberingBindingDTO binding);
    QCoro::Task<> openCreateDialog();

signals:
    void toggleSettled(bool switched);

private:
    void retranslate() override;
    void render() override;
    void renderList() override;
    void startLoad() override;
    // What the switch of a row or a card asks for.
    BindingToggle toggleAction();

    std::shared_ptr<DocumentBindingService> bindings_;
    std::shared_ptr<DocumentNumberingService> numbering_;
    BindingScopeIds scopeIds_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
