/*
 * Builds the header card, review action bar and tabbed workspace of a result. The header card and
 * the action bar redraw only when render() is called or their own layout or visibility changes,
 * since neither listens to the controller; the workspace follows the controller's changed signal,
 * but only for its auto-save pill. The action bar and the workspace both switch between a wide and
 * a narrow arrangement on resize. In both, the child widgets must exist before the first
 * arrangement, because that step already places them.
 */
#include "modules/laboratory/presentation/result_detail/result_screen_parts.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_panels.h"
#include "modules/laboratory/presentation/result_detail/result_review_views.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra::lab {

// Title, subtitle and badge are created empty and get their content from the first render(). Only
// the back button is settled here, and only provisionally, as the card may not yet sit in its
// final window; showEvent() settles it again.
ResultHeaderCard::ResultHeaderCard(QString displayName, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), displayName_(std::move(displayName)), onBack_(std::move(onBack)) {
    setObjectName(QStringLiteral("result_header_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* line = design::flushRow(this, int(theme.spacing.sm));
    auto* back = new design::NuvraButton({resultText("btn_back"), [this] { goBack(); }, design::NuvraButtonVariant::text,
                                          QStringLiteral("arrow_back"), false, false, false, resultText("btn_back"), true},
                                         this);
    back->setObjectName(QStringLiteral("btn_back"));
    back_ = back;
    line->addWidget(back_);
    QFrame* iconBox =
        resultPanelFrame(this, theme.primaryContainer.value_or(design::withOpacity(theme.primary, 0.15)), Qt::transparent, 10);
    iconBox->setFixedSize(44, 44);
    auto* iconLine = design::flushRow(iconBox);
    iconLine->addWidget(resultIcon(QStringLiteral("science"), 24, theme.primary, iconBox), 0, Qt::AlignCenter);
    line->addWidget(iconBox);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    title_ = new ResultElidedLabel(this);
    title_->setObjectName(QStringLiteral("result_title"));
    QFont titleFont = title_->font();
    titleFont.setPixelSize(theme.type.titleLarge.pixelSize);
    titleFont.setWeight(QFont::Bold);
    title_->setFont(titleFont);
    texts->addWidget(title_);
    subtitle_ = resultLabel({}, ResultTextStyle::mono, this, theme.textSecondary);
    subtitle_->setObjectName(QStringLiteral("result_subtitle"));
    texts->addWidget(subtitle_);
    line->addLayout(texts, 1);
    badge_ = new ResultStatusBadge({}, this);
    line->addWidget(badge_);
    renderBack();
}

QString ResultHeaderCard::title() const { return title_->fullText(); }

// An empty title falls back to the generic workspace title, so the heading always has text to set.
// A missing subtitle hides its label instead of leaving a blank row under the title.
void ResultHeaderCard::render(LabResultStatus::Value status, const std::optional<LaboratoryTestDTO>& test) {
    const QString title = resultHeaderTitle(displayName_, test);
    title_->setFullText(title.isEmpty() ? resultText("title_result_workspace") : title);
    const std::optional<QString> subtitle = resultHeaderSubtitle(test);
    subtitle_->setText(subtitle.value_or(QString()));
    subtitle_->setVisible(subtitle.has_value());
    badge_->setCode(LabResultStatus::toWireString(status));
    renderBack();
}

// True only when the enclosing top-level window has a parent widget, as a dialog opened over a
// main window does. A parentless main window gives false, so the back button cannot close the
// application's root window.
bool ResultHeaderCard::routeCanClose() const {
    const QWidget* top = window();
    return top && top->isWindow() && top->parentWidget() != nullptr;
}

// Feeds resultBackAction() the same three facts as goBack(), so the button is visible exactly when
// a press would find something to do. Keep the two calls in step when either changes.
void ResultHeaderCard::renderBack() {
    const LabShellState* shell = LabShellScope::of(this);
    back_->setVisible(resultBackAction(bool(onBack_), shell && shell->canGoBack(), routeCanClose()) != ResultBackAction::none);
}

// The shell and the window are found through the parent chain, which may have changed since
// construction, so the back button is worked out again as the card appears.
void ResultHeaderCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    renderBack();
}

// The choice is made anew on each press, since the shell history may have moved since the last
// renderBack(). The shellHistory branch uses shell without a null check and so relies on
// resultBackAction() choosing it only when its second argument is true, which a null shell never
// gives. No member is used after the chosen call, which may tear this card down.
void ResultHeaderCard::goBack() {
    LabShellState* shell = LabShellScope::of(this);
    switch (resultBackAction(bool(onBack_), shell && shell->canGoBack(), routeCanClose())) {
    case ResultBackAction::callback: onBack_(); break;
    case ResultBackAction::shellHistory: shell->goBack(); break;
    case ResultBackAction::closeRoute: window()->close(); break;
    case ResultBackAction::none: break;
    }
}

ResultActionBar::ResultActionBar(LabResultDetailController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("result_action_bar"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // A plain QWidget subclass does not paint style sheet borders or backgrounds without this
    // attribute, so the top line would be missing. The id selector below keeps that line off the
    // child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#result_action_bar { border-top: 1px solid %1; }").arg(theme.outlineVariant.name()));
    row_ = design::paddedRow(
        this, QMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md), int(theme.spacing.sm)));
    button_ = new design::NuvraButton({}, this);
    button_->setObjectName(QStringLiteral("result_review_action"));
    // wide_ is still empty here, so this call cannot take the early return in arrange() and does
    // put the button into the row. Both row_ and button_ must already be set.
    arrange(true);
    render();
}

