/*
 * Shows a facility's claim requests under its claim policy and a row of status chips, and carries
 * out the decisions on them. showLists turns the loaded queue_ into rows with a key and a builder
 * each, and the builders make the cards and connect their controls. Policy changes, single
 * decisions and approving all go through runWrite, which lets one write run at a time, reloads the
 * lists after a success and reports the result. Coroutines and chip handlers hold a guarded
 * pointer to the page and check it before using the page again.
 */
#include "modules/education/attendance/presentation/department/department_claim_requests_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_page_write.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

namespace {

// These are chip ids and claimMode values at once: a tapped id is sent as the new mode unchanged,
// and the current mode is compared with the ids as it stands.
const QString kRequireApproval = QStringLiteral("REQUIRE_APPROVAL");
const QString kInstant = QStringLiteral("INSTANT_BY_NAME_AND_NUMBER");

// One character for each flag, so the flags can be joined without a separator and still be told
// apart.
QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

DepartmentClaimRequestsPage::DepartmentClaimRequestsPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource,
                                                         QWidget* parent)
    : DepartmentTabPage(QStringLiteral("claims"), facilityOrContext(facilityId), std::move(runtimeSource), parent) {
    fillWithFrame();
    setNoFacilityState(QStringLiteral("claims_no_facility"), QStringLiteral("how_to_reg"));
    startFirstLoad();
}

// Tapping the status already chosen loads it again. There is no busy check, so the list can be
// switched while a write runs.
void DepartmentClaimRequestsPage::chooseStatus(const QString& status) {
    // Set before the load starts, because listsToRead copies status_ into the request.
    status_ = status;
    start(load(), QStringLiteral("claims status"));
}

DepartmentTabPage::ReadLists DepartmentClaimRequestsPage::listsToRead(const QString& facility) {
    return readInto<FacilityClaimQueue>(
        [facility, status = status_](DepartmentService& service) { return service.facilityClaimRequests(facility, status); },
        &queue_);
}

// Describes the page as rows of a key, a text and a builder. The text is made from the values the
// row shows, so it changes whenever one of them does; a value newly shown in a card belongs in its
// text as well.
void DepartmentClaimRequestsPage::showLists() {
    QList<design::KeyedRows::Row> rows;
    // With approval required, search on, codes off and self-registration on, the text is
    // "REQUIRE_APPROVAL101".
    rows.append({QStringLiteral("policy"),
                 queue_.claimMode + flagText(queue_.allowSearchClaim) + flagText(queue_.allowCodeClaim) +
                     flagText(queue_.allowSelfRegisterRequest),
                 [this] { return policyCard(); }});
    // The number of requests is part of the text because the button for approving all shows it:
    // four pending requests give "PENDING/4".
    rows.append(
        {QStringLiteral("status"), status_ + u'/' + QString::number(queue_.requests.size()), [this] { return statusRow(); }});
    if (queue_.requests.isEmpty()) {
        rows.append({QStringLiteral("empty"), {}, [] {
                         const QString title = et("edu_claim_queue_empty");
                         auto* empty =
                             new design::NuvraEmptyState({.title = title, .message = {}, .icon = QStringLiteral("how_to_reg")});
                         empty->setObjectName(QStringLiteral("claims_empty"));
                         return empty;
                     }});
    }
    for (const ClaimRequestItem& request : queue_.requests) {
        // The new-student mark is an empty field when it does not apply, so the number of fields
        // stays the same.
        const QStringList look{request.status, request.studentName, request.studentNumber,
                               request.isNewStudent ? QStringLiteral("new") : QString(), claimDetailText(request)};
        // The separator is a control character not expected in names or numbers, so "ab" with "c"
        // and "a" with "bc" do not give the same text. The builder holds its own copy of the
        // request, as the loop's reference refers to queue_, which a later load replaces.
        rows.append(
            {QStringLiteral("request_") + request.id, look.join(u'\x1f'), [this, request] { return requestCard(request); }});
    }
    frame()->scrollArea()->showRows(rows);
    frame()->showContent(frame()->scrollArea()->content());
}

