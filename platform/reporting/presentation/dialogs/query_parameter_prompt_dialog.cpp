/*
 * Asks for the values a query needs before it runs, with one card per parameter. The constructor
 * fills values_ with start values and builds the cards, whose inputs write each change back
 * through setValue(). Submitting validates all values at once; errors are shown on their cards and
 * keep the dialog open, while a clean pass reduces values_ to the listed parameters and accepts.
 * show() wraps this in a coroutine that yields the values, or nothing when the dialog is
 * dismissed. Cards, error labels, values and errors are all tied together by the parameter key.
 */
#include "platform/reporting/presentation/dialogs/query_parameter_prompt_dialog.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"
#include "platform/reporting/utils/query_parameter_prompt_rules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

using Rules = QueryParameterPromptRules::InputKind;

// A value without a text form becomes an empty string, so the inputs start blank instead of
// failing.
QString textForm(const Json& value) { return documents::jsonTextForm(value).value_or(QString()); }

}  // namespace

// The start values are computed from the member parameters_, not from the argument, which has been
// moved from by then. parameters_ must therefore stay declared before values_.
QueryParameterPromptDialog::QueryParameterPromptDialog(QList<QueryParameterDefinition> parameters,
                                                       const std::optional<Json>& initialValues, QDate today, QWidget* parent)
    : QDialog(parent),
      parameters_(std::move(parameters)),
      today_(today),
      values_(QueryParameterPromptRules::startValues(parameters_, initialValues.value_or(Json::object()), today)) {
    setObjectName(QStringLiteral("query-parameter-prompt"));
    setModal(true);
    setMaximumSize(560, 680);
    setMinimumWidth(420);
    const design::ControlTheme theme = design::controlThemeFor(this);

    auto* root = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    icon->setIcon(QStringLiteral("tune"), 24, theme.primary);
    header->addWidget(icon);
    auto* title = design::makePlainLabel(QStringLiteral("إدخال معلمات الاستعلام"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    header->addWidget(title, 1);
    root->addLayout(header);
    auto* line = design::makePlainLabel(QStringLiteral("يتطلب هذا الاستعلام تحديد القيم التالية لتشغيله وعرض نتائجه:"), this);
    line->setWordWrap(true);
    root->addWidget(line);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    root->addWidget(divider);

    auto* scroll = design::makeFlatScrollArea(this);
    auto* list = new QWidget(scroll);
    auto* cards = new QVBoxLayout(list);
    // Cards are built after values_ is filled, because each input reads its starting value from
    // there.
    for (const QueryParameterDefinition& definition : parameters_) cards->addWidget(buildCard(definition));
    // The stretch takes up spare height, so a few cards stay at the top at their natural size.
    cards->addStretch(1);
    scroll->setWidget(list);
    root->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new design::NuvraButton(
        {.label = QStringLiteral("إلغاء"), .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::outlined},
        this);
    cancel->setObjectName(QStringLiteral("btn-parameter-cancel"));
    auto* run = new design::NuvraButton(
        {.label = QStringLiteral("تنفيذ ومعاينة"), .onPressed = [this] { submit(); }, .icon = QStringLiteral("play_arrow")},
        this);
    run->setObjectName(QStringLiteral("btn-parameter-submit"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(run, 1);
    root->addLayout(buttons);
}

QWidget* QueryParameterPromptDialog::buildCard(const QueryParameterDefinition& definition) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("parameter-card-") + definition.key);
    card->setFrameShape(QFrame::StyledPanel);
    // cards_ and errorLabels_ must receive the same keys: showErrors() walks the cards and uses
    // the matching label without a null check.
    cards_.insert(definition.key, card);
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    auto* label = makeBoldLabel(definition.label, card);
    label->setMinimumWidth(0);
    // An ignored width hint lets a long label shrink, so it can't push the badges out of a dialog
    // that is at most 560 pixels wide.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(label, 1);
    // Any bound other than "from" is shown as the upper end of the range. A parameter without a
    // bound gets no such badge.
    if (definition.bound) {
        top->addWidget(
            new design::NuvraBadge(*definition.bound == QLatin1String("from") ? QStringLiteral("من") : QStringLiteral("إلى"),
                                   design::NuvraBadgeVariant::warning, card));
    }
    top->addWidget(
        new design::NuvraBadge(QueryParameterPromptRules::typeBadge(definition), design::NuvraBadgeVariant::info, card));
    column->addLayout(top);
    column->addWidget(buildInput(definition));
    auto* error = design::makePlainLabel(QString(), card);
    error->setObjectName(QStringLiteral("parameter-error-") + definition.key);
    error->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(this).error.name()));
    error->hide();
    errorLabels_.insert(definition.key, error);
    column->addWidget(error);
    return card;
}

