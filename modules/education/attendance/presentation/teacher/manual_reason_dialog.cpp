#include "modules/education/attendance/presentation/teacher/manual_reason_dialog.h"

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

ManualReasonDialog::ManualReasonDialog(const QString& studentName, QWidget* parent) : QDialog(parent) {
    const QString title = EducationText::et(QStringLiteral("edu_manual_title"), {{QStringLiteral("name"), studentName}});
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    QLabel* heading = plainLabel(title, {}, true);
    heading->setObjectName(QStringLiteral("manual_title"));
    column->addWidget(heading);
    reason_ = new design::NuvraTextField({.label = EducationText::et(QStringLiteral("edu_manual_reason"))}, this);
    reason_->setObjectName(QStringLiteral("manual_reason"));
    column->addWidget(reason_);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(new design::NuvraButton({.label = EducationText::et(QStringLiteral("edu_cancel")),
                                                .onPressed = [this] { reject(); },
                                                .variant = design::NuvraButtonVariant::secondary},
                                               this));
    confirm_ = new design::NuvraButton({.label = EducationText::et(QStringLiteral("edu_mark_absent_btn")),
                                        .onPressed =
                                            [this] {
                                                // A blank reason does nothing.
                                                if (!reason().isEmpty()) accept();
                                            },
                                        .variant = design::NuvraButtonVariant::destructive},
                                       this);
    confirm_->setObjectName(QStringLiteral("manual_confirm"));
    actions->addWidget(confirm_);
    column->addLayout(actions);
    setMinimumWidth(380);
}

QString ManualReasonDialog::reason() const { return reason_->text().trimmed(); }

QCoro::Task<std::optional<QString>> ManualReasonDialog::show(QWidget* context, QString studentName) {
    QPointer<ManualReasonDialog> dialog = new ManualReasonDialog(studentName, context ? context->window() : nullptr);
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    std::optional<QString> reason;
    QObject::connect(dialog, &QDialog::accepted, dialog, [&reason, d = dialog.data()] { reason = d->reason(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted || !reason || reason->isEmpty()) co_return std::nullopt;
    co_return reason;
}

}  // namespace nuvra::attendance
