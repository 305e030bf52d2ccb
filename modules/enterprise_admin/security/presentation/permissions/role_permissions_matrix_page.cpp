/*
 * Drives a page on which one role's grants are edited as an in-memory set and then saved whole.
 * The constructor builds the widgets first and then starts loadRoles, which picks a role and hands
 * over to loadMatrix to fill the catalog and both grant sets. User edits change granted_, while
 * saved_ holds the last set known to the server, and what is unsaved is the difference between
 * them. State changes end in render or, for the list alone, renderList, which redraw from the
 * fields. Answers to overtaken loads are recognised by generation counters and dropped.
 */
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_matrix_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_delegate.h"
#include "modules/enterprise_admin/security/presentation/permissions/permission_catalog_model.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace nuvra::permissions {

namespace {

// Page width in pixels below which arrange uses the narrow layout: 767 is narrow, 768 is not.
constexpr int kNarrow = 768;

// A null fallback becomes an empty optional, so eaTr can tell "no fallback" from a fallback text.
// The key is read as Latin-1 but the fallback as UTF-8, because fallbacks here hold Arabic.
QString text(const char* key, const char* fallback = nullptr) {
    return eaTr(QString::fromLatin1(key), {}, fallback ? std::optional<QString>(QString::fromUtf8(fallback)) : std::nullopt);
}

QLabel* label(const QString& shown, QWidget* parent, bool bold = false, int pixels = 0) {
    return ui_access::plainLabel(shown, parent, pixels, bold);
}

// The icon and handler are set in the params before construction; the caption is attached
// afterwards so that it is bound to its translation key.
design::NuvraButton* retryButton(QWidget* parent, std::function<void()> onPressed) {
    design::NuvraButtonParams params;
    params.icon = QStringLiteral("refresh");
    params.onPressed = std::move(onPressed);
    return ui_access::withTranslatedLabel(new design::NuvraButton(params, parent), "btnRetry", "إعادة المحاولة");
}

// The colour is a pointer to a ControlTheme member, not a colour value, so each restyle reads it
// again from the theme then in force. The lines arrive without a parent and are handed to the card
// body here.
QWidget* centredCard(const char* icon, QColor design::ControlTheme::*colour, QList<QWidget*> lines) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setAlignment(Qt::AlignCenter);
    auto* view = new design::IconView(body);
    design::watchRestyle(
        view, [view, icon, colour] { view->setIcon(QString::fromLatin1(icon), 40, design::controlThemeFor(view).*colour); });
    column->addWidget(view, 0, Qt::AlignCenter);
    for (QWidget* line : lines) {
        line->setParent(body);
        column->addWidget(line, 0, Qt::AlignCenter);
    }
    // The stretches above and below share the spare height, which keeps the card in the vertical
    // middle.
    auto* holder = new QWidget;
    auto* centre = new QVBoxLayout(holder);
    centre->addStretch();
    centre->addWidget(new design::NuvraCard(body), 0, Qt::AlignCenter);
    centre->addStretch();
    return holder;
}

}  // namespace

// Without a service the facade's one is used. Either way only a reference is kept, so the service
// must outlive the page.
RolePermissionsMatrixPage::RolePermissionsMatrixPage(QString roleId, SecurityService* service, QWidget* parent)
    : QWidget(parent), service_(service ? *service : EnterpriseAdminFacade::instance().security()), roleId_(std::move(roleId)) {
    // The steps below depend on their order: render touches widgets through plain pointers, so
    // buildRolesStates must have run before the first render and before loadRoles, which renders
    // as soon as it starts.
    setObjectName(QStringLiteral("RolePermissionsMatrixPage"));
    auto* outer = design::flushColumn(this);
    outer->addWidget(buildRolesStates());
    // An empty id leaves selectedRoleId_ unset, and loadRoles then takes the first role. A given
    // id is only a wish: loadRoles replaces it if the list does not contain it.
    if (!roleId_.isEmpty()) selectedRoleId_ = roleId_;
    // What is drawn from the state (the role choice, the badge, the catalog) follows the language too.
    design::watchRetranslate(this, [this] { render(); });
    render();
    fireAndForget(loadRoles(), QStringLiteral("matrix roles"));
}

