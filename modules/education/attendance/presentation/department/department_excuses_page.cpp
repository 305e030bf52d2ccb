/*
 * Lists a facility's excuses for one status and sends approve or reject decisions to the service.
 * status_ steers the reading: chooseStatus stores it and starts a load, listsToRead turns it into
 * the request, and showLists draws what arrived in excuses_. A pending card's buttons start
 * decide, which marks the page busy, sends the decision, reloads the list and then releases the
 * page. Because the page can be destroyed while a coroutine is suspended, decide checks a guarded
 * pointer after each wait before touching any member.
 */
#include "modules/education/attendance/presentation/department/department_excuses_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

DepartmentExcusesPage::DepartmentExcusesPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource,
                                             QWidget* parent)
    : DepartmentTabPage(QStringLiteral("excuses"), std::move(facilityId), std::move(runtimeSource), parent) {
    fillWithFrame();
    // Started from this constructor because virtual calls made while the base class is being
    // constructed would not reach the overrides of listsToRead and showLists below.
    startFirstLoad();
}

// The status is stored before the load starts, so the request is built from the new value. There
// is no busy check: a status picked during a decision is also the one that the decision's own
// reload uses.
void DepartmentExcusesPage::chooseStatus(const QString& status) {
    status_ = status;
    start(load(), QStringLiteral("excuses status"));
}

QList<design::NuvraButton*> DepartmentExcusesPage::approveButtons() const {
    QList<design::NuvraButton*> buttons;
    for (const QPointer<design::NuvraButton>& button : approves_) {
        // Cards come and go with the list, so an entry may already be null. isVisible is also
        // false when a parent is hidden, so the result is empty while the page is not on screen.
        if (button && button->isVisible()) buttons.append(button);
    }
    return buttons;
}

// Without a facility the chips show over the empty list, and nothing is asked.
DepartmentTabPage::ReadLists DepartmentExcusesPage::listsToRead(const QString& facility) {
    // "ALL" is a value of the chips only and becomes no status at all, while "PENDING" is passed
    // on unchanged. The lambda keeps its own copies, since it runs later, once a service is at
    // hand.
    const std::optional<QString> status = status_ == u"ALL" ? std::nullopt : std::optional<QString>(status_);
    return readInto<QList<ExcuseRequestItem>>(
        [facility, status](DepartmentService& service) { return service.facilityExcuses(facility, status); }, &excuses_);
}

void DepartmentExcusesPage::showLists() {
    QList<design::KeyedRows::Row> rows;
    rows.append({QStringLiteral("status"), status_, [this] {
                     QPointer<DepartmentExcusesPage> self(this);
                     // These stay usable while a decision runs.
                     auto* chips = new ChoiceChipRow(QStringLiteral("excuse_status"), [self](const QString& id) {
                         if (self) self->chooseStatus(id);
                     });
                     chips->addDecisionStatusChips();
                     chips->addChip(QStringLiteral("ALL"), et("edu_filter_all"));
                     chips->showSelected([this](const QString& id) { return status_ == id; });
                     return chips;
                 }});
    // The empty state takes the place of the cards only. The chips row is already in the list, so
    // another status can still be chosen.
    if (excuses_.isEmpty()) {
        rows.append({QStringLiteral("empty"), {}, [] {
                         const QString title = et("edu_excuses_empty");
                         auto* empty = new design::NuvraEmptyState(
                             {.title = title, .message = {}, .icon = QStringLiteral("assignment_turned_in")});
                         empty->setObjectName(QStringLiteral("excuses_empty"));
                         return empty;
                     }});
    }
    for (const ExcuseRequestItem& e : excuses_) {
        // Joins the excuse's values that the card depends on, status included because it decides
        // the badge and whether there are buttons. The separator keeps neighbouring fields apart:
        // "ab" with "c" and "a" with "bc" give different strings. A field newly shown in
        // excuseCard belongs here too. Busy state is left out, as setBusy changes the buttons in
        // place.
        const QStringList look{e.status,     e.studentName, e.studentNumber, e.courseCode,
                               e.courseName, e.excuseDate,  e.reason,        e.attachmentNote};
        // The builder holds a copy of the excuse, so it does not depend on excuses_ keeping its
        // present contents.
        rows.append({QStringLiteral("excuse_") + e.id, look.join(u'\x1f'), [this, e] { return excuseCard(e); }});
    }
    frame()->scrollArea()->showRows(rows);
    frame()->showContent(frame()->scrollArea()->content());
}

