/*
 * Lists the members of one work group and lets the user add members, change a membership's state,
 * and grant or revoke leadership. Coroutines talk to the service and update shared state such as
 * members_, loading_, error_ and adding_; render() then picks the visible page from it, while
 * renderMembers() rebuilds the cards. Successful changes are not patched into the list: they start
 * loadMembers() again, so the cards show what the server returns. Each coroutine checks that the
 * dialog still exists before touching it after an await.
 */
#include "modules/work_groups/presentation/dialogs/work_group_members_dialog.h"

#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "modules/person/lookup/nuvra_person_autocomplete.h"
#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "modules/work_groups/presentation/dialogs/dialog_buttons.h"
#include "modules/work_groups/presentation/dialogs/dialog_header.h"
#include "modules/work_groups/presentation/dialogs/member_presentation.h"
#include "platform/common/async.h"
#include "platform/common/call_outcome.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/services/error_presentation_service.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace work_groups_ui;
using namespace member_presentation;

namespace {

// These values are used as page indices of body_, so their order must match the order in which the
// constructor adds the pages: spinner 0, error 1, empty 2, list 3.
enum BodyPage { loadingPage, errorPage, emptyPage, listPage };

// Colours without a case of their own fall through to the normal text colour.
QColor menuColor(MenuColor color, const design::ControlTheme& theme) {
    switch (color) {
    case MenuColor::warning: return theme.warning;
    case MenuColor::success: return theme.success;
    case MenuColor::danger: return theme.danger;
    }
    return theme.onSurface;
}

// Any status other than ended or suspended is drawn in the success colour.
QColor membershipColor(WorkGroupMembershipStatus status, const design::ControlTheme& theme) {
    if (status == WorkGroupMembershipStatus::ended) return theme.muted;
    if (status == WorkGroupMembershipStatus::suspended) return theme.warning;
    return theme.success;
}

// Used for failed user actions, which appear in a snack bar; a failed load takes its text from
// nuvra::errorText instead.
QString localizedError(const std::exception_ptr& error) {
    return ErrorPresentationService::instance().getLocalizedErrorMessage(error);
}

}  // namespace

// Builds all the pages once and then starts the first load. The add form, its submit button and
// the stacked pages must exist before render() runs, because render() uses them without null
// checks.
WorkGroupMembersDialog::WorkGroupMembersDialog(WorkGroupDTO group, QString tenantId, WorkGroupFacadeService service,
                                               QWidget* parent)
    : QDialog(parent), group_(std::move(group)), tenantId_(std::move(tenantId)), service_(std::move(service)) {
    setObjectName(QStringLiteral("work_group_members_dialog"));
    setModal(true);
    setMaximumSize(720, 680);
    resize(720, 680);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(20, 16, 20, 20), int(theme.spacing.md));

    // Reads addFormShown_ when pressed, so the same button both opens and closes the form.
    auto* toggle = new design::NuvraButton({wgTr("btn_add_member"), [this] { setAddFormShown(!addFormShown_); },
                                            design::NuvraButtonVariant::secondary, QStringLiteral("person_add")},
                                           this);
    toggle->setObjectName(QStringLiteral("btn_open_add_member_form"));
    column->addWidget(dialogHeader(
        QStringLiteral("people"), wgTr("btn_manage_members") + QStringLiteral(": ") + group_.name,
        QStringLiteral("Code: ") + group_.code, this, [this] { reject(); }, toggle));
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    // Creates addForm_, so it has to come before the form is placed in the column.
    buildAddForm();
    column->addWidget(addForm_);

    body_ = new QStackedWidget(this);
    auto* spinner = new QWidget(body_);
    auto* spinnerLayout = new QVBoxLayout(spinner);
    spinnerLayout->addWidget(new design::NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    // The first page added gets index 0, which is loadingPage; the pages below must keep following
    // the enum.
    body_->addWidget(spinner);
    errorLabel_ = plainLabel(QString(), body_, QStringLiteral("work_group_members_error"));
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setWordWrap(true);
    errorLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.danger.name()));
    body_->addWidget(errorLabel_);
    auto* empty = new QWidget(body_);
    empty->setObjectName(QStringLiteral("work_group_members_empty"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    auto* emptyIcon = new QLabel(empty);
    emptyIcon->setPixmap(design::iconPixmap(QStringLiteral("people_outline"), 48, theme.muted));
    emptyColumn->addWidget(emptyIcon, 0, Qt::AlignCenter);
    QLabel* emptyTitle = plainLabel(wgTr("empty_members_title"), empty);
    emptyTitle->setFont(design::themeFont(theme, theme.type.titleMedium));
    emptyColumn->addWidget(emptyTitle, 0, Qt::AlignCenter);
    QLabel* emptyText = plainLabel(wgTr("empty_members_desc"), empty);
    emptyText->setStyleSheet(QStringLiteral("color:%1;").arg(theme.muted.name()));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText, 0, Qt::AlignCenter);
    emptyColumn->addStretch(1);
    body_->addWidget(empty);
    auto* scroll = design::makeFlatScrollArea(body_);
    auto* listHost = new QWidget(scroll);
    // list_ is the layout of listHost, which is how renderMembers() later finds the parent for new
    // cards.
    list_ = design::flushColumn(listHost, int(theme.spacing.sm));
    scroll->setWidget(listHost);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    render();
    fireAndForget(loadMembers(), QStringLiteral("work group members"));
}

