/*
 * Builds the two editing panels of a result, one for preliminary measurements and one for the
 * final draft. Each panel creates its widgets once, connects the controller's changed signal to
 * its own render() and calls render() itself for the first fill. Rendering switches between a
 * placeholder and a field list, updates the pill or buttons, and passes the refresh on to the
 * list, which has no connection of its own. Resize events hand the panel's width to the list,
 * which chooses its arrangement from it.
 */
#include "modules/laboratory/presentation/result_detail/result_panels.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_field_list.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The title is an eliding label that takes the stretch, so a narrow panel can shorten the text
// while the icon keeps its size.
QWidget* titleRow(const QString& icon, const QColor& color, const char* key, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = design::flushRow(row);
    line->addWidget(resultIcon(icon, 22, color, row));
    auto* title = new ResultElidedLabel(row);
    QFont font = title->font();
    font.setPixelSize(design::controlThemeFor(parent).type.titleMedium.pixelSize);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    title->setFullText(resultText(key));
    line->addWidget(title, 1);
    return row;
}

QWidget* noteBox(const QString& icon, const QColor& color, const QColor& tint, const char* key, QWidget* parent) {
    QFrame* box = resultPanelFrame(parent, tint, design::withOpacity(color, 0.25));
    box->setObjectName(QStringLiteral("result_note"));
    styleResultPanelFrame(box, tint, design::withOpacity(color, 0.25));
    auto* line = design::paddedRow(box, QMargins(8, 6, 8, 6));
    // Aligned to the top because the text wraps; the icon stays beside the first line when the
    // note grows to several.
    line->addWidget(resultIcon(icon, 16, color, box), 0, Qt::AlignTop);
    QLabel* text = resultLabel(resultText(key), ResultTextStyle::small, box);
    text->setWordWrap(true);
    line->addWidget(text, 1);
    return box;
}

}  // namespace

// The empty state and the field list are both placed in the column, and render() shows one of
// them. The pill starts with an empty look that the render() call at the end replaces.
PreliminaryResultPanel::PreliminaryResultPanel(LabResultDetailController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("preliminary_result_panel"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::flushColumn(this, int(theme.spacing.sm));
    column->addWidget(titleRow(QStringLiteral("science"), theme.primary, "tab_preliminary_measurements", this));
    pill_ = new LabStatusPill({}, this);
    pill_->setObjectName(QStringLiteral("preliminary_autosave_pill"));
    column->addWidget(pill_, 0, Qt::AlignLeading);
    column->addWidget(noteBox(QStringLiteral("info"), theme.info, design::withOpacity(theme.info, 0.08),
                              "msg_preliminary_isolated_note", this));

    emptyState_ = resultPanelFrame(this, theme.surface, theme.outlineVariant);
    emptyState_->setObjectName(QStringLiteral("preliminary_empty_state"));
    styleResultPanelFrame(static_cast<QFrame*>(emptyState_), theme.surface, theme.outlineVariant);
    auto* emptyColumn = new QVBoxLayout(emptyState_);
    emptyColumn->setAlignment(Qt::AlignCenter);
    QLabel* emptyText = resultLabel(resultText("msg_no_preliminary_measurements"), ResultTextStyle::muted, emptyState_);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    emptyColumn->addWidget(emptyText);
    // The handler may capture the panel directly because the button is a descendant of it and is
    // destroyed along with it.
    auto* add =
        new design::NuvraButton({resultText("btn_add_measurement"),
                                 [this] { controller_.addCustomField(QStringLiteral("result"), resultText("lbl_test_result")); },
                                 design::NuvraButtonVariant::text, QStringLiteral("add")},
                                emptyState_);
    add->setObjectName(QStringLiteral("btn_add_measurement"));
    emptyColumn->addWidget(add, 0, Qt::AlignCenter);
    column->addWidget(emptyState_);

    fields_ = new ResultFieldList(controller_, ResultValueSide::preliminary, this);
    column->addWidget(fields_);
    column->addStretch(1);
    // Connected before the first render() but after every child exists, since render() uses the
    // pill, the placeholder and the list without checking them.
    connect(&controller_, &LabResultDetailController::changed, this, &PreliminaryResultPanel::render);
    render();
}

// Derives the whole panel from the controller's state, so it can run at any time and in any
// number.
void PreliminaryResultPanel::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const ResultAutoSaveLook look = resultPanelAutoSaveLook(controller_.autoSaveState(), theme);
    LabStatusPillLook pill = resultTintedPillLook(resultText(look.labelKey), look.color, look.icon);
    pill.border = design::withOpacity(look.color, 0.4);
    pill_->setLook(pill);
    // The placeholder depends on whether there are field codes, not on values: a panel whose
    // fields are all blank still shows its inputs.
    const bool empty = controller_.orderedFieldCodes().isEmpty();
    emptyState_->setVisible(empty);
    fields_->setVisible(!empty);
    fields_->render();
}