QWidget* QueryParameterPromptDialog::buildInput(const QueryParameterDefinition& definition) {
    // The handlers below capture this copy by value, because they run long after this call and its
    // reference argument have gone.
    const QString key = definition.key;
    const std::string wireKey = toStdString(key);
    // The key is looked up first because operator[] would insert a null entry for a missing one,
    // and merely building an input shouldn't change values_.
    const Json current = values_.contains(wireKey) ? values_[wireKey] : Json();
    QWidget* input = nullptr;
    switch (QueryParameterPromptRules::inputKindOf(definition)) {
    case Rules::options: {
        // This case relies on the definition having a member and at least one option, since
        // first() needs a non-empty list.
        const QStringList options = definition.member->optionValues().value_or(QStringList());
        design::NuvraDropdown<QString>::Params params;
        for (const QString& option : options) params.options.push_back({option, option});
        params.value = options.contains(textForm(current)) ? textForm(current) : options.first();
        params.onChanged = [this, key](const QString& chosen) { setValue(key, toStdString(chosen)); };
        input = new design::NuvraDropdown<QString>(
            std::move(params), [](const QString& v) { return v; }, this);
        break;
    }
    case Rules::date: {
        auto* row = new QWidget(this);
        auto* line = design::flushRow(row);
        // The first ten characters hold the date part, so "2024-03-05T10:30:00" is read as
        // 2024-03-05. Text that doesn't parse leaves the picker empty, showing its hint.
        const QDate shown = QDate::fromString(textForm(current).left(10), QStringLiteral("yyyy-MM-dd"));
        auto* picker = new design::NuvraDatePicker(
            {.label = QString(),
             .value = shown.isValid() ? std::optional(shown) : std::nullopt,
             .onChanged = [this,
                           key](const QDate& date) { setValue(key, toStdString(date.toString(QStringLiteral("yyyy-MM-dd")))); },
             .hint = QStringLiteral("اختر التاريخ (سنة-شهر-يوم)")},
            row);
        picker->setObjectName(QStringLiteral("parameter-date-") + key);
        line->addWidget(picker, 1);
        auto* todayButton =
            new design::NuvraButton({.label = QStringLiteral("اليوم"),
                                     .onPressed =
                                         [this, key, picker] {
                                             // today_ is fixed when the dialog is built, so this
                                             // button gives the same day the start values were
                                             // based on, even if the dialog stays open past
                                             // midnight.
                                             const QDate today = today_;
                                             setValue(key, toStdString(today.toString(QStringLiteral("yyyy-MM-dd"))));
                                             // setValue() stores the date, while this updates what
                                             // the picker displays. The parameters are read,
                                             // changed in one field and set again, so its hint and
                                             // handler are kept.
                                             auto params = picker->params();
                                             params.value = today;
                                             picker->setParams(std::move(params));
                                         },
                                     .variant = design::NuvraButtonVariant::outlined},
                                    row);
        todayButton->setObjectName(QStringLiteral("parameter-today-") + key);
        line->addWidget(todayButton);
        input = row;
        break;
    }
    case Rules::boolean: {
        design::NuvraDropdown<bool>::Params params;
        params.options = {{true, QStringLiteral("نعم / صحيح (True)")}, {false, QStringLiteral("لا / خطأ (False)")}};
        // Anything that isn't a JSON boolean is shown as false; the type is checked first because
        // get<bool>() throws on other types.
        params.value = current.is_boolean() && current.get<bool>();
        params.onChanged = [this, key](const bool& chosen) { setValue(key, chosen); };
        input = new design::NuvraDropdown<bool>(
            std::move(params), [](const bool& v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }, this);
        break;
    }
    case Rules::number:
    case Rules::text: {
        // Numbers and free text share one field. Numeric input is converted by numberFieldValue(),
        // which is told whether the type is DECIMAL; text is stored trimmed, so " abc " becomes
        // "abc".
        const bool number = QueryParameterPromptRules::inputKindOf(definition) == Rules::number;
        const bool decimal = QueryParameterPromptRules::dataTypeOf(definition) == QLatin1String("DECIMAL");
        input = new design::NuvraTextField(
            {.hint = number ? QStringLiteral("أدخل قيمة رقمية...") : QStringLiteral("أدخل القيمة المطلوبة..."),
             .initialValue = textForm(current),
             .onChanged =
                 [this, key, number, decimal](const QString& text) {
                     setValue(key, number ? QueryParameterPromptRules::numberFieldValue(text, decimal)
                                          : Json(toStdString(text.trimmed())));
                 },
             .keyboardType = number ? std::optional(design::NuvraKeyboardType::number) : std::nullopt},
            this);
        break;
    }
    }
    // For a date this names the row that holds the picker and the button; the picker has its own
    // name.
    input->setObjectName(QStringLiteral("parameter-input-") + key);
    return input;
}

