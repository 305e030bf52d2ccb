/*
 * Builds the queue of open review cases and the page on which one case is approved, rejected or
 * sent back with a question. The queue turns each case into a list item that carries a copy of the
 * case, so its page can be built without another read. The page lays out its body once, in the
 * constructor, and keeps its buttons and their handlers in two parallel lists. Each button starts
 * a coroutine that asks for a note first and then passes the service call to runDecision(), which
 * reports the result and closes the page.
 */
#include "modules/education/attendance/presentation/department/review_case_pages.h"

#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/note_dialog.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

namespace {

// Used for the row in the queue and for the title of the case page, so both name the case alike.
QString studentTitle(const ReviewCaseItem& item) {
    return et("edu_review_student", {{QStringLiteral("number"), item.studentNumber}});
}

QString reasonText(const ReviewCaseItem& item) { return et("edu_review_reason", {{QStringLiteral("reason"), item.reason}}); }

}  // namespace

GovernanceListPage* makeReviewQueuePage(DepartmentRuntimeSource runtimeSource, QWidget* parent) {
    return makeGovernanceList<ReviewCaseItem>(
        {QStringLiteral("review_queue"), QStringLiteral("edu_review_title"), QStringLiteral("edu_review_empty"),
         QStringLiteral("fact_check")},
        [](DepartmentService& service) { return service.reviewCases(); },
        [](const ReviewCaseItem& item) -> GovernanceListItem {
            // The whole case is captured by value, because the page may be built long after this
            // function has returned and its reference has ended.
            return {item.id, studentTitle(item), reasonText(item),
                    [item](std::shared_ptr<DepartmentRuntime> runtime) { return new ReviewCasePage(std::move(runtime), item); }};
        },
        std::move(runtimeSource), parent);
}

ReviewCasePage::ReviewCasePage(std::shared_ptr<DepartmentRuntime> runtime, ReviewCaseItem reviewCase, QWidget* parent)
    : GovernanceFullPage(QStringLiteral("review_case_page"), std::move(runtime), parent), case_(std::move(reviewCase)) {
    // The argument has already been moved from, so the title comes from case_. The body needs
    // case_ as well, and is therefore built here and not in the base class.
    setTitle(studentTitle(case_));
    body()->setContent(buildBody());
}

// Must run only once per page: it appends to buttons_ and handlers_ without clearing them, and a
// second run would leave entries for the earlier buttons at the front.
QWidget* ReviewCasePage::buildBody() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* column = paddedColumn(content);
    QLabel* reason = plainLabel(reasonText(case_));
    reason->setObjectName(QStringLiteral("review_reason"));
    reason->setWordWrap(true);
    column->addWidget(reason);
    QLabel* status = plainLabel(et("edu_review_status", {{QStringLiteral("status"), case_.status}}));
    status->setObjectName(QStringLiteral("review_status"));
    column->addWidget(status);
    // An empty answer gets no label at all, whereas missing evidence further down is stated in a
    // line of its own.
    if (!case_.studentAnswer.isEmpty()) {
        QLabel* answer = plainLabel(et("edu_review_student_answer", {{QStringLiteral("answer"), case_.studentAnswer}}));
        answer->setObjectName(QStringLiteral("review_student_answer"));
        answer->setWordWrap(true);
        column->addWidget(answer);
    }
    column->addSpacing(12);
    QLabel* heading = plainLabel(et("edu_review_evidence"), {}, true);
    QFont medium = heading->font();
    medium.setPointSizeF(medium.pointSizeF() * 1.15);
    heading->setFont(medium);
    column->addWidget(heading);
    column->addSpacing(4);
    if (case_.evidence.isEmpty()) {
        QLabel* none = plainLabel(et("edu_review_no_evidence"), theme.muted);
        none->setObjectName(QStringLiteral("review_no_evidence"));
        column->addWidget(none);
    }
    for (const EvidenceRow& row : case_.evidence) {
        auto* box = new QWidget;
        auto* lines = design::flushColumn(box);
        lines->addWidget(plainLabel(row.method + QStringLiteral(" · ") + row.outcome, {}, true));
        QLabel* subtitle = plainLabel(evidenceSubtitle(row), theme.muted);
        subtitle->setObjectName(QStringLiteral("review_evidence_subtitle"));
        lines->addWidget(subtitle);
        column->addWidget(namedCard(box, QStringLiteral("review_evidence")));
    }
    column->addSpacing(12);
    // The handlers are stored in the buttons and in handlers_, so they hold a guarded pointer and
    // do nothing once the page is gone.
    QPointer<ReviewCasePage> self(this);
    struct Action {
        const char* name;
        const char* key;
        design::NuvraButtonVariant variant;
        const char* icon;
        std::function<void()> run;
    };
    // The order matters beyond the layout: setBusy() shows the loading state on index 0, so
    // approve has to stay first.
    const Action actions[] = {
        {"review_approve", "edu_review_approve", design::NuvraButtonVariant::primary, "check",
         [self] {
             if (self) self->tasks_.start(self->decide(true), QStringLiteral("review approve"));
         }},
        {"review_reject", "edu_review_reject", design::NuvraButtonVariant::outlined, "close",
         [self] {
             if (self) self->tasks_.start(self->decide(false), QStringLiteral("review reject"));
         }},
        {"review_ask_info", "edu_review_ask_info", design::NuvraButtonVariant::text, "help_outline",
         [self] {
             if (self) self->tasks_.start(self->askInfo(), QStringLiteral("review ask info"));
         }},
    };
    for (const Action& action : actions) {
        auto* button = new design::NuvraButton({.label = et(action.key),
                                                .onPressed = action.run,
                                                .variant = action.variant,
                                                .icon = QString::fromLatin1(action.icon),
                                                .isExpanded = true});
        button->setObjectName(QString::fromLatin1(action.name));
        buttons_.append(button);
        // The handler is kept apart from the button because setBusy() overwrites the button's own
        // copy with an empty one and needs this one to restore it.
        handlers_.append(action.run);
        column->addWidget(button);
    }
    column->addStretch();
    return content;
}