// The order in which pages are added is a contract with render, which selects by number: 0
// spinner, 1 load failure, 2 no roles, 3 the matrix itself. A page inserted in between would shift
// the ones after it.
QWidget* RolePermissionsMatrixPage::buildRolesStates() {
    states_ = new QStackedWidget(this);
    auto* spinner = new QWidget;
    (new QVBoxLayout(spinner))->addWidget(new design::NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    states_->addWidget(spinner);

    // Kept as a field because render writes the latest failure text into it each time the failure
    // page is shown.
    rolesErrorText_ = label(QString(), nullptr);
    rolesErrorText_->setObjectName(QStringLiteral("matrixRolesError"));
    states_->addWidget(centredCard(
        "error_outline", &design::ControlTheme::error,
        {ui_access::translatedLabel("secRolesLoadFailed", "فشل تحميل الأدوار / Failed to load security roles", nullptr, 0, true),
         rolesErrorText_, retryButton(nullptr, [this] { fireAndForget(loadRoles(), QStringLiteral("matrix roles")); })}));
    states_->addWidget(
        centredCard("shield", &design::ControlTheme::primary,
                    {ui_access::translatedLabel("secNoRoles", "لا توجد أدوار أمنية متاحة في النظام / No security roles available",
                                                nullptr, 0, true),
                     retryButton(nullptr, [this] { fireAndForget(loadRoles(), QStringLiteral("matrix roles")); })}));

    // Header and body share one scroll area. That lets the narrow layout scroll them as a single
    // piece, once arrange has turned off the tree's own scroll bar.
    scroll_ = design::makeFlatScrollArea();
    auto* content = new QWidget;
    auto* column = design::paddedColumn(content, QMargins(16, 16, 16, 16), 12);
    column->addWidget(buildHeader());
    // The stretch of 1 gives spare height to the body, so in a tall window the list grows and the
    // header does not.
    column->addWidget(buildBody(), 1);
    scroll_->setWidget(content);
    states_->addWidget(scroll_);
    return states_;
}

// Creates the controls above the list. Most start without data or handlers: role options, badge
// count and button handlers are set by render on each pass, so they have to be stored in fields
// here.
QWidget* RolePermissionsMatrixPage::buildHeader() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* title = ui_access::translatedLabel("secPermissionsMatrix", nullptr, body, 20, true);
    title->setObjectName(QStringLiteral("matrixTitle"));
    column->addWidget(title);
    auto* subtitle = ui_access::translatedLabel("secMatrixSubtitle", nullptr, body);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);

    auto* row = new QHBoxLayout;
    // Starts with no options; render supplies them, with the selected value and the change
    // handler, once roles are loaded.
    roleBox_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, body);
    roleBox_->setObjectName(QStringLiteral("matrixRole"));
    roleBox_->setFixedWidth(260);
    row->addWidget(roleBox_);
    row->addStretch();
    unsavedBadge_ = new design::NuvraBadge(QString(), design::NuvraBadgeVariant::warning, body);
    unsavedBadge_->setObjectName(QStringLiteral("matrixUnsaved"));
    row->addWidget(unsavedBadge_);
    design::NuvraButtonParams review;
    review.icon = QStringLiteral("rate_review");
    review.variant = design::NuvraButtonVariant::outlined;
    review_ = ui_access::withTranslatedLabel(new design::NuvraButton(review, body), "secBtnReviewChanges");
    review_->setObjectName(QStringLiteral("matrixReview"));
    row->addWidget(review_);
    design::NuvraButtonParams save;
    save.icon = QStringLiteral("save");
    save_ = ui_access::withTranslatedLabel(new design::NuvraButton(save, body), "btnSavePolicies");
    save_->setObjectName(QStringLiteral("matrixSave"));
    row->addWidget(save_);
    column->addLayout(row);

    // Icon and text sit in one row widget so that render can hide or show the whole notice with a
    // single call.
    readOnlyRow_ = new QWidget(body);
    auto* notice = design::flushRow(readOnlyRow_);
    auto* lock = new design::IconView(readOnlyRow_);
    design::watchRestyle(lock, [lock] { lock->setIcon(QStringLiteral("lock"), 18, design::controlThemeFor(lock).warning); });
    notice->addWidget(lock);
    readOnly_ = ui_access::translatedLabel("secReadOnlyNotice",
                                           "هذا قالب نظامي للقراءة فقط. أنشئ دوراً مملوكاً للمؤسسة لتخصيص صلاحياته.", readOnlyRow_);
    readOnly_->setObjectName(QStringLiteral("matrixReadOnly"));
    readOnly_->setWordWrap(true);
    notice->addWidget(readOnly_, 1);
    column->addWidget(readOnlyRow_);

    search_ = new QLineEdit(body);
    search_->setObjectName(QStringLiteral("matrixSearch"));
    design::retranslated(search_, [](QLineEdit* edit) { edit->setPlaceholderText(text("secSearchPlaceholder")); });
    search_->setClearButtonEnabled(true);
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, design::controlThemeFor(search_).textSecondary),
                       QLineEdit::LeadingPosition);
    // Typing refilters the loaded catalog through renderList and makes no service call.
    connect(search_, &QLineEdit::textChanged, this, [this] { renderList(); });
    column->addWidget(search_);

    std::vector<std::pair<QString, QString>> chips;
    // Paired with kFilters by position: keys[0] captions kFilters[0], and so on. A new filter
    // needs its key at the same index, since the loops run to kFilters.size() and would read past
    // this array if it were shorter.
    const char* keys[] = {"secFilterAll", "secFilterGranted", "secFilterUngranted", "secFilterCritical", "secFilterUnsaved"};
    for (int i = 0; i < kFilters.size(); ++i) chips.emplace_back(text(keys[i]), kFilters[i]);
    chips_ = ui_access::filterChipRow(
        chips, QStringLiteral("matrixFilter:"), [this](const QString& value) { setStatusFilter(value); }, body);
    // Each chip is found again by its object name, the prefix given to filterChipRow plus the
    // filter value, so prefix and lookup must stay equal. The key is copied into the callback
    // because the keys array ends with this method.
    for (int i = 0; i < kFilters.size(); ++i) {
        auto* chip = chips_->findChild<QAbstractButton*>(QStringLiteral("matrixFilter:") + kFilters[i]);
        design::watchRetranslate(chip, [chip, key = keys[i]] { chip->setText(text(key)); });
    }
    column->addWidget(chips_);
    auto* card = new design::NuvraCard(body);
    return card;
}