// With no review step for the status the whole bar is hidden and the button keeps its old
// parameters, unseen. Otherwise the button's parameters are replaced in full, so nothing from an
// earlier status lingers.
void ResultActionBar::render() {
    const std::optional<ResultReviewAction> action = resultReviewAction(controller_.status());
    setVisible(action.has_value());
    if (!action) return;
    // The press handler captures a guarded pointer and the step by value, not the bar. A
    // controller destroyed before the press is noticed, and the step that runs is the one the
    // button was labelled with.
    const QPointer<LabResultDetailController> controller(&controller_);
    const ResultReviewAction::Step step = action->step;
    std::function<void()> onPressed;
    // While the controller blocks review actions, onPressed stays empty and the button receives no
    // handler at all.
    if (!resultReviewActionBlocked(controller_)) {
        onPressed = [controller, step] {
            if (!controller) return;
            switch (step) {
            case ResultReviewAction::Step::submit:
                fireAndForget(controller->submitForReview(), QStringLiteral("submit for review"));
                break;
            case ResultReviewAction::Step::verify:
                fireAndForget(controller->verifyResult(), QStringLiteral("verify result"));
                break;
            case ResultReviewAction::Step::approve:
                fireAndForget(controller->approveResult(), QStringLiteral("approve result"));
                break;
            }
        };
    }
    // The last flag is the opposite of wide_: false in the wide layout, true in the narrow one.
    // arrange() sets wide_ before it calls render(), so the fallback to wide does not come into
    // play.
    button_->setParams({resultText(action->labelKey), std::move(onPressed), design::NuvraButtonVariant::primary, action->icon,
                        controller_.isReviewActionRunning(), !wide_.value_or(true)});
}

void ResultActionBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(resultRowsAreWide(event->size().width()));
}

// An empty optional equals neither true nor false, so the first call always goes through; later
// calls act only when the width crosses the limit. Wide puts a stretch before the button to push
// it to the trailing edge, while narrow lets the button fill the row.
void ResultActionBar::arrange(bool wide) {
    if (wide_ == wide) return;
    wide_ = wide;
    // The button leaves the row first, so that clearing it only has the old stretch to remove and
    // the same button can be added again.
    row_->removeWidget(button_);
    design::clearLayout(row_, design::TakenWidgets::kept);
    if (wide) {
        row_->addStretch(1);
        row_->addWidget(button_);
    } else {
        row_->addWidget(button_, 1);
    }
    // The button's parameters depend on wide_, so a new arrangement needs a new render().
    render();
}

