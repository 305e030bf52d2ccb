#pragma once

#include "platform/metadata/builder/workspace/field_builder_controller.h"
#include "platform/metadata/builder/workspace/field_inspector_edits.h"

#include <QMap>
#include <QWidget>

#include <optional>

class QLabel;
class QStackedWidget;

namespace nuvra::design {
class NuvraBadge;
class NuvraSwitch;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::metadata::builder {

// The selected field's settings. Its inputs are filled from the field only
// when another field is selected, without signals, so a refill is never an
// edit and what one types stays as typed; each user edit goes to the
// controller at once.
class FieldBuilderInspector final : public QWidget {
    Q_OBJECT
public:
    explicit FieldBuilderInspector(FieldBuilderController& controller, QWidget* parent = nullptr);
    void render();

    design::NuvraTextField* input(FieldInput which) const { return inputs_.value(which); }
    design::NuvraDropdown<DynamicFieldType>* typeChoice() const { return type_; }
    design::NuvraSwitch* requiredSwitch() const { return required_; }
    // The field the inputs were last filled from.
    const std::optional<QString>& syncedFieldId() const { return syncedId_; }

private:
    void fill(const BuilderField& field);
    QWidget* buildForm();
    design::NuvraTextField* addInput(FieldInput which, const QString& label, QWidget* parent);

    FieldBuilderController& controller_;
    QStackedWidget* pages_;
    QMap<FieldInput, design::NuvraTextField*> inputs_;
    design::NuvraDropdown<DynamicFieldType>* type_ = nullptr;
    design::NuvraSwitch* required_ = nullptr;
    design::NuvraBadge* inheritedBadge_ = nullptr;
    QWidget* optionsArea_ = nullptr;
    std::optional<QString> syncedId_;
};

}  // namespace nuvra::metadata::builder
