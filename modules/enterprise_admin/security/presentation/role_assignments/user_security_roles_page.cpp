/*
 * Draws one user's role assignments with a form for adding another, and passes what the user does
 * to a RoleAssignmentsState that the page owns. Data flows one way: the controls call the state,
 * the state emits `changed`, and render() redraws the page from it. The text inside the facility
 * and unit fields is not part of that redraw, so it is set or cleared where the target changes.
 * The constructor builds the state first, then the widgets that read it, and connects the signals
 * last. Loading starts when the page is first shown.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_form_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_frame_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_lists.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_view_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/scope_row.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using namespace role_assignments;

namespace {

// A label whose text follows the language.
QLabel* textLabel(QString (*text)(), QWidget* parent, int pixels = 0, bool bold = false) {
    return design::retranslated(plainLabel({}, parent, pixels, bold), [text](QLabel* label) { label->setText(text()); });
}

// Gives a button the label `text` now and at every language change, its action and look kept.
design::NuvraButton* withLabel(design::NuvraButton* button, QString (*text)()) {
    // The parameters are read back from the button each time, so a later change to its action or
    // look is not undone by a change of language.
    return design::retranslated(button, [text](design::NuvraButton* shown) {
        design::NuvraButtonParams params = shown->params();
        params.label = text();
        shown->setParams(params);
    });
}

// The hint of a line edit, following the language.
void followHint(QLineEdit* edit, QString (*text)()) {
    design::retranslated(edit, [text](QLineEdit* shown) { shown->setPlaceholderText(text()); });
}

// The new box becomes the parent of `input` and so owns it; callers place the box, not the input,
// in their layout or stack.
QWidget* captioned(QString (*caption)(), QWidget* input, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = design::flushColumn(box, 4);
    column->addWidget(textLabel(caption, box));
    input->setParent(box);
    column->addWidget(input);
    return box;
}

// The numbers are the order in which buildScopeTargets() adds its pages: facility 0, organization
// 1, unit 2. Both must change together. Any other scope type shows the facility page.
int scopeTargetIndexOf(const QString& scopeType) {
    if (scopeType == kOrganization) return 1;
    if (scopeType == kUnit) return 2;
    return 0;
}

}  // namespace

// A null clock stands for the system clock. A given clock is kept as a pointer only, so it must
// outlive the page.
UserSecurityRolesPage::UserSecurityRolesPage(QString userId, QString userDisplayName, std::optional<QString> defaultFacilityId,
                                             QWidget* parent, Clock* clock)
    : QWidget(parent),
      userId_(std::move(userId)),
      userDisplayName_(std::move(userDisplayName)),
      defaultFacilityId_(std::move(defaultFacilityId)),
      clock_(clock ? clock : &SystemClock::instance()) {
    setObjectName(QStringLiteral("UserSecurityRolesPage"));
    const EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    // Uses the members because the parameters have been moved from. The state keeps references to
    // the security service and the identity adapter, so both must outlive the page.
    state_ = new RoleAssignmentsState(facade.security(), facade.identity(),
                                      {RoleAssignmentsState::Subject::user, userId_, defaultFacilityId_}, this);

    QScrollArea* scroll = fillWithScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* centring = design::paddedRow(content, QMargins(16, 16, 16, 16));
    auto* columnWidget = new QWidget(content);
    columnWidget->setMaximumWidth(kMaxWidth);
    // With no horizontal alignment given, the column takes the full width up to kMaxWidth and is
    // centred in whatever is left over on a wider page.
    centring->addWidget(columnWidget, 1, Qt::AlignTop);
    auto* column = design::flushColumn(columnWidget, 16);
    column->addWidget(buildHeader());

    toggle_ =
        addHeadingWithToggle(column, textLabel(texts::activeRoles, columnWidget, 16, true), columnWidget, "userRolesToggle");

    form_ = buildForm();
    column->addWidget(form_);
    // A place of its own for the list, which render() replaces each time. Without it a new list
    // would land below the stretch at the end of the column.
    listArea_ = new QVBoxLayout;
    column->addLayout(listArea_);
    column->addStretch();
    scroll->setWidget(content);

    // Connected only now because render() touches the toggle, the form, its fields and the list
    // area, which must all exist.
    connect(state_, &RoleAssignmentsState::changed, this, &UserSecurityRolesPage::render);
    // A successful assignment clears the scope id in the state; the text in the facility field has
    // to go with it, or the form would show a target that is no longer set.
    connect(state_, &RoleAssignmentsState::assigned, this, [this] { showFacility(std::nullopt); });
    showToastsOf(state_, this);
    showFacility(defaultFacilityId_);
    // What is drawn from the state (the toggle, the choosers, the list) follows the language too.
    design::watchRetranslate(this, [this] {
        // render() sets the scope chooser again only when the scope type changes, so after a
        // change of language its label and options have to be renewed here.
        scopeChooser_->setParams(scopeParams());
        render();
    });
    render();
}

UserSecurityRolesPage::~UserSecurityRolesPage() = default;

QWidget* UserSecurityRolesPage::buildHeader() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* header = new QWidget(this);
    auto* line = design::flushRow(header, 12);
    design::NuvraIconButtonParams back;
    back.icon = QStringLiteral("arrow_back");
    back.tooltip = texts::back();
    QPointer<UserSecurityRolesPage> self(this);
    // Run from the event loop: closing may delete the page under the click.
    back.onPressed = [self] {
        // The page is also the context object of the timer: if it is deleted before the timer
        // fires, the call is dropped.
        QTimer::singleShot(0, self, [self] {
            if (self) self->close();
        });
    };
    auto* backButton = design::retranslated(new design::NuvraIconButton(back, header), [](design::NuvraIconButton* button) {
        // Starts from the current parameters so that the icon and the press action survive the new
        // tooltip.
        design::NuvraIconButtonParams params = button->iconParams();
        params.tooltip = texts::back();
        button->setIconParams(params);
    });
    backButton->setObjectName(QStringLiteral("userRolesBack"));
    line->addWidget(backButton, 0, Qt::AlignTop);
    auto* shield = new design::IconView(header);
    shield->setIcon(QStringLiteral("admin_panel_settings"), 32, theme.primary);
    line->addWidget(shield, 0, Qt::AlignTop);
    auto* headings = new QVBoxLayout;
    headings->setSpacing(4);
    auto* title = textLabel(texts::pageTitle, header, 22, true);
    title->setObjectName(QStringLiteral("userRolesTitle"));
    headings->addWidget(title);
    auto* name = new design::LineLimitedLabel(header);
    name->setObjectName(QStringLiteral("userRolesDisplayName"));
    name->setMaxLines(1);
    name->setColor(theme.primary);
    // The name is data and not a translated text, so it is set once and has no language hook.
    name->setText(userDisplayName_);
    headings->addWidget(name);
    auto* subtitle = textLabel(texts::pageSubtitle, header);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    headings->addWidget(subtitle);
    line->addLayout(headings, 1);
    return header;
}

// The role part is a spinner, a failure message and a chooser in the same column, of which
// renderRoleChooser() shows one at a time. The body has no parent until the card takes it.
QWidget* UserSecurityRolesPage::buildForm() {
    auto* body = new QWidget;
    QVBoxLayout* column = formColumn(body);
    column->addWidget(textLabel(texts::panelTitle, body, 15, true));

    rolesSpinner_ = new design::NuvraSpinner(24, body);
    column->addWidget(rolesSpinner_, 0, Qt::AlignHCenter);
    QPointer<RoleAssignmentsState> state(state_);
    // Retry runs the whole loadData(), so the assignments are requested again together with the
    // roles. The guarded pointer turns a press after the end of the state into nothing.
    rolesFailure_ = listMessage(QStringLiteral("error_outline"), design::controlThemeFor(this).error, texts::rolesFailed(), body,
                                texts::retry(), [state] {
                                    if (state) fireAndForget(state->loadData(), QStringLiteral("role assignments"));
                                });
    // listMessage() took its texts as finished strings, so the label and the button are looked up
    // by object name to make them follow the language. The names must match those given there, as
    // findChild() returns null for an unknown one.
    design::retranslated(rolesFailure_->findChild<QLabel*>(QStringLiteral("assignmentListMessage")),
                         [](QLabel* label) { label->setText(texts::rolesFailed()); });
    withLabel(rolesFailure_->findChild<design::NuvraButton*>(QStringLiteral("assignmentListRetry")), texts::retry);
    column->addWidget(rolesFailure_);
    // Starts without options; renderRoleChooser() supplies them, along with the label and the
    // selection.
    roleChooser_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& id) { return id; }, body);
    roleChooser_->setObjectName(QStringLiteral("userRolesRoleChooser"));
    column->addWidget(roleChooser_);
    withheldRoles_ = plainLabel(QString(), body);
    withheldRoles_->setObjectName(QStringLiteral("userRolesWithheldRoles"));
    withheldRoles_->setWordWrap(true);
    column->addWidget(withheldRoles_);

    scopeChooser_ = new design::NuvraDropdown<QString>(
        scopeParams(), [](const QString& type) { return type; }, body);
    scopeChooser_->setObjectName(QStringLiteral("userRolesScopeChooser"));
    // buildScopeTargets() also sets the facility field, the organization name and the unit field,
    // which showFacility() and render() use later.
    scopeRow_ = new ScopeRow(scopeChooser_, buildScopeTargets(), body);
    column->addWidget(scopeRow_);

    const FormButtons buttons =
        addFormButtons(column, body, state_, QStringLiteral("userRolesCancel"), QStringLiteral("userRolesConfirm"));
    // Only the cancel button needs the hook: render() writes the label of the confirm button anew
    // each time.
    withLabel(buttons.cancel, texts::cancel);
    confirm_ = buttons.confirm;

    auto* card = new design::NuvraCard(body, {}, this);
    card->setObjectName(QStringLiteral("userRolesForm"));
    return card;
}

// Makes one page per scope type, and the order of the addWidget calls is what scopeTargetIndexOf()
// counts on. The stack has no parent here; the layout of the ScopeRow adopts it.
QWidget* UserSecurityRolesPage::buildScopeTargets() {
    targets_ = new QStackedWidget;
    // A late answer for the preset facility must not reach another kind.
    facilityField_ = new NuvraFacilityAutocomplete(facilityTargetSettings(state_, clock_, texts::facilityHint()));
    // On the edit itself: the field sets its own hint again before its children hear of the change.
    followHint(facilityField_->input(), texts::facilityHint);
    targets_->addWidget(captioned(texts::targetFacility, facilityField_, targets_));

    const design::ControlTheme theme = design::controlThemeFor(this);
    // The organization cannot be edited: the box only shows its name, and the state supplies the
    // id itself when assigning.
    auto* locked = new QWidget;
    locked->setObjectName(QStringLiteral("userRolesOrganizationBox"));
    design::retranslated(locked, [](QWidget* box) { box->setToolTip(texts::organizationLocked()); });
    auto* line = new QHBoxLayout(locked);
    auto* building = new design::IconView(locked);
    building->setIcon(QStringLiteral("business"), 20, theme.textSecondary);
    line->addWidget(building);
    organizationName_ = plainLabel({}, locked);
    organizationName_->setObjectName(QStringLiteral("userRolesOrganizationName"));
    organizationName_->setWordWrap(false);
    // Ignoring the width the text asks for keeps a long name from widening the form; the label
    // gets the room the two icons leave.
    organizationName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(organizationName_, 1);
    auto* lock = new design::IconView(locked);
    lock->setObjectName(QStringLiteral("userRolesOrganizationLock"));
    lock->setIcon(QStringLiteral("lock"), 18, theme.textSecondary);
    design::retranslated(lock, [](QWidget* icon) { icon->setToolTip(texts::organizationLocked()); });
    line->addWidget(lock);
    // The selector names the box by its object name, so the border does not spread to the label
    // and the icons inside it.
    locked->setStyleSheet(
        QStringLiteral("#userRolesOrganizationBox { border: 1px solid %1; border-radius: 8px; }").arg(theme.outline.name()));
    targets_->addWidget(captioned(texts::targetOrganization, locked, targets_));

    design::NuvraTextFieldParams unit;
    unit.hint = texts::unitHint();
    // Spaces at the ends never reach the state: typing `  ICU ` sets `ICU`, and a field with only
    // spaces sets an empty string.
    unit.onChanged = [this](const QString& typed) { state_->setScopeId(typed.trimmed()); };
    unitField_ = new design::NuvraTextField(unit);
    unitField_->setObjectName(QStringLiteral("userRolesUnitField"));
    followHint(unitField_->lineEdit(), texts::unitHint);
    targets_->addWidget(captioned(texts::targetUnit, unitField_, targets_));
    return targets_;
}

// Describes the scope chooser from the state and the current language. It is asked for when the
// form is built, when the scope type changes and when the language does.
design::NuvraDropdown<QString>::Params UserSecurityRolesPage::scopeParams() {
    design::NuvraDropdown<QString>::Params scope;
    scope.label = texts::scopeLevel();
    scope.value = state_->scopeType();
    // Three levels only; the platform scope is not offered on this page.
    scope.options = {
        {kFacility, texts::scopeFacility()}, {kOrganization, texts::scopeOrganization()}, {kUnit, texts::scopeUnit()}};
    scope.onChanged = [this](const QString& type) {
        state_->changeScopeType(type);
        // Asks the state and not `type`, since the state may settle on another value: an empty
        // type becomes a facility. It has restored the default facility as the scope id, and the
        // field must show the same one.
        if (state_->scopeType() == kFacility) showFacility(defaultFacilityId_);
        if (state_->scopeType() == kUnit) {
            // The state has already cleared the scope id for the new type. With the signals of the
            // edit blocked, emptying the leftover text is not reported as typing.
            const QSignalBlocker quiet(unitField_->lineEdit());
            unitField_->lineEdit()->clear();
        }
    };
    return scope;
}

// Changes what the field shows, not the choice in the state: callers use it after the state has
// set or cleared the scope id.
void UserSecurityRolesPage::showFacility(const std::optional<QString>& facilityId) {
    // The field shows the facility the scope id names, resolved through the lookup.
    facilityField_->reconfigure(std::nullopt, std::nullopt);
    // An absent id and an empty one are treated alike: both leave the field empty.
    if (facilityId && !facilityId->isEmpty()) {
        facilityField_->reconfigure(facilityId, std::nullopt);
        return;
    }
    // Blocked so that listeners of the edit do not take the clearing for input by the user.
    const QSignalBlocker quiet(facilityField_->input());
    facilityField_->input()->clear();
}

// Falls back to a general text, so the locked box is never blank when the state has no name to
// show.
QString UserSecurityRolesPage::shownOrganizationName() const {
    const QString name = state_->effectiveOrganizationName();
    return name.isEmpty() ? texts::currentOrganization() : name;
}

void UserSecurityRolesPage::renderRoleChooser() {
    rolesSpinner_->setVisible(state_->isRolesLoading());
    // Loading wins over an earlier failure: during a retry only the spinner shows, whatever the
    // failure flag still says.
    rolesFailure_->setVisible(!state_->isRolesLoading() && state_->rolesFailed());
    roleChooser_->setVisible(!state_->isRolesLoading() && !state_->rolesFailed());
    design::NuvraDropdown<QString>::Params roles;
    roles.label = texts::roleLabel();
    roles.value = state_->selectedRoleId();
    // Splits the loaded roles into those that may be given by assignment and the reasons for
    // holding back the others. Only the first group becomes options.
    const OfferedRoles offered = offeredRoles(state_->roles(), GrantWay::assignment);
    for (const EnterpriseRoleDTO& role : offered.roles) roles.options.push_back({role.id, roleChoiceText(role)});
    withheldRoles_->setText(texts::withheldRoles(offered.withheldReasons));
    // The note belongs to the chooser: it shows only when the chooser does and at least one role
    // was withheld.
    withheldRoles_->setVisible(!state_->isRolesLoading() && !state_->rolesFailed() && !offered.withheldReasons.isEmpty());
    roles.onChanged = [this](const QString& id) { state_->selectRole(id); };
    roleChooser_->setParams(std::move(roles));
}

// Redraws the page from the state and runs after every `changed` and every language change, so it
// must not depend on what was drawn before, apart from the scope type it remembers.
void UserSecurityRolesPage::render() {
    const bool open = state_->isFormOpen();
    // The action reads the open flag again when pressed instead of using `open`, which is only the
    // value at the time of drawing.
    renderFormToggle(toggle_, open, texts::openAssign(), texts::closeAssign(),
                     [this] { state_->setFormOpen(!state_->isFormOpen()); });
    form_->setVisible(open);

    renderRoleChooser();
    // The chooser and the visible target page are touched only when the scope type differs from
    // the one last drawn.
    if (shownScopeType_ != state_->scopeType()) {
        shownScopeType_ = state_->scopeType();
        scopeChooser_->setParams(scopeParams());
        targets_->setCurrentIndex(scopeTargetIndexOf(shownScopeType_));
    }
    // Fetched on every redraw, as the current organization can change while the page is open.
    organizationName_->setText(shownOrganizationName());

    design::NuvraButtonParams confirm;
    confirm.label = texts::confirm();
    confirm.isLoading = state_->isAssigning();
    // The button stays available with an incomplete form: assignRole() makes the checks itself and
    // answers with a toast. The busy look comes from the state while the request runs.
    confirm.onPressed = [this] { fireAndForget(state_->assignRole(), QStringLiteral("role assignment")); };
    confirm_->setParams(confirm);

    // Hidden now, deleted later: a button of the old list may be the caller.
    if (list_) {
        // A hidden widget takes no room in the layout, so the old list leaves no gap beside the
        // new one until the event loop deletes it.
        list_->hide();
        list_->deleteLater();
    }
    // The time is taken once per redraw, so whatever the list works out from it stays as drawn
    // until the next one.
    list_ = userAssignmentList(*state_, clock_->now(), this);
    listArea_->addWidget(list_);
}

// Qt sends a show event each time the page appears again, so the flag limits the automatic load to
// the first. A page that is built but never shown requests nothing.
void UserSecurityRolesPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (started_) return;
    started_ = true;
    fireAndForget(state_->loadData(), QStringLiteral("role assignments"));
}

// Inside an enterprise shell the frame does the going back and the page leaves its own lifetime
// alone. Outside one, only a page marked as pushed deletes itself; any other stays as it is.
// QWidget::close() is not virtual, so a call through a QWidget pointer does not come here.
void UserSecurityRolesPage::close() {
    if (EnterpriseShellState* frame = EnterpriseShellScope::of(this)) {
        frame->goBack();
        return;
    }
    if (pushed_) deleteLater();
}

}  // namespace nuvra