// Builds the lasting parts of the form. The pickers_ layout stays empty until the form is first
// opened, when rebuildPickers() fills it.
void WorkGroupMembersDialog::buildAddForm() {
    auto* content = new QWidget(this);
    auto* form = design::flushColumn(content);
    QLabel* title = plainLabel(wgTr("btn_add_member"), content);
    title->setFont(design::themeFont(design::controlThemeFor(this), design::controlThemeFor(this).type.titleSmall));
    form->addWidget(title);
    pickers_ = new QVBoxLayout;
    form->addLayout(pickers_);
    notes_ = new QLineEdit(content);
    notes_->setObjectName(QStringLiteral("work_group_member_notes"));
    notes_->setPlaceholderText(QStringLiteral("Role / specialization notes"));
    notes_->setToolTip(wgTr("lbl_description"));
    form->addWidget(plainLabel(wgTr("lbl_description"), content));
    form->addWidget(notes_);
    // Cancel merely hides the form; the pickers are replaced at the next opening, not here.
    submitAdd_ = addCancelAndPrimary(
        form, content, [this] { setAddFormShown(false); }, design::NuvraButtonVariant::text,
        QStringLiteral("btn_cancel_add_member"), QStringLiteral("btn_submit_add_member"));
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    addForm_ = new design::NuvraCard(content, card, this);
    addForm_->setObjectName(QStringLiteral("work_group_add_member_form"));
}

// Fresh fields each time the form opens: no earlier choice is kept.
void WorkGroupMembersDialog::rebuildPickers() {
    // Deleting a widget also removes it from its layout and its parent, so pickers_ ends up
    // holding just the new pair.
    delete personField_;
    delete userField_;
    // The choices live outside the fields, so they must be cleared separately; otherwise
    // addMember() could send a person picked during an earlier opening.
    chosenPerson_.reset();
    chosenAccount_.reset();
    NuvraPersonAutocompleteSettings person;
    person.label = wgTr("lblPerson");
    person.hint = wgTr("hint_search_person");
    person.required = true;
    // Typed text is not enough: the value must hold an entity picked from the lookup, since
    // addMember() needs that person's uuid.
    person.validator =
        [](const std::optional<design::NuvraAutocompleteValue<PersonLookupItem>>& value) -> std::optional<QString> {
        if (!design::selectedEntityOf<PersonLookupItem>(value)) return platformTr("autocomplete_select_required");
        return std::nullopt;
    };
    person.onChanged = [this](const std::optional<design::NuvraAutocompleteValue<PersonLookupItem>>& value) {
        const PersonLookupItem* chosen = design::selectedEntityOf<PersonLookupItem>(value);
        // Stores a copy, because the pointer refers to the callback's argument. A change that
        // leaves no picked entity clears the earlier choice.
        chosenPerson_ = chosen ? std::optional<PersonLookupItem>(*chosen) : std::nullopt;
    };
    personField_ = new NuvraPersonAutocomplete(std::move(person), addForm_);
    personField_->setObjectName(QStringLiteral("work_group_person_autocomplete"));
    pickers_->addWidget(personField_);
    // The account is optional: it is given neither the required flag nor a validator, and
    // addMember() sends a user id only if one was chosen.
    NuvraUserAccountAutocompleteSettings account;
    account.label = wgTr("lbl_user_id");
    account.hint = wgTr("hint_search_user_account");
    account.onChanged = [this](const std::optional<design::NuvraAutocompleteValue<UserAccountLookupItem>>& value) {
        const UserAccountLookupItem* chosen = design::selectedEntityOf<UserAccountLookupItem>(value);
        chosenAccount_ = chosen ? std::optional<UserAccountLookupItem>(*chosen) : std::nullopt;
    };
    userField_ = new NuvraUserAccountAutocomplete(std::move(account), addForm_);
    userField_->setObjectName(QStringLiteral("work_group_user_account_autocomplete"));
    pickers_->addWidget(userField_);
}