QWidget* DepartmentClaimRequestsPage::policyCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    column->addWidget(plainLabel(et("edu_claim_policy_title"), {}, true));
    QLabel* description = plainLabel(et("edu_claim_policy_desc"), theme.muted);
    description->setWordWrap(true);
    column->addWidget(description);
    // The chip handlers check this pointer, so a tap handled after the page is gone does nothing.
    QPointer<DepartmentClaimRequestsPage> self(this);
    auto* modes = new ChoiceChipRow(QStringLiteral("claim_policy"), [self](const QString& mode) {
        // The chosen mode is sent again even when it is the current one.
        if (self) self->start(self->updatePolicy({.claimMode = mode}), QStringLiteral("claim mode"));
    });
    modes->addChip(kRequireApproval, et("edu_claim_policy_approval"));
    modes->addChip(kInstant, et("edu_claim_policy_instant"));
    modes->showSelected([this](const QString& id) { return queue_.claimMode == id; });
    column->addWidget(modes);
    QLabel* methodsTitle = plainLabel(et("edu_claim_methods_title"), theme.muted);
    column->addWidget(methodsTitle);
    // A copy of what this card shows, so a tap reverses the state the user saw even if queue_ has
    // been replaced since. With search shown as on, tapping it sends allowSearchClaim as false.
    const FacilityClaimQueue shown = queue_;
    auto* methods = new ChoiceChipRow(QStringLiteral("claim_method"), [self, shown](const QString& id) {
        if (!self) return;
        // Only the field of the tapped method is assigned; the others keep their defaults.
        ClaimPolicyChange change;
        // The toggle's new state: the opposite of what the last load showed.
        if (id == u"search") change.allowSearchClaim = !shown.allowSearchClaim;
        if (id == u"code") change.allowCodeClaim = !shown.allowCodeClaim;
        if (id == u"new") change.allowSelfRegisterRequest = !shown.allowSelfRegisterRequest;
        self->start(self->updatePolicy(change), QStringLiteral("claim method"));
    });
    methods->addChip(QStringLiteral("search"), et("edu_claim_mode_search"));
    methods->addChip(QStringLiteral("code"), et("edu_claim_mode_code"));
    methods->addChip(QStringLiteral("new"), et("edu_claim_mode_new"));
    methods->showSelected([&shown](const QString& id) {
        return id == u"search" ? shown.allowSearchClaim : id == u"code" ? shown.allowCodeClaim : shown.allowSelfRegisterRequest;
    });
    column->addWidget(methods);
    for (QWidget* row : {static_cast<QWidget*>(modes), static_cast<QWidget*>(methods)}) {
        // The reload after a write runs while the page is still busy, so a card built by it starts
        // disabled and setBusy enables it at the end.
        row->setEnabled(!isBusy());
        policyRows_.append(row);
    }
    return namedCard(box, QStringLiteral("claims_policy"));
}

QWidget* DepartmentClaimRequestsPage::statusRow() {
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    QPointer<DepartmentClaimRequestsPage> self(this);
    // These stay usable while an action runs.
    auto* statuses = new ChoiceChipRow(QStringLiteral("claim_status"), [self](const QString& status) {
        if (self) self->chooseStatus(status);
    });
    statuses->addDecisionStatusChips();
    statuses->showSelected([this](const QString& id) { return status_ == id; });
    row->addWidget(statuses, 1);
    // Offered only for the pending list with something in it. The count on the button is the
    // number of requests loaded, the same number approveAll asks the user to confirm.
    if (status_ == u"PENDING" && !queue_.requests.isEmpty()) {
        auto* all =
            held(QStringLiteral("claims_approve_all"),
                 new design::NuvraButton(
                     {.label = et("edu_claim_approve_all", {{QStringLiteral("count"), QString::number(queue_.requests.size())}}),
                      .onPressed = starter([this] { return approveAll(); }, QStringLiteral("claims approve all")),
                      .icon = QStringLiteral("done_all")}));
        row->addWidget(all, 0, Qt::AlignTop);
    }
    return box;
}

// Builds one request's card. It ends either in a badge with the decision or in the approve and
// reject buttons, never both.
QWidget* DepartmentClaimRequestsPage::requestCard(const ClaimRequestItem& request) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    auto* texts = new QVBoxLayout;
    auto* first = new QHBoxLayout;
    QLabel* name = plainLabel(request.studentName + QStringLiteral(" (") + request.studentNumber + u')', {}, true);
    name->setObjectName(QStringLiteral("claim_name"));
    first->addWidget(name);
    if (request.isNewStudent) {
        auto* badge = new design::NuvraStatusBadge(QStringLiteral("WARNING"), et("edu_claim_new_student_badge"));
        badge->setObjectName(QStringLiteral("claim_new_badge"));
        first->addWidget(badge);
    }
    first->addStretch();
    texts->addLayout(first);
    QLabel* detail = plainLabel(claimDetailText(request), theme.muted);
    detail->setObjectName(QStringLiteral("claim_detail"));
    detail->setWordWrap(true);
    texts->addWidget(detail);
    row->addLayout(texts, 1);
    if (const std::optional<StatusLabel> badge = claimDecisionBadge(request)) {
        auto* decided = new design::NuvraStatusBadge(badge->status, badge->text);
        decided->setObjectName(QStringLiteral("claim_decided"));
        row->addWidget(decided, 0, Qt::AlignVCenter);
    } else {
        // Copied because the handlers run long after this call, when the request passed in by
        // reference may be gone.
        const QString id = request.id;
        // Makes the handler for either button; only the decision and the name given to the task
        // differ.
        const auto deciding = [this, id](bool approve, const QString& what) {
            return starter([this, id, approve] { return decide(id, approve); }, what);
        };
        auto* approve = held(QStringLiteral("claim_approve"),
                             new design::NuvraButton({.label = et("edu_dept_approve"),
                                                      .onPressed = deciding(true, QStringLiteral("claim approve")),
                                                      .icon = QStringLiteral("check")}));
        auto* reject = held(QStringLiteral("claim_reject"),
                            new design::NuvraButton({.label = et("edu_dept_reject"),
                                                     .onPressed = deciding(false, QStringLiteral("claim reject")),
                                                     .variant = design::NuvraButtonVariant::text}));
        row->addWidget(approve, 0, Qt::AlignVCenter);
        row->addWidget(reject, 0, Qt::AlignVCenter);
    }
    return namedCard(box, QStringLiteral("claim_card_") + request.id);
}