// As with the outer stack, render picks pages by number: 0 spinner, 1 matrix failure, 2 the tree,
// 3 the "no permissions" text.
QWidget* RolePermissionsMatrixPage::buildBody() {
    body_ = new QStackedWidget;
    auto* spinner = new QWidget;
    (new QVBoxLayout(spinner))->addWidget(new design::NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    body_->addWidget(spinner);
    matrixErrorText_ = label(QString(), nullptr);
    matrixErrorText_->setObjectName(QStringLiteral("matrixError"));
    matrixErrorText_->setAlignment(Qt::AlignCenter);
    matrixErrorText_->setWordWrap(true);
    design::watchRestyle(matrixErrorText_, [l = matrixErrorText_] {
        l->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(l).error.name()));
    });
    body_->addWidget(matrixErrorText_);
    // Owned by the page, as QTreeView does not take ownership of the model set on it.
    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView;
    tree_->setObjectName(QStringLiteral("matrixTree"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    // Row heights may differ, which is why arrange adds up a hint per row and does not multiply
    // one height by the row count.
    tree_->setUniformRowHeights(false);
    tree_->setSelectionMode(QAbstractItemView::NoSelection);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(true);
    // A double click would open or close a row without touching collapsed_, and the next
    // renderList would undo it. Expansion is therefore driven by the click handler below.
    tree_->setExpandsOnDoubleClick(false);
    tree_->setIndentation(16);
    // The select-all handler looks at the state before the click: if allGranted holds for the
    // resource, its actions are revoked, otherwise they are granted. With 3 of 4 granted, one
    // press grants the fourth and a second press revokes all 4.
    delegate_ = new PermissionCatalogDelegate(
        [this](const QString& key) {
            const SecurityCatalogResourceDTO* resource = resourceByKey(key);
            if (resource) setResourcePermissions(key, !allGranted(*resource, granted_));
        },
        tree_);
    tree_->setItemDelegate(delegate_);
    // Only resource rows fold on a click; other rows are ignored here.
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (RowKind(index.data(rowKindRole).toInt()) != RowKind::resource) return;
        const QString label = PermissionCatalogDelegate::selectAllLabel(index);
        // The signal carries no mouse position, so the cursor is read and mapped to viewport
        // coordinates, the same system visualRect uses.
        const QPoint at = tree_->viewport()->mapFromGlobal(QCursor::pos());
        // A click on the select-all area must not fold the row as well, so it stops here. For a
        // read-only role the area counts as part of the row and the click folds it. Font and
        // layout direction go in because they decide where the label lies.
        if (isEditable() &&
            PermissionCatalogDelegate::selectAllRect(tree_->visualRect(index), tree_->font(), label, tree_->layoutDirection())
                .contains(at)) {
            return;
        }
        toggleResourceExpanded(index.data(resourceKeyRole).toString());
    });
    // Turns a check box change into a grant change. fillCatalogModel also causes itemChanged while
    // it writes items, so filling_ blocks those signals; without it, drawing the list could be
    // taken for user edits.
    connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (filling_ || RowKind(item->data(rowKindRole).toInt()) != RowKind::action) return;
        const QString code = item->data(codeLineRole).toString();
        // itemChanged fires for any change of item data, not just the check box. Toggling only
        // when the box and granted_ disagree keeps an unrelated change from flipping a permission.
        if ((item->checkState() == Qt::Checked) != granted_.contains(code)) togglePermission(code);
    });
    body_->addWidget(tree_);
    auto* none = ui_access::translatedLabel("secNoPermissionsFound", "لا توجد صلاحيات معرفة في النظام", nullptr);
    none->setObjectName(QStringLiteral("matrixNoPermissions"));
    none->setAlignment(Qt::AlignCenter);
    body_->addWidget(none);
    return body_;
}

