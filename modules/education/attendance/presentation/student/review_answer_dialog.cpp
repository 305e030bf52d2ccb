/*
 * Asks the student for one text in a form and returns it through a coroutine; ReasonFormDialog
 * supplies the form and its checks.
 */
#include "modules/education/attendance/presentation/student/review_answer_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

ReviewAnswerDialog::ReviewAnswerDialog(QWidget* parent)
    : ReasonFormDialog(
          {.title = EducationText::et(QStringLiteral("edu_review_answer_title")),
           .fields = {{QStringLiteral("review_answer_text"), EducationText::et(QStringLiteral("edu_review_answer_hint"))}},
           .confirmLabel = EducationText::et(QStringLiteral("edu_review_answer_btn")),
           .confirmName = QStringLiteral("review_answer_send")},
          parent) {}

QCoro::Task<std::optional<QString>> ReviewAnswerDialog::show(QWidget* context) {
    auto asking = ask(new ReviewAnswerDialog(context ? context->window() : nullptr), context);
    const std::optional<QStringList> texts = co_await std::move(asking);
    // An empty optional from ask is passed on as one. Otherwise index 0 is the answer, since the
    // constructor declares a single field.
    if (!texts) co_return std::nullopt;
    co_return (*texts)[0];
}

}  // namespace nuvra::attendance
