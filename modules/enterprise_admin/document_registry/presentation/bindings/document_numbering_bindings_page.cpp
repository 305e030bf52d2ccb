#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_views.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/create_binding_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_load.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>

namespace nuvra {

DocumentNumberingBindingsPage::DocumentNumberingBindingsPage(QString tenantId, std::shared_ptr<DocumentBindingService> bindings,
                                                             std::shared_ptr<DocumentNumberingService> numbering,
                                                             BindingScopeIds scopeIds, QWidget* parent)
    : QWidget(parent),
      tenantId_(std::move(tenantId)),
      bindings_(std::move(bindings)),
      numbering_(std::move(numbering)),
      scopeIds_(std::move(scopeIds)),
      list_(
          QStringLiteral("binding_rows"), [](const DocumentNumberingBindingDTO& binding) { return binding.id; },
          [this](const DocumentNumberingBindingDTO& binding, QWidget* parent) {
              return buildBindingRow(binding, toggleAction(), parent);
          },
          this) {
    list_.setCards(QStringLiteral("binding_cards"),
                   [this](const DocumentNumberingBindingDTO& binding, QWidget* parent) {
                       return buildBindingCard(binding, toggleAction(), parent);
                   },
                   {.minWidth = 320, .minHeight = 140, .maxColumns = 4});
    setObjectName(QStringLiteral("document_numbering_bindings_page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new RegistryListPage(this);
    layout->addWidget(frame_);
    buildControls();
    connect(frame_, &RegistryListPage::compactChanged, this, [this] { renderList(); });
    connect(frame_, &RegistryListPage::firstShown, this, [this] { startLoad(); });
    connect(frame_, &RegistryListPage::languageChanged, this, [this] { retranslate(); });
    retranslate();
}

void DocumentNumberingBindingsPage::buildControls() {
    create_ = new design::NuvraButton({}, this);
    create_->setObjectName(QStringLiteral("btn_create_binding"));
    frame_->setHeaderAction(create_);
    search_ = new design::NuvraSearchBox({}, this);
    search_->setObjectName(QStringLiteral("bindings_search"));
    viewToggle_ = new design::NuvraIconButton({}, this);
    viewToggle_->setObjectName(QStringLiteral("bindings_view_toggle"));
    refresh_ = new design::NuvraIconButton({}, this);
    refresh_->setObjectName(QStringLiteral("bindings_refresh"));
    frame_->setFilterControls(search_, {viewToggle_, refresh_});
}

void DocumentNumberingBindingsPage::retranslate() {
    frame_->setHeaderTexts(registryText("title_bindings_hub"), registryText("desc_bindings_hub"));
    design::NuvraButtonParams create;
    create.label = registryText("btn_create_binding");
    create.icon = QStringLiteral("add");
    create.onPressed = [this] { fireAndForget(openCreateDialog(), QStringLiteral("create binding")); };
    create_->setParams(create);
    design::NuvraSearchBoxParams search;
    search.hint = registryText("lbl_search");
    search.onChanged = [this](const QString& text) {
        state_.search = text;
        state_.page = 1;
        startLoad();
    };
    search_->setParams(search);
    refresh_->setIconParams({QStringLiteral("refresh"), QStringLiteral("Refresh"), [this] { startLoad(); }});
    render();
}

void DocumentNumberingBindingsPage::startLoad() { fireAndForget(loadBindings(), QStringLiteral("numbering bindings")); }

QCoro::Task<> DocumentNumberingBindingsPage::loadBindings() {
    QPointer<DocumentNumberingBindingsPage> self(this);
    auto loading = loadRegistryList<DocumentNumberingBindingDTO>(
        this, frame_, {&state_.loading, &state_.error, &state_.bindings, &state_.total},
        [this] {
            const std::optional<QString> type = state_.search.isEmpty() ? std::nullopt : std::optional<QString>(state_.search);
            return bindings_->getBindings(type, state_.page, state_.pageSize, tenantId_);
        },
        [this] { render(); });
    const std::optional<bool> applied = co_await std::move(loading);
    if (self && applied) emit loadSettled(*applied);
}

QCoro::Task<> DocumentNumberingBindingsPage::toggleBinding(DocumentNumberingBindingDTO binding) {
    QPointer<DocumentNumberingBindingsPage> self(this);
    QString failure;
    bool switched = false;
    try {
        auto sending = bindings_->toggleBindingActive(binding.id, !binding.isActive, tenantId_);
        co_await std::move(sending);
        switched = true;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    if (switched) {
        startLoad();
    } else {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failure);
    }
    emit toggleSettled(switched);
}

QCoro::Task<> DocumentNumberingBindingsPage::openCreateDialog() {
    QPointer<DocumentNumberingBindingsPage> self(this);
    auto* dialog = new CreateBindingDialog(tenantId_, bindings_, numbering_, scopeIds_, this);
    emit createDialogOpened(dialog);
    auto waiting = dialog->result();
    const std::optional<DocumentNumberingBindingDTO> created = co_await std::move(waiting);
    if (!self || !created) co_return;
    startLoad();
}

void DocumentNumberingBindingsPage::render() {
    const RegistryListContent content = registryListContent(state_.loading, state_.error, state_.bindings.empty());
    frame_->showContent(content, state_.error.value_or(QString()), registryText("msg_no_data_found"));
    viewToggle_->setIconParams({state_.tableView ? QStringLiteral("grid_view") : QStringLiteral("table_rows"),
                                state_.tableView ? QStringLiteral("Card View") : QStringLiteral("Table View"), [this] {
                                    state_.tableView = !state_.tableView;
                                    render();
                                }});
    frame_->setPagination(registryPagination(
        state_.page, state_.pageSize, state_.total, QStringLiteral("bindings"),
        [this](int page) {
            state_.page = page;
            startLoad();
        },
        [this](int size) {
            state_.pageSize = size;
            state_.page = 1;
            startLoad();
        }));
    renderList();
}

BindingToggle DocumentNumberingBindingsPage::toggleAction() {
    QPointer<DocumentNumberingBindingsPage> self(this);
    return [self](const DocumentNumberingBindingDTO& binding) {
        if (self) fireAndForget(self->toggleBinding(binding), QStringLiteral("switch binding"));
    };
}

void DocumentNumberingBindingsPage::renderList() {
    if (frame_->content() != RegistryListContent::list) return;
    frame_->setListView(state_.tableView ? list_.show(state_.bindings, frame_) : list_.showCards(state_.bindings, frame_));
}

}  // namespace nuvra
