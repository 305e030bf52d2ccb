/*
 * Redraws the whole dialog from `state_` each time something changes. A request runs as a
 * coroutine that catches its own failure and hands back an Answer; the callback given to `tasks_`
 * stores the result in `state_` and calls render(), which builds a new content widget for the
 * panel chosen by issueDialogContent(). Buttons on that panel start the next request. Since
 * widgets do not survive a redraw, ticks are kept in `state_.selected` and the typed reason in
 * `comment_`. refreshSelection() is the lighter path, used when just the ticks have changed.
 */
#include "platform/reporting/document_studio/issue/document_studio_issue_dialog.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/external/platform_file_viewer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QPointer>

#include <QCoro/QCoroSignal>

#include <algorithm>

namespace nuvra::reporting {

namespace {

// A request's answer or its failure, so the dialog decides what to show.
template <typename T>
struct Answer {
    // A finished request has set one of the two: `value` on success, `error` after an exception.
    // Callbacks therefore look at `error` before they touch `value`.
    std::optional<T> value;
    std::exception_ptr error;
};

// Status and approvers arrive together, so the dialog is not drawn with one and without the other.
// If listing the approvers fails, the status just read is dropped too.
struct Loaded {
    DocumentStudioIssueStatus status;
    QList<DocumentStudioApprover> approvers;
};

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// repository is a bare pointer and has to stay alive until the request ends.
QCoro::Task<Answer<Loaded>> fetchIssue(StatisticalReportRepository* repository, ReportingScope scope, QString reportUuid,
                                       std::optional<QString> executionUuid) {
    Answer<Loaded> answer;
    try {
        Loaded loaded;
        if (executionUuid) {
            auto reading = repository->issueStatus(scope, reportUuid, *executionUuid);
            loaded.status = co_await std::move(reading);
        } else {
            auto reading = repository->issueLatest(scope, reportUuid);
            loaded.status = co_await std::move(reading);
        }
        const auto state = loaded.status.state;
        // Approvers are needed only where they can be chosen: for a document not yet requested or
        // one rejected. A pending or issued one saves the second request, and without an execution
        // there is nothing to ask approval for.
        if (loaded.status.executionUuid &&
            (state == DocumentStudioIssueState::none || state == DocumentStudioIssueState::rejected)) {
            auto listing = repository->issueApprovers(scope, reportUuid);
            loaded.approvers = co_await std::move(listing);
        }
        answer.value = std::move(loaded);
    } catch (...) {
        answer.error = std::current_exception();
    }
    co_return answer;
}

// Turns an exception from an issue request or a decision into a value, so that both can share the
// callback in runAction().
QCoro::Task<Answer<DocumentStudioIssueStatus>> answerOf(QCoro::Task<DocumentStudioIssueStatus> action) {
    Answer<DocumentStudioIssueStatus> answer;
    try {
        answer.value = co_await std::move(action);
    } catch (...) {
        answer.error = std::current_exception();
    }
    co_return answer;
}

// The frame holds its own copy of `viewer`. A viewer that is a coroutine lambda reads its captures
// from that copy while it runs, so the copy has to live until the viewing has ended.
QCoro::Task<Answer<bool>> viewedPdf(StatisticalReportRepository* repository, QString tenantId, QString fileUuid,
                                    std::function<QCoro::Task<>(QByteArray, QString)> viewer) {
    Answer<bool> answer;
    try {
        auto downloading = repository->downloadArtifact(tenantId, fileUuid);
        QByteArray bytes = co_await std::move(downloading);
        auto viewing = viewer(std::move(bytes), QStringLiteral("official.pdf"));
        co_await std::move(viewing);
        // The flag carries no news of its own; the caller looks only at `error`.
        answer.value = true;
    } catch (...) {
        answer.error = std::current_exception();
    }
    co_return answer;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// In the running theme's error colour.
QLabel* errorLabel(const QString& text, QWidget* parent) {
    QLabel* label = wrappedLabel(text, parent);
    QPalette palette = label->palette();
    // QLabel paints its text with the WindowText role. The colour is read once here, so a label
    // picks up a theme change when the next render() creates it anew.
    palette.setColor(QPalette::WindowText, design::controlThemeFor(parent).error);
    label->setPalette(palette);
    return label;
}

// For values the user wants to copy. The flags allow selection by mouse and keyboard but do not
// make a link clickable.
QLabel* selectableLabel(const QString& text, QWidget* parent) {
    QLabel* label = wrappedLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

}  // namespace

DocumentStudioIssueDialog::DocumentStudioIssueDialog(StatisticalReportRepository& repository, QString tenantId,
                                                     QString facilityId, QString reportUuid, std::optional<QString> executionUuid,
                                                     QWidget* parent)
    : QDialog(parent),
      repository_(repository),
      scope_{std::move(tenantId), std::move(facilityId)},
      reportUuid_(std::move(reportUuid)),
      executionUuid_(std::move(executionUuid)),
      viewPdf_([](QByteArray bytes, QString name) { return PlatformFileViewer::viewPdf(std::move(bytes), std::move(name)); }) {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    setObjectName(QStringLiteral("issue_dialog"));
    setWindowTitle(texts.text(QStringLiteral("issue_title")));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    scroll_ = design::makeFlatScrollArea(this);
    layout->addWidget(scroll_, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(texts.text(QStringLiteral("btn_close")), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("issue-close"));
    // Wired straight to reject(), which emits finished, the signal show() waits for.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Has to come last: load() calls render(), which puts its content into `scroll_`.
    load();
}

DocumentStudioIssueDialog::~DocumentStudioIssueDialog() = default;

// Both this coroutine and the dialog keep `repository` by reference, so it must outlive the
// dialog.
QCoro::Task<> DocumentStudioIssueDialog::show(QWidget* context, std::optional<QString> executionUuid, QString facilityId,
                                              QString reportUuid, StatisticalReportRepository& repository, QString tenantId) {
    QPointer<DocumentStudioIssueDialog> dialog = new DocumentStudioIssueDialog(
        repository, std::move(tenantId), std::move(facilityId), std::move(reportUuid), std::move(executionUuid), context);
    dialog->setModal(true);
    // The qualified name is needed because the static show() of this class hides the inherited
    // one.
    dialog->QDialog::show();
    // Deleted here, not on close: one deleted on close can be gone before the
    // awaited signal is delivered.
    co_await qCoro(dialog.data(), &QDialog::finished);
    // The pointer is null here if `context` was destroyed first and took its child dialog with it.
    if (dialog) dialog->deleteLater();
}

// Runs from the constructor and again from the retry button. The previous status is left in place
// until a new one arrives.
void DocumentStudioIssueDialog::load() {
    state_.loading = true;
    state_.error.reset();
    render();
    // `executionUuid_` stays as the caller gave it, so a retry of a dialog opened without one asks
    // for the latest execution again.
    tasks_.start(fetchIssue(&repository_, scope_, reportUuid_, executionUuid_), [this](Answer<Loaded> answer) {
        state_.loading = false;
        if (answer.error) {
            fail(answer.error);
            return;
        }
        state_.status = std::move(answer.value->status);
        state_.approvers = std::move(answer.value->approvers);
        render();
    });
}

void DocumentStudioIssueDialog::requestIssue() {
    // Repeats the button's condition because the method is public and can be called without the
    // button. The id comes from the loaded status, not from `executionUuid_`, which is empty when
    // the dialog was opened for the latest execution.
    if (!canRequestIssue(state_) || !state_.status || !state_.status->executionUuid) return;
    // `selected` is in ticking order and is sent that way: ticking B, then A, asks B first.
    runAction(repository_.requestIssue(scope_, reportUuid_, *state_.status->executionUuid, state_.selected));
}

// `decision` is passed to the repository unchanged; the panel's buttons supply "APPROVE" or
// "REJECT".
void DocumentStudioIssueDialog::decide(const QString& decision) {
    if (!canDecideIssue(state_) || !state_.status || !state_.status->executionUuid) return;
    // Trimming affects what is sent, not what is in the editor. A reason of three spaces goes out
    // as an empty one, and it is left to the back end to refuse a rejection without a reason.
    runAction(repository_.decideIssue(scope_, reportUuid_, *state_.status->executionUuid, decision, comment_.trimmed()));
}

// Common path of requestIssue() and decide(). The redraw before the wait shows the panel with its
// action buttons disabled, since `busy` makes both canRequestIssue() and canDecideIssue() false.
void DocumentStudioIssueDialog::runAction(QCoro::Task<DocumentStudioIssueStatus> action) {
    state_.busy = true;
    state_.error.reset();
    render();
    tasks_.start(answerOf(std::move(action)), [this](Answer<DocumentStudioIssueStatus> answer) {
        // Cleared before the error check, so that after a failure the buttons are enabled again.
        // Ticks and reason are kept in that case and the user can try once more without entering
        // them again.
        state_.busy = false;
        if (answer.error) {
            fail(answer.error);
            return;
        }
        // The approver list is not reloaded: after a rejection here the
        // chooser has none until the dialog is opened again.
        state_.status = std::move(*answer.value);
        // The ticks and the reason belonged to the request that has just succeeded; a later round
        // starts empty.
        state_.selected.clear();
        comment_.clear();
        render();
    });
}

void DocumentStudioIssueDialog::openOfficialPdf() {
    if (!state_.status || !state_.status->officialPdfFileUuid) return;
    // Sets neither `loading` nor `busy`, so the panel stays as it is while the file is fetched. A
    // redraw happens only if this fails.
    tasks_.start(viewedPdf(&repository_, scope_.tenantId, *state_.status->officialPdfFileUuid, viewPdf_),
                 [this](Answer<bool> answer) {
                     if (answer.error) fail(answer.error);
                 });
}

// Callers reset `loading` or `busy` first, because the redraw here reads them. The status is not
// touched: after a failed decision the pending panel stays, with the error below it, while a
// failed first load has no status and ends in the retry panel.
void DocumentStudioIssueDialog::fail(const std::exception_ptr& error) {
    state_.error = describeIssueError(error, PlatformDocumentStudioLocalizations::current());
    render();
}

void DocumentStudioIssueDialog::render() {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    // Created without a parent; setWidget() further down takes ownership of it and deletes the
    // previous content.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // The old editor goes away with the old content, so the pointer is cleared here and set again
    // only by renderPending().
    reason_ = nullptr;
    switch (issueDialogContent(state_)) {
    case IssueDialogContent::progress: {
        auto* progress = new QProgressBar(content);
        progress->setObjectName(QStringLiteral("issue-progress"));
        // An empty range makes Qt show a moving busy bar instead of a percentage.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        layout->addStretch();
        layout->addWidget(progress);
        layout->addStretch();
        content->setFixedHeight(96);
        break;
    }
    case IssueDialogContent::retry: {
        auto* retry = new QPushButton(texts.text(QStringLiteral("btn_retry")), content);
        retry->setObjectName(QStringLiteral("issue-retry"));
        connect(retry, &QPushButton::clicked, this, &DocumentStudioIssueDialog::load);
        layout->addWidget(retry, 0, Qt::AlignCenter);
        break;
    }
    case IssueDialogContent::generateFirst:
        layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_generate_first")), content));
        break;
    case IssueDialogContent::chooser: renderChooser(layout, false); break;
    case IssueDialogContent::rejectedChooser: renderChooser(layout, true); break;
    case IssueDialogContent::pending: renderPending(layout); break;
    case IssueDialogContent::issued: renderIssued(layout); break;
    }
    // Shared by all panels, so the panel functions need not handle errors themselves.
    if (state_.error) {
        layout->addSpacing(12);
        QLabel* error = errorLabel(*state_.error, content);
        error->setObjectName(QStringLiteral("issue-error"));
        layout->addWidget(error);
    }
    layout->addStretch();
    scroll_->setWidget(content);
    // The content scrolls only beyond a screenful; below that the dialog fits it.
    scroll_->setMinimumHeight(std::min(content->sizeHint().height() + 2, kMaxContentHeight));
    // A content hint of 300 gives a minimum height of 302, while one of 600 is held at 420. As the
    // width is fixed, only the dialog's height follows.
    adjustSize();
    // Must follow setWidget(), since it looks for badges and buttons under the scroll area's
    // current widget.
    refreshSelection();
}

// Builds the rows without badge numbers and leaves the request button's state open;
// refreshSelection() fills in both at the end of render().
void DocumentStudioIssueDialog::renderChooser(QVBoxLayout* layout, bool rejected) {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    QWidget* content = layout->parentWidget();
    if (rejected) layout->addWidget(errorLabel(texts.text(QStringLiteral("issue_state_rejected")), content));
    // Returns before the request button is created, so with nobody to choose there is nothing to
    // press.
    if (state_.approvers.isEmpty()) {
        layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_no_approvers")), content));
        return;
    }
    layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_choose_approvers")), content));
    for (const DocumentStudioApprover& approver : state_.approvers) {
        auto* row = new QWidget(content);
        auto* rowLayout = design::flushRow(row);
        auto* tick = new QCheckBox(approver.name, row);
        // The uuid in the object names is how refreshSelection() finds the widgets of one approver
        // again.
        tick->setObjectName(QStringLiteral("issue-approver-") + approver.uuid);
        // Set before the signal is connected, so that restoring a tick does not run the handler
        // below and select the approver a second time.
        tick->setChecked(state_.selected.contains(approver.uuid));
        auto* badge = new QLabel(row);
        badge->setObjectName(QStringLiteral("issue-badge-") + approver.uuid);
        badge->setAlignment(Qt::AlignCenter);
        // With the 11px radius in the style, a square of 22 becomes a circle.
        badge->setFixedSize(22, 22);
        badge->setStyleSheet(
            QStringLiteral("border-radius: 11px; background: palette(highlight); color: palette(highlighted-text);"));
        rowLayout->addWidget(tick);
        rowLayout->addWidget(badge);
        rowLayout->addStretch();
        // Copied because the handler runs long after the loop variable is gone.
        const QString id = approver.uuid;
        connect(tick, &QCheckBox::toggled, this, [this, id](bool ticked) {
            state_.selected = toggledApprover(state_.selected, id, ticked);
            refreshSelection();
        });
        layout->addWidget(row);
    }
    auto* request = new QPushButton(texts.text(QStringLiteral("issue_request")), content);
    request->setObjectName(QStringLiteral("issue-request"));
    connect(request, &QPushButton::clicked, this, &DocumentStudioIssueDialog::requestIssue);
    layout->addWidget(request, 0, Qt::AlignLeading);
}

void DocumentStudioIssueDialog::renderPending(QVBoxLayout* layout) {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    QWidget* content = layout->parentWidget();
    // Reading the status without a check relies on issueDialogContent() choosing this panel only
    // once one is loaded; renderIssued() does the same.
    layout->addWidget(wrappedLabel(issuePendingText(*state_.status, texts), content));
    layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_reason_label")), content));
    reason_ = new QPlainTextEdit(content);
    reason_->setObjectName(QStringLiteral("issue-reason"));
    // Brings back what was typed before the redraw, for example after a refused decision.
    reason_->setPlainText(comment_);
    reason_->setFixedHeight(reason_->fontMetrics().lineSpacing() * 2 + 16);
    layout->addWidget(reason_);
    auto* counter = new QLabel(content);
    counter->setObjectName(QStringLiteral("issue-reason-counter"));
    counter->setAlignment(Qt::AlignTrailing);
    layout->addWidget(counter);
    // Keeps `comment_`, the counter and the length limit in step with the editor.
    const auto count = [this, counter] {
        QString text = reason_->toPlainText();
        if (text.size() > kMaxReasonLength) {
            text.truncate(kMaxReasonLength);
            // setPlainText() emits textChanged, so this handler runs again inside itself. With
            // 2005 characters pasted, the inner run sees 2000, cuts nothing and writes
            // "2000/2000"; the outer run then stores the same text.
            reason_->setPlainText(text);
            // Replacing the text puts the cursor at the start, which would break the flow of
            // typing.
            reason_->moveCursor(QTextCursor::End);
        }
        comment_ = text;
        counter->setText(QStringLiteral("%1/%2").arg(text.size()).arg(kMaxReasonLength));
    };
    connect(reason_, &QPlainTextEdit::textChanged, this, count);
    // The restored text was set before the connection, so the counter needs one call by hand.
    count();
    auto* row = new QHBoxLayout;
    // Each tuple holds the text key, the object name and the word passed to decide().
    for (const auto& [key, name, decision] :
         {std::tuple{"issue_approve", "issue-approve", "APPROVE"}, std::tuple{"issue_reject", "issue-reject", "REJECT"}}) {
        auto* button = new QPushButton(texts.text(QString::fromLatin1(key)), content);
        button->setObjectName(QString::fromLatin1(name));
        // Follows `busy` without further code, because runAction() redraws the panel both before
        // and after the request.
        button->setEnabled(canDecideIssue(state_));
        const QString word = QString::fromLatin1(decision);
        connect(button, &QPushButton::clicked, this, [this, word] { decide(word); });
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
}

// The number is shown in any case, while the verification link and the PDF button appear only if
// the status carries them.
void DocumentStudioIssueDialog::renderIssued(QVBoxLayout* layout) {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    QWidget* content = layout->parentWidget();
    const DocumentStudioIssueStatus& status = *state_.status;
    layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_state_issued")), content));
    layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_official_number")), content));
    QLabel* number = selectableLabel(status.officialNumber, content);
    number->setObjectName(QStringLiteral("issue-number"));
    QFont title = number->font();
    title.setPointSizeF(title.pointSizeF() * 1.3);
    title.setWeight(QFont::Medium);
    number->setFont(title);
    layout->addWidget(number);
    if (!status.verificationUrl.isEmpty()) {
        layout->addWidget(wrappedLabel(texts.text(QStringLiteral("issue_verification_link")), content));
        QLabel* link = selectableLabel(status.verificationUrl, content);
        link->setObjectName(QStringLiteral("issue-verification-url"));
        layout->addWidget(link);
    }
    if (status.officialPdfFileUuid) {
        auto* open = new QPushButton(texts.text(QStringLiteral("issue_open_pdf")), content);
        open->setObjectName(QStringLiteral("issue-open-pdf"));
        connect(open, &QPushButton::clicked, this, &DocumentStudioIssueDialog::openOfficialPdf);
        layout->addWidget(open, 0, Qt::AlignLeading);
    }
}

// Badges and the request button follow the ticks without rebuilding the rows.
void DocumentStudioIssueDialog::refreshSelection() {
    QWidget* content = scroll_->widget();
    if (content == nullptr) return;
    for (const DocumentStudioApprover& approver : state_.approvers) {
        // The badge is the approver's place in the ticking order, counted from 1, and 0 means not
        // ticked. With B and then A ticked, A gets 2, B gets 1 and C has its badge hidden.
        const int badge = approverBadge(state_, approver.uuid);
        // The approvers stay in `state_` after a request succeeds, when the pending panel is
        // already on screen. The search then finds nothing, so each lookup here has to accept
        // null.
        if (auto* label = content->findChild<QLabel*>(QStringLiteral("issue-badge-") + approver.uuid)) {
            label->setText(badge > 0 ? QString::number(badge) : QString());
            label->setVisible(badge > 0);
        }
        // Locked during a request, so that the ticks on screen stay those that were sent.
        if (auto* tick = content->findChild<QCheckBox*>(QStringLiteral("issue-approver-") + approver.uuid))
            tick->setEnabled(!state_.busy);
    }
    if (auto* request = content->findChild<QPushButton*>(QStringLiteral("issue-request")))
        request->setEnabled(canRequestIssue(state_));
}

}  // namespace nuvra::reporting
