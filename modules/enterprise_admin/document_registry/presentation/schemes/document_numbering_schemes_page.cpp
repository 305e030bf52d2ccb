/*
 * Shows the tenant's numbering schemes and lets the user filter, create and publish them. Controls
 * write their choice into state_ and ask for a load; startLoad() runs loadSchemes(), which asks
 * the service with what state_ holds at that time, and render() draws from the same state.
 * Creating and publishing run as detached coroutines, so they have to allow for the page going
 * away while they wait.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/create_scheme_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_views.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QPointer>

namespace nuvra {

DocumentNumberingSchemesPage::DocumentNumberingSchemesPage(QString tenantId, std::shared_ptr<DocumentNumberingService> service,
                                                           QWidget* parent)
    : RegistryHubPageOf(QStringLiteral("document_numbering_schemes_page"), std::move(tenantId), parent,
                        QStringLiteral("scheme_rows"),
                        rowsActingOn<DocumentNumberingSchemeDTO>(
                            this, buildSchemeRow,
                            [](DocumentNumberingSchemesPage& page, const DocumentNumberingSchemeDTO& chosen) {
                                // service_ is not yet set when this callback is handed to the
                                // base. That works because the callback runs on a press in a row,
                                // long after construction.
                                fireAndForget(page.handlePublishVersion(chosen), QStringLiteral("publish version"));
                            })),
      service_(std::move(service)) {
    list_.setCards(QStringLiteral("scheme_cards"), buildSchemeCard, {.minWidth = 320, .minHeight = 150, .maxColumns = 4});
    create_ = makeCreateButton(QStringLiteral("btn_create_scheme"));
    search_ = makeSearch(QStringLiteral("schemes_search"));
    policy_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, this);
    policy_->setObjectName(QStringLiteral("schemes_reset_policy"));
    policy_->setMaximumWidth(200);
    viewToggle_ = makeHubButton(QStringLiteral("schemes_view_toggle"));
    refresh_ = makeHubButton(QStringLiteral("schemes_refresh"));
    frame()->setFilterControls(search_, {policy_, viewToggle_, refresh_});
    // Needs the controls made above, since it fills in their texts and callbacks.
    retranslate();
    render();
}

void DocumentNumberingSchemesPage::retranslate() {
    frame()->setHeaderTexts(registryText("title_schemes_hub"), registryText("desc_schemes_hub"));
    setCreateTexts(create_, "btn_create_scheme", [this] { fireAndForget(openCreateDialog(), QStringLiteral("create scheme")); });
    setSearchTexts(search_);
    // An empty value stands for "all".
    design::NuvraDropdown<QString>::Params policy;
    // The params are built anew on each retranslation, so the selection is taken from the state;
    // otherwise a change of language would show "all" while the filter still applied.
    policy.value = state_.resetPolicy.value_or(QString());
    policy.options = {{QString(), registryText("lbl_all")},
                      {QStringLiteral("YEARLY"), registryText("reset_yearly")},
                      {QStringLiteral("MONTHLY"), registryText("reset_monthly")},
                      {QStringLiteral("NEVER"), registryText("reset_never")}};
    policy.hint = registryText("lbl_reset_policy");
    policy.onChanged = [this](const QString& value) {
        // Choosing "all" clears the optional, and the request then has no reset_policy at all.
        state_.resetPolicy = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        // Goes back to page one because the page being shown may not exist under the new filter.
        reloadFirstPage();
    };
    policy_->setParams(policy);
    setRefreshTexts(refresh_, QStringLiteral("Refresh"));
    render();
}

void DocumentNumberingSchemesPage::startLoad() { fireAndForget(loadSchemes(), QStringLiteral("numbering schemes")); }

QCoro::Task<> DocumentNumberingSchemesPage::loadSchemes() {
    // The request is put together inside the callable, from the state at the time it runs. Page
    // size comes before page number in this call.
    return loadItems(state_.schemes, [this] {
        return service_->getSchemes(tenantId(), state_.pageSize, state_.page, searchFilter(), state_.resetPolicy);
    });
}

// Takes the scheme by value: the coroutine outlives the press that started it, and a reload may
// replace the row's data meanwhile.
QCoro::Task<> DocumentNumberingSchemesPage::handlePublishVersion(DocumentNumberingSchemeDTO scheme) {
    // First in list order, not by number: with drafts v3 and v2 listed that way, v3 is published.
    const auto draft = firstDraftVersion(scheme);
    if (!draft) co_return;
    QPointer<DocumentNumberingSchemesPage> self(this);
    const QString versionId = draft->id;
    auto writing = writeAndReload([this, versionId] { return service_->publishVersion(tenantId(), versionId); },
                                  registryText("msg_version_published_success"));
    const std::optional<bool> published = co_await std::move(writing);
    // The page may be gone after the await, hence the guard before emitting. An empty result emits
    // nothing, while a refused publish emits false.
    if (self && published) emit publishSettled(*published);
}

QCoro::Task<> DocumentNumberingSchemesPage::openCreateDialog() {
    // The dialog is a child of the page and deletes itself, so no pointer to it is kept here.
    return awaitCreated(new CreateSchemeDialog(tenantId(), service_, this));
}

void DocumentNumberingSchemesPage::render() {
    // Goes before renderList(), which looks at the frame's content to decide whether there is a
    // list to draw.
    renderFrame(state_.schemes.empty(), QStringLiteral("schemes"));
    renderViewToggle(viewToggle_, state_.tableView);
    renderList();
}

void DocumentNumberingSchemesPage::renderList() {
    if (frame()->content() != RegistryListContent::list) return;
    // Both views draw from the same loaded schemes, so switching between them needs no request.
    frame()->setListView(state_.tableView ? list_.show(state_.schemes, frame()) : list_.showCards(state_.schemes, frame()));
}

}  // namespace nuvra
