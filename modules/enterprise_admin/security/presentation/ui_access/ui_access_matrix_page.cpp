/*
 * Lets an administrator edit one role's screen rules and store them as a whole. start() reads the
 * roles, begins loading the first role's rules without waiting for them, and then reads the
 * catalog. current_ holds the rules being edited and saved_ those last loaded or stored; their
 * difference feeds the review list. Code that changes state then calls render(), which sets the
 * widgets from that state and refills the tree. The asynchronous methods test a QPointer after
 * waiting, because the page can be destroyed meanwhile, and loadRules() also drops answers that a
 * newer load has overtaken.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_delegate.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace nuvra::ui_access {

namespace {

// Page width in pixels below which the whole page scrolls: 767 is one column, 768 is not.
constexpr int kOneColumnBelow = 768;

// The button starts without a handler. Fixed actions get one through setPressed right after
// creation; Review and Save get theirs in render().
design::NuvraButton* button(const QString& label, const QString& icon, design::NuvraButtonVariant variant, const char* name,
                            QWidget* parent) {
    design::NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.variant = variant;
    auto* made = new design::NuvraButton(params, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Starts from the button's present parameters, so its label, icon and variant survive. The loading
// flag goes back to false unless it is passed again.
void setPressed(design::NuvraButton* target, std::function<void()> onPressed, bool loading = false) {
    design::NuvraButtonParams params = target->params();
    params.onPressed = std::move(onPressed);
    params.isLoading = loading;
    target->setParams(std::move(params));
}

}  // namespace

// Uses the facade's service when none is given, which lets a caller supply its own.
UIAccessMatrixPage::UIAccessMatrixPage(SecurityService* security, QWidget* parent)
    : QWidget(parent), security_(security ? *security : EnterpriseAdminFacade::instance().security()) {
    setObjectName(QStringLiteral("UIAccessMatrixPage"));
    auto* page = design::flushColumn(this);
    design::NuvraIconButtonParams preview;
    preview.icon = QStringLiteral("preview");
    preview.tooltip = uiText("eaUIMatrixBtnPreview");
    preview.onPressed = [this] { openPreview(); };
    auto* previewAction = new design::NuvraIconButton(preview, this);
    previewAction->setObjectName(QStringLiteral("uiMatrixPreviewAction"));
    page->addWidget(
        titleBar(uiText("eaNavUIAccessMatrix", "مصفوفة الوصول للواجهات (UI Access Matrix)"), previewAction, {}, this));

    // The order of insertion matters: the spinner is index 0 and the catalog message index 1, and
    // render() selects both by number.
    body_ = new QStackedWidget(this);
    auto* loading = new QWidget(body_);
    auto* loadingLayout = new QVBoxLayout(loading);
    loadingLayout->addWidget(new design::NuvraSpinner(28, loading), 0, Qt::AlignCenter);
    body_->addWidget(loading);
    catalogMessage_ = plainLabel({}, body_);
    catalogMessage_->setObjectName(QStringLiteral("uiMatrixCatalogError"));
    catalogMessage_->setAlignment(Qt::AlignCenter);
    catalogMessage_->setWordWrap(true);
    QPalette palette = catalogMessage_->palette();
    palette.setColor(QPalette::WindowText, design::controlThemeFor(this).error);
    catalogMessage_->setPalette(palette);
    body_->addWidget(catalogMessage_);
    // Creates the widgets that render() writes to, so it has to come before the call below.
    buildContent();
    page->addWidget(body_, 1);
    render();
    // A QCoro task runs at once up to its first real wait, so the widgets must be complete by now.
    fireAndForget(start(), QStringLiteral("UI access matrix start"));
}

// The tree sits inside an outer scroll area. Both can scroll, and applyLayoutMode() decides which
// one does.
void UIAccessMatrixPage::buildContent() {
    scroll_ = design::makeFlatScrollArea(body_, QStringLiteral("uiMatrixScroll"));
    column_ = new QWidget(scroll_);
    auto* column = design::paddedColumn(column_, QMargins(16, 8, 16, 16));
    column->addWidget(headerCard());
    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView(column_);
    tree_->setObjectName(QStringLiteral("uiMatrixTree"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    // Rows differ in height: 52 for an application, 90 or 118 for a screen.
    tree_->setUniformRowHeights(false);
    tree_->setSelectionMode(QAbstractItemView::NoSelection);
    // No editor opens, but a mouse release still reaches the delegate's editorEvent, which is how
    // a rule is changed.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setMouseTracking(true);
    tree_->setItemDelegate(
        new UIAccessMatrixDelegate([this](const QString& code, const QString& value) { setRule(code, value); }, tree_));
    column->addWidget(tree_, 1);
    scroll_->setWidget(column_);
    body_->addWidget(scroll_);
}

QWidget* UIAccessMatrixPage::headerCard() {
    auto* inner = new QWidget;
    auto* column = design::flushColumn(inner);
    auto* subtitle = plainLabel(uiText("eaUIMatrixRoleSelectorSubtitle"), inner, 12);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);

    auto* row = new QWidget(inner);
    auto* flow = new design::FlowLayout(row, 12, 8);
    flow->setSpaceBetween(true);
    // Left empty here; renderRoles() supplies the options, value and handler once roles are known.
    design::NuvraDropdown<QString>::Params roleParams;
    roleSelector_ = new design::NuvraDropdown<QString>(
        roleParams, [](const QString& id) { return id; }, row);
    roleSelector_->setObjectName(QStringLiteral("uiMatrixRoleSelector"));
    roleSelector_->setFixedWidth(280);
    flow->addWidget(roleSelector_);
    auto* actions = new QWidget(row);
    auto* actionRow = design::flushRow(actions);
    unsavedBadge_ = new design::NuvraBadge({}, design::NuvraBadgeVariant::warning, actions);
    unsavedBadge_->setObjectName(QStringLiteral("uiMatrixUnsavedBadge"));
    actionRow->addWidget(unsavedBadge_);
    review_ = button(uiText("eaUIMatrixReviewBtn"), QStringLiteral("rate_review"), design::NuvraButtonVariant::outlined,
                     "uiMatrixReview", actions);
    actionRow->addWidget(review_);
    auto* preview = button(uiText("eaUIMatrixBtnPreview"), QStringLiteral("preview"), design::NuvraButtonVariant::outlined,
                           "uiMatrixPreview", actions);
    setPressed(preview, [this] { openPreview(); });
    actionRow->addWidget(preview);
    // Gets its handler in render(), which depends on unsaved changes and on the rules having
    // loaded.
    save_ = button(uiText("eaCommonSave", "حفظ مصفوفة الواجهات"), QStringLiteral("save"), design::NuvraButtonVariant::primary,
                   "uiMatrixSave", actions);
    actionRow->addWidget(save_);
    flow->addWidget(actions);
    column->addWidget(row);

    rulesBanner_ = new QWidget(inner);
    rulesBanner_->setObjectName(QStringLiteral("uiMatrixRulesError"));
    auto* bannerRow = design::flushRow(rulesBanner_);
    rulesBannerText_ = plainLabel({}, rulesBanner_);
    rulesBannerText_->setWordWrap(true);
    QPalette palette = rulesBannerText_->palette();
    palette.setColor(QPalette::WindowText, design::controlThemeFor(this).error);
    rulesBannerText_->setPalette(palette);
    bannerRow->addWidget(rulesBannerText_, 1);
    auto* retry = button(uiText("eaUIMatrixRetryRules"), QStringLiteral("refresh"), design::NuvraButtonVariant::outlined,
                         "uiMatrixRetryRules", rulesBanner_);
    // Repeats the load for the selected role. loadRules() leaves the failed state at once, which
    // hides this banner again.
    setPressed(retry, [this] { fireAndForget(loadRules(), QStringLiteral("UI access rules")); });
    bannerRow->addWidget(retry);
    column->addWidget(rulesBanner_);

    // Typing redraws the page, and rebuildList() reads the text straight from the box, so no copy
    // of it is kept.
    search_ = redrawingSearchBox(
        "eaUIMatrixSearchPlaceholder", "uiMatrixSearch", [this] { render(); }, inner);
    column->addWidget(search_);
    chips_ = filterChipRow(
        {{uiText("eaUIMatrixFilterAll"), kAll},
         {uiText("eaUIMatrixFilterAllow"), kAllow},
         {uiText("eaUIMatrixFilterDeny"), kDeny},
         {uiText("eaUIMatrixFilterInherit"), kInherit},
         {uiText("eaUIMatrixFilterUnsaved"), kUnsaved}},
        QStringLiteral("uiMatrixFilter_"), [this](const QString& value) { setStatusFilter(value); }, inner);
    column->addWidget(chips_);
    auto* card = new design::NuvraCard(inner);
    card->setObjectName(QStringLiteral("uiMatrixHeaderCard"));
    return card;
}

// A failed role read does not stop the catalog read, and a failed catalog read leaves the roles in
// place.
QCoro::Task<> UIAccessMatrixPage::start() {
    QPointer<UIAccessMatrixPage> guard(this);
    SecurityService* security = &security_;
    std::vector<EnterpriseRoleDTO> roles;
    try {
        auto reading = security->getRoles();
        roles = co_await std::move(reading);
    } catch (const std::exception&) {
        roles.clear();  // no selector, nothing to load
    }
    // Covers success and failure alike, before the first member is written.
    if (!guard) co_return;
    roles_ = std::move(roles);
    // A role chosen while the roles were still being read is kept.
    if (!roles_.empty() && selectedRoleId_.isEmpty()) {
        selectedRoleId_ = roles_.front().id;
        // Not awaited, so the rules and the catalog load side by side and either may finish first.
        fireAndForget(loadRules(), QStringLiteral("UI access rules"));
    }
    render();
    try {
        auto reading = security->getSecurityCatalog();
        std::vector<SecurityCatalogEntryDTO> catalog = co_await std::move(reading);
        if (!guard) co_return;
        catalog_ = std::move(catalog);
        catalogState_ = CatalogState::ready;
    } catch (const std::exception& error) {
        if (!guard) co_return;
        // Replaces the whole content with the message, while a failed rules read only shows the
        // banner.
        catalogState_ = CatalogState::failed;
        catalogError_ = errorText(error);
    }
    render();
}

// Stores the version that the next save sends along, so that a change made elsewhere can be
// noticed as a conflict.
QCoro::Task<> UIAccessMatrixPage::refreshExpectedVersion() {
    QPointer<UIAccessMatrixPage> guard(this);
    auto refreshing = PlatformIdentityRuntime::instance().refreshContextInBackground();
    co_await std::move(refreshing);
    if (!guard) co_return;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    // Without a context the version falls back to 1.
    expectedVersion_ = context ? context->authorization.uiAccess.version : 1;
}

// Loads the selected role's rules from scratch, dropping unsaved edits. It ends in loaded or
// failed, or changes nothing further if it was overtaken. Only a successful load emits
// rulesApplied.
QCoro::Task<> UIAccessMatrixPage::loadRules() {
    QPointer<UIAccessMatrixPage> guard(this);
    // If role A loads as generation 1 and the user picks role B, B becomes 2; A's late answer then
    // finds 1 != 2 and is dropped. Two loads of the same role are told apart the same way.
    const quint64 generation = ++rulesGeneration_;
    const QString roleId = selectedRoleId_;
    // Both maps are emptied before the first wait, so the previous role's rules are not shown
    // under the new one.
    current_.clear();
    saved_.clear();
    rulesState_ = RulesState::loading;
    rulesError_.clear();
    render();
    // The guard has to be tested first: the other two tests read members, which is invalid once
    // the page is gone.
    const auto stale = [&] { return !guard || generation != rulesGeneration_ || roleId != selectedRoleId_; };
    // The version is read before the rules. If someone saves in between, the page holds newer
    // rules with an older version and its save conflicts; the other order could overwrite rules
    // never seen here.
    auto refreshing = refreshExpectedVersion();
    co_await std::move(refreshing);
    if (stale()) co_return;
    std::vector<RoleUIAccessRuleDTO> rules;
    try {
        auto reading = security_.getRoleUIAccessRules();
        rules = co_await std::move(reading);
    } catch (const std::exception& error) {
        if (stale()) co_return;
        // The maps stay as they are and the state keeps Save without a handler until a retry
        // succeeds.
        rulesState_ = RulesState::failed;
        rulesError_ = QStringLiteral("فشل تحميل قواعد الوصول: ") + errorText(error);
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, rulesError_);
        render();
        co_return;
    }
    if (stale()) co_return;
    // The request names no role, so the answer is narrowed to this role here. Writing each rule to
    // both maps means a loaded rule does not count as a change.
    for (const auto& [key, value] : rulesOfRole(rules, roleId)) {
        current_.set(key, value);
        saved_.set(key, value);
    }
    rulesState_ = RulesState::loaded;
    render();
    emit rulesApplied();
}

// Changes only the working copy; nothing is sent until a save. The redraw refills the model, so
// indexes held from before the call are no longer valid.
void UIAccessMatrixPage::setRule(const QString& screenCode, const QString& value) {
    current_.set(screenCode, value);
    render();
}

// Calling this with the role already selected reloads it and drops unsaved edits. An empty id is
// ignored.
void UIAccessMatrixPage::selectRole(const QString& roleId) {
    if (roleId.isEmpty()) return;
    selectedRoleId_ = roleId;
    render();
    fireAndForget(loadRules(), QStringLiteral("UI access rules"));
}

void UIAccessMatrixPage::setStatusFilter(const QString& value) {
    statusFilter_ = value;
    render();
}

// The dialog gets the list of changes as it stood on opening, while confirming saves whatever
// current_ holds at that time.
QCoro::Task<> UIAccessMatrixPage::showReviewChangesDialog() {
    QPointer<UIAccessMatrixPage> guard(this);
    // The callback holds its own guard because it may run when the page no longer exists.
    auto showing = UIAccessMatrixReviewDialog::show(changeList(current_, saved_), this, [guard] {
        if (guard) fireAndForget(guard->saveChanges(), QStringLiteral("UI access save"));
    });
    co_await std::move(showing);
}

// Sends the selected role's rules together with the expected version. Edits survive an ordinary
// error, so the user can try again; a version conflict reloads instead. Without a selected role it
// returns before any state changes, and saveFinished is not emitted.
QCoro::Task<> UIAccessMatrixPage::saveChanges() {
    if (selectedRoleId_.isEmpty()) co_return;
    QPointer<UIAccessMatrixPage> guard(this);
    // Drawn before the request starts, so the Save button shows its loading state while waiting.
    isSaving_ = true;
    render();
    const QString roleId = selectedRoleId_;
    try {
        // Built from the full catalog, not from the filtered list, so a search or status filter
        // does not leave screens out.
        auto saving = security_.replaceRoleUIAccessRulesBulk(expectedVersion_, roleId, bulkRules(catalog_, current_));
        const Json answer = co_await std::move(saving);
        if (!guard) co_return;
        const Json* version = findMember(answer, "version");
        // The next save must carry the new version: if the answer says 8, then 8 is sent. An
        // answer without an integer version leaves the old one.
        if (version && version->is_number_integer()) expectedVersion_ = version->get<qint64>();
        saved_ = current_;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                    QStringLiteral("تم حفظ مصفوفة الوصول للواجهات وتحديث قواعد الرؤية بنجاح"));
        IdentityAdapter& identity = EnterpriseAdminFacade::instance().identity();
        const QString organizationId = identity.currentOrganizationId();
        // Enters the current organization again without waiting for it, so saveFinished does not
        // tell whether that has ended.
        if (!organizationId.isEmpty()) fireAndForget(identity.switchOrganization(organizationId), QStringLiteral("re-entry"));
    } catch (const std::exception& error) {
        if (!guard) co_return;
        if (isVersionConflict(error)) {
            design::NuvraSnackBar::show(
                this, design::NuvraSnackBarType::warning,
                QStringLiteral("تم تعديل مصفوفة الوصول بواسطة مستخدم آخر. يرجى إعادة تحميل أحدث نسخة قبل الحفظ."));
            // Fetches the newer version and rules. The local edits are cleared at once, so they
            // have to be made again on top of the stored state.
            fireAndForget(loadRules(), QStringLiteral("UI access rules"));
        } else {
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                        QStringLiteral("خطأ أثناء الحفظ: ") + errorText(error));
        }
    }
    // Success and both kinds of error meet here, so the loading state ends whichever way the save
    // went.
    if (!guard) co_return;
    isSaving_ = false;
    render();
    // Emitted after failures too, so a listener cannot take it as proof that the rules were
    // stored. After a conflict the reload may still be running.
    emit saveFinished();
}

void UIAccessMatrixPage::openPreview() {
    const auto& push = EnterpriseAdminShell::fullPagePusher();
    // Checked before the preview page is created, so none is made when there is nothing to push
    // it.
    if (!push) return;
    fireAndForget(push(this, new UserUIAccessPreviewPage()), QStringLiteral("UI access preview"));
}

// Safe to call repeatedly, as it starts no loading itself. The whole tree is refilled each time,
// even for a change that only touches a button.
void UIAccessMatrixPage::render() {
    switch (catalogState_) {
    case CatalogState::loading: body_->setCurrentIndex(0); break;
    case CatalogState::failed:
        catalogMessage_->setText(QStringLiteral("خطأ في تحميل الكتالوج: ") + catalogError_);
        body_->setCurrentIndex(1);
        break;
    case CatalogState::ready: body_->setCurrentWidget(scroll_); break;
    }
    renderRoles();
    const int count = unsaved();
    unsavedBadge_->setVisible(count > 0);
    unsavedBadge_->setBadge(eaTr(QStringLiteral("secUnsavedCount"), {{QStringLiteral("count"), QString::number(count)}}),
                            design::NuvraBadgeVariant::warning);
    // An empty function takes the handler away again once the last change has been undone or
    // saved.
    setPressed(review_, count >= 1 ? std::function<void()>(
                                         [this] { fireAndForget(showReviewChangesDialog(), QStringLiteral("UI access review")); })
                                   : std::function<void()>());
    // Until the selected role's rules are in, a save would send every screen as INHERIT.
    const bool rulesReady = selectedRoleId_.isEmpty() || rulesState_ == RulesState::loaded;
    // isSaving_ is passed on each redraw, because setPressed would otherwise end the loading state
    // in the middle of a save.
    setPressed(save_,
               count > 0 && rulesReady
                   ? std::function<void()>([this] { fireAndForget(saveChanges(), QStringLiteral("UI access save")); })
                   : std::function<void()>(),
               isSaving_);
    rulesBanner_->setVisible(rulesState_ == RulesState::failed);
    rulesBannerText_->setText(rulesError_);
    selectFilterChip(chips_, statusFilter_);
    rebuildList();
}

// Without roles the selector is hidden and its old parameters stay untouched.
void UIAccessMatrixPage::renderRoles() {
    roleSelector_->setVisible(!roles_.empty());
    if (roles_.empty()) return;
    design::NuvraDropdown<QString>::Params params;
    params.label = uiText("eaUIMatrixRoleSelectorTitle", "تحديد الدور الأمني المستهدف");
    for (const EnterpriseRoleDTO& role : roles_)
        params.options.push_back({role.id, role.name + QStringLiteral(" (") + role.code + u')'});
    // Shows the first role when none is selected, without selecting it.
    params.value = selectedRoleId_.isEmpty() ? roles_.front().id : selectedRoleId_;
    params.onChanged = [this](const QString& id) {
        // Choosing the role already shown must not reload it, since that would discard unsaved
        // edits.
        if (id != selectedRoleId_) selectRole(id);
    };
    params.maxWidth = 280;
    roleSelector_->setParams(std::move(params));
}

// The filter gets both maps because the unsaved status depends on how they differ, while the rows
// show current_.
void UIAccessMatrixPage::rebuildList() {
    fillMatrixModel(*model_, filterCatalog(catalog_, {search_->lineEdit()->text(), statusFilter_}, current_, saved_), current_);
    // Refilling collapsed the tree. It has to be open before the layout step, whose height counts
    // the screens as visible rows.
    tree_->expandAll();
    applyLayoutMode();
}

// Gives scrolling to exactly one of the two nested areas: the page when narrow, the tree when
// wide. Two active vertical scroll bars would compete for the wheel.
void UIAccessMatrixPage::applyLayoutMode() {
    oneColumn_ = width() < kOneColumnBelow;
    scroll_->setVerticalScrollBarPolicy(oneColumn_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    tree_->setVerticalScrollBarPolicy(oneColumn_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (!oneColumn_) {
        // Undoes the fixed height from the narrow mode, which sets both the minimum and the
        // maximum.
        tree_->setMinimumHeight(0);
        tree_->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // Shrink-wrapped: the tree is as tall as its rows.
    int height = 2 * tree_->frameWidth();
    QStyleOptionViewItem option;
    option.initFrom(tree_);
    // The row heights do not depend on this width; the delegate only hands it back in its size.
    option.rect.setWidth(tree_->viewport()->width());
    for (int a = 0; a < model_->rowCount(); ++a) {
        const QModelIndex app = model_->index(a, 0);
        height += tree_->itemDelegate()->sizeHint(option, app).height();
        for (int s = 0; s < model_->rowCount(app); ++s)
            height += tree_->itemDelegate()->sizeHint(option, model_->index(s, 0, app)).height();
    }
    tree_->setFixedHeight(height);
}

void UIAccessMatrixPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Row heights stay the same at any width, so only crossing the limit calls for new work. This
    // also corrects the mode chosen in the constructor, before the page had its real size.
    if ((event->size().width() < kOneColumnBelow) != oneColumn_) applyLayoutMode();
}

}  // namespace nuvra::ui_access