// Stores every change, but clears the parameter's error only when the new value is neither null
// nor blank. Emptying a field thus leaves its error in place, and typing "5" removes it at once
// without validating the other fields.
void QueryParameterPromptDialog::setValue(const QString& key, Json value) {
    // Computed before the move below, which leaves value unusable for the test.
    const bool counts = !(value.is_null() || (value.is_string() && toQString(value.get<std::string>()).trimmed().isEmpty()));
    values_[toStdString(key)] = std::move(value);
    // The cards are restyled only if an error was really removed, so ordinary typing doesn't set
    // the style sheets again on each change.
    if (counts && errors_.remove(key) > 0) showErrors();
}

void QueryParameterPromptDialog::submit() {
    // Replaces the whole error set, so parameters that have been corrected since the last try lose
    // their marks in the same pass.
    errors_ = QueryParameterPromptRules::validate(parameters_, values_);
    showErrors();
    if (!errors_.isEmpty()) return;
    // Start values may hold keys that belong to no listed parameter. Copying by definition drops
    // them, so the caller gets one entry per parameter key.
    Json result = Json::object();
    for (const QueryParameterDefinition& definition : parameters_) {
        const std::string key = toStdString(definition.key);
        result[key] = values_[key];
    }
    // This must precede accept(), which emits the signal on which show() reads values().
    values_ = std::move(result);
    accept();
}

void QueryParameterPromptDialog::showErrors() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Visits each card, not just the failing ones: a key without an error yields an empty string,
    // which hides the label and removes the border.
    for (auto it = cards_.constBegin(); it != cards_.constEnd(); ++it) {
        const QString error = errors_.value(it.key());
        QLabel* label = errorLabels_.value(it.key());
        label->setText(error);
        label->setVisible(!error.isEmpty());
        // The selector names this card by its object name. A plain QFrame rule would also draw the
        // border around the labels inside, since QLabel derives from QFrame.
        it.value()->setStyleSheet(error.isEmpty() ? QString()
                                                  : QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 8px; }")
                                                        .arg(it.value()->objectName(), theme.error.name()));
    }
}

// Escape is swallowed, because QDialog would otherwise reject the dialog and lose what was typed.
// Other keys keep their usual behaviour.
void QueryParameterPromptDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The arguments are taken by value, so they live in the coroutine while it waits. The result is
// empty unless the dialog was accepted.
QCoro::Task<std::optional<Json>> QueryParameterPromptDialog::show(QWidget* context, std::optional<Json> initialValues,
                                                                  QList<QueryParameterDefinition> parameters) {
    QPointer<QueryParameterPromptDialog> dialog(
        new QueryParameterPromptDialog(std::move(parameters), initialValues, QDate::currentDate(), context));
    // The answer outlives the dialog, which deletes itself when it finishes.
    std::optional<Json> answer;
    // Connected before the dialog opens, so no acceptance can be missed. The values are copied out
    // while the dialog still exists.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&answer, d = dialog.data()] { answer = d->values(); });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    co_return answer;
}

}  // namespace nuvra::reporting
