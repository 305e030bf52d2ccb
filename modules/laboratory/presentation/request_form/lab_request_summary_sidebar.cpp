/*
 * Summarizes a request beside the form: a status badge, totals, a checklist and the save buttons.
 * The free functions derive the status and checklist from the state alone, and the widget only
 * displays them. The constructor builds the fixed frame once; render then fills in the figures,
 * replaces the checklist and restyles the buttons. No state is kept between renders, so the caller
 * must render again after each change.
 */
#include "modules/laboratory/presentation/request_form/lab_request_summary_sidebar.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_actions.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

namespace actions = LabRequestCreateActions;

QLabel* summaryLabel(const QString& text, bool bold = false) {
    auto* label = design::plainText(new QLabel(text));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Adds the expected samples of all lines: counts of 3 and 2 give 5, and an empty request gives 0.
qint64 totalSamples(const LabRequestCreateScreenState& state) {
    qint64 total = 0;
    for (const LabRequestDraftItem& line : state.items) total += line.expectedSamplesCount;
    return total;
}

}  // namespace

// Gives three entries, or four when samples are collected in the field. Titles stay as keys for
// render to translate, while details are already display text.
std::vector<LabChecklistEntry> labRequestChecklist(const LabRequestCreateScreenState& state) {
    // Trimmed, so a name made only of spaces reads as unspecified. This affects the detail text
    // only; the done mark comes from isRequesterValid.
    const QString name = state.requesterName.trimmed();
    std::vector<LabChecklistEntry> entries{
        {QStringLiteral("check_requester_specified"), actions::isRequesterValid(state),
         name.isEmpty() ? labFormText(QStringLiteral("lbl_unspecified")) : name},
        {QStringLiteral("check_tests_added"), actions::hasTests(state),
         QString::number(state.items.size()) + QLatin1Char(' ') + labFormText(QStringLiteral("lbl_selected_tests_count"))},
        {QStringLiteral("check_delivery_specified"), true, getLocalizedLabel(state.deliveryMode)},
    };
    if (state.deliveryMode == SampleDeliveryMode::fieldCollection) {
        const QString address = state.siteAddress.trimmed();
        entries.push_back({QStringLiteral("check_collection_visit_complete"), actions::isDeliveryValid(state),
                           address.isEmpty() ? labFormText(QStringLiteral("lbl_address_required")) : address});
    }
    return entries;
}

// The strongest state is tested first, so a request that is both submittable and ready as a draft
// reports SUCCESS. INFO is reached only when submission is not yet possible.
std::pair<QString, QString> labRequestSummaryStatus(const LabRequestCreateScreenState& state) {
    if (actions::isSubmittable(state)) return {QStringLiteral("SUCCESS"), QStringLiteral("lbl_status_submittable")};
    if (actions::isDraftReady(state)) return {QStringLiteral("INFO"), QStringLiteral("lbl_status_draft_ready")};
    return {QStringLiteral("WARNING"), QStringLiteral("lbl_status_incomplete")};
}