void ReviewCasePage::setBusy(bool busy) {
    GovernanceFullPage::setBusy(busy);
    // With busy true, button 0 loses its handler and shows loading, while buttons 1 and 2 only
    // lose theirs. With busy false, each button i gets handlers_[i] back, which works because
    // buildBody() appends to both lists in the same step.
    for (int i = 0; i < buttons_.size(); ++i) {
        // The approve button spins in place of its content.
        buttons_[i]->setParams(buttons_[i]->params().copyWith(
            {.onPressed = busy ? std::function<void()>() : handlers_[i], .isLoading = busy && i == 0}));
    }
}

QCoro::Task<> ReviewCasePage::decide(bool approve) {
    QPointer<ReviewCasePage> self(this);
    // Ends a tap that arrives while a decision is being sent. The busy flag is raised later, in
    // runDecision(), and not while the note dialog is open.
    if (isBusy()) co_return;
    const QString label = et(approve ? "edu_review_approve" : "edu_review_reject");
    auto asking = NoteDialog::show(this, {.title = label, .fieldLabel = et("edu_review_justification"), .confirmLabel = label});
    const std::optional<QString> note = co_await std::move(asking);
    // The page may have gone while the dialog was open, so self is tested before any member is
    // read. No note means the user cancelled, and then nothing is sent.
    if (!self || !note) co_return;
    // The id and the note travel into the call as copies, so the request does not read them from
    // the page while it is under way.
    const QString id = case_.id;
    auto running = runDecision([id, approve, justification = *note](DepartmentService& service) -> QCoro::Task<> {
        auto deciding = service.decideCase(id, approve, justification);
        co_await std::move(deciding);
    });
    co_await std::move(running);
}

// Follows the same path as decide(), with the note sent as a message. It also goes through
// runDecision(), so a successful request for information closes the page just as a verdict does.
QCoro::Task<> ReviewCasePage::askInfo() {
    QPointer<ReviewCasePage> self(this);
    if (isBusy()) co_return;
    const QString label = et("edu_review_ask_info");
    auto asking = NoteDialog::show(this, {.title = label, .fieldLabel = et("edu_review_info_message"), .confirmLabel = label});
    const std::optional<QString> note = co_await std::move(asking);
    if (!self || !note) co_return;
    const QString id = case_.id;
    auto running = runDecision([id, message = *note](DepartmentService& service) -> QCoro::Task<> {
        auto asking = service.requestInfo(id, message);
        co_await std::move(asking);
    });
    co_await std::move(running);
}

}  // namespace nuvra::attendance
