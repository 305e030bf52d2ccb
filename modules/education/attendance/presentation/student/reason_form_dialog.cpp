/*
 * Builds a dialog from a list of fields and lets a caller await what was typed. The confirm button
 * accepts only with a first field that is not blank; accepting makes the waiting coroutine copy
 * the texts, which it returns once the dialog has closed. Fields keep the order they were given
 * in, and callers find them by that position.
 */
#include "modules/education/attendance/presentation/student/reason_form_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

// Needs at least one field, since confirming looks at the first text without checking that there
// is one.
ReasonFormDialog::ReasonFormDialog(Params params, QWidget* parent) : QDialog(parent) {
    setWindowTitle(params.title);
    auto* column = new QVBoxLayout(this);
    QLabel* heading = plainLabel(params.title, {}, true);
    if (!params.titleName.isEmpty()) heading->setObjectName(params.titleName);
    column->addWidget(heading);
    for (const Field& each : params.fields) {
        // Space goes between fields only, not above the first.
        if (!fields_.isEmpty()) column->addSpacing(12);
        auto* field = new design::NuvraTextField({.label = each.label}, this);
        field->setObjectName(each.name);
        column->addWidget(field);
        fields_.append(field);
    }
    QHBoxLayout* actions = dialogActionsRow(this, design::NuvraButtonVariant::secondary);
    confirm_ = new design::NuvraButton({.label = params.confirmLabel,
                                        .onPressed =
                                            [this] {
                                                // A blank first field does nothing.
                                                if (!texts().constFirst().isEmpty()) accept();
                                            },
                                        .variant = params.confirmVariant},
                                       this);
    confirm_->setObjectName(params.confirmName);
    actions->addWidget(confirm_);
    column->addLayout(actions);
    setMinimumWidth(380);
}

QStringList ReasonFormDialog::texts() const {
    QStringList texts;
    for (const design::NuvraTextField* field : fields_) texts.append(field->text().trimmed());
    return texts;
}

QCoro::Task<std::optional<QStringList>> ReasonFormDialog::ask(ReasonFormDialog* made, QWidget* context) {
    // Guarded, because the dialog may be destroyed while it is being awaited.
    QPointer<ReasonFormDialog> dialog = made;
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    std::optional<QStringList> texts;
    // The texts are copied at the moment of acceptance, while the fields surely exist; after the
    // await the dialog may be gone.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&texts, d = dialog.data()] { texts = d->texts(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    // The blank check is repeated for an accept() that did not come through the confirm button.
    if (code != QDialog::Accepted || !texts || texts->constFirst().isEmpty()) co_return std::nullopt;
    co_return texts;
}

}  // namespace nuvra::attendance
