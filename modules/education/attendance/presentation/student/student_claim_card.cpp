/*
 * Lets a student link the account to a student record, first by choosing a department and then by
 * searching for a record, entering a number and code, or asking to be added. Members hold the
 * whole state; setters and coroutines change it and call rebuild(), which builds the content anew
 * from it. The text fields are the exception: they are made once and moved from one content widget
 * to the next, so typed text survives. Searches number their requests to drop late answers, and
 * the three submissions share submitWith() for the busy flag and error message.
 */
#include "modules/education/attendance/presentation/student/student_claim_card.h"

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/claim_rules.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Stage 2, "EVENING" and code "B" give the stage word with 2, the evening word and B, parted by
// dot(). Any study type other than "EVENING" reads as morning, and an empty code leaves out the
// last part.
QString groupLabel(qint64 stage, const QString& studyType, const QString& groupCode) {
    QString label = et("edu_acad_stage") + u' ' + QString::number(stage) + dot() +
                    et(studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning");
    if (!groupCode.isEmpty()) label += dot() + groupCode;
    return label;
}

}  // namespace

StudentClaimCard::StudentClaimCard(BundleCache& bundles, ClaimAction claim, std::function<void()> onClaimed, QWidget* parent)
    : QWidget(parent), bundles_(bundles), claim_(std::move(claim)), onClaimed_(std::move(onClaimed)) {
    setObjectName(QStringLiteral("claim_card"));
    // Creates a hidden field owned by the card and files it under its name; a form step later
    // places it in its layout and shows it.
    const auto make = [this](const char* name, const char* labelKey, bool leftToRight,
                             std::function<void(const QString&)> onChanged = {}) {
        design::NuvraTextFieldParams params{.label = et(labelKey), .onChanged = std::move(onChanged)};
        // Numbers and codes keep their left-to-right order even when the interface language runs
        // the other way.
        if (leftToRight) params.textDirection = Qt::LeftToRight;
        auto* field = new design::NuvraTextField(params, this);
        field->setObjectName(QString::fromLatin1(name));
        // Stored on the widget so that keepFieldsFrom() can look the caption up again after a
        // language change.
        field->setProperty("labelKey", QString::fromLatin1(labelKey));
        field->hide();
        fields_.insert(QString::fromLatin1(name), field);
    };
    // Each change of the text starts a request without waiting for the one before;
    // searchDirectory() sorts out which answer counts.
    make("dept_search", "edu_claim_inst_search_hint", false,
         [this](const QString& text) { tasks_.start(searchDirectory(text), QStringLiteral("claim directory search")); });
    make("record_search", "edu_claim_search_hint", false,
         [this](const QString& text) { tasks_.start(searchRecords(text), QStringLiteral("claim record search")); });
    make("code_number", "edu_claim_number", true);
    make("code_code", "edu_claim_code", true);
    make("candidate_number", "edu_claim_number", true);
    // The submit button's label depends on whether and what code is typed, so each change needs a
    // new render.
    make("candidate_code", "edu_claim_code_optional", true, [this](const QString&) { rebuild(); });
    make("new_name", "edu_acad_student_name", false);
    make("new_number", "edu_claim_number", true);

    auto* outer = design::flushColumn(this);
    // body_ stays for the card's whole life; rebuild() swaps only the content inside it and
    // therefore needs it to exist first.
    body_ = new QWidget;
    design::flushColumn(body_);
    outer->addWidget(raisedCard(body_));
    rebuild();
    tasks_.start(loadInitial(), QStringLiteral("claim card load"));
}

// An unknown name gives a null pointer, and callers use the result unchecked, so names must match
// those passed to make in the constructor.
design::NuvraTextField* StudentClaimCard::field(const QString& name) const { return fields_.value(name); }