void WorkGroupMembersDialog::setAddFormShown(bool shown) {
    // Rebuilds only on the step from hidden to shown, so a repeated call with true while the form
    // is open keeps what the user has picked.
    if (shown && !addFormShown_) rebuildPickers();
    addFormShown_ = shown;
    render();
}

// Brings the widgets in line with the state fields and can be called at any time after
// construction. It does not touch the cards, so a change to members_ also needs renderMembers().
void WorkGroupMembersDialog::render() {
    addForm_->setVisible(addFormShown_);
    design::NuvraButtonParams add;
    add.label = adding_ ? QStringLiteral("...") : wgTr("btn_add_member");
    // The button keeps its handler while showing "..."; the adding_ test in addMember() ignores
    // further presses.
    add.onPressed = [this] { fireAndForget(addMember(), QStringLiteral("work group add member")); };
    submitAdd_->setParams(std::move(add));
    // The order sets the priority: loading hides an error, and an error hides the list. If a
    // reload fails with three members already held, the error page shows although members_ still
    // has three entries.
    if (loading_) {
        body_->setCurrentIndex(loadingPage);
    } else if (error_) {
        errorLabel_->setText(*error_);
        body_->setCurrentIndex(errorPage);
    } else if (members_.empty()) {
        body_->setCurrentIndex(emptyPage);
    } else {
        body_->setCurrentIndex(listPage);
    }
}

// Throws away the old cards and builds one for each entry of members_, in the order received.
void WorkGroupMembersDialog::renderMembers() {
    design::clearLayout(list_);
    QWidget* host = list_->parentWidget();
    for (const WorkGroupMembershipDTO& member : members_) list_->addWidget(memberCard(member, host));
    // clearLayout() has emptied the layout, so the stretch is added anew; being last, it takes the
    // spare height and keeps a short list at the top.
    list_->addStretch(1);
}

