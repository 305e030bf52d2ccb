/*
 * Collects a person's data and passes it to the opener as a create or an update record, depending
 * on whether an initial person was given. The constructor fills values_ from that person and
 * builds the inputs from it. The two dropdowns write their choice straight back into values_,
 * while the text fields are read only on submit. Submitting validates, merges both sources, closes
 * the dialog and then calls the callback of the mode.
 */
#include "modules/person/registry/person_form_modal.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;
using design::NuvraDropdown;
using design::NuvraTextField;
using design::NuvraTextFieldParams;

namespace {
using TextDropdown = NuvraDropdown<QString>;

// Each choice pairs the stored value with the translation key of its label, so "M" is kept while
// the user reads the translated word. The target must outlive the dropdown; here it is a member of
// the dialog that owns it. The fallback is kept as a bare pointer, so pass a string literal.
TextDropdown* choiceDropdown(const char* labelKey, const QString& value, std::vector<std::pair<const char*, const char*>> choices,
                             QString* target, const char* fallback, QWidget* parent) {
    TextDropdown::Params params;
    params.label = nuvra::tr(labelKey);
    params.value = value;
    for (const auto& [wire, key] : choices) params.options.push_back({QString::fromLatin1(wire), nuvra::tr(key)});
    // Writes only when the user chooses. A starting value that is not among the options, such as
    // the status MERGED, therefore stays in the target and is sent back unchanged.
    params.onChanged = [target, fallback](const QString& chosen) {
        *target = chosen.isEmpty() ? QString::fromLatin1(fallback) : chosen;
    };
    return new TextDropdown(
        std::move(params), [](const QString& text) { return text; }, parent);
}
}  // namespace

// values_ is built from the member initialPerson_, not from the moved parameter, so initialPerson_
// has to stay declared before values_ in the class.
PersonFormModal::PersonFormModal(std::optional<PersonDTO> initialPerson, CreateCallback onCreate, UpdateCallback onUpdate,
                                 QWidget* parent)
    : QDialog(parent),
      initialPerson_(std::move(initialPerson)),
      onCreate_(std::move(onCreate)),
      onUpdate_(std::move(onUpdate)),
      values_(PersonFormValues::of(initialPerson_)) {
    setObjectName(QStringLiteral("person_form_modal"));
    setFixedWidth(540);
    auto* layout = design::paddedColumn(this, QMargins(24, 24, 24, 24), 16);

    // The qualified name matters: a plain tr in a QDialog subclass would find QObject::tr instead
    // of the application's own lookup.
    auto* title = design::makePlainLabel(nuvra::tr(isEditMode() ? "person_modal_title_edit" : "person_modal_title_new"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    nationalId_ = addField("person_field_national_id", values_.nationalId, QStringLiteral("199012345678"));
    layout->addWidget(nationalId_);

    auto* names = new QHBoxLayout;
    names->setSpacing(8);
    // The only field with a validator. It returns an error text, or nullopt when the input is
    // fine; a name of blanks alone counts as missing.
    firstName_ = addField("person_field_first_name", values_.firstName, std::nullopt, [](const QString& text) {
        return text.trimmed().isEmpty() ? std::optional<QString>(nuvra::tr("person_field_required")) : std::nullopt;
    });
    secondName_ = addField("person_field_second_name", values_.secondName);
    thirdName_ = addField("person_field_third_name", values_.thirdName);
    surname_ = addField("person_field_surname", values_.surname);
    for (auto* field : {firstName_, secondName_, thirdName_, surname_}) names->addWidget(field, 1);
    layout->addLayout(names);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(choiceDropdown("person_field_gender", values_.gender,
                                      {{"M", "person_gender_male"}, {"F", "person_gender_female"}}, &values_.gender, "M", this),
                       1);
    choices->addWidget(choiceDropdown("person_field_status", values_.status,
                                      {{"ACTIVE", "person_status_active"}, {"INACTIVE", "person_status_inactive"}},
                                      &values_.status, "ACTIVE", this),
                       1);
    layout->addLayout(choices);

    phone_ = addField("person_field_phone", values_.phone, QStringLiteral("+9647701234567"));
    layout->addWidget(phone_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    NuvraButtonParams cancel;
    cancel.label = nuvra::tr("btn_cancel");
    cancel.variant = NuvraButtonVariant::text;
    cancel.onPressed = [this] { reject(); };
    auto* cancelButton = new NuvraButton(cancel, this);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    buttons->addWidget(cancelButton);
    NuvraButtonParams save;
    save.label = nuvra::tr(isEditMode() ? "person_btn_save" : "person_btn_create");
    save.onPressed = [this] { submit(); };
    auto* saveButton = new NuvraButton(save, this);
    saveButton->setObjectName(QStringLiteral("save_person_btn"));
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);
}

// Creates the field but leaves placing it to the caller. The label key doubles as the object name,
// which lets a field be found whatever the language.
NuvraTextField* PersonFormModal::addField(const char* labelKey, const QString& value, std::optional<QString> hint,
                                          Validator validator) {
    NuvraTextFieldParams params;
    params.validator = std::move(validator);
    params.label = nuvra::tr(labelKey);
    params.hint = std::move(hint);
    params.initialValue = value;
    auto* field = new NuvraTextField(std::move(params), this);
    field->setObjectName(QString::fromLatin1(labelKey));
    return field;
}

PersonFormValues PersonFormModal::currentValues() const {
    // Starts from values_ so that the dropdown choices and data without an input here, such as the
    // date of birth, are carried along; only the six text fields are overwritten.
    PersonFormValues values = values_;
    values.nationalId = nationalId_->text();
    values.firstName = firstName_->text();
    values.secondName = secondName_->text();
    values.thirdName = thirdName_->text();
    values.surname = surname_->text();
    values.phone = phone_->text();
    return values;
}

void PersonFormModal::submit() {
    // Validation runs only here, on submit.
    if (!firstName_->validate()) return;
    // The values are taken before accept(), and the callback runs after it, when the dialog is
    // already closed.
    const PersonFormValues values = currentValues();
    accept();
    if (initialPerson_) {
        PersonUpdateDTO update;
        // Both records share the PersonWriteDTO base, and only that part is assigned here. The id
        // is handed over as a separate argument.
        static_cast<PersonWriteDTO&>(update) = values.record();
        if (onUpdate_) onUpdate_(initialPerson_->id, std::move(update));
    } else {
        PersonCreateDTO create;
        static_cast<PersonWriteDTO&>(create) = values.record();
        if (onCreate_) onCreate_(std::move(create));
    }
}

}  // namespace nuvra
