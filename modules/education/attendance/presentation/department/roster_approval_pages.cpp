/*
 * Lists the rosters that await approval and shows one roster in detail, with its report, its
 * unmatched entries and the approve and reject buttons. The list passes just the roster's id on,
 * and the detail page reads the rest itself. That page has three states, drawn by render(): an
 * error with a retry, a spinner until the detail has arrived, and the full body. decide() works
 * once the detail is there, asks for a note where one is needed and sends the decision through
 * runDecision(), which closes the page on success.
 */
#include "modules/education/attendance/presentation/department/roster_approval_pages.h"

#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/note_dialog.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

namespace {

// Names a roster by section and version, for example section "A" with version 3 passed as the text
// "3". The list row and the title of the loaded page both use it.
QString versionTitle(const RosterSummary& summary) {
    return et("edu_roster_version",
              {{QStringLiteral("section"), summary.section}, {QStringLiteral("version"), QString::number(summary.version)}});
}

QString fileText(const RosterSummary& summary) {
    return et("edu_roster_file", {{QStringLiteral("name"), summary.sourceFilename}});
}

}  // namespace

GovernanceListPage* makeRosterApprovalsPage(DepartmentRuntimeSource runtimeSource, QWidget* parent) {
    return makeGovernanceList<RosterSummary>(
        {QStringLiteral("roster_list"), QStringLiteral("edu_roster_title"), QStringLiteral("edu_roster_pending_empty"),
         QStringLiteral("groups")},
        [](DepartmentService& service) { return service.pendingRosters(); },
        [](const RosterSummary& roster) -> GovernanceListItem {
            // Only the id is captured, unlike a review case, so the page shows the roster as it is
            // when opened and not as it was when listed.
            return {roster.id, versionTitle(roster), fileText(roster),
                    [id = roster.id](std::shared_ptr<DepartmentRuntime> runtime) {
                        return new RosterDetailPage(std::move(runtime), id);
                    }};
        },
        std::move(runtimeSource), parent);
}

RosterDetailPage::RosterDetailPage(std::shared_ptr<DepartmentRuntime> runtime, QString rosterId, QWidget* parent)
    : GovernanceFullPage(QStringLiteral("roster_detail_page"), std::move(runtime), parent), rosterId_(std::move(rosterId)) {
    // Draws the spinner under the general title first, since neither the error nor the detail is
    // set yet; load() draws again when it has a result.
    render();
    tasks_.start(load(), QStringLiteral("roster load"));
}

// Stores either the error or the detail and then draws. It does not clear error_ on success, so
// whoever starts another load has to clear it first, as the retry handler in render() does.
QCoro::Task<> RosterDetailPage::load() {
    QPointer<RosterDetailPage> self(this);
    std::optional<RosterDetail> detail;
    std::exception_ptr failure;
    try {
        auto reading = runtime()->service.roster(rosterId_);
        detail = co_await std::move(reading);
    } catch (...) {
        // The exception is kept and dealt with after the try block, so that success and failure
        // pass the same test of self before any member is written.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        error_ = failure;
    } else {
        detail_ = std::move(detail);
    }
    render();
    emit settled();
}

// The error is tested first and hides a detail that is already loaded. The title falls back to the
// general one while there is no detail to take the section and version from.
void RosterDetailPage::render() {
    setTitle(detail_ ? versionTitle(detail_->summary) : et("edu_roster_title"));
    // Both buttons belong to the body that is about to be replaced. Clearing the pointers keeps
    // setBusy() away from them; buildBody() sets them again if the detail is shown.
    approve_ = nullptr;
    reject_ = nullptr;
    if (error_) {
        QPointer<RosterDetailPage> self(this);
        body()->setContent(errorPanel(error_, [self] {
            if (!self) return;
            // Clearing the error before drawing is what replaces the panel: with no detail yet,
            // render() shows the spinner, and only then does the new read start.
            self->error_ = nullptr;
            self->render();
            self->tasks_.start(self->load(), QStringLiteral("roster retry"));
        }));
    } else if (!detail_) {
        body()->setContent(centredBox(new design::NuvraSpinner(32)));
    } else {
        body()->setContent(buildBody(*detail_));
    }
}

