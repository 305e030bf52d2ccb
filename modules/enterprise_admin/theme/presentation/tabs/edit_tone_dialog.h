#pragma once

#include "platform/design_system/design_forward.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// Asks for one tone's colour text; Apply gives the field's text as it
// stands (empty when cleared), Cancel gives nothing.
class EditToneDialog : public QDialog {
    Q_OBJECT
public:
    EditToneDialog(const QString& family, const QString& tone, const QString& colour, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<QString>> ask(QWidget* context, QString family, QString tone, QString colour);

    static constexpr int kApplied = 10;
    design::NuvraTextField* field() const { return field_; }
    design::NuvraButton* applyButton() const { return apply_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

private:
    design::NuvraTextField* field_;
    design::NuvraButton* apply_;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra
