/*
 * Runs the label print dialog: the user picks a template, a copy count and, for a reprint, a
 * reason, and the dialog plans, records and prints the sheet. The choices live in members; the
 * setters change them and call render(), which pushes the state into the widgets. show() opens the
 * dialog and loads the templates beside it, while print() walks through the steps of one job. The
 * dialog can go away while a coroutine waits, so the code tests a QPointer after a wait before it
 * touches members.
 */
#include "platform/identifications/presentation/barcode_print_center_dialog.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/identifications/presentation/deferred_action.h"
#include "platform/identifications/presentation/dialog_divider.h"
#include "platform/identifications/presentation/label_printer.h"
#include "platform/identifications/presentation/nuvra_dual_barcode_widget.h"
#include "platform/identifications/presentation/scroll_page_column.h"
#include "platform/identifications/presentation/scroll_page_size.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::identifications {
namespace {

// Shown in the preview when the dialog gets no tokens.
const QString kDemonstrationToken = QStringLiteral("IDV-DEMO-0001");

// "OTHER" has no branch of its own and takes the last line, as an unknown code does. A new reason
// needs a branch here, or it is shown with the text for "other".
QString reasonKey(const QString& reason) {
    if (reason == QLatin1String("DAMAGED_LABEL")) return QStringLiteral("idv_reprint_damaged");
    if (reason == QLatin1String("UNREADABLE")) return QStringLiteral("idv_reprint_unreadable");
    if (reason == QLatin1String("LOST_LABEL")) return QStringLiteral("idv_reprint_lost");
    return QStringLiteral("idv_reprint_other");
}

}  // namespace

// The order is the order of the dropdown rows, and a chosen row is turned back into a code by its
// index. The codes themselves go into the print job; the user sees their translations.
const QStringList BarcodePrintCenterDialog::kReprintReasons{QStringLiteral("DAMAGED_LABEL"), QStringLiteral("UNREADABLE"),
                                                            QStringLiteral("LOST_LABEL"), QStringLiteral("OTHER")};

QString BarcodePrintCenterDialog::previewToken(const QStringList& tokens) {
    return tokens.isEmpty() ? kDemonstrationToken : tokens.first();
}

// The first display code wins, then the first token, then a fixed sample. With no display codes
// and the token "T1" the preview shows "T1".
QString BarcodePrintCenterDialog::previewCode(const QStringList& tokens, const QStringList& displayCodes) {
    if (!displayCodes.isEmpty()) return displayCodes.first();
    if (!tokens.isEmpty()) return tokens.first();
    return QStringLiteral("SMP-001");
}

QString BarcodePrintCenterDialog::templateEntryText(const LabelTemplateDTO& t) {
    // The cast cuts off fractions in this caption alone: a width of 50.8 reads as 50, while the
    // sheet is planned from the template's own values.
    return QStringLiteral("%1 (%2x%3mm)").arg(t.displayName).arg(qint64(t.widthMm)).arg(qint64(t.heightMm));
}