QCoro::Task<> StudentClaimCard::loadInitial() {
    QPointer<StudentClaimCard> self(this);
    loadingDepartments_ = true;
    rebuild();
    try {
        // Both at once.
        auto directory = bundles_.discoverInstitutions();
        auto status = bundles_.myClaimStatus();
        // A QCoro task begins to run when it is called, so the status request is already on its
        // way during this wait.
        QList<ClaimableDepartment> found = co_await std::move(directory);
        const MyClaimStatus claim = co_await std::move(status);
        if (!self) co_return;
        if (claim.linked) {
            // The host replaces the card.
            if (onClaimed_) onClaimed_();
            // The callback may have led to the card's removal, so nothing of the card is touched
            // after it, not even the loading flag.
            co_return;
        }
        // Both answers are stored only after both have arrived; if either request fails, the list
        // and the request banner keep their former state.
        departments_ = std::move(found);
        request_ = claim.request;
    } catch (...) {
        // A failure shows no message. The card goes on with the departments it had, which after a
        // first failed load means the text for an empty list.
        if (!self) co_return;
    }
    loadingDepartments_ = false;
    rebuild();
    emit settled();
}

QCoro::Task<> StudentClaimCard::searchDirectory(QString text) {
    QPointer<StudentClaimCard> self(this);
    // Typing "ab" and then "abc" starts searches 1 and 2. If 1 answers last it finds the counter
    // at 2 and is dropped, so the list matches the latest text.
    const quint64 generation = ++directoryGeneration_;
    loadingDepartments_ = true;
    rebuild();
    try {
        auto searching = bundles_.discoverInstitutions(text);
        QList<ClaimableDepartment> found = co_await std::move(searching);
        if (!self || generation != directoryGeneration_) co_return;
        departments_ = std::move(found);
    } catch (...) {
        // The list stays as it was.
    }
    // Repeated for the failure path, which skips the check inside the try block. An outdated
    // search must not switch off the spinner of the newer one.
    if (!self || generation != directoryGeneration_) co_return;
    loadingDepartments_ = false;
    rebuild();
    emit settled();
}

void StudentClaimCard::chooseDepartment(const ClaimableDepartment& department) {
    // Picks the way of claiming that is open at first; the chips can change it later.
    path_ = claimPathFor(department);
    department_ = department;
    // A search still on its way was for the department before.
    ++recordSearchGeneration_;
    // The outdated search leaves without clearing this flag, so it is cleared here, or the spinner
    // would stay.
    searchingCandidates_ = false;
    // Candidates belong to the former department's records and must not be offered under the new
    // one.
    candidates_.clear();
    candidate_.reset();
    // The first group is preselected. Without groups this stays empty, and the form asks for stage
    // and study type instead.
    groupId_ = department.groups.isEmpty() ? std::nullopt : std::optional(department.groups.first().id);
    rebuild();
}

void StudentClaimCard::setPath(const QString& path) {
    path_ = path;
    rebuild();
}

QCoro::Task<> StudentClaimCard::searchRecords(QString text) {
    // A search is limited to one facility, so there is nothing to ask before a department is
    // chosen.
    if (!department_) co_return;
    QPointer<StudentClaimCard> self(this);
    // Raised before the length check, so that a text cut too short also outdates a search still
    // running; its answer would otherwise refill the list that is cleared below.
    const quint64 generation = ++recordSearchGeneration_;
    const QString query = text.trimmed();
    if (!isClaimSearchLongEnough(query)) {
        searchingCandidates_ = false;
        candidates_.clear();
        candidate_.reset();
        rebuild();
        co_return;
    }
    searchingCandidates_ = true;
    // Counts only searches that are sent; texts that are too short do not get this far.
    ++recordSearches_;
    rebuild();
    try {
        // The facility id is read before the first wait. Should the department change later,
        // chooseDepartment() has raised the generation and the answer is dropped.
        auto searching = bundles_.searchClaimStudents(query, department_->facilityId);
        QList<ClaimableStudentCandidate> found = co_await std::move(searching);
        if (!self || generation != recordSearchGeneration_) co_return;
        candidates_ = std::move(found);
        // The record picked earlier may be missing from the new results, so the student has to
        // choose again.
        candidate_.reset();
    } catch (...) {
        // Candidates stay.
    }
    if (!self || generation != recordSearchGeneration_) co_return;
    searchingCandidates_ = false;
    rebuild();
    emit settled();
}