// False while no role is selected, so the controls that depend on it start out locked.
bool RolePermissionsMatrixPage::isEditable() const { return selectedRoleId_ && isEditableRole(roles_, *selectedRoleId_); }

// The namespace is spelled out because the member's own name hides the free function inside the
// class.
int RolePermissionsMatrixPage::unsavedCount() const { return permissions::unsavedCount(granted_, saved_); }

// Linear search; the first resource with the key wins and an unknown key gives null. The pointer
// leads into catalog_ and is valid only until loadMatrix replaces that vector, so it must not be
// kept across a load.
const SecurityCatalogResourceDTO* RolePermissionsMatrixPage::resourceByKey(const QString& key) const {
    for (const SecurityCatalogEntryDTO& entry : catalog_) {
        for (const SecurityCatalogResourceDTO& resource : entry.resources) {
            if (resource.key == key) return &resource;
        }
    }
    return nullptr;
}

// Compares with the last id given from outside, not with the user's choice. Opened with "A" and
// switched by hand to "B", the page ignores a repeated "A"; a call with "B" updates roleId_ but
// reloads nothing, as "B" is already selected.
void RolePermissionsMatrixPage::setRoleId(const QString& roleId) {
    if (roleId.isEmpty() || roleId == roleId_) return;
    roleId_ = roleId;
    if (selectedRoleId_ == roleId) return;
    selectedRoleId_ = roleId;
    fireAndForget(loadRoles(), QStringLiteral("matrix roles"));
}

