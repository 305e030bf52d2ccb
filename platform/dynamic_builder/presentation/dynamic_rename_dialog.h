#pragma once

#include "platform/design_system/design_forward.h"

#include <QDialog>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;

namespace nuvra::dynamic_builder {

struct RenameAnswer {
    QString nameAr;  // trimmed; either may be empty, not both
    QString nameEn;
};

// Asks for a definition's Arabic and English names; stays open while both are blank.
class DynamicRenameDialog final : public QDialog {
    Q_OBJECT
public:
    DynamicRenameDialog(const QString& initialNameAr, const QString& initialNameEn, QWidget* parent = nullptr);

    // Opens over `context`; nothing when cancelled or closed.
    static QCoro::Task<std::optional<RenameAnswer>> ask(QWidget* context, QString initialNameAr, QString initialNameEn);

    std::optional<RenameAnswer> answer() const { return answer_; }
    design::NuvraTextField* nameArField() const { return nameAr_; }
    design::NuvraTextField* nameEnField() const { return nameEn_; }
    design::NuvraButton* renameButton() const { return rename_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    QLabel* errorLabel() const { return error_; }

private:
    void submit();

    design::NuvraTextField* nameAr_;
    design::NuvraTextField* nameEn_;
    QLabel* error_;
    design::NuvraButton* cancel_;
    design::NuvraButton* rename_;
    std::optional<RenameAnswer> answer_;
};

}  // namespace nuvra::dynamic_builder
