#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/create_scheme_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_load.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace nuvra {

DocumentNumberingSchemesPage::DocumentNumberingSchemesPage(QString tenantId, std::shared_ptr<DocumentNumberingService> service,
                                                           QWidget* parent)
    : QWidget(parent),
      tenantId_(std::move(tenantId)),
      service_(std::move(service)),
      list_(
          QStringLiteral("scheme_rows"), [](const DocumentNumberingSchemeDTO& scheme) { return scheme.id; },
          [this](const DocumentNumberingSchemeDTO& scheme, QWidget* parent) {
              QPointer<DocumentNumberingSchemesPage> self(this);
              return buildSchemeRow(
                  scheme,
                  [self](const DocumentNumberingSchemeDTO& chosen) {
                      if (self) fireAndForget(self->handlePublishVersion(chosen), QStringLiteral("publish version"));
                  },
                  parent);
          },
          this) {
    list_.setCards(QStringLiteral("scheme_cards"), buildSchemeCard, {.minWidth = 320, .minHeight = 150, .maxColumns = 4});
    setObjectName(QStringLiteral("document_numbering_schemes_page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new RegistryListPage(this);
    layout->addWidget(frame_);
    buildControls();
    connect(frame_, &RegistryListPage::compactChanged, this, [this] { renderList(); });
    connect(frame_, &RegistryListPage::firstShown, this, [this] { startLoad(); });
    connect(frame_, &RegistryListPage::languageChanged, this, [this] { retranslate(); });
    retranslate();
    render();
}

void DocumentNumberingSchemesPage::buildControls() {
    create_ = new design::NuvraButton({}, this);
    create_->setObjectName(QStringLiteral("btn_create_scheme"));
    frame_->setHeaderAction(create_);

    search_ = new design::NuvraSearchBox({}, this);
    search_->setObjectName(QStringLiteral("schemes_search"));

    policy_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, this);
    policy_->setObjectName(QStringLiteral("schemes_reset_policy"));
    policy_->setMaximumWidth(200);

    viewToggle_ = new design::NuvraIconButton({}, this);
    viewToggle_->setObjectName(QStringLiteral("schemes_view_toggle"));
    refresh_ = new design::NuvraIconButton({}, this);
    refresh_->setObjectName(QStringLiteral("schemes_refresh"));
    frame_->setFilterControls(search_, {policy_, viewToggle_, refresh_});
}

void DocumentNumberingSchemesPage::retranslate() {
    frame_->setHeaderTexts(registryText("title_schemes_hub"), registryText("desc_schemes_hub"));
    design::NuvraButtonParams create;
    create.label = registryText("btn_create_scheme");
    create.icon = QStringLiteral("add");
    create.onPressed = [this] { fireAndForget(openCreateDialog(), QStringLiteral("create scheme")); };
    create_->setParams(create);
    design::NuvraSearchBoxParams search;
    search.hint = registryText("lbl_search");
    search.onChanged = [this](const QString& text) {
        state_.search = text;
        state_.page = 1;
        startLoad();
    };
    search_->setParams(search);
    // An empty value stands for "all".
    design::NuvraDropdown<QString>::Params policy;
    policy.value = state_.resetPolicy.value_or(QString());
    policy.options = {{QString(), registryText("lbl_all")},
                      {QStringLiteral("YEARLY"), registryText("reset_yearly")},
                      {QStringLiteral("MONTHLY"), registryText("reset_monthly")},
                      {QStringLiteral("NEVER"), registryText("reset_never")}};
    policy.hint = registryText("lbl_reset_policy");
    policy.onChanged = [this](const QString& value) {
        state_.resetPolicy = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        state_.page = 1;
        startLoad();
    };
    policy_->setParams(policy);
    refresh_->setIconParams({QStringLiteral("refresh"), QStringLiteral("Refresh"), [this] { startLoad(); }});
    render();
}

void DocumentNumberingSchemesPage::startLoad() { fireAndForget(loadSchemes(), QStringLiteral("numbering schemes")); }

QCoro::Task<> DocumentNumberingSchemesPage::loadSchemes() {
    QPointer<DocumentNumberingSchemesPage> self(this);
    auto loading = loadRegistryList<DocumentNumberingSchemeDTO>(
        this, frame_, {&state_.loading, &state_.error, &state_.schemes, &state_.total},
        [this] {
            const std::optional<QString> search = state_.search.isEmpty() ? std::nullopt : std::optional<QString>(state_.search);
            return service_->getSchemes(tenantId_, state_.pageSize, state_.page, search, state_.resetPolicy);
        },
        [this] { render(); });
    const std::optional<bool> applied = co_await std::move(loading);
    if (self && applied) emit loadSettled(*applied);
}

QCoro::Task<> DocumentNumberingSchemesPage::handlePublishVersion(DocumentNumberingSchemeDTO scheme) {
    const auto draft = firstDraftVersion(scheme);
    if (!draft) co_return;
    QPointer<DocumentNumberingSchemesPage> self(this);
    QString failure;
    bool published = false;
    try {
        auto publishing = service_->publishVersion(tenantId_, draft->id);
        co_await std::move(publishing);
        published = true;
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    if (published) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, registryText("msg_version_published_success"));
        startLoad();
    } else {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failure);
    }
    emit publishSettled(published);
}

QCoro::Task<> DocumentNumberingSchemesPage::openCreateDialog() {
    QPointer<DocumentNumberingSchemesPage> self(this);
    auto* dialog = new CreateSchemeDialog(tenantId_, service_, this);
    emit createDialogOpened(dialog);
    auto waiting = dialog->result();
    const std::optional<DocumentNumberingSchemeDTO> created = co_await std::move(waiting);
    if (!self || !created) co_return;
    startLoad();
}

void DocumentNumberingSchemesPage::setPage(int page) {
    state_.page = page;
    startLoad();
}

void DocumentNumberingSchemesPage::setPageSize(int size) {
    state_.pageSize = size;
    state_.page = 1;
    startLoad();
}

void DocumentNumberingSchemesPage::render() {
    const RegistryListContent content = registryListContent(state_.loading, state_.error, state_.schemes.empty());
    frame_->showContent(content, state_.error.value_or(QString()), registryText("msg_no_data_found"));
    viewToggle_->setIconParams({state_.tableView ? QStringLiteral("grid_view") : QStringLiteral("table_rows"),
                                state_.tableView ? QStringLiteral("Card View") : QStringLiteral("Table View"), [this] {
                                    state_.tableView = !state_.tableView;
                                    render();
                                }});
    frame_->setPagination(registryPagination(
        state_.page, state_.pageSize, state_.total, QStringLiteral("schemes"), [this](int page) { setPage(page); },
        [this](int size) { setPageSize(size); }));
    renderList();
}

void DocumentNumberingSchemesPage::renderList() {
    if (frame_->content() != RegistryListContent::list) return;
    frame_->setListView(state_.tableView ? list_.show(state_.schemes, frame_) : list_.showCards(state_.schemes, frame_));
}

}  // namespace nuvra
