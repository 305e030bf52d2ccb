/*
 * Shows who holds one role, lets a holding be revoked and gives the role to several accounts
 * within one scope. The widgets write what the user picks into a RoleAssignmentsState; its
 * `changed` signal leads to render(), which redraws the chips, the form and the list from that
 * state. The constructor builds the widgets before it connects the signals, and loading waits for
 * the first show event. Work that would replace a widget from inside its own handler is put off to
 * the event loop.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_form_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_frame_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_lists.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_view_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/scope_row.h"
#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"
#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "modules/organization/lookup/nuvra_organization_autocomplete.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {

using namespace role_assignments;

namespace {

// The numbers are the page positions in `targets_`, in the order buildScopeTargets() adds them, so
// both must change together. The platform, like a value not listed here, gets 3, the blank page.
int assignmentTargetIndexOf(const QString& scopeType) {
    if (scopeType == kFacility) return 0;
    if (scopeType == kOrganization) return 1;
    if (scopeType == kUnit) return 2;
    return 3;
}

// Also serves the dropdown as its text function. A value not listed here reads as the facility
// level.
QString scopeTypeText(const QString& scopeType) {
    if (scopeType == kOrganization) return texts::scopeOrganization();
    if (scopeType == kUnit) return texts::scopeOperationalUnit();
    if (scopeType == kPlatform) return texts::scopePlatform();
    return texts::scopeFacility();
}

// A chosen account: its letter avatar and a removable chip with its name.
QWidget* accountChip(const UserAccountLookupItem& account, std::function<void()> onRemove, QWidget* parent) {
    // An account with an empty person name and the username "lab.technician" is shown as
    // "lab.technician", and its avatar letter is taken from that same text.
    const QString name = account.personName && !account.personName->isEmpty() ? *account.personName : account.username;
    auto* item = new QWidget(parent);
    item->setObjectName(QStringLiteral("selectedAccount"));
    auto* line = design::flushRow(item, 4);
    line->addWidget(avatar(avatarLetter(name, QStringLiteral("?")), {}, item, 24));
    auto* chip = new design::NuvraChip(name, design::NuvraChipKind::tag, item);
    chip->setObjectName(QStringLiteral("selectedAccountChip"));
    // With `item` as the context, the connection ends when the chip's widget is deleted.
    QObject::connect(chip, &design::NuvraChip::deleteRequested, item, std::move(onRemove));
    line->addWidget(chip);
    return item;
}

}  // namespace

QCoro::Task<> RoleAssignedUsersDialog::show(QWidget* context, QString roleCode, QString roleId, QString roleName,
                                            QString grantRefusal) {
    // The constructor takes the id before the code, the reverse of show(). Both are strings, so
    // the compiler would not notice a swap.
    auto* dialog = new RoleAssignedUsersDialog(std::move(roleId), std::move(roleCode), std::move(roleName),
                                               context ? context->window() : nullptr);
    // Done before opening, so that the form and its toggle are already hidden when the dialog
    // appears.
    if (!grantRefusal.isEmpty()) dialog->refuseGrants(grantRefusal);
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
}

// A given `clock` is not owned and must outlive the dialog, which hands it to the search fields
// and reads it at each redraw.
RoleAssignedUsersDialog::RoleAssignedUsersDialog(QString roleId, QString roleCode, QString roleName, QWidget* parent,
                                                 Clock* clock)
    : QDialog(parent),
      roleId_(std::move(roleId)),
      roleCode_(std::move(roleCode)),
      roleName_(std::move(roleName)),
      clock_(clock ? clock : &SystemClock::instance()) {
    setObjectName(QStringLiteral("RoleAssignedUsersDialog"));
    setModal(true);
    setMaximumWidth(kMaxWidth);
    resize(kMaxWidth, 640);
    const EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    // Reads the member `roleId_`, because the parameter of nearly the same name has been moved
    // from. As a child of the dialog, the state is deleted with it.
    state_ = new RoleAssignmentsState(facade.security(), facade.identity(),
                                      {RoleAssignmentsState::Subject::role, roleId_, std::nullopt}, this);

    QScrollArea* scroll = fillWithScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* column = design::paddedColumn(content, QMargins(20, 20, 20, 20), 16);
    column->addWidget(buildHeader());

    toggle_ = addHeadingWithToggle(column, plainLabel(texts::currentHolders(), content, 16, true), content, "roleHoldersToggle");
    // Needs `state_` to exist, since the form reads the scope type and the offered levels while it
    // is built.
    form_ = buildForm();
    column->addWidget(form_);
    // Starts with empty text on purpose: render() takes any text in this label as the sign that
    // grants are refused.
    grantRefusal_ = plainLabel(QString(), content);
    grantRefusal_->setObjectName(QStringLiteral("roleHoldersGrantRefusal"));
    grantRefusal_->setWordWrap(true);
    grantRefusal_->hide();
    column->addWidget(grantRefusal_);

    listScroll_ = design::makeFlatScrollArea(content, QStringLiteral("roleHoldersListArea"));
    // Caps the list at 350 pixels, while render() sets the minimum to the smaller of the rows'
    // height and this cap. Rows needing 200 get 200; rows needing 900 get 350 and scroll inside.
    listScroll_->setMaximumHeight(kListMaxHeight);
    auto* listHost = new QWidget(listScroll_);
    listArea_ = design::flushColumn(listHost);
    listScroll_->setWidget(listHost);
    column->addWidget(listScroll_);
    column->addStretch();

    design::NuvraButtonParams close;
    close.label = texts::close();
    close.onPressed = [this] { accept(); };
    auto* closeButton = new design::NuvraButton(close, content);
    closeButton->setObjectName(QStringLiteral("roleHoldersClose"));
    column->addWidget(closeButton, 0, Qt::AlignTrailing);
    scroll->setWidget(content);

    // Connected only now because render() uses the widgets without null checks. The direct call to
    // render() below draws the initial state, for which no signal has to arrive.
    connect(state_, &RoleAssignmentsState::changed, this, &RoleAssignedUsersDialog::render);
    connect(state_, &RoleAssignmentsState::assigned, this, &RoleAssignedUsersDialog::clearTargets);
    showToastsOf(state_, this);
    render();
}

RoleAssignedUsersDialog::~RoleAssignedUsersDialog() = default;

// Worked out anew at each call from the state's present rights. The platform comes last and only
// when it may be assigned, so the list has three or four entries.
QStringList RoleAssignedUsersDialog::offeredScopeTypes() const {
    QStringList types{kFacility, kOrganization, kUnit};
    if (state_->mayAssignPlatformScope()) types.append(kPlatform);
    return types;
}

QWidget* RoleAssignedUsersDialog::buildHeader() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* header = new QWidget(this);
    auto* line = design::flushRow(header, 12);
    auto* people = new design::IconView(header);
    people->setIcon(QStringLiteral("people"), 28, theme.primary);
    line->addWidget(people, 0, Qt::AlignTop);
    auto* headings = new QVBoxLayout;
    auto* title = plainLabel(texts::holdersTitle(roleName_), header, 18, true);
    title->setObjectName(QStringLiteral("roleHoldersTitle"));
    headings->addWidget(title);
    auto* code = plainLabel(texts::holdersCode(roleCode_), header);
    code->setObjectName(QStringLiteral("roleHoldersCode"));
    code->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    headings->addWidget(code);
    line->addLayout(headings, 1);
    design::NuvraIconButtonParams close;
    close.icon = QStringLiteral("close");
    close.tooltip = texts::close();
    // This icon rejects while the button at the bottom accepts. show() returns no result, so its
    // callers see no difference.
    close.onPressed = [this] { reject(); };
    auto* closeButton = new design::NuvraIconButton(close, header);
    closeButton->setObjectName(QStringLiteral("roleHoldersCloseIcon"));
    line->addWidget(closeButton, 0, Qt::AlignTop);
    return header;
}

QWidget* RoleAssignedUsersDialog::buildForm() {
    auto* body = new QWidget;
    QVBoxLayout* column = formColumn(body);
    column->addWidget(plainLabel(texts::bulkTitle(), body, 15, true));

    // Created empty and assigned first, because showScopeType() fills the chooser through this
    // member.
    scopeChooser_ = new design::NuvraDropdown<QString>({}, scopeTypeText, body);
    showScopeType();
    scopeChooser_->setObjectName(QStringLiteral("roleHoldersScopeChooser"));
    column->addWidget(new ScopeRow(scopeChooser_, buildScopeTargets(), body));

    column->addWidget(plainLabel(texts::addUsers(), body, 0, true));
    NuvraUserAccountAutocompleteSettings users;
    users.label = texts::userSearch();
    users.hint = texts::userHint();
    users.clock = clock_;
    users.onChanged = [this](const std::optional<design::NuvraAutocompleteValue<UserAccountLookupItem>>& value) {
        const UserAccountLookupItem* chosen = design::selectedEntityOf(value);
        // Emptying the field reports no choice and ends here, so the delayed clearing below adds
        // no account.
        if (!chosen) return;
        state_->addAccount(*chosen);
        // Emptied from the event loop, after the field finished its own choice.
        QPointer<NuvraUserAccountAutocomplete> field(userField_);
        // `this` as context drops the call if the dialog goes first, and the QPointer covers the
        // field being deleted on its own.
        QTimer::singleShot(0, this, [field] {
            if (!field) return;
            field->selectValue(std::nullopt);
            // Blocked so that removing the text is not taken for typing by whatever listens to the
            // input.
            const QSignalBlocker quiet(field->input());
            field->input()->clear();
        });
    };
    userField_ = new NuvraUserAccountAutocomplete(std::move(users), body);
    userField_->setObjectName(QStringLiteral("roleHoldersUserField"));
    column->addWidget(userField_);
    chipsBox_ = new QWidget(body);
    chipsBox_->setObjectName(QStringLiteral("selectedAccounts"));
    chips_ = new design::FlowLayout(chipsBox_, 8, 8);
    column->addWidget(chipsBox_);

    // Only the confirm button is kept, because render() later sets its label, loading mark and
    // handler.
    assign_ =
        addFormButtons(column, body, state_, QStringLiteral("roleHoldersCancel"), QStringLiteral("roleHoldersAssign")).confirm;

    // The body was created without a parent and is handed to the card here; the card is what
    // render() shows and hides as `form_`.
    auto* card = new design::NuvraCard(body, {}, this);
    card->setObjectName(QStringLiteral("roleHoldersForm"));
    return card;
}

QWidget* RoleAssignedUsersDialog::buildScopeTargets() {
    targets_ = new QStackedWidget;
    NuvraFacilityAutocompleteSettings facility = facilityTargetSettings(state_, clock_, texts::facilityHint());
    facility.label = texts::bulkTargetFacility();
    facilityField_ = new NuvraFacilityAutocomplete(std::move(facility), targets_);
    targets_->addWidget(facilityField_);

    NuvraOrganizationAutocompleteSettings organization;
    organization.label = texts::bulkTargetOrganization();
    organization.hint = texts::organizationHint();
    organization.clock = clock_;
    organization.onChanged = [this](const std::optional<OrganizationLookupItem>& chosen) {
        // All target pages exist at once, so a field on a hidden page can still report. The check
        // keeps it from overwriting the id that belongs to the level now chosen.
        if (state_->scopeType() == kOrganization) state_->setScopeId(chosen ? std::optional(chosen->uuid) : std::nullopt);
    };
    organizationField_ = new NuvraOrganizationAutocomplete(std::move(organization), targets_);
    targets_->addWidget(organizationField_);

    design::NuvraTextFieldParams unit;
    unit.label = texts::targetUnit();
    unit.hint = texts::unitHint();
    unit.onChanged = [this](const QString& typed) {
        // The typed text itself becomes the id, without outer spaces: " u-7 " gives "u-7". An
        // emptied box passes an empty string, whereas the organization field passes nullopt.
        if (state_->scopeType() == kUnit) state_->setScopeId(typed.trimmed());
    };
    unitField_ = new design::NuvraTextField(unit, targets_);
    unitField_->setObjectName(QStringLiteral("roleHoldersUnitField"));
    targets_->addWidget(unitField_);
    targets_->addWidget(new QWidget(targets_));  // the platform needs no target
    return targets_;
}

void RoleAssignedUsersDialog::showScopeType() {
    // Recorded together with the refill, so that render() finds the level already shown and queues
    // no further one.
    shownScopeType_ = state_->scopeType();
    design::NuvraDropdown<QString>::Params scope;
    scope.label = texts::scopeLevel();
    scope.value = shownScopeType_;
    for (const QString& type : offeredScopeTypes()) scope.options.push_back({type, scopeTypeText(type)});
    scope.onChanged = [this](const QString& type) {
        // The level changes before the fields are emptied, so the handlers' scope checks already
        // compare with the new level.
        state_->changeScopeType(type);
        clearTargets();
    };
    scopeChooser_->setParams(std::move(scope));
}

void RoleAssignedUsersDialog::clearTargets() {
    // The fields follow the cleared scope id without reporting back.
    for (design::NuvraAutocompleteFieldBase* field :
         std::initializer_list<design::NuvraAutocompleteFieldBase*>{facilityField_, organizationField_}) {
        // Each input is silenced only for its own turn in the loop; the blocker ends with the
        // iteration.
        const QSignalBlocker quiet(field->input());
        field->input()->clear();
    }
    {
        // selectValue() may run the fields' handlers, which write to the state. Blocking the
        // state's signals keeps that from starting a redraw in the middle, and the braces let its
        // signals through again afterwards.
        const QSignalBlocker quiet(state_);
        facilityField_->selectValue(std::nullopt);
        organizationField_->selectValue(std::nullopt);
    }
    // Without the blocker, clearing could reach the unit field's handler and write an empty scope
    // id.
    const QSignalBlocker quiet(unitField_->lineEdit());
    unitField_->lineEdit()->clear();
}

void RoleAssignedUsersDialog::renderChips() {
    // Old chips are hidden and deleted later because removing an account can lead here from inside
    // the chip that was pressed.
    design::clearLayout(chips_, design::TakenWidgets::hiddenThenDeletedLater);
    QPointer<RoleAssignmentsState> state(state_);
    for (const UserAccountLookupItem& account : state_->selectedAccounts()) {
        chips_->addWidget(accountChip(
            account,
            [state, id = account.uuid] {
                if (state) state->removeAccount(id);
            },
            chipsBox_));
    }
    // An empty box is hidden, so it leaves no gap in the form.
    chipsBox_->setVisible(!state_->selectedAccounts().empty());
}

// Nothing in this class empties the label again, so a refusal lasts as long as the dialog.
void RoleAssignedUsersDialog::refuseGrants(const QString& reasonCode) {
    grantRefusal_->setText(texts::withheldRoles({reasonCode}));
    grantRefusal_->show();
    render();
}

void RoleAssignedUsersDialog::render() {
    const bool refused = !grantRefusal_->text().isEmpty();
    toggle_->setVisible(!refused);
    // A refusal overrides the state: the form stays hidden even if the state says it is open.
    const bool open = state_->isFormOpen() && !refused;
    // The handler reads the state when pressed instead of using the `open` value of this redraw.
    renderFormToggle(toggle_, open, texts::openBulk(), texts::closeBulk(),
                     [this] { state_->setFormOpen(!state_->isFormOpen()); });
    form_->setVisible(open);
    targets_->setCurrentIndex(assignmentTargetIndexOf(state_->scopeType()));
    // The chooser shows the chosen level from then on; replaced from the event
    // loop, since a choice reaches here from inside the chooser's own handler.
    if (shownScopeType_ != state_->scopeType()) {
        // Noted before the timer fires, so several redraws in a row queue a single refill of the
        // chooser.
        shownScopeType_ = state_->scopeType();
        QTimer::singleShot(0, this, [this] { showScopeType(); });
    }
    renderChips();

    design::NuvraButtonParams assign;
    assign.label = texts::assignTo(QString::number(state_->selectedAccounts().size()));
    assign.isLoading = state_->isAssigning();
    // With no account chosen the button gets no handler and its label counts 0.
    if (!state_->selectedAccounts().empty()) {
        assign.onPressed = [this] { fireAndForget(state_->bulkAssign(), QStringLiteral("bulk role assignment")); };
    }
    assign_->setParams(assign);

    // Hidden now, deleted later: a button of the old list may be the caller.
    if (list_) {
        list_->hide();
        list_->deleteLater();
    }
    // Expiry is judged against the time of this redraw; a holding that runs out later is marked at
    // the next one.
    list_ = roleHolderList(*state_, clock_->now(), listArea_->parentWidget());
    listArea_->addWidget(list_);
    // The list keeps the height of its rows (up to its cap) whatever opens
    // above it: the dialog scrolls as a whole instead of squeezing the rows.
    listScroll_->setMinimumHeight(std::min(list_->sizeHint().height(), kListMaxHeight));
}

// Qt can send this event again, for instance after the dialog was hidden, and `started_` keeps the
// load to the first time.
void RoleAssignedUsersDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    // An event handler cannot wait for a task, so the result arrives through the state's `changed`
    // signal.
    fireAndForget(state_->loadData(), QStringLiteral("role holders"));
}

}  // namespace nuvra