void StudentClaimCard::chooseCandidate(const ClaimableStudentCandidate& candidate) {
    candidate_ = candidate;
    // In instant mode the user must type the number.
    field(QStringLiteral("candidate_number"))
        ->lineEdit()
        ->setText(candidate.isInstantMode() ? QString() : candidate.studentNumber);
    // A code typed for another candidate must not be sent with this one. It is cleared before the
    // rebuild, which reads the field for the button label.
    field(QStringLiteral("candidate_code"))->lineEdit()->clear();
    rebuild();
}

void StudentClaimCard::setSelectedGroup(std::optional<QString> groupId) {
    groupId_ = std::move(groupId);
    rebuild();
}

void StudentClaimCard::setSelectedStage(qint64 stage) {
    stage_ = stage;
    rebuild();
}

void StudentClaimCard::setSelectedStudyType(const QString& studyType) {
    studyType_ = studyType;
    rebuild();
}

void StudentClaimCard::setSubmitting(bool submitting) {
    submitting_ = submitting;
    rebuild();
}

// Submitting while `call` runs; its failure's text in a snack bar.
QCoro::Task<> StudentClaimCard::submitWith(std::function<QCoro::Task<>()> call) {
    // Common frame of the three submissions: it sets the flag, runs the call, shows a failure and
    // clears the flag. The typed text is left alone, so a failed attempt can be repeated.
    QPointer<StudentClaimCard> self(this);
    setSubmitting(true);
    try {
        // call is a parameter and so lives in this coroutine's frame, which keeps the captures of
        // the lambda coroutine valid while it waits.
        auto calling = call();
        co_await std::move(calling);
    } catch (...) {
        if (!self) co_return;
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    // Needed after success as well, because showClaimed() may have led the host to remove the
    // card.
    if (!self) co_return;
    // Its rebuild also brings onto the screen what the call changed, such as a new request_ or a
    // cleared candidate.
    setSubmitting(false);
    emit settled();
}

void StudentClaimCard::showClaimed() {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_claim_success"));
    // The message comes first, as the host may replace the card in this callback.
    if (onClaimed_) onClaimed_();
}

void StudentClaimCard::showRequestSubmitted(const std::optional<ClaimRequestItem>& request) {
    // Nothing is rendered here; the banner appears with the rebuild that submitWith() does when it
    // clears the submitting flag.
    request_ = request;
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::info, et("edu_claim_req_submitted"));
}

QCoro::Task<> StudentClaimCard::submitCandidate() {
    if (!candidate_) co_return;
    const QString code = field(QStringLiteral("candidate_code"))->text().trimmed();
    const QString number = field(QStringLiteral("candidate_number"))->text().trimmed();
    // The id is copied into the lambda, so the request does not depend on candidate_, which a new
    // search or another department may reset meanwhile.
    auto submitting = submitWith([this, code, number, studentId = candidate_->studentId]() -> QCoro::Task<> {
        QPointer<StudentClaimCard> self(this);
        auto claiming = bundles_.submitSelfClaim(code, studentId, number);
        const SelfClaimOutcome outcome = co_await std::move(claiming);
        if (!self) co_return;
        // One call has two good outcomes: the record is linked at once, or a request is filed that
        // still awaits a decision.
        if (outcome.claimed) {
            showClaimed();
        } else {
            // Closes the confirmation part of the form, since this candidate has now been dealt
            // with.
            candidate_.reset();
            showRequestSubmitted(outcome.request);
        }
    });
    co_await std::move(submitting);
}

QCoro::Task<> StudentClaimCard::submitCode() {
    const QString number = field(QStringLiteral("code_number"))->text().trimmed();
    // Only the number is required here; the code is passed on trimmed, even when empty.
    if (number.isEmpty()) co_return;
    const QString code = field(QStringLiteral("code_code"))->text().trimmed();
    auto submitting = submitWith([this, code, number]() -> QCoro::Task<> {
        QPointer<StudentClaimCard> self(this);
        // The host's action has to report a refusal by throwing, which submitWith() turns into a
        // message; a normal return counts as claimed.
        auto claiming = claim_(number, code);
        co_await std::move(claiming);
        if (self) showClaimed();
    });
    co_await std::move(submitting);
}