// Runs up to the first co_await at once, so the spinner shows before control returns to the
// caller. It may be called again while an earlier call waits: if calls 1 and 2 overlap, the answer
// to 1 finds the counter at 2 and is dropped.
QCoro::Task<> RolePermissionsMatrixPage::loadRoles() {
    QPointer<RolePermissionsMatrixPage> self(this);
    const quint64 generation = ++rolesGeneration_;
    rolesState_ = RolesState::loading;
    render();
    std::vector<EnterpriseRoleDTO> roles;
    try {
        auto loading = service_.getRoles();
        roles = co_await std::move(loading);
    } catch (const std::exception& failure) {
        // The order of the test matters: rolesGeneration_ is a member and may be read only after
        // self has shown that the page still exists. A late failure is dropped too, so it cannot
        // cover a newer result.
        if (!self || generation != rolesGeneration_) co_return;
        rolesError_ = errorText(failure);
        rolesState_ = RolesState::failed;
        render();
        co_return;
    }
    if (!self || generation != rolesGeneration_) co_return;
    roles_ = std::move(roles);
    if (roles_.empty()) {
        rolesState_ = RolesState::empty;
        // Raising the counter makes a matrix load still in flight stale, so it cannot bring back a
        // matrix when there are no roles.
        ++matrixGeneration_;
        matrixState_ = MatrixState::absent;
        render();
        co_return;
    }
    rolesState_ = RolesState::loaded;
    // Keeps the selection across a reload if the role is still listed; otherwise falls back to the
    // first role, which exists because the empty case has returned above.
    if (!selectedRoleId_ || !findRole(roles_, *selectedRoleId_)) selectedRoleId_ = roles_.front().id;
    // No render is needed before this, since loadMatrix draws the loaded roles together with its
    // own spinner.
    auto matrix = loadMatrix();
    co_await std::move(matrix);
}

// Loads catalog and grants for the selected role and discards edits not yet saved, because both
// sets are cleared before the request. The same overlap rule as in loadRoles applies, with its own
// counter.
QCoro::Task<> RolePermissionsMatrixPage::loadMatrix() {
    QPointer<RolePermissionsMatrixPage> self(this);
    const quint64 generation = ++matrixGeneration_;
    if (!selectedRoleId_ || selectedRoleId_->isEmpty()) {
        matrixState_ = MatrixState::absent;
        render();
        co_return;
    }
    // A copy, since selectedRoleId_ can change while the requests run; the later comparison needs
    // the role that was asked for.
    const QString roleId = *selectedRoleId_;
    // Each load starts with every resource unfolded.
    collapsed_.clear();
    // The sets belong to the role they were read for.
    granted_.clear();
    saved_.clear();
    matrixState_ = MatrixState::loading;
    render();
    try {
        // Both calls are made before either is awaited, so the second request need not wait for
        // the first answer. Nothing is stored until both have arrived, so a failure of one never
        // leaves a new catalog with missing grants.
        auto catalogLoading = service_.getSecurityCatalog();
        auto matrixLoading = service_.getPermissionsMatrix(roleId);
        std::vector<SecurityCatalogEntryDTO> catalog = co_await std::move(catalogLoading);
        // The role is compared as well as the counter because setRoleId changes the selection at
        // once, while matrixGeneration_ rises only when the role list has come back.
        std::vector<PermissionModuleDTO> modules = co_await std::move(matrixLoading);
        // An answer for a role no longer selected is dropped.
        if (!self || generation != matrixGeneration_ || selectedRoleId_ != roleId) co_return;
        for (const PermissionModuleDTO& module : modules) {
            for (const PermissionItemDTO& item : module.permissions) {
                // Only granted items enter, and they enter both sets alike, so a fresh load starts
                // with no unsaved changes.
                if (!item.isGranted) continue;
                granted_.add(item.permissionCode);
                saved_.add(item.permissionCode);
            }
        }
        catalog_ = std::move(catalog);
        matrixState_ = MatrixState::loaded;
    } catch (const std::exception& failure) {
        if (!self || generation != matrixGeneration_) co_return;
        matrixError_ = errorText(failure);
        matrixState_ = MatrixState::failed;
    }
    render();
}

// Called by the dropdown. Picking the current role again also reloads it, and roleId_ stays as it
// was because that field tracks only ids from outside.
void RolePermissionsMatrixPage::selectRole(const QString& roleId) {
    if (roleId.isEmpty()) return;
    selectedRoleId_ = roleId;
    fireAndForget(loadMatrix(), QStringLiteral("matrix load"));
}

void RolePermissionsMatrixPage::setStatusFilter(const QString& filter) {
    statusFilter_ = filter;
    renderList();
}

// Changes only the working set; nothing reaches the service before save. The full render is needed
// because the badge and both buttons depend on the new count.
void RolePermissionsMatrixPage::togglePermission(const QString& code) {
    granted_.toggle(code);
    render();
}