// Uses the size from the event, which is the panel's new one; the list itself may not have been
// laid out again yet.
void PreliminaryResultPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fields_->setAvailableWidth(event->size().width());
}

// Holds two alternatives in one column, a card for creating the final draft and the draft's
// content. Both buttons are made with empty parameters, so they have no text or action until
// render() sets them.
FinalResultPanel::FinalResultPanel(LabResultDetailController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("final_result_panel"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = design::flushColumn(this, int(theme.spacing.sm));

    seedCard_ = resultPanelFrame(this, theme.surface, theme.outlineVariant, 12);
    seedCard_->setObjectName(QStringLiteral("final_seed_card"));
    styleResultPanelFrame(static_cast<QFrame*>(seedCard_), theme.surface, theme.outlineVariant, 12);
    auto* seedColumn = new QVBoxLayout(seedCard_);
    seedColumn->setAlignment(Qt::AlignCenter);
    seedColumn->setSpacing(int(theme.spacing.sm));
    seedColumn->addWidget(resultIcon(QStringLiteral("assignment"), 48, theme.primary, seedCard_), 0, Qt::AlignCenter);
    QLabel* seedTitle = resultLabel(resultText("msg_no_final_draft_yet"), ResultTextStyle::title, seedCard_);
    seedTitle->setAlignment(Qt::AlignCenter);
    seedTitle->setWordWrap(true);
    seedColumn->addWidget(seedTitle);
    QLabel* explainer = resultLabel(resultText("msg_seed_final_draft_explainer"), ResultTextStyle::small, seedCard_);
    explainer->setAlignment(Qt::AlignCenter);
    explainer->setWordWrap(true);
    seedColumn->addWidget(explainer);
    seedButton_ = new design::NuvraButton({}, seedCard_);
    seedButton_->setObjectName(QStringLiteral("btn_seed_final_draft_once"));
    seedColumn->addWidget(seedButton_, 0, Qt::AlignCenter);
    column->addWidget(seedCard_);

    draftContent_ = new QWidget(this);
    auto* draftColumn = design::flushColumn(draftContent_, int(theme.spacing.sm));
    draftColumn->addWidget(titleRow(QStringLiteral("verified"), theme.success, "tab_final_results", draftContent_));
    saveButton_ = new design::NuvraButton({}, draftContent_);
    saveButton_->setObjectName(QStringLiteral("btn_save_final_draft"));
    draftColumn->addWidget(saveButton_, 0, Qt::AlignLeading);
    draftColumn->addWidget(noteBox(QStringLiteral("check_circle"), theme.success, design::withOpacity(theme.success, 0.08),
                                   "msg_final_draft_isolated_note", draftContent_));
    // Lives inside draftContent_, so hiding that widget hides the fields together with the title,
    // save button and note.
    fields_ = new ResultFieldList(controller_, ResultValueSide::final, draftContent_);
    draftColumn->addWidget(fields_);
    column->addWidget(draftContent_);
    column->addStretch(1);
    connect(&controller_, &LabResultDetailController::changed, this, &FinalResultPanel::render);
    render();
}

// hasFinalDraft() alone decides which half is visible, and exactly one is. The buttons receive
// complete parameters each time, which keeps their busy state in step with the controller.
void FinalResultPanel::render() {
    const bool hasDraft = controller_.hasFinalDraft();
    seedCard_->setVisible(!hasDraft);
    draftContent_->setVisible(hasDraft);
    // The click handlers are stored in the buttons and run later, so they hold a guarded pointer
    // and do nothing once the controller is gone. They do not wait for the operation they start;
    // its effect appears here with a later render().
    const QPointer<LabResultDetailController> controller(&controller_);
    seedButton_->setParams({resultText("btn_seed_final_draft_once"),
                            [controller] {
                                if (controller) fireAndForget(controller->seedFinalDraftOnce(), QStringLiteral("final draft"));
                            },
                            design::NuvraButtonVariant::primary, QStringLiteral("content_copy"), controller_.isLoading()});
    // A result that can't be edited loses the save button altogether, while its inputs stay
    // visible but disabled.
    saveButton_->setVisible(controller_.isEditable());
    saveButton_->setParams({resultText("btn_save_final_draft"),
                            [controller] {
                                if (controller) fireAndForget(controller->saveFinalDraft(), QStringLiteral("final save"));
                            },
                            design::NuvraButtonVariant::secondary, QStringLiteral("save"), controller_.isSavingFinalDraft()});
    // Without a draft the list is hidden, so refreshing its rows is skipped. The render that first
    // finds a draft comes through here and brings them up to date.
    if (hasDraft) fields_->render();
}

// The width is passed on even while the draft content is hidden, so the list already has the right
// arrangement when the draft appears.
void FinalResultPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fields_->setAvailableWidth(event->size().width());
}

}  // namespace nuvra::lab