QCoro::Task<> StudentClaimCard::submitNewStudent() {
    const QString name = field(QStringLiteral("new_name"))->text().trimmed();
    const QString number = field(QStringLiteral("new_number"))->text().trimmed();
    // Blanks alone count as empty because the texts are trimmed first. The submission then ends
    // silently, without a message or a busy state.
    if (!department_ || name.isEmpty() || number.isEmpty()) co_return;
    const NewStudentJoin join = newStudentJoinOf(groupId_, stage_);
    auto submitting = submitWith([this, join, name, number, facilityId = department_->facilityId]() -> QCoro::Task<> {
        QPointer<StudentClaimCard> self(this);
        // groupCode_ and studyType_ are read when the lambda runs, which submitWith() does before
        // its first wait, so they still match what the student saw on pressing the button.
        auto joining = bundles_.applyNewStudentJoin(join.academicGroupId, facilityId, name, groupCode_.trimmed(), join.stage,
                                                    number, studyType_);
        const SelfClaimOutcome outcome = co_await std::move(joining);
        // This way always ends in a request, so onClaimed_ is not called from here.
        if (self) showRequestSubmitted(outcome.request);
    });
    co_await std::move(submitting);
}

void StudentClaimCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Labels look up their texts while being built, so a new language shows only after a rebuild.
    if (event->type() == QEvent::LanguageChange) rebuild();
}

void StudentClaimCard::keepFieldsFrom(QWidget* old) {
    for (design::NuvraTextField* field : std::as_const(fields_)) {
        field->hide();
        // Moving the fields back to the card takes them out of the old content, which would
        // otherwise delete them as its children. They stay hidden until a step shows the ones it
        // uses.
        field->setParent(this);
        // The inputs outlive rebuilds; their captions follow the language.
        field->captionLabel()->setText(EducationText::et(field->property("labelKey").toString()));
    }
    // Rebuilds are often set off by a click on a button or card inside the old content. Deleting
    // it at once would destroy the sender while its handler is still running.
    if (old) old->deleteLater();
}

void StudentClaimCard::rebuild() {
    QWidget* old = content_;
    // The old content is deleted only later, so it is taken out of the layout now and does not
    // share the space with the new one.
    if (old) body_->layout()->removeWidget(old);
    // Has to run before the steps below are built, since they put these same fields into their new
    // layouts.
    keepFieldsFrom(old);
    const design::ControlTheme theme = design::controlThemeFor(this);
    content_ = new QWidget;
    auto* column = design::flushColumn(content_);
    column->addWidget(plainLabel(et("edu_claim_title"), {}, true));
    column->addWidget(plainLabel(et("edu_claim_desc"), theme.muted));
    if (request_) column->addWidget(buildRequestBanner());
    // department_ alone decides the step: empty shows the department list, set shows the ways of
    // claiming.
    column->addWidget(department_ ? buildClaimStep() : buildDepartmentStep());
    body_->layout()->addWidget(content_);
}

QWidget* StudentClaimCard::buildRequestBanner() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("claim_request_banner"));
    auto* row = design::paddedRow(banner, QMargins(0, 4, 0, 4));
    const ClaimRequestLook look = claimRequestLookOf(request_->status);
    row->addWidget(new design::NuvraStatusBadge(look.badgeStatus, EducationText::et(look.labelKey)));
    QString text = request_->studentName + QStringLiteral(" (") + request_->studentNumber + QStringLiteral(")") + dot() +
                   request_->facilityName;
    // The note is added only when there is one, so the line does not end in a bare separator.
    if (!request_->decisionNote.isEmpty()) text += dot() + request_->decisionNote;
    row->addWidget(plainLabel(text, theme.muted), 1);
    // Asks for the claim status again along with the directory. If the account has been linked in
    // the meantime, loadInitial() hands over to the host.
    row->addWidget(
        new design::NuvraButton({.label = et("edu_retry"),
                                 .onPressed = [this] { tasks_.start(loadInitial(), QStringLiteral("claim card reload")); },
                                 .variant = design::NuvraButtonVariant::text,
                                 .isCompact = true}));
    return banner;
}

