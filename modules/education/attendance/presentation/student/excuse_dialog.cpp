#include "modules/education/attendance/presentation/student/excuse_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

ExcuseDialog::ExcuseDialog(QWidget* parent) : QDialog(parent) {
    const QString title = EducationText::et(QStringLiteral("edu_excuse_dialog_title"));
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    QLabel* heading = plainLabel(title, {}, true);
    column->addWidget(heading);
    reason_ = new design::NuvraTextField({.label = EducationText::et(QStringLiteral("edu_excuse_reason_hint"))}, this);
    reason_->setObjectName(QStringLiteral("excuse_reason"));
    column->addWidget(reason_);
    column->addSpacing(12);
    note_ = new design::NuvraTextField({.label = EducationText::et(QStringLiteral("edu_excuse_note_hint"))}, this);
    note_->setObjectName(QStringLiteral("excuse_note"));
    column->addWidget(note_);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(new design::NuvraButton({.label = EducationText::et(QStringLiteral("edu_cancel")),
                                                .onPressed = [this] { reject(); },
                                                .variant = design::NuvraButtonVariant::secondary},
                                               this));
    submit_ = new design::NuvraButton({.label = EducationText::et(QStringLiteral("edu_excuse_submit_btn")),
                                       .onPressed =
                                           [this] {
                                               // A blank reason does nothing.
                                               if (!entry().reason.isEmpty()) accept();
                                           }},
                                      this);
    submit_->setObjectName(QStringLiteral("excuse_submit"));
    actions->addWidget(submit_);
    column->addLayout(actions);
    setMinimumWidth(380);
}

ExcuseEntry ExcuseDialog::entry() const { return {reason_->text().trimmed(), note_->text().trimmed()}; }

QCoro::Task<std::optional<ExcuseEntry>> ExcuseDialog::show(QWidget* context) {
    QPointer<ExcuseDialog> dialog = new ExcuseDialog(context ? context->window() : nullptr);
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    std::optional<ExcuseEntry> entry;
    QObject::connect(dialog, &QDialog::accepted, dialog, [&entry, d = dialog.data()] { entry = d->entry(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted || !entry || entry->reason.isEmpty()) co_return std::nullopt;
    co_return entry;
}

}  // namespace nuvra::attendance
