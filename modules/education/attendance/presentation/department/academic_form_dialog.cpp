/*
 * Builds the parts that the academic input dialogs share: a row of choice chips, labelled text
 * fields and a dialog frame with cancel and confirm. A caller creates the frame, adds fields to
 * its column and hands it to run(), which sizes it, opens it and waits for the answer. A chip
 * click goes to the owner's callback, and the owner then calls showSelected() to mark the chips.
 * Typed text is read by the collect callback when the dialog finishes.
 */
#include "modules/education/attendance/presentation/department/academic_form_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <QVBoxLayout>
#include <algorithm>

namespace nuvra::attendance {

ChoiceChipRow::ChoiceChipRow(const QString& name, std::function<void(const QString&)> onChosen, QWidget* parent)
    : QWidget(parent), name_(name), onChosen_(std::move(onChosen)) {
    setObjectName(name);
    // addChip() reaches this layout through layout(), so the row needs it before the first chip.
    new design::FlowLayout(this);
}

// chips_ and ids_ grow together, so one index means the same chip in both lists; showSelected()
// and chip() depend on that.
void ChoiceChipRow::addChip(const QString& id, const QString& label, const QString& icon) {
    auto* chip = new design::NuvraChip(label, design::NuvraChipKind::choice, this);
    // An empty id is allowed, as for the choice of no group: in a row named acad_group_chip its
    // chip becomes acad_group_chip_none, while the callback still gets the empty id.
    chip->setObjectName(name_ + QLatin1Char('_') + (id.isEmpty() ? QStringLiteral("none") : id));
    if (!icon.isEmpty()) chip->setLeadingIcon(icon, palette().color(QPalette::WindowText));
    connect(chip, &QAbstractButton::clicked, this, [this, id] {
        if (onChosen_) onChosen_(id);
    });
    layout()->addWidget(chip);
    chips_.append(chip);
    ids_.append(id);
}

void ChoiceChipRow::addDecisionStatusChips() {
    addChip(QStringLiteral("PENDING"), edutext::et("edu_claim_status_pending"));
    addChip(QStringLiteral("APPROVED"), edutext::et("edu_claim_status_approved"));
    addChip(QStringLiteral("REJECTED"), edutext::et("edu_claim_status_rejected"));
}

// Asks the owner's rule once per id, so none, one or several chips may end up selected.
void ChoiceChipRow::showSelected(const std::function<bool(const QString&)>& isSelected) {
    for (int i = 0; i < chips_.size(); ++i) chips_[i]->setSelected(isSelected(ids_[i]));
}

// Gives nullptr for an id that was not added; with a repeated id the first chip wins.
design::NuvraChip* ChoiceChipRow::chip(const QString& id) const {
    const qsizetype at = ids_.indexOf(id);
    return at < 0 ? nullptr : chips_[at];
}

AcademicFormDialog::AcademicFormDialog(const QString& name, const QString& title, const QString& confirmLabel, bool scrolling,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    QLabel* heading = plainLabel(title, {}, true);
    heading->setObjectName(QStringLiteral("acad_dialog_title"));
    column->addWidget(heading);
    auto* body = new QWidget;
    fields_ = design::flushColumn(body);
    // scroll_ stays null in a plain dialog, which is how fitToFields() tells the two forms apart.
    if (scrolling) {
        scroll_ = design::makeFlatScrollArea();
        scroll_->setWidget(body);
        column->addWidget(scroll_, 1);
    } else {
        column->addWidget(body, 1);
    }
    QHBoxLayout* actions = dialogActionsRow(this, design::NuvraButtonVariant::secondary, QStringLiteral("acad_dialog_cancel"));
    auto* confirm = new design::NuvraButton({.label = confirmLabel,
                                             .onPressed =
                                                 [this] {
                                                     // The guard is looked up at each press, so it may be
                                                     // set after construction. With no guard the press
                                                     // accepts.
                                                     if (!guard_ || guard_()) accept();
                                                 }},
                                            this);
    confirm->setObjectName(QStringLiteral("acad_dialog_confirm"));
    actions->addWidget(confirm);
    column->addLayout(actions);
}

design::NuvraTextField* formTextField(const QString& name, const QString& label, const QString& initial, bool leftToRight,
                                      bool numeric) {
    design::NuvraTextFieldParams params{.label = label, .initialValue = initial};
    // A numeric field reads left to right even when leftToRight is false.
    if (leftToRight || numeric) params.textDirection = Qt::LeftToRight;
    if (numeric) params.keyboardType = design::NuvraKeyboardType::number;
    auto* field = new design::NuvraTextField(std::move(params));
    field->setObjectName(name);
    return field;
}

// The equal stretch factors split the width in half. The row is returned without a parent, so the
// caller has to place it in a layout.
QWidget* formFieldPair(QWidget* first, QWidget* second) {
    auto* row = new QWidget;
    auto* line = design::flushRow(row);
    line->addWidget(first, 1);
    line->addWidget(second, 1);
    return row;
}

design::NuvraTextField* AcademicFormDialog::addTextField(const QString& name, const QString& label, const QString& initial,
                                                         bool leftToRight) {
    design::NuvraTextField* field = formTextField(name, label, initial, leftToRight);
    fields_->addWidget(field);
    return field;
}

void AcademicFormDialog::addHeading(const QString& text) { fields_->addWidget(plainLabel(text, {}, true)); }

ChoiceChipRow* AcademicFormDialog::addChipRow(const QString& name, std::function<void(const QString&)> onChosen) {
    auto* row = new ChoiceChipRow(name, std::move(onChosen));
    fields_->addWidget(row);
    return row;
}

void AcademicFormDialog::addWidget(QWidget* widget) { fields_->addWidget(widget); }

// A scrolling column opens as tall as its fields need, up to most of the screen:
// the scroll area alone would ask for the few lines it had when it was made.
void AcademicFormDialog::fitToFields() {
    if (scroll_ == nullptr) return;
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 720);
    // std::clamp needs a lower bound no greater than the upper one, hence the inner maximum. With
    // the 1280 wide fallback and a minimum of 420 the bounds are 420 and 1152; at 400 wide, 360
    // would give way to 420.
    const int width = std::clamp(sizeHint().width(), minimumWidth(), std::max(minimumWidth(), available.width() * 9 / 10));
    const QMargins margins = layout()->contentsMargins();
    QWidget* body = scroll_->widget();
    // Wrapping rows get taller as they get narrower, so the height is asked for the width left
    // after the margins and a vertical scroll bar.
    const int bodyWidth = width - margins.left() - margins.right() - scroll_->verticalScrollBar()->sizeHint().width();
    const int bodyHeight = body->hasHeightForWidth() ? body->heightForWidth(bodyWidth) : body->sizeHint().height();
    // The height of everything outside the scroll area; added to the body height it gives a dialog
    // in which nothing has to scroll.
    const int around = sizeHint().height() - scroll_->sizeHint().height();
    // With 720 available the height stops at 576 and the remaining fields are reached by
    // scrolling.
    resize(width, std::min(around + bodyHeight, available.height() * 4 / 5));
}

QCoro::Task<bool> AcademicFormDialog::run(AcademicFormDialog* dialog, QWidget* context, std::function<void()> collect) {
    // setParent() replaces the window flags, so the current ones are passed again with Qt::Dialog;
    // otherwise the dialog would turn into a child widget inside the window.
    if (context) dialog->setParent(context->window(), dialog->windowFlags() | Qt::Dialog);
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    dialog->fitToFields();
    // finished is emitted for accept and reject alike, so collect also runs on cancel and callers
    // must test the result before using what it stored.
    connect(dialog, &QDialog::finished, dialog, [collect = std::move(collect)](int) {
        if (collect) collect();
    });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    // Only the code is read after the wait; the dialog pointer is not used again.
    co_return code == QDialog::Accepted;
}

}  // namespace nuvra::attendance