// A missing printer, client or clock is replaced by the real one, so callers pass just what they
// want to swap. The built-in templates fill the list until loadTemplates() has an answer.
BarcodePrintCenterDialog::BarcodePrintCenterDialog(BarcodePrintCenterArgs args, BarcodePrintCenterServices services,
                                                   QWidget* parent)
    : QDialog(parent),
      args_(std::move(args)),
      printer_(services.printer ? std::move(services.printer) : std::make_shared<QtLabelPrinter>()),
      facade_(services.client ? std::move(*services.client) : PlatformApiClient()),
      now_(services.now ? std::move(services.now) : [] { return QDateTime::currentDateTime(); }),
      templates_(LabelTemplateDTO::builtInTemplates()) {
    setObjectName(QStringLiteral("idv_print_center"));
    setModal(true);
    setMaximumWidth(580);
    setMinimumWidth(460);

    page_ = new QWidget;
    auto* column = scrollPageColumn(this, page_, 10);

    auto* header = new QHBoxLayout;
    iconTile_ = new design::IconView;
    iconTile_->setObjectName(QStringLiteral("idv_print_icon"));
    auto* titles = new QVBoxLayout;
    title_ = design::makePlainLabel({});
    title_->setObjectName(QStringLiteral("idv_print_title"));
    count_ = design::makePlainLabel({});
    count_->setObjectName(QStringLiteral("idv_print_count"));
    titles->addWidget(title_);
    titles->addWidget(count_);
    // The label holds the bare translation key until retranslate() sets the text at the end of
    // this constructor.
    close_ = new design::NuvraButton({.label = QStringLiteral("action_close"),
                                      .onPressed = [this] { done(QDialog::Rejected); },
                                      .variant = design::NuvraButtonVariant::text,
                                      .icon = QStringLiteral("close"),
                                      .isIconOnly = true});
    close_->setObjectName(QStringLiteral("idv_print_close"));
    header->addWidget(iconTile_);
    header->addLayout(titles, 1);
    header->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(dialogDivider());

    previewLabel_ = design::makePlainLabel({});
    column->addWidget(previewLabel_);
    // The preview is built once from the first token and code; later changes of template or copy
    // count do not alter it.
    auto* preview = new NuvraDualBarcodeWidget(previewToken(args_.tokens), previewCode(args_.tokens, args_.displayCodes));
    column->addWidget(preview, 0, Qt::AlignHCenter);

    templateLabel_ = design::makePlainLabel({});
    column->addWidget(templateLabel_);
    templateList_ = new design::DropdownView;
    templateList_->setObjectName(QStringLiteral("idv_print_template_list"));
    connect(templateList_, &design::DropdownView::indexChosen, this, [this](int index) {
        // An index outside the list, such as -1 for no row, is ignored. The list can be replaced
        // by loadTemplates(), so the row is looked up when it is chosen, not when this handler is
        // connected.
        if (index >= 0 && index < templates_.size()) selectTemplate(templates_[index].code);
    });
    column->addWidget(templateList_);

    auto* copiesRow = new QHBoxLayout;
    copiesLabel_ = design::makePlainLabel({});
    // This button and the plus button get their actions in render(), because these depend on the
    // current count.
    minus_ = new design::NuvraButton(
        {.variant = design::NuvraButtonVariant::outlined, .icon = QStringLiteral("remove"), .isIconOnly = true});
    minus_->setObjectName(QStringLiteral("idv_print_copies_minus"));
    copiesValue_ = design::makePlainLabel({});
    copiesValue_->setObjectName(QStringLiteral("idv_print_copies_value"));
    copiesValue_->setAlignment(Qt::AlignCenter);
    copiesValue_->setMinimumWidth(32);
    plus_ = new design::NuvraButton(
        {.variant = design::NuvraButtonVariant::outlined, .icon = QStringLiteral("add"), .isIconOnly = true});
    plus_->setObjectName(QStringLiteral("idv_print_copies_plus"));
    copiesRow->addWidget(copiesLabel_, 1);
    copiesRow->addWidget(minus_);
    copiesRow->addWidget(copiesValue_);
    copiesRow->addWidget(plus_);
    column->addLayout(copiesRow);

    // The reason list, its prompt and the notes field exist for a reprint alone, which is why
    // render(), retranslate(), restyle() and print() test their pointers.
    if (args_.isReprint) {
        column->addWidget(dialogDivider());
        reasonPrompt_ = design::makePlainLabel({});
        reasonPrompt_->setWordWrap(true);
        column->addWidget(reasonPrompt_);
        reasonList_ = new design::DropdownView;
        reasonList_->setObjectName(QStringLiteral("idv_reprint_reason_list"));
        connect(reasonList_, &design::DropdownView::indexChosen, this, [this](int index) {
            // The row is mapped to its reason code, so the stored reason does not depend on the
            // language shown.
            if (index >= 0 && index < kReprintReasons.size()) selectReprintReason(kReprintReasons[index]);
        });
        column->addWidget(reasonList_);
        notes_ = new design::NuvraTextField({});
        notes_->setObjectName(QStringLiteral("idv_reprint_notes"));
        column->addWidget(notes_);
    }

    auto* buttons = new QHBoxLayout;
    cancel_ = new design::NuvraButton();
    cancel_->setObjectName(QStringLiteral("idv_print_cancel"));
    printButton_ = new design::NuvraButton();
    printButton_->setObjectName(QStringLiteral("idv_print_submit"));
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(printButton_);
    column->addStretch(1);
    column->addLayout(buttons);

    design::watchRestyle(this, [this] { restyle(); });
    // These calls must come after the widgets are made: retranslate() ends in render(), and both
    // use the widget pointers without a test, apart from the reprint ones.
    retranslate();
    restyle();
}