QWidget* StudentClaimCard::buildDepartmentStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* step = new QWidget;
    auto* column = design::paddedColumn(step, QMargins(0, 8, 0, 0));
    column->addWidget(plainLabel(et("edu_claim_step1_title"), {}, true));
    // Added ahead of the early returns below, so the search field stays usable while a search runs
    // or when nothing was found.
    auto* search = field(QStringLiteral("dept_search"));
    column->addWidget(search);
    search->show();
    if (loadingDepartments_) {
        column->addWidget(new design::NuvraSpinner(24), 0, Qt::AlignCenter);
        return step;
    }
    if (departments_.isEmpty()) {
        column->addWidget(plainLabel(et("edu_claim_no_institutions"), theme.muted));
        return step;
    }
    for (const ClaimableDepartment& department : departments_) {
        auto* body = new QWidget;
        auto* lines = design::flushColumn(body);
        lines->addWidget(plainLabel(department.facilityName, {}, true));
        QString second = department.organizationName;
        if (!department.shortCode.isEmpty()) second += dot() + department.shortCode;
        lines->addWidget(plainLabel(second, theme.muted));
        auto* badges = new design::FlowLayout;
        if (department.allowSearchClaim) {
            // Tells a department that links at once from one that has to approve; any other mode
            // counts as needing approval.
            const bool instant = department.claimMode == u"INSTANT_BY_NAME_AND_NUMBER";
            addStatusBadge(badges, instant ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
                           et(instant ? "edu_claim_instant_badge" : "edu_claim_approval_badge"));
        }
        if (department.allowCodeClaim) addStatusBadge(badges, QStringLiteral("ACTIVE"), et("edu_claim_mode_code"));
        if (department.allowSelfRegisterRequest) addStatusBadge(badges, QStringLiteral("WARNING"), et("edu_claim_mode_new"));
        lines->addLayout(badges);
        // The department is captured by value, because a new search may replace departments_ while
        // the card is still on screen.
        auto* card = raisedCard(body, [this, department] { chooseDepartment(department); });
        card->setObjectName(QStringLiteral("claim_department"));
        column->addWidget(card);
    }
    return step;
}

QWidget* StudentClaimCard::buildClaimStep() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* step = new QWidget;
    auto* column = design::paddedColumn(step, QMargins(0, 8, 0, 0));
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("claim_department_header"));
    // The selector names this one widget, so background and rounding do not spread to the labels
    // and the button inside it. Themes without a primaryContainer fall back to the row hover
    // colour.
    header->setStyleSheet(QStringLiteral("#claim_department_header { background: %1; border-radius: 8px; }")
                              .arg(theme.primaryContainer.value_or(theme.tableRowHover).name(QColor::HexArgb)));
    auto* headerRow = new QHBoxLayout(header);
    auto* names = new QVBoxLayout;
    names->addWidget(plainLabel(department_->facilityName, {}, true));
    names->addWidget(plainLabel(department_->organizationName, theme.muted));
    headerRow->addLayout(names, 1);
    headerRow->addWidget(new design::NuvraButton({.label = et("edu_claim_change_dept"),
                                                  .onPressed =
                                                      [this] {
                                                          // departments_ is kept, so the list returns without
                                                          // a new request. The leftovers of this choice are
                                                          // cleared by chooseDepartment() at the next one.
                                                          department_.reset();
                                                          rebuild();
                                                      },
                                                  .variant = design::NuvraButtonVariant::text}));
    column->addWidget(header);

    auto* chips = new QHBoxLayout;
    // The click handler keeps only the path pointer, so the argument has to be a constant that
    // outlives the chip.
    const auto addChip = [&](const char16_t* path, const char* key) {
        auto* chip = new design::NuvraChip(et(key), design::NuvraChipKind::choice);
        chip->setObjectName(QStringLiteral("claim_path_") + QString::fromUtf16(path));
        chip->setSelected(path_ == QString::fromUtf16(path));
        connect(chip, &QAbstractButton::clicked, this, [this, path] { setPath(QString::fromUtf16(path)); });
        chips->addWidget(chip);
    };
    // A department offers just the ways it allows; a chip for any other would open a form it does
    // not accept.
    if (department_->allowSearchClaim) addChip(kClaimPathSearch, "edu_claim_mode_search");
    if (department_->allowCodeClaim) addChip(kClaimPathCode, "edu_claim_mode_code");
    if (department_->allowSelfRegisterRequest) addChip(kClaimPathNew, "edu_claim_mode_new");
    chips->addStretch();
    column->addLayout(chips);

    if (path_ == QString::fromUtf16(kClaimPathSearch)) {
        column->addWidget(buildSearchForm());
    } else if (path_ == QString::fromUtf16(kClaimPathCode)) {
        column->addWidget(buildCodeForm());
    } else {
        // Any path other than search and code ends here, so a newly added path needs a branch of
        // its own above.
        column->addWidget(buildNewStudentForm());
    }
    return step;
}