// Changes the whole resource and renders once at the end, not once per action. It works on all
// actions of the resource, including those the current filter or search hides.
void RolePermissionsMatrixPage::setResourcePermissions(const QString& resourceKey, bool grant) {
    const SecurityCatalogResourceDTO* resource = resourceByKey(resourceKey);
    if (!resource) return;
    for (const SecurityCatalogActionDTO& action : resource->actions) {
        if (grant) {
            granted_.add(action.permissionCode);
        } else {
            granted_.remove(action.permissionCode);
        }
    }
    render();
}

void RolePermissionsMatrixPage::toggleResourceExpanded(const QString& resourceKey) {
    // QSet::remove reports whether the key was present, so one line does both directions: a folded
    // key is removed, any other is inserted.
    if (!collapsed_.remove(resourceKey)) collapsed_.insert(resourceKey);
    renderList();
}

// Both differences are computed now, so the dialog shows the state at opening. The confirm
// callback holds a QPointer because the page may be gone by the time it runs.
void RolePermissionsMatrixPage::showReviewChangesDialog() {
    QPointer<RolePermissionsMatrixPage> self(this);
    fireAndForget(RolePermissionsReviewDialog::show(
                      granted_.missingFrom(saved_), this,
                      [self] {
                          if (self) fireAndForget(self->save(), QStringLiteral("matrix save"));
                      },
                      saved_.missingFrom(granted_)),
                  QStringLiteral("matrix review"));
}

QCoro::Task<> RolePermissionsMatrixPage::save() {
    if (!selectedRoleId_ || selectedRoleId_->isEmpty()) co_return;
    QPointer<RolePermissionsMatrixPage> self(this);
    // Rendered before the request so that the save button shows as loading and loses its handler,
    // which prevents a second press from sending the set again.
    isSaving_ = true;
    render();
    // A snapshot, because granted_ can be edited while the request runs. If {a, b} is sent and c
    // is ticked meanwhile, saved_ becomes {a, b} and c still shows as unsaved.
    const GrantSet sent = granted_;
    try {
        // Sends the complete set of codes, not the differences.
        auto saving = service_.saveRolePermissions(*selectedRoleId_, sent.codes());
        co_await std::move(saving);
        // The signed-in person's own rights may have changed.
        fireAndForget(PlatformIdentityRuntime::instance().refreshContextInBackground(), QStringLiteral("context refresh"));
        if (self) {
            saved_ = sent;
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, text("msgSaveSuccess"));
        }
    } catch (const std::exception& failure) {
        // On failure saved_ is left alone, so the edits stay unsaved and the save can be tried
        // again.
        if (self) {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                        text("secSaveFailed", "خطأ أثناء حفظ الصلاحيات: ") + errorText(failure));
        }
    }
    if (!self) co_return;
    isSaving_ = false;
    render();
}

