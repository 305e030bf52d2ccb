#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

namespace nuvra::facilities {

struct FacilityContactValues {
    QString phone, email, address, city, governorate, country;
};

// Phone, e-mail and address of a facility. City, governorate and country
// offer the geography lists as suggestions only; any text is kept.
class FacilityContactTab : public QWidget {
    Q_OBJECT
public:
    explicit FacilityContactTab(std::function<void()> onSave, QWidget* parent = nullptr);

    // Sets the fields without counting as edits.
    void setValues(const FacilityContactValues& values);
    FacilityContactValues values() const;
    void setSaving(bool saving);

    design::NuvraTextField* phoneField() const { return phone_; }
    design::NuvraTextField* cityField() const { return city_; }
    design::NuvraButton* saveButton() const { return save_; }

private:
    std::function<void()> onSave_;
    design::NuvraTextField* phone_;
    design::NuvraTextField* email_;
    design::NuvraTextField* address_;
    design::NuvraTextField* city_;
    design::NuvraTextField* governorate_;
    design::NuvraTextField* country_;
    design::NuvraButton* save_;
};

}  // namespace nuvra::facilities
