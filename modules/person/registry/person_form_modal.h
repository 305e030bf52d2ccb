#pragma once

#include "modules/person/registry/person_form_values.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>

#include <functional>

namespace nuvra {

// Registers a new person or edits one's public data. It closes as soon as
// the first name is given and hands the record to its opener, which saves.
class PersonFormModal : public QDialog {
    Q_OBJECT
public:
    using CreateCallback = std::function<void(PersonCreateDTO)>;
    using UpdateCallback = std::function<void(QString, PersonUpdateDTO)>;

    PersonFormModal(std::optional<PersonDTO> initialPerson, CreateCallback onCreate, UpdateCallback onUpdate,
                    QWidget* parent = nullptr);

    bool isEditMode() const { return initialPerson_.has_value(); }
    design::NuvraTextField* firstNameField() const { return firstName_; }
    // Validates, closes and calls the mode's callback.
    void submit();

private:
    using Validator = std::function<std::optional<QString>(const QString&)>;
    design::NuvraTextField* addField(const char* labelKey, const QString& value, std::optional<QString> hint = {},
                                     Validator validator = {});
    PersonFormValues currentValues() const;

    std::optional<PersonDTO> initialPerson_;
    CreateCallback onCreate_;
    UpdateCallback onUpdate_;
    PersonFormValues values_;
    design::NuvraTextField* nationalId_ = nullptr;
    design::NuvraTextField* firstName_ = nullptr;
    design::NuvraTextField* secondName_ = nullptr;
    design::NuvraTextField* thirdName_ = nullptr;
    design::NuvraTextField* surname_ = nullptr;
    design::NuvraTextField* phone_ = nullptr;
};

}  // namespace nuvra