// Builds one card from a snapshot of the member. Nothing in it is updated later; a change becomes
// visible when a reload replaces the card.
QWidget* WorkGroupMembersDialog::memberCard(const WorkGroupMembershipDTO& member, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool leader = member.isLeader();
    auto* content = new QWidget;
    auto* row = design::flushRow(content, 12);
    const QColor avatarColor = leader ? theme.warning : theme.primary;
    QLabel* avatar = plainLabel(avatarChar(member), content, QStringLiteral("member_avatar"));
    avatar->setFixedSize(36, 36);
    avatar->setAlignment(Qt::AlignCenter);
    QFont avatarFont = avatar->font();
    avatarFont.setPointSize(13);
    avatarFont.setBold(true);
    avatar->setFont(avatarFont);
    // A radius of 18 is half of the fixed 36-pixel side, which makes the avatar a circle. Leaders
    // get a stronger tint as well as another colour.
    avatar->setStyleSheet(chipStyle(avatarColor, leader ? 0.20 : 0.10, 0, 18) + QStringLiteral("padding:0;"));
    row->addWidget(avatar);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    QLabel* title = plainLabel(memberTitle(member, wgTr("lbl_unnamed_member")), content, QStringLiteral("member_title"));
    title->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    titleRow->addWidget(title);
    if (leader) {
        QLabel* chip = plainLabel(wgTr("lbl_leader"), content, QStringLiteral("member_leader_chip"));
        QFont chipFont = chip->font();
        chipFont.setPointSize(11);
        chipFont.setBold(true);
        chip->setFont(chipFont);
        chip->setStyleSheet(chipStyle(theme.warning, 0.15, 0.40));
        titleRow->addWidget(chip);
    }
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    const QString subtitle = memberSubtitle(member);
    // Left out when empty, so the card has no blank line.
    if (!subtitle.isEmpty()) {
        QLabel* line = plainLabel(subtitle, content, QStringLiteral("member_subtitle"));
        line->setStyleSheet(QStringLiteral("color:%1;").arg(theme.muted.name()));
        texts->addWidget(line);
    }
    if (member.notes && !member.notes->isEmpty())
        texts->addWidget(plainLabel(*member.notes, content, QStringLiteral("member_notes")));
    row->addLayout(texts, 1);
    const QColor statusColour = membershipColor(member.membershipStatus, theme);
    // The byte array from toLatin1() is a temporary that lives until the end of this full
    // expression, so its pointer is valid for the wgTr() call but must not be kept.
    QLabel* status =
        plainLabel(wgTr(statusKey(member.membershipStatus).toLatin1().constData()), content, QStringLiteral("member_status"));
    status->setFont(design::themeFont(theme, theme.type.labelMedium, 600));
    status->setStyleSheet(chipStyle(statusColour, 0.15));
    row->addWidget(status);
    auto* more = new QToolButton(content);
    more->setObjectName(QStringLiteral("member_menu_") + member.uuid);
    more->setIcon(QIcon(design::iconPixmap(QStringLiteral("more_vert"), 20, theme.onSurface)));
    more->setAutoRaise(true);
    // The button has no action of its own; a press opens the menu straight away.
    more->setPopupMode(QToolButton::InstantPopup);
    // QToolButton does not take ownership in setMenu(), so the parent given here is what frees the
    // menu along with the card.
    auto* menu = new QMenu(more);
    for (const MemberMenuEntry& entry : memberMenu(member)) {
        QAction* action =
            menu->addAction(QIcon(design::iconPixmap(entry.icon, 18, menuColor(entry.color, theme))), wgTr(entry.labelKey));
        action->setObjectName(entry.value);
        // Captures copies, not references: members_ is replaced by each successful reload, and the
        // loop's entry is gone by the time the action fires.
        connect(action, &QAction::triggered, this, [this, member, value = entry.value] {
            fireAndForget(runMenuEntry(member, value), QStringLiteral("work group membership"));
        });
    }
    more->setMenu(menu);
    // A member for whom memberMenu() offers nothing keeps the button, greyed out, so the rows stay
    // aligned.
    more->setEnabled(!menu->isEmpty());
    row->addWidget(more);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    auto* view = new design::NuvraCard(content, card, parent);
    view->setObjectName(QStringLiteral("member_card_") + member.uuid);
    return view;
}

// Fetches the list and shows it, letting the newest call win. If load 1 is still pending when an
// added member starts load 2, the reply to load 1 finds the counter at 2 and is dropped, whichever
// arrives first.
QCoro::Task<> WorkGroupMembersDialog::loadMembers() {
    QPointer<WorkGroupMembersDialog> self(this);
    const quint64 generation = ++loadGeneration_;
    loading_ = true;
    error_.reset();
    render();
    WorkGroupFacadeService service = service_;
    // outcomeOf() delivers a failure as a value, so no try block is needed around the await.
    auto loading = outcomeOf(service.getMembers(group_.uuid, tenantId_));
    CallOutcome<std::vector<WorkGroupMembershipDTO>> members = co_await std::move(loading);
    // self is tested first because loadGeneration_ is itself a member. A superseded call leaves
    // loading_ set, so the spinner stays until the newest call ends.
    if (!self || generation != loadGeneration_) co_return;
    loading_ = false;
    error_.reset();
    if (members.failure) error_ = nuvra::errorText(members.failure);
    if (!members.failure) {
        // Reached only on success; after a failure the earlier members and their cards are left as
        // they were, behind the error page.
        members_ = std::move(*members.value);
        // The cards are rebuilt before render() brings up the list page, so stale ones are not
        // shown.
        renderMembers();
    }
    render();
}

