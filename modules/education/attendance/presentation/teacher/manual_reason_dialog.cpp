/*
 * Sets up the shared reason form with a single field and a destructive confirm button, and turns
 * its list of answers into one optional text.
 */
#include "modules/education/attendance/presentation/teacher/manual_reason_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

ManualReasonDialog::ManualReasonDialog(const QString& studentName, QWidget* parent)
    : ReasonFormDialog({.title = EducationText::et(QStringLiteral("edu_manual_title"), {{QStringLiteral("name"), studentName}}),
                        .titleName = QStringLiteral("manual_title"),
                        .fields = {{QStringLiteral("manual_reason"), EducationText::et(QStringLiteral("edu_manual_reason"))}},
                        .confirmLabel = EducationText::et(QStringLiteral("edu_mark_absent_btn")),
                        .confirmName = QStringLiteral("manual_confirm"),
                        .confirmVariant = design::NuvraButtonVariant::destructive},
                       parent) {}

QCoro::Task<std::optional<QString>> ManualReasonDialog::show(QWidget* context, QString studentName) {
    // The dialog belongs to the whole window around the context widget, or has no parent when the
    // context is null.
    auto asking = ask(new ManualReasonDialog(studentName, context ? context->window() : nullptr), context);
    const std::optional<QStringList> texts = co_await std::move(asking);
    if (!texts) co_return std::nullopt;
    // The form has exactly one field, so the first text is the reason; a cancelled form has
    // already returned above.
    co_return texts->constFirst();
}

}  // namespace nuvra::attendance