ResultTabsWorkspace::ResultTabsWorkspace(LabResultDetailController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("result_tabs_workspace"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    column_ = design::flushColumn(this, int(theme.spacing.sm));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("result_tabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    struct Tab {
        const char* icon;
        const char* key;
    };
    // The order here must match the order in which rebuildPanels() fills the stack, because the
    // tab index is used directly as the page index: tab 2, the comparison, shows page 2, the
    // ResultDiffView.
    for (const Tab& tab :
         {Tab{"science", "tab_preliminary"}, Tab{"verified", "tab_final"}, Tab{"compare_arrows", "tab_diff_view"}}) {
        tabs_->addTab(design::themedIcon(QString::fromLatin1(tab.icon), 18, theme.primary), resultText(tab.key));
    }
    indicator_ = new LabStatusPill({}, this);
    indicator_->setObjectName(QStringLiteral("result_autosave_indicator"));
    tabRow_ = design::flushRow();
    column_->addLayout(tabRow_);
    stack_ = new QStackedWidget(this);
    column_->addWidget(stack_, 1);
    // indicatorBeside_ already starts as true, but the tab row is still empty, so placeIndicator()
    // does not return early and fills it.
    placeIndicator(true);
    connect(tabs_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
    connect(&controller_, &LabResultDetailController::changed, this, &ResultTabsWorkspace::renderIndicator);
    rebuildPanels();
    renderIndicator();
}

// Replaces all three panels, so pointers fetched earlier through the accessors must be fetched
// again. On the first call the old pointers are null and are skipped.
void ResultTabsWorkspace::rebuildPanels() {
    for (QWidget* old : {static_cast<QWidget*>(preliminary_), static_cast<QWidget*>(final_), static_cast<QWidget*>(diff_)}) {
        if (!old) continue;
        stack_->removeWidget(old);
        // Leaving the stack does not end the old panel's parentage, so it is hidden until the
        // event loop deletes it. The delayed deletion also lets a call that started in one of the
        // panel's own signals return before the panel goes.
        old->hide();
        old->deleteLater();
    }
    preliminary_ = new PreliminaryResultPanel(controller_, stack_);
    final_ = new FinalResultPanel(controller_, stack_);
    diff_ = new ResultDiffView(controller_, stack_);
    stack_->addWidget(preliminary_);
    stack_->addWidget(final_);
    stack_->addWidget(diff_);
    // Emptying and refilling the stack resets its current page, while the tab bar keeps its
    // selection and emits nothing. With tab 2 selected, the stack is at page 0 after the refill
    // and this line brings it back to 2.
    stack_->setCurrentIndex(tabs_->currentIndex());
}

void ResultTabsWorkspace::renderIndicator() {
    const ResultAutoSaveLook look = resultWorkspaceAutoSaveLook(controller_.autoSaveState(), design::controlThemeFor(this));
    indicator_->setLook(resultTintedPillLook(resultText(look.labelKey), look.color, look.icon));
}

void ResultTabsWorkspace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeIndicator(resultRowsAreWide(event->size().width()));
}

// The pill may sit in either layout, so it is removed from both; removing it from the one that
// does not hold it changes nothing. The early return also checks that the row is filled, since the
// flag alone cannot tell a first placement from a repeated one.
void ResultTabsWorkspace::placeIndicator(bool beside) {
    if (beside == indicatorBeside_ && tabRow_->count() > 0) return;
    indicatorBeside_ = beside;
    tabRow_->removeWidget(tabs_);
    tabRow_->removeWidget(indicator_);
    column_->removeWidget(indicator_);
    design::clearLayout(tabRow_, design::TakenWidgets::kept);
    tabRow_->addWidget(tabs_, 1);
    if (beside) {
        tabRow_->addWidget(indicator_, 0, Qt::AlignVCenter);
    } else {
        // Index 1 lies between the tab row at 0 and the stack, which moves to 2.
        column_->insertWidget(1, indicator_, 0, Qt::AlignTrailing);
    }
}

}  // namespace nuvra::lab
