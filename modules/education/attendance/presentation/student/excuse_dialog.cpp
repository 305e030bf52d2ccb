/*
 * Supplies the texts and the two fields of an excuse to the general reason form, and turns the
 * form's list of texts back into a named entry. The order of the fields is what links the two: the
 * reason must stay first, since the form requires only its first field and the texts are read by
 * position.
 */
#include "modules/education/attendance/presentation/student/excuse_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

ExcuseDialog::ExcuseDialog(QWidget* parent)
    : ReasonFormDialog({.title = EducationText::et(QStringLiteral("edu_excuse_dialog_title")),
                        .fields = {{QStringLiteral("excuse_reason"), EducationText::et(QStringLiteral("edu_excuse_reason_hint"))},
                                   {QStringLiteral("excuse_note"), EducationText::et(QStringLiteral("edu_excuse_note_hint"))}},
                        .confirmLabel = EducationText::et(QStringLiteral("edu_excuse_submit_btn")),
                        .confirmName = QStringLiteral("excuse_submit")},
                       parent) {}

ExcuseEntry ExcuseDialog::entry() const {
    const QStringList texts = this->texts();
    return {texts[0], texts[1]};
}

QCoro::Task<std::optional<ExcuseEntry>> ExcuseDialog::show(QWidget* context) {
    // Without a context the dialog is made with no parent window.
    auto asking = ask(new ExcuseDialog(context ? context->window() : nullptr), context);
    const std::optional<QStringList> texts = co_await std::move(asking);
    if (!texts) co_return std::nullopt;
    co_return ExcuseEntry{(*texts)[0], (*texts)[1]};
}

}  // namespace nuvra::attendance