void BarcodePrintCenterDialog::selectTemplate(const QString& code) {
    selectedCode_ = code;
    render();
}

void BarcodePrintCenterDialog::setCopies(int copies) {
    // The count stays within 1 and 50: 0 becomes 1 and 80 becomes 50. render() uses the same two
    // limits for the step buttons, so change them together.
    copies_ = std::clamp(copies, 1, 50);
    render();
}

void BarcodePrintCenterDialog::selectReprintReason(const QString& reason) {
    reason_ = reason;
    render();
}

// Replaces the built-in templates with the ones from the client and selects the first of them.
QCoro::Task<> BarcodePrintCenterDialog::loadTemplates() {
    QPointer<BarcodePrintCenterDialog> self(this);
    auto loading = facade_.getTemplates();
    QList<LabelTemplateDTO> answer = co_await std::move(loading);
    // The dialog may be deleted or closed by the time the answer arrives. The pointer is tested
    // first because isVisible() needs a live object.
    if (!self || !isVisible()) co_return;
    templates_ = std::move(answer);
    selectedCode_ = templates_.first().code;
    render();
}

// Finds the template by code. A code that is not in the list falls back to the first entry, and an
// empty list to the first built-in template, so a caller gets a template in each case.
LabelTemplateDTO BarcodePrintCenterDialog::chosenTemplate() const {
    for (const auto& t : templates_) {
        if (t.code == selectedCode_) return t;
    }
    if (!templates_.isEmpty()) return templates_.first();
    return LabelTemplateDTO::builtInTemplates().first();
}