QWidget* StudentClaimCard::submitButton(const QString& labelKey, const QString& icon, std::function<QCoro::Task<>()> action) {
    // While a submission runs the button gets an empty handler as well as the loading look, so a
    // second click cannot send the claim twice.
    auto* button =
        new design::NuvraButton({.label = EducationText::et(labelKey),
                                 .onPressed = submitting_ ? std::function<void()>() : std::function<void()>([this, action] {
                                     tasks_.start(action(), QStringLiteral("claim submit"));
                                 }),
                                 .icon = icon,
                                 .isLoading = submitting_,
                                 .isExpanded = true});
    button->setObjectName(QStringLiteral("claim_submit"));
    return button;
}

QWidget* StudentClaimCard::buildSearchForm() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* form = new QWidget;
    auto* column = design::flushColumn(form);
    auto* search = field(QStringLiteral("record_search"));
    column->addWidget(search);
    search->show();
    // The spinner takes the place of the result list only. The confirmation part below depends on
    // candidate_ and stays up during a new search.
    if (searchingCandidates_) {
        column->addWidget(new design::NuvraSpinner(24), 0, Qt::AlignCenter);
    } else {
        for (const ClaimableStudentCandidate& candidate : candidates_) {
            auto* body = new QWidget;
            auto* row = design::flushRow(body);
            // candidate_ is a copy, so the chosen row is found by its student id.
            const bool selected = candidate_ && candidate_->studentId == candidate.studentId;
            auto* icon = new design::IconView;
            icon->setIcon(selected ? QStringLiteral("check_circle") : QStringLiteral("person_outline"), 22,
                          selected ? theme.primary : theme.muted);
            row->addWidget(icon);
            auto* lines = new QVBoxLayout;
            lines->addWidget(plainLabel(candidate.fullName, {}, true));
            QStringList parts;
            // The stage is optional and is left out when unknown; the join below then puts no
            // stray separator in front of the study type.
            if (candidate.stage) parts << et("edu_acad_stage") + u' ' + QString::number(*candidate.stage);
            parts << et(candidate.studyType == u"EVENING" ? "edu_acad_evening" : "edu_acad_morning");
            if (!candidate.groupCode.isEmpty()) parts << candidate.groupCode;
            lines->addWidget(plainLabel(parts.join(dot()), theme.muted));
            row->addLayout(lines, 1);
            auto* card = raisedCard(body, [this, candidate] { chooseCandidate(candidate); });
            card->setObjectName(QStringLiteral("claim_candidate"));
            column->addWidget(card);
        }
    }
    // Number and code are asked for only after a record has been picked from the list.
    if (candidate_) {
        auto* divider = new QWidget;
        divider->setFixedHeight(1);
        divider->setStyleSheet(QStringLiteral("background: %1;").arg(theme.border.name(QColor::HexArgb)));
        column->addWidget(divider);
        column->addWidget(plainLabel(et("edu_claim_confirm_for") + QStringLiteral(": ") + candidate_->fullName, {}, true));
        for (const char* name : {"candidate_number", "candidate_code"}) {
            auto* input = field(QString::fromLatin1(name));
            column->addWidget(input);
            input->show();
        }
        // The label is chosen from the candidate and the code typed so far, which is why edits to
        // that field trigger a rebuild.
        column->addWidget(submitButton(candidateSubmitKey(*candidate_, field(QStringLiteral("candidate_code"))->text()),
                                       QStringLiteral("link"), [this] { return submitCandidate(); }));
    }
    return form;
}

