/*
 * Shows a tenant's numbering bindings as table rows or cards and lets the user switch them or
 * create new ones. Loads fill state_.bindings, from which render() and renderList() draw the
 * current view. Switching goes through writeAndReload() and creating through awaitCreated(), both
 * started from widget callbacks as detached tasks.
 */
#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/create_binding_dialog.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QPointer>

namespace nuvra {

DocumentNumberingBindingsPage::DocumentNumberingBindingsPage(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                                             std::shared_ptr<DocumentNumberingService> numbering,
                                                             BindingScopeIds scopeIds, QWidget* parent)
    : RegistryHubPageOf(QStringLiteral("document_numbering_bindings_page"), std::move(tenantId), parent,
                        QStringLiteral("binding_rows"),
                        [this](const DocumentNumberingBindingDTO& binding, QWidget* parent) {
                            // Each row gets its own callback from toggleAction(), so it stays
                            // harmless if it outlives the page.
                            return buildBindingRow(binding, toggleAction(), parent);
                        }),
      bindings_(std::move(bindings)),
      numbering_(std::move(numbering)),
      scopeIds_(std::move(scopeIds)) {
    // Registers a second builder over the same bindings; renderList() chooses between the two.
    list_.setCards(QStringLiteral("binding_cards"),
                   [this](const DocumentNumberingBindingDTO& binding, QWidget* parent) {
                       return buildBindingCard(binding, toggleAction(), parent);
                   },
                   {.minWidth = 320, .minHeight = 140, .maxColumns = 4});
    create_ = makeCreateButton(QStringLiteral("btn_create_binding"));
    search_ = makeSearch(QStringLiteral("bindings_search"));
    viewToggle_ = makeHubButton(QStringLiteral("bindings_view_toggle"));
    refresh_ = makeHubButton(QStringLiteral("bindings_refresh"));
    frame()->setFilterControls(search_, {viewToggle_, refresh_});
    // Must follow the creation of all four controls, because it uses them directly and through
    // render(), and they start out null.
    retranslate();
}

void DocumentNumberingBindingsPage::retranslate() {
    frame()->setHeaderTexts(registryText("title_bindings_hub"), registryText("desc_bindings_hub"));
    // Sets the click action along with the texts, so the create button does nothing of this page's
    // own until retranslate() has run.
    setCreateTexts(create_, "btn_create_binding",
                   [this] { fireAndForget(openCreateDialog(), QStringLiteral("create binding")); });
    setSearchTexts(search_);
    setRefreshTexts(refresh_, QStringLiteral("Refresh"));
    render();
}

void DocumentNumberingBindingsPage::startLoad() { fireAndForget(loadBindings(), QStringLiteral("numbering bindings")); }

// Passes on the task of loadItems(). The lambda reads the search filter and page when it is
// called, not when it is built.
QCoro::Task<> DocumentNumberingBindingsPage::loadBindings() {
    // The search names a document type.
    return loadItems(state_.bindings,
                     [this] { return bindings_->getBindings(searchFilter(), state_.page, state_.pageSize, tenantId()); });
}

// Takes the binding by value, since a reference from the row could dangle while the task is
// suspended.
QCoro::Task<> DocumentNumberingBindingsPage::toggleBinding(DocumentNumberingBindingDTO binding) {
    QPointer<DocumentNumberingBindingsPage> self(this);
    // Sends the opposite of the state the row showed: an active binding is sent as false. The
    // captured copy decides this, not a fresh read.
    auto writing = writeAndReload(
        [this, binding] { return bindings_->toggleBindingActive(binding.id, !binding.isActive, tenantId()); }, QString());
    const std::optional<bool> switched = co_await std::move(writing);
    // The page may be gone after the wait, so it is checked before emitting. An empty result emits
    // nothing.
    if (self && switched) emit toggleSettled(*switched);
}

QCoro::Task<> DocumentNumberingBindingsPage::openCreateDialog() {
    // The page is the parent, and the dialog deletes itself when done, so the raw pointer needs no
    // cleanup here.
    return awaitCreated(new CreateBindingDialog(tenantId(), bindings_, numbering_, scopeIds_, this));
}

void DocumentNumberingBindingsPage::render() {
    renderFrame(state_.bindings.empty(), QStringLiteral("bindings"));
    renderViewToggle(viewToggle_, state_.tableView);
    renderList();
}

BindingToggle DocumentNumberingBindingsPage::toggleAction() {
    // Captures a guarded pointer instead of "this", so a click arriving after the page is
    // destroyed is ignored.
    QPointer<DocumentNumberingBindingsPage> self(this);
    return [self](const DocumentNumberingBindingDTO& binding) {
        if (self) fireAndForget(self->toggleBinding(binding), QStringLiteral("switch binding"));
    };
}

void DocumentNumberingBindingsPage::renderList() {
    // When the frame shows something other than the list, no rows or cards are built.
    if (frame()->content() != RegistryListContent::list) return;
    frame()->setListView(state_.tableView ? list_.show(state_.bindings, frame()) : list_.showCards(state_.bindings, frame()));
}

}  // namespace nuvra
