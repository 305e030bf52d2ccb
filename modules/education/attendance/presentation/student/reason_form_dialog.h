#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::attendance {

// A small dialog of text fields under its title, with cancel and a confirm
// button that accepts only while the first field, trimmed, is not blank.
class ReasonFormDialog : public QDialog {
    Q_OBJECT
public:
    struct Field {
        QString name;
        QString label;
    };
    struct Params {
        QString title;
        QString titleName;  // none: the heading has no name
        std::vector<Field> fields;
        QString confirmLabel;
        QString confirmName;
        design::NuvraButtonVariant confirmVariant = design::NuvraButtonVariant::primary;
    };

    design::NuvraTextField* field(int index) const { return fields_[index]; }
    design::NuvraButton* confirmButton() const { return confirm_; }
    // Every field's text, trimmed.
    QStringList texts() const;

protected:
    ReasonFormDialog(Params params, QWidget* parent);

    // Opens `dialog` (made over `context`'s window) in `context`'s direction;
    // the trimmed texts, none when cancelled, dismissed or left blank.
    static QCoro::Task<std::optional<QStringList>> ask(ReasonFormDialog* dialog, QWidget* context);

private:
    QList<design::NuvraTextField*> fields_;
    design::NuvraButton* confirm_;
};

}  // namespace nuvra::attendance