QWidget* StudentClaimCard::buildCodeForm() {
    auto* form = new QWidget;
    auto* column = design::flushColumn(form);
    // Only these two fields are moved into the form; the others remain hidden children of the
    // card.
    for (const char* name : {"code_number", "code_code"}) {
        auto* input = field(QString::fromLatin1(name));
        column->addWidget(input);
        input->show();
    }
    column->addWidget(submitButton(QStringLiteral("edu_claim_submit"), QStringLiteral("link"), [this] { return submitCode(); }));
    return form;
}

QWidget* StudentClaimCard::buildNewStudentForm() {
    auto* form = new QWidget;
    auto* column = design::flushColumn(form);
    for (const char* name : {"new_name", "new_number"}) {
        auto* input = field(QString::fromLatin1(name));
        column->addWidget(input);
        input->show();
    }
    // Departments with groups offer them as a single choice that already includes stage and study
    // type; the others get a dropdown for each of the two.
    if (!department_->groups.isEmpty()) {
        std::vector<design::NuvraDropdownOption<QString>> options;
        for (const ClaimableGroupOption& group : department_->groups) {
            options.push_back({group.id, groupLabel(group.stage, group.studyType, group.groupCode)});
        }
        // The dropdown always needs a value to show, so the first group stands in when groupId_ is
        // empty. The list cannot be empty in this branch.
        auto* groups = new design::NuvraDropdown<QString>({.label = et("edu_acad_groups"),
                                                           .value = groupId_.value_or(department_->groups.first().id),
                                                           .options = std::move(options),
                                                           .onChanged = [this](const QString& id) { setSelectedGroup(id); }},
                                                          [](const QString& id) { return id; });
        groups->setObjectName(QStringLiteral("claim_groups"));
        column->addWidget(groups);
    } else {
        auto* row = new QHBoxLayout;
        std::vector<design::NuvraDropdownOption<qint64>> stages;
        // Offers the stages 1 to 4.
        for (qint64 stage = 1; stage <= 4; ++stage)
            stages.push_back({stage, et("edu_acad_stage") + u' ' + QString::number(stage)});
        row->addWidget(new design::NuvraDropdown<qint64>({.label = et("edu_acad_stage"),
                                                          .value = stage_,
                                                          .options = std::move(stages),
                                                          .onChanged = [this](const qint64& s) { setSelectedStage(s); }},
                                                         [](const qint64& s) { return QString::number(s); }));
        // The options carry the fixed values "MORNING" and "EVENING", which go into the join
        // request, while the translated words are only for display.
        row->addWidget(
            new design::NuvraDropdown<QString>({.label = et("edu_acad_study_type"),
                                                .value = studyType_,
                                                .options = {{QStringLiteral("MORNING"), et("edu_acad_morning")},
                                                            {QStringLiteral("EVENING"), et("edu_acad_evening")}},
                                                .onChanged = [this](const QString& type) { setSelectedStudyType(type); }},
                                               [](const QString& type) { return type; }));
        column->addLayout(row);
    }
    column->addWidget(submitButton(QStringLiteral("edu_claim_send_request"), QStringLiteral("person_add"),
                                   [this] { return submitNewStudent(); }));
    return form;
}

}  // namespace nuvra::attendance