// The frame handles its own controls, and the two policy chip rows are switched here. The status
// chips are in neither group and stay usable.
void DepartmentClaimRequestsPage::setBusy(bool busy) {
    frame()->setBusy(busy);
    for (const QPointer<QWidget>& row : policyRows_) {
        if (row) row->setEnabled(!busy);
    }
    // A rebuilt policy card adds two new rows, so the entries of the deleted ones are removed to
    // keep the list from growing.
    policyRows_.removeIf([](const QPointer<QWidget>& row) { return row.isNull(); });
}

// Runs one write and returns true only when it succeeded and the page is still there after the
// reload. A call made without a runtime or during another write returns false and sends nothing.
QCoro::Task<bool> DepartmentClaimRequestsPage::runWrite(ServiceCall call) {
    QPointer<DepartmentClaimRequestsPage> self(this);
    // Nothing suspends between this check and setBusy, so two quick taps cannot both get through.
    if (!this->runtime() || isBusy()) co_return false;
    setBusy(true);
    // awaitWrite reports a failed write through this variable and not by throwing, so the page can
    // leave the busy state on both paths.
    std::exception_ptr failure;
    auto writing = awaitWrite(this, this->runtime(), std::move(call), failure);
    // On false the page is not touched again, and actionFinished is not emitted.
    if (!co_await std::move(writing)) co_return false;
    if (failure) {
        frame()->toastFailure(failure);
    } else {
        // The load handles its own failure: the error panel, then this toast.
        auto reloading = load();
        co_await std::move(reloading);
        // The page can be deleted while the reload is awaited, so this comes before the next use
        // of frame().
        if (!self) co_return false;
        frame()->toastSaved();
    }
    // The busy state has lasted through the reload, so no second write could start from the old
    // list.
    setBusy(false);
    emit actionFinished();
    co_return !failure;
}

QCoro::Task<> DepartmentClaimRequestsPage::updatePolicy(ClaimPolicyChange change) {
    const QString facility = facilityId().value_or(QString());
    auto running =
        runWrite([facility, change](DepartmentService& service) { return service.updateClaimPolicy(facility, change); });
    co_await std::move(running);
}

// Both parameters are taken by value, since the coroutine can outlive the strings of its caller.
QCoro::Task<> DepartmentClaimRequestsPage::decide(QString requestId, bool approve) {
    const QString facility = facilityId().value_or(QString());
    auto running = runWrite([facility, requestId, approve](DepartmentService& service) {
        return service.decideClaimRequest(facility, requestId, approve);
    });
    co_await std::move(running);
}

// Asks for confirmation, approves every request the service finds for the facility, and warns if
// the outcome does not fit the number confirmed.
QCoro::Task<> DepartmentClaimRequestsPage::approveAll() {
    QPointer<DepartmentClaimRequestsPage> self(this);
    // Keeps the dialog from opening when nothing could be sent. runWrite checks again, because
    // another write may have started while the dialog was open.
    if (!runtime() || isBusy()) co_return;
    // Taken before the dialog, as the number the user confirms. After the write queue_ holds the
    // reloaded list, and its size would be a different number.
    const qint64 shown = queue_.requests.size();
    const QString count = QString::number(shown);
    auto asking = design::NuvraConfirmationDialog::show(this, et("edu_claim_approve_all", {{QStringLiteral("count"), count}}),
                                                        et("edu_claim_approve_all_confirm", {{QStringLiteral("count"), count}}),
                                                        et("edu_dept_approve"), et("edu_cancel"));
    const std::optional<bool> confirmed = co_await std::move(asking);
    // The answer can be unset as well as false; comparing with true stops on both.
    if (!self || confirmed != true) co_return;
    const QString facility = facilityId().value_or(QString());
    // Shared with the write, so the object stays valid for whichever of the two coroutines ends
    // last.
    auto outcome = std::make_shared<ClaimApproveAllOutcome>();
    auto running = runWrite([facility, outcome](DepartmentService& service) -> QCoro::Task<> {
        auto approving = service.approveAllClaimRequests(facility);
        *outcome = co_await std::move(approving);
    });
    const bool done = co_await std::move(running);
    // The outcome is filled only by a write that succeeded, so after a failure it holds nothing to
    // compare.
    if (!self || !done) co_return;
    // The request names the facility and not the requests shown, so the number approved need not
    // be the number confirmed. The warning comes after the reload and the saved message of
    // runWrite.
    if (const std::optional<QString> warning = approveAllMismatchText(shown, *outcome))
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, *warning);
}

}  // namespace nuvra::attendance