// Prints one job in a fixed order: plan the sheet, choose the printer, record the job, print,
// close. A failure in planning, choosing or printing returns the dialog to its idle state with a
// message, so the user can try again.
QCoro::Task<> BarcodePrintCenterDialog::print() {
    // A second press during a run ends here. The flag is set before the first wait, so two runs
    // cannot overlap.
    if (printing_) co_return;
    // A reprint without a reason does nothing; the prompt already asks for one.
    if (args_.isReprint && reason_.isEmpty()) co_return;
    QPointer<BarcodePrintCenterDialog> self(this);
    printing_ = true;
    render();
    const LabelTemplateDTO chosen = chosenTemplate();
    // Uses the dialog's members, so self must be tested before a call that follows a wait.
    const auto fail = [&](const QString& message) {
        printing_ = false;
        render();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    nuvra::tr("idv_print_failed") + QStringLiteral(": ") + message);
    };
    // The sheet is checked and the printer chosen before the job is recorded.
    std::optional<LabelSheet> sheet;
    try {
        // The sheet is a local value and lives through the waits below, so what is printed is what
        // was planned here.
        sheet = planLabelSheet(copies_, args_.displayCodes, args_.facilityName, chosen, args_.tokens, now_());
    } catch (const std::exception& error) {
        fail(errorText(error));
        co_return;
    }
    // The printer is asked with the size of the planned sheet in millimetres.
    auto choosing = printer_->choosePrinter(this, QSizeF(sheet->widthMm, sheet->heightMm));
    bool chosenPrinter = false;
    try {
        chosenPrinter = co_await std::move(choosing);
    } catch (const std::exception& error) {
        if (!self) co_return;
        fail(errorText(error));
        co_return;
    }
    if (!self) co_return;
    // Closing the printer choice is not an error: the dialog becomes idle again without a message,
    // and no job is recorded.
    if (!chosenPrinter) {
        printing_ = false;
        render();
        co_return;
    }
    // A first print sends an empty reason, and also empty notes because the field does not exist
    // then.
    PrintJobRequest job{.templateCode = selectedCode_,
                        .tokens = args_.tokens,
                        .copies = copies_,
                        .isReprint = args_.isReprint,
                        .reprintReason = args_.isReprint ? reason_ : QString(),
                        .notes = notes_ ? notes_->text().trimmed() : QString()};
    auto recording = facade_.createPrintJob(std::move(job));
    co_await std::move(recording);  // the outcome does not stop the print
    // printer_ belongs to the dialog, so the dialog must still be there before the next step uses
    // it.
    if (!self) co_return;
    std::exception_ptr failure;
    try {
        auto printing = printer_->print(*sheet);
        co_await std::move(printing);
    } catch (...) {
        // The error is kept instead of handled here, so that the one test below guards the failure
        // and the success path alike.
        failure = std::current_exception();
    }
    // A dialog closed during printing shows no message, and done() is not called a second time.
    if (!self || !isVisible()) co_return;
    if (failure) {
        fail(errorText(failure));
        co_return;
    }
    printing_ = false;
    render();
    // The message goes to the parent where there is one, because the dialog itself closes on the
    // next step.
    design::NuvraSnackBar::show(parentWidget() ? parentWidget() : this, design::NuvraSnackBarType::success,
                                nuvra::tr("idv_print_success"));
    // show() turns this result into true.
    done(QDialog::Accepted);
}

// Pushes the whole state into the widgets. It can run at any time after construction and reads
// members without changing them, so a setter just stores its value and calls it.
void BarcodePrintCenterDialog::render() {
    QStringList entries;
    int selected = -1;
    for (int i = 0; i < templates_.size(); ++i) {
        entries << templateEntryText(templates_[i]);
        // The first matching code wins, as in chosenTemplate(); without a match the index stays
        // -1.
        if (selected < 0 && templates_[i].code == selectedCode_) selected = i;
    }
    templateList_->setViewParams({.optionLabels = entries, .selectedIndex = selected, .enabled = true});
    copiesValue_->setText(QString::number(copies_));
    // At one copy the minus button gets an empty action, and at 50 the plus button does.
    minus_->setParams(minus_->params().copyWith(
        {.onPressed = copies_ > 1 ? deferred(this, [this] { setCopies(copies_ - 1); }) : std::function<void()>()}));
    plus_->setParams(plus_->params().copyWith(
        {.onPressed = copies_ < 50 ? deferred(this, [this] { setCopies(copies_ + 1); }) : std::function<void()>()}));
    if (reasonList_) {
        QStringList reasons;
        for (const QString& reason : kReprintReasons) reasons << nuvra::tr(reasonKey(reason));
        // indexOf() gives -1 while no reason is chosen, so no row is preselected.
        reasonList_->setViewParams(
            {.optionLabels = reasons, .selectedIndex = int(kReprintReasons.indexOf(reason_)), .enabled = true});
    }
    // Copying the current parameters keeps the label and icon that retranslate() set; the action
    // and the loading mark are what changes here.
    printButton_->setParams(printButton_->params().copyWith(
        {.onPressed = deferred(this, [this] { fireAndForget(print(), QStringLiteral("label print")); }),
         .isLoading = printing_}));
}