// Sends the chosen person and, if given, the account and notes. On success the form closes and the
// list reloads; on failure the form stays open with its input intact.
QCoro::Task<> WorkGroupMembersDialog::addMember() {
    // personField_ is null until the form has been opened once, so a call before that does
    // nothing.
    if (adding_ || !personField_) co_return;
    // Both fields are validated before either result is tested, so the user sees the problems of
    // both at once.
    const bool personValid = !personField_->validate().has_value();
    const bool accountValid = !userField_->validate().has_value();
    // The test of chosenPerson_ also guards the dereference below, independently of what the
    // field's validator decided.
    if (!personValid || !accountValid || !chosenPerson_) co_return;
    QPointer<WorkGroupMembersDialog> self(this);
    adding_ = true;
    render();
    WorkGroupMemberAddDTO member;
    member.personId = chosenPerson_->uuid;
    if (chosenAccount_) member.userId = chosenAccount_->uuid;
    member.isPrimary = false;
    member.notes = notes_->text().trimmed();
    WorkGroupFacadeService service = service_;
    // The outcome is held in locals because the dialog may be gone when the call returns; it is
    // shown only after the self test.
    bool added = false;
    std::optional<QString> failure;
    try {
        auto adding = service.addMember(group_.uuid, member, tenantId_);
        co_await std::move(adding);
        added = true;
    } catch (...) {
        failure = localizedError(std::current_exception());
    }
    if (!self) co_return;
    adding_ = false;
    if (added) {
        // rebuildPickers() does not replace the notes field, so its text has to be cleared here.
        notes_->clear();
        // Also restores the button label, because setAddFormShown() calls render() and adding_ is
        // already false; the failure branch has to call render() itself.
        setAddFormShown(false);
        fireAndForget(loadMembers(), QStringLiteral("work group members"));
    } else {
        // failure is certain to hold a value here, since added stays false only when the handler
        // ran.
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, *failure);
        render();
    }
}

// Runs the chosen menu action. The parameters are taken by value so that they live in the
// coroutine's frame, independent of the card and menu that started it.
QCoro::Task<> WorkGroupMembersDialog::runMenuEntry(WorkGroupMembershipDTO member, QString value) {
    QPointer<WorkGroupMembersDialog> self(this);
    WorkGroupFacadeService service = service_;
    const QString tenant = tenantId_;
    // Names the action in an error message. It starts with the text for "end", and the other
    // branches change it before their call, so a failure carries the right name.
    const char* label = "btn_end_membership";
    std::optional<QString> failure;
    try {
        // Three values are matched by text; anything else toggles leadership. A new menu value
        // therefore needs its own branch, or it would assign or revoke the leader position.
        if (value == QLatin1String("end")) {
            auto ending = service.endMembership(member.uuid, tenant);
            co_await std::move(ending);
        } else if (value == QLatin1String("suspend")) {
            label = "btn_suspend_member";
            auto suspending = service.suspendMembership(member.uuid, tenant);
            co_await std::move(suspending);
        } else if (value == QLatin1String("reactivate")) {
            label = "btn_reactivate_member";
            auto reactivating = service.reactivateMembership(member.uuid, tenant);
            co_await std::move(reactivating);
        } else if (const WorkGroupPositionAssignmentDTO* leadership = member.leadership()) {
            label = "btn_revoke_leader";
            // leadership points into this coroutine's own copy of member, so it stays valid while
            // the call is pending. The position is addressed by the uuids of both membership and
            // assignment.
            auto revoking = service.revokePosition(member.uuid, leadership->uuid, tenant);
            co_await std::move(revoking);
        } else {
            label = "btn_set_leader";
            // Reached when the member held no leadership at the time the card was built, since
            // member is that snapshot.
            auto assigning = service.assignPosition(member.uuid, tenant);
            co_await std::move(assigning);
        }
    } catch (...) {
        failure = localizedError(std::current_exception());
    }
    if (!self) co_return;
    if (failure) {
        // A failed suspension, for example, shows the translated btn_suspend_member, a colon and
        // then the reason.
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, wgTr(label) + QStringLiteral(": ") + *failure);
        // Nothing was changed locally beforehand, so a failure needs no rollback and no reload.
        co_return;
    }
    fireAndForget(loadMembers(), QStringLiteral("work group members"));
}

// Finishes when the dialog closes and returns nothing. The raw pointer is not used after the
// await, by which time the dialog may have been deleted.
QCoro::Task<> WorkGroupMembersDialog::present(QWidget* context, WorkGroupDTO group, QString tenantId,
                                              WorkGroupFacadeService service) {
    auto* dialog = new WorkGroupMembersDialog(std::move(group), std::move(tenantId), std::move(service), context);
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
}

}  // namespace nuvra