QWidget* DepartmentExcusesPage::excuseCard(const ExcuseRequestItem& excuse) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    auto* first = new QHBoxLayout;
    first->addWidget(plainLabel(excuse.studentName + QStringLiteral(" (") + excuse.studentNumber + u')', {}, true), 1);
    const StatusLabel badge = excuseBadge(excuse);
    auto* status = new design::NuvraStatusBadge(badge.status, badge.text);
    status->setObjectName(QStringLiteral("excuse_badge"));
    first->addWidget(status);
    column->addLayout(first);
    QLabel* course = plainLabel(
        excuse.courseCode + QStringLiteral(" · ") + excuse.courseName + QStringLiteral(" · ") + excuse.excuseDate, theme.primary);
    // Nine tenths of the label's own size, so 10 points become 9. The attachment note below uses
    // the same font.
    QFont small = course->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    course->setFont(small);
    column->addWidget(course);
    QLabel* reason = plainLabel(excuse.reason);
    reason->setWordWrap(true);
    column->addWidget(reason);
    if (!excuse.attachmentNote.isEmpty()) {
        QLabel* note = plainLabel(excuse.attachmentNote, theme.muted);
        note->setFont(small);
        note->setObjectName(QStringLiteral("excuse_note"));
        column->addWidget(note);
    }
    // Excuses that are already decided get no buttons, which matters under "ALL", where they stand
    // next to pending ones.
    if (excuse.status == u"PENDING") {
        auto* actions = new QHBoxLayout;
        // The excuse is captured by value because the press comes long after the reference passed
        // to this method may have ended.
        const auto deciding = [this, excuse](bool approve, const QString& what) {
            return starter([this, excuse, approve] { return decide(excuse, approve); }, what);
        };
        // A card built while a decision is still running, as in the reload inside decide, starts
        // out with its approve button loading. The setBusy(false) that follows resets it through
        // approves_.
        auto* approve = held(QStringLiteral("excuse_approve"),
                             new design::NuvraButton({.label = et("edu_excuse_approve_btn"),
                                                      .onPressed = deciding(true, QStringLiteral("excuse approve")),
                                                      .icon = QStringLiteral("check_circle"),
                                                      .isLoading = isBusy(),
                                                      .isCompact = true}));
        auto* reject = held(QStringLiteral("excuse_reject"),
                            new design::NuvraButton({.label = et("edu_excuse_reject_btn"),
                                                     .onPressed = deciding(false, QStringLiteral("excuse reject")),
                                                     .variant = design::NuvraButtonVariant::outlined,
                                                     .icon = QStringLiteral("cancel"),
                                                     .isCompact = true}));
        approves_.append(approve);
        actions->addWidget(approve);
        actions->addWidget(reject);
        actions->addStretch();
        column->addLayout(actions);
    }
    return namedCard(box, QStringLiteral("excuse_card_") + excuse.id);
}

void DepartmentExcusesPage::setBusy(bool busy) {
    frame()->setBusy(busy);
    // Entries of destroyed cards are removed first, since the loop below uses each pointer without
    // a null check. This also keeps the list from growing with every reload.
    approves_.removeIf([](const QPointer<design::NuvraButton>& button) { return button.isNull(); });
    // Every approve button spins while a decision runs.
    for (const QPointer<design::NuvraButton>& button : approves_)
        button->setParams(button->params().copyWith({.isLoading = busy}));
}

// The excuse is taken by value so that it lives in the coroutine's own frame across the waits. A
// call without a facility or during another decision returns at once, without a message and
// without actionFinished.
QCoro::Task<> DepartmentExcusesPage::decide(ExcuseRequestItem excuse, bool approve) {
    QPointer<DepartmentExcusesPage> self(this);
    if (!hasFacility() || isBusy()) co_return;
    setBusy(true);
    std::exception_ptr failure;
    auto ensuring = ensureRuntimeInto(runtimeSource(), failure);
    std::shared_ptr<DepartmentRuntime> runtime = co_await std::move(ensuring);
    // The page may have been destroyed during the wait, and then even frame() must not be reached.
    if (!self) co_return;
    // Without a runtime no decision is sent, and the failure that ensureRuntimeInto was given to
    // fill is what gets reported below.
    if (runtime) {
        try {
            auto deciding = runtime->service.decideExcuse(*facilityId(), excuse.id, approve);
            co_await std::move(deciding);
        } catch (...) {
            // The exception is kept rather than reported here, so that the check for a destroyed
            // page comes before any use of the frame.
            failure = std::current_exception();
        }
    }
    if (!self) co_return;
    if (failure) {
        frame()->toastFailure(failure);
    } else {
        frame()->toastSaved(approve ? QStringLiteral("edu_excuse_approved_msg") : QStringLiteral("edu_excuse_rejected_msg"));
        // The reload runs while the page is still busy, so a second decision cannot start from
        // cards that show the old state. After a failure the list is left as it is.
        auto reloading = load();
        co_await std::move(reloading);
        if (!self) co_return;
    }
    setBusy(false);
    // Sent after success and failure alike, once the page is free again. It comes last, so no
    // member is touched after the connected slots have run.
    emit actionFinished();
}

}  // namespace nuvra::attendance