// Sets the texts for the current language, in the constructor and after a language change. The
// title and the print button have their own wording for a reprint.
void BarcodePrintCenterDialog::retranslate() {
    title_->setText(nuvra::tr(args_.isReprint ? "idv_reprint_title" : "idv_print_center_title"));
    count_->setText(nuvra::tr("idv_print_selected_count") + QStringLiteral(": ") + QString::number(args_.tokens.size()));
    previewLabel_->setText(nuvra::tr("idv_print_action_preview"));
    templateLabel_->setText(nuvra::tr("idv_print_template"));
    copiesLabel_->setText(nuvra::tr("idv_print_copies"));
    if (reasonPrompt_) reasonPrompt_->setText(nuvra::tr("idv_reprint_reason_prompt"));
    if (notes_) {
        auto params = notes_->params();
        params.hint = nuvra::tr("idv_reprint_notes");
        // The text already typed goes back in as the initial value, so that a language change does
        // not lose the notes.
        const QString kept = notes_->text();
        params.initialValue = kept;
        notes_->setParams(std::move(params));
    }
    close_->setParams(close_->params().copyWith({.label = nuvra::tr("action_close")}));
    cancel_->setParams({.label = nuvra::tr("action_cancel"),
                        .onPressed = [this] { done(QDialog::Rejected); },
                        .variant = design::NuvraButtonVariant::secondary});
    // This replaces the button's parameters as a whole, without an action or loading mark. The
    // render() call below puts both back and also translates the reason rows, so it must stay
    // last.
    printButton_->setParams({.label = nuvra::tr(args_.isReprint ? "idv_reprint_confirm" : "idv_print_action_print"),
                             .variant = design::NuvraButtonVariant::primary,
                             .icon = QStringLiteral("print")});
    render();
}

// Takes colours and fonts from the current theme. It runs once in the constructor and again
// through the restyle hook, so it sets every value anew and adds nothing to earlier results.
void BarcodePrintCenterDialog::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor tint = theme.primary;
    // The disc behind the icon is the primary colour at 12 percent opacity; the icon itself keeps
    // the full colour.
    tint.setAlphaF(0.12);
    iconTile_->setIcon(args_.isReprint ? QStringLiteral("replay") : QStringLiteral("print"), 24, theme.primary);
    iconTile_->setDisc(tint, 8);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    design::applyLabelStyle(count_, design::themeFont(theme, theme.type.bodySmall), theme.muted);
    for (QLabel* label : {previewLabel_, templateLabel_, copiesLabel_}) {
        design::applyLabelStyle(label, design::themeFont(theme, theme.type.labelLarge, 600), theme.onSurface);
    }
    design::applyLabelStyle(copiesValue_, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    if (reasonPrompt_) {
        design::applyLabelStyle(reasonPrompt_, design::themeFont(theme, theme.type.bodyMedium, 600), theme.error);
    }
    // The current palette is copied and one role changed, so the other colours stay as they are.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    setAutoFillBackground(true);
}

QSize BarcodePrintCenterDialog::sizeHint() const { return scrollPageSize(page_, 560); }

void BarcodePrintCenterDialog::changeEvent(QEvent* event) {
    // Qt sends this event when the application's translator changes. The base class still gets it
    // afterwards, like the other change events.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// Opens the dialog and completes when it closes, with true for a finished print and false for any
// other way out. Without a context the dialog has no parent window.
QCoro::Task<bool> BarcodePrintCenterDialog::show(QWidget* context, BarcodePrintCenterArgs args,
                                                 BarcodePrintCenterServices services) {
    auto* dialog = new BarcodePrintCenterDialog(std::move(args), std::move(services), context ? context->window() : nullptr);
    // The parent is the window, but the direction comes from the context widget, which may differ
    // from its window.
    if (context) dialog->setLayoutDirection(context->layoutDirection());
    auto opening = design::openDialog(dialog);
    // Started after opening because loadTemplates() drops an answer that finds the dialog hidden.
    // It is not awaited, so the dialog can be used with the built-in templates meanwhile.
    fireAndForget(dialog->loadTemplates(), QStringLiteral("label templates"));
    const int code = co_await std::move(opening);
    co_return code == QDialog::Accepted;
}

}  // namespace nuvra::identifications