// Redraws the page from its fields and is meant to be called after any of them changes. Until
// roles are loaded it only picks a page and returns, leaving header and list as they were.
void RolePermissionsMatrixPage::render() {
    switch (rolesState_) {
    case RolesState::loading: states_->setCurrentIndex(0); return;
    case RolesState::failed:
        rolesErrorText_->setText(rolesError_);
        states_->setCurrentIndex(1);
        return;
    case RolesState::empty: states_->setCurrentIndex(2); return;
    case RolesState::loaded: states_->setCurrentIndex(3); break;
    }
    using Option = design::NuvraDropdownOption<QString>;
    design::NuvraDropdown<QString>::Params roles;
    roles.label = text("eaNavSecurityRoles");
    roles.icon = QStringLiteral("security");
    for (const EnterpriseRoleDTO& role : roles_)
        roles.options.push_back(Option{role.id, role.name + QStringLiteral(" (") + role.code + u')'});
    // The handler is set anew on each pass together with options and value, as the params are
    // built from scratch here.
    roles.value = selectedRoleId_.value_or(QString());
    roles.onChanged = [this](const QString& id) { selectRole(id); };
    roleBox_->setParams(std::move(roles));

    const int unsaved = unsavedCount();
    unsavedBadge_->setVisible(unsaved > 0);
    unsavedBadge_->setBadge(eaTr(QStringLiteral("secUnsavedCount"), {{QStringLiteral("count"), QString::number(unsaved)}}),
                            design::NuvraBadgeVariant::warning);
    // Starts from the button's current params so that icon, variant and caption survive; only the
    // handler is replaced. With 0 unsaved changes it becomes empty.
    design::NuvraButtonParams review = review_->params();
    review.onPressed = unsaved >= 1 ? std::function<void()>([this] { showReviewChangesDialog(); }) : std::function<void()>{};
    review_->setParams(std::move(review));
    design::NuvraButtonParams save = save_->params();
    save.isLoading = isSaving_;
    // All four conditions must hold. For example, two changes on an editable role allow saving,
    // but not while a save is running or a matrix is loading.
    const bool canSave = hasUnsavedChanges() && matrixState_ != MatrixState::loading && isEditable() && !isSaving_;
    save.onPressed = canSave ? std::function<void()>([this] { fireAndForget(this->save(), QStringLiteral("matrix save")); })
                             : std::function<void()>{};
    save_->setParams(std::move(save));
    // The notice needs a role found in the list, because isEditable is also false when nothing is
    // selected.
    const EnterpriseRoleDTO* role = selectedRoleId_ ? findRole(roles_, *selectedRoleId_) : nullptr;
    readOnlyRow_->setVisible(role && !isEditable());
    ui_access::selectFilterChip(chips_, statusFilter_);
    delegate_->setEditable(isEditable());

    switch (matrixState_) {
    case MatrixState::loading: body_->setCurrentIndex(0); break;
    case MatrixState::failed:
        matrixErrorText_->setText(matrixError_);
        body_->setCurrentIndex(1);
        break;
    case MatrixState::loaded:
        // A loaded but empty catalog shares page 3 with the absent state.
        body_->setCurrentIndex(catalog_.empty() ? 3 : 2);
        renderList();
        break;
    case MatrixState::absent: body_->setCurrentIndex(3); break;
    }
    // renderList arranges only in the loaded state, so the other states need this call.
    arrange();
}

// Refilters and refills the tree without touching the role controls. Does nothing unless a matrix
// is loaded, so search and filter input is harmless earlier: the text and filter are kept and used
// on the next fill.
void RolePermissionsMatrixPage::renderList() {
    if (matrixState_ != MatrixState::loaded) return;
    // Repeated from render because setStatusFilter comes straight here.
    ui_access::selectFilterChip(chips_, statusFilter_);
    // Refilling can move the scroll position, so it is saved first and restored only after
    // expansion, when the rows have their full height again.
    const int scrolled = tree_->verticalScrollBar()->value();
    filling_ = true;
    fillCatalogModel(*model_, filterCatalog(catalog_, granted_, saved_, statusFilter_, search_->text()), granted_, isEditable());
    filling_ = false;
    // Expansion is applied again after each fill, with collapsed_ as its source. Application rows
    // are always open; a resource is open unless its key is in the set.
    for (int a = 0; a < model_->rowCount(); ++a) {
        const QModelIndex app = model_->index(a, 0);
        tree_->setExpanded(app, true);
        for (int r = 0; r < model_->rowCount(app); ++r) {
            const QModelIndex resource = model_->index(r, 0, app);
            tree_->setExpanded(resource, !collapsed_.contains(resource.data(resourceKeyRole).toString()));
        }
    }
    tree_->verticalScrollBar()->setValue(scrolled);
    arrange();
}

// Needs the tree and the model, and runs on each render and on resizing. In the wide layout the
// tree scrolls by itself and keeps at least 240 pixels.
void RolePermissionsMatrixPage::arrange() {
    // Narrow: header and list scroll together, the list as tall as its rows.
    const bool narrow = width() < kNarrow;
    if (!narrow) {
        tree_->setMinimumHeight(240);
        tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    int height = 0;
    // indexBelow steps through rows as displayed, so children of folded resources add nothing. Ten
    // rows of 30 pixels give 300, and the minimum height below becomes 308.
    for (QModelIndex index = model_->index(0, 0); index.isValid(); index = tree_->indexBelow(index))
        height += tree_->sizeHintForIndex(index).height();
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setMinimumHeight(height + 8);
}

void RolePermissionsMatrixPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only here can the width cross kNarrow without any state change.
    arrange();
}

}  // namespace nuvra::permissions