// Labels and buttons are created without a parent and get one when their layout is installed on a
// widget. Totals stay blank and the badge stays at WARNING until the first render.
LabRequestSummarySidebar::LabRequestSummarySidebar(QWidget* parent)
    : QWidget(parent),
      badge_(new design::NuvraStatusBadge(QStringLiteral("WARNING"))),
      totalTests_(summaryLabel({}, true)),
      totalSamples_(summaryLabel({}, true)),
      submit_(new design::NuvraButton),
      approve_(new design::NuvraButton),
      draft_(new design::NuvraButton) {
    setObjectName(QStringLiteral("labRequestSummarySidebar"));
    auto* content = new QWidget;
    layout_ = design::flushColumn(content, 12);
    auto* head = new QHBoxLayout;
    head->addWidget(summaryLabel(labFormText(QStringLiteral("summary_title")), true), 1);
    badge_->setObjectName(QStringLiteral("labSummaryBadge"));
    head->addWidget(badge_);
    layout_->addLayout(head);
    auto* figures = new QGridLayout;
    figures->addWidget(totalTests_, 0, 0);
    figures->addWidget(totalSamples_, 0, 1);
    figures->addWidget(summaryLabel(labFormText(QStringLiteral("lbl_total_tests"))), 1, 0);
    figures->addWidget(summaryLabel(labFormText(QStringLiteral("lbl_total_expected_samples"))), 1, 1);
    layout_->addLayout(figures);
    layout_->addWidget(summaryLabel(labFormText(QStringLiteral("summary_validation_checklist")), true));
    // Holds the checklist's place between its heading and the buttons, so a rebuilt checklist does
    // not end up at the bottom of the column.
    checklistSlot_ = new QVBoxLayout;
    layout_->addLayout(checklistSlot_);
    // Sets the order on screen: submit, approve, draft.
    for (auto [button, name] : {std::pair{submit_, "labSummarySubmit"}, std::pair{approve_, "labSummaryApprove"},
                                std::pair{draft_, "labSummaryDraft"}}) {
        button->setObjectName(QString::fromLatin1(name));
        layout_->addWidget(button);
    }
    auto* column = design::flushColumn(this);
    column->addWidget(new design::NuvraCard(content));
}

design::NuvraButton* LabRequestSummarySidebar::button(LabSaveButton which) const {
    switch (which) {
    case LabSaveButton::draft: return draft_;
    case LabSaveButton::approve: return approve_;
    case LabSaveButton::submit: break;
    }
    return submit_;
}

// Returns nothing before the first render. After it, each entry yields three texts in order, mark,
// title and detail, so three entries give nine.
QStringList LabRequestSummarySidebar::checklistTexts() const {
    QStringList texts;
    if (!checklist_) return texts;
    for (const QLabel* label : checklist_->findChildren<QLabel*>()) texts.push_back(label->text());
    return texts;
}

void LabRequestSummarySidebar::render(const LabRequestCreateScreenState& state, const LabRequestSaveActions& actions) {
    const auto [status, labelKey] = labRequestSummaryStatus(state);
    badge_->setStatus(status, labFormText(labelKey));
    totalTests_->setText(QString::number(state.items.size()));
    totalSamples_->setText(QString::number(totalSamples(state)));

    // The number of entries changes with the delivery mode, so the rows are rebuilt rather than
    // updated in place. Labels from an earlier render are gone after this.
    delete checklist_;
    checklist_ = new QWidget;
    auto* rows = design::flushColumn(checklist_);
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (const LabChecklistEntry& entry : labRequestChecklist(state)) {
        auto* row = new QHBoxLayout;
        auto* mark = summaryLabel(entry.done ? QStringLiteral("✔") : QStringLiteral("○"));
        mark->setStyleSheet(QStringLiteral("color: %1;").arg((entry.done ? theme.success : theme.textSecondary).name()));
        row->addWidget(mark, 0, Qt::AlignTop);
        auto* text = new QVBoxLayout;
        text->addWidget(summaryLabel(labFormText(entry.titleKey), entry.done));
        auto* detail = summaryLabel(entry.detail);
        // Ignoring the text's width hint keeps a long name or address from widening the whole
        // sidebar.
        detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        detail->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
        text->addWidget(detail);
        row->addLayout(text, 1);
        rows->addLayout(row);
    }
    checklistSlot_->addWidget(checklist_);
    checklist_->show();

    styleSaveButton(*submit_, LabSaveButton::submit, state, actions, true);
    styleSaveButton(*approve_, LabSaveButton::approve, state, actions, true);
    styleSaveButton(*draft_, LabSaveButton::draft, state, actions, true);
    // Visibility follows the caller's action, not the styled button's handler. During a save the
    // handler is cleared, yet the button stays in place, so the column does not jump.
    approve_->setVisible(bool(actions.approve));
}

}  // namespace nuvra::lab
