/*
 * Connects the list frame and the controls of a registry page to the state behind hub(). Search,
 * page and page size handlers write that state first and then call the page's startLoad(), which
 * is expected to read it back when it fetches. Rendering goes the other way, from the state into
 * the frame, so a handler never touches the shown rows itself.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QBoxLayout>

namespace nuvra {

RegistryHubPage::RegistryHubPage(const QString& objectName, QString tenantId, QWidget* parent)
    : QWidget(parent), tenantId_(std::move(tenantId)) {
    setObjectName(objectName);
    auto* layout = design::flushColumn(this);
    frame_ = new RegistryListPage(this);
    layout->addWidget(frame_);
    connect(frame_, &RegistryListPage::compactChanged, this, [this] { renderList(); });
    // The first load waits for this signal instead of running here, because startLoad() is still
    // pure virtual while this constructor runs.
    connect(frame_, &RegistryListPage::firstShown, this, [this] { startLoad(); });
    connect(frame_, &RegistryListPage::languageChanged, this, [this] { retranslate(); });
}

design::NuvraButton* RegistryHubPage::makeCreateButton(const QString& objectName) {
    auto* button = new design::NuvraButton({}, this);
    button->setObjectName(objectName);
    frame_->setHeaderAction(button);
    return button;
}

// Unlike the create button, which goes straight into the frame's header, the search box and hub
// buttons are only parented here; the page has to place them in a layout.
design::NuvraSearchBox* RegistryHubPage::makeSearch(const QString& objectName) {
    auto* search = new design::NuvraSearchBox({}, this);
    search->setObjectName(objectName);
    return search;
}

design::NuvraIconButton* RegistryHubPage::makeHubButton(const QString& objectName) {
    auto* button = new design::NuvraIconButton({}, this);
    button->setObjectName(objectName);
    return button;
}

void RegistryHubPage::setCreateTexts(design::NuvraButton* button, const char* labelKey, std::function<void()> onPressed) {
    design::NuvraButtonParams create;
    create.label = registryText(labelKey);
    create.icon = QStringLiteral("add");
    create.onPressed = std::move(onPressed);
    button->setParams(create);
}

void RegistryHubPage::setSearchTexts(design::NuvraSearchBox* search) {
    design::NuvraSearchBoxParams params;
    params.hint = registryText("lbl_search");
    // Each change starts a load even if an earlier one is still running; loadRegistryList() drops
    // the answers that are no longer the newest.
    params.onChanged = [this](const QString& text) {
        hub().search = text;
        reloadFirstPage();
    };
    search->setParams(params);
}

void RegistryHubPage::setRefreshTexts(design::NuvraIconButton* refresh, const QString& tooltip) {
    refresh->setIconParams({QStringLiteral("refresh"), tooltip, [this] { startLoad(); }});
}

// The icon and tooltip name the view a press leads to, so the table view offers `Card View`.
// `tableView` is captured by reference and must outlive the button's handler, so pass a member of
// the page's state, not a local. After the flip, render() has to come back here to change the
// icon.
void RegistryHubPage::renderViewToggle(design::NuvraIconButton* toggle, bool& tableView) {
    toggle->setIconParams({tableView ? QStringLiteral("grid_view") : QStringLiteral("table_rows"),
                           tableView ? QStringLiteral("Card View") : QStringLiteral("Table View"), [this, &tableView] {
                               tableView = !tableView;
                               render();
                           }});
}

void RegistryHubPage::renderFrame(bool empty, const QString& noun) {
    const RegistryHubState& state = hub();
    frame_->showContent(registryListContent(state.loading, state.error, empty), state.error.value_or(QString()),
                        registryText("msg_no_data_found"));
    frame_->setPagination(registryPagination(
        state.page, state.pageSize, state.total, noun,
        [this](int page) {
            hub().page = page;
            startLoad();
        },
        [this](int size) {
            hub().pageSize = size;
            reloadFirstPage();
        }));
}

// The old page number may not exist in the new result: with 45 rows at 10 a page, page 5 is valid,
// but at 50 a page only page 1 is left.
void RegistryHubPage::reloadFirstPage() {
    hub().page = 1;
    startLoad();
}

// Runs only after writeAndReload() has checked that the page still exists. Success reloads with
// the current page and filters; a failure shows its reason and leaves the list as it was, without
// a load.
void RegistryHubPage::showWriteOutcome(bool done, const QString& failure, const QString& doneNote) {
    if (done) {
        if (!doneNote.isEmpty()) design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, doneNote);
        startLoad();
    } else {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failure);
    }
}

}  // namespace nuvra