// Sets approve_ and reject_ as it builds, so after it has run setBusy() has buttons to work on.
QWidget* RosterDetailPage::buildBody(const RosterDetail& detail) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* column = paddedColumn(content);
    QLabel* file = plainLabel(fileText(detail.summary));
    file->setObjectName(QStringLiteral("roster_file"));
    column->addWidget(file);
    auto* report = new QWidget;
    auto* lines = design::flushColumn(report);
    for (const QString& line : rosterReportLines(detail)) {
        QLabel* label = plainLabel(line);
        label->setObjectName(QStringLiteral("roster_report_line"));
        lines->addWidget(label);
    }
    auto* reportCard = new design::NuvraCard(report);
    reportCard->setObjectName(QStringLiteral("roster_report"));
    column->addWidget(reportCard);
    column->addSpacing(12);
    // Only the entries that unmatchedEntries() returns get a row of their own; when it returns
    // none, the buttons follow the report directly.
    for (const RosterEntryRow& entry : unmatchedEntries(detail)) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("roster_entry"));
        auto* texts = design::paddedColumn(row, QMargins(8, 4, 8, 4));
        texts->addWidget(plainLabel(entry.studentNumber + QStringLiteral(" · ") + entry.name));
        // The text key is put together from the entry's status, so a status "x" is looked up as
        // "edu_roster_s_x", and a new status needs a text under such a key.
        texts->addWidget(plainLabel(et(QStringLiteral("edu_roster_s_") + entry.status), theme.muted));
        column->addWidget(row);
    }
    column->addSpacing(12);
    QPointer<RosterDetailPage> self(this);
    approve_ = new design::NuvraButton({.label = et("edu_roster_approve"),
                                        .onPressed =
                                            [self] {
                                                if (self)
                                                    self->tasks_.start(self->decide(true), QStringLiteral("roster approve"));
                                            },
                                        .icon = QStringLiteral("check"),
                                        .isExpanded = true});
    approve_->setObjectName(QStringLiteral("roster_approve"));
    column->addWidget(approve_);
    reject_ = new design::NuvraButton({.label = et("edu_roster_reject"),
                                       .onPressed =
                                           [self] {
                                               if (self) self->tasks_.start(self->decide(false), QStringLiteral("roster reject"));
                                           },
                                       .variant = design::NuvraButtonVariant::outlined,
                                       .icon = QStringLiteral("close"),
                                       .isExpanded = true});
    reject_->setObjectName(QStringLiteral("roster_reject"));
    column->addWidget(reject_);
    column->addStretch();
    return content;
}

void RosterDetailPage::setBusy(bool busy) {
    GovernanceFullPage::setBusy(busy);
    // In the spinner and error states there are no buttons, and the flag set by the base class is
    // then all that changes.
    if (!approve_ || !reject_) return;
    QPointer<RosterDetailPage> self(this);
    // Parameters are replaced, not toggled, so the handler is written out again for the way back
    // from busy. It has to match the one in buildBody(), or the button would act differently after
    // a failed decision.
    approve_->setParams(approve_->params().copyWith({.onPressed = busy ? std::function<void()>() : std::function<void()>([self] {
                                                         if (self)
                                                             self->tasks_.start(self->decide(true),
                                                                                QStringLiteral("roster approve"));
                                                     }),
                                                     .isLoading = busy}));
    reject_->setParams(reject_->params().copyWith({.onPressed = busy ? std::function<void()>() : std::function<void()>([self] {
                                                       if (self)
                                                           self->tasks_.start(self->decide(false),
                                                                              QStringLiteral("roster reject"));
                                                   })}));
}

QCoro::Task<> RosterDetailPage::decide(bool approve) {
    QPointer<RosterDetailPage> self(this);
    // The detail is needed below to tell whether a note is required, so no decision can be made
    // before it has loaded.
    if (isBusy() || !detail_) co_return;
    const QString label = et(approve ? "edu_roster_approve" : "edu_roster_reject");
    QString note;
    // A clean roster is approved at once; a rejection always asks.
    if (!approve || detail_->needsNote()) {
        NoteDialog::Params params{.title = label, .fieldLabel = et("edu_note_label"), .confirmLabel = label};
        if (approve) params.hint = et("edu_note_required_hint");
        auto asking = NoteDialog::show(this, params);
        const std::optional<QString> typed = co_await std::move(asking);
        // Cancelling the dialog ends here with nothing sent and the page unchanged. The test of
        // self comes first because the page may have closed in the meantime.
        if (!self || !typed) co_return;
        note = *typed;
    }
    // The id, the verdict and the note are captured by value, so the call does not depend on this
    // page's members while it waits for the service.
    auto running = runDecision([id = rosterId_, approve, note](DepartmentService& service) -> QCoro::Task<> {
        auto deciding = service.decideRoster(id, approve, note);
        co_await std::move(deciding);
    });
    co_await std::move(running);
}

}  // namespace nuvra::attendance
