#pragma once

#include "platform/metadata/builder/builder_field.h"
#include "platform/metadata/studio/model/forms_studio_model.h"

#include <QCoro/QCoroTask>
#include <QDialog>

#include <optional>

class QCheckBox;

namespace nuvra::design {
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::metadata::studio {

// The forms studio's field dialog. It starts from the field's values and
// keeps its own type and required flag until Save Changes.
class FormsStudioFieldDialog final : public QDialog {
    Q_OBJECT
public:
    FormsStudioFieldDialog(const BuilderField& field, bool isNew, QWidget* parent = nullptr);

    FieldDialogValues values() const;

    // Opens the dialog (never exec) and completes with its values on Save
    // Changes, with none on Cancel or when it goes away.
    static QCoro::Task<std::optional<FieldDialogValues>> ask(QWidget* parent, const BuilderField& field, bool isNew);

private:
    void chooseType(DynamicFieldType type);

    bool inherited_;
    DynamicFieldType type_;
    design::NuvraTextField* code_;
    design::NuvraTextField* nameAr_;
    design::NuvraTextField* nameEn_;
    design::NuvraDropdown<int>* typePicker_;
    design::NuvraTextField* category_;
    design::NuvraTextField* defaultValue_;
    QCheckBox* required_;
};

}  // namespace nuvra::metadata::studio
