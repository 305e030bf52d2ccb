#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_create_form.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

class QLabel;

namespace nuvra {

// What a registry create dialog shows besides its fields: the error box
// and Save, for the tenant it creates in.
class RegistryCreateDialogBase : public QDialog {
    Q_OBJECT
public:
    QLabel* errorBanner() const { return error_; }
    design::NuvraButton* saveButton() const { return save_; }

signals:
    // A sent form's answer is shown.
    void submitSettled();

protected:
    RegistryCreateDialogBase(QString tenantId, QWidget* parent);
    ~RegistryCreateDialogBase() override;

    QString tenantId_;
    QLabel* error_ = nullptr;
    design::NuvraButton* save_ = nullptr;
};

// A registry create dialog that makes one `Created` record; Save sends
// handleSubmit(), logged as `submitName` when it fails.
template <typename Created>
class RegistryCreateDialog : public RegistryCreateDialogBase {
public:
    virtual QCoro::Task<> handleSubmit() = 0;
    bool isSubmitting() const { return form_.isSubmitting(); }

protected:
    RegistryCreateDialog(QString tenantId, QString submitName, QWidget* parent)
        : RegistryCreateDialogBase(std::move(tenantId), parent), form_(this), submitName_(std::move(submitName)) {}

    // Save, spinning while the form is sent.
    void renderButtons() {
        setRegistrySaveParams(save_, form_.isSubmitting(), [this] { fireAndForget(handleSubmit(), submitName_); });
    }

    // Sends what `create` makes; once its answer is shown, submitSettled().
    template <typename Create>
    QCoro::Task<> submitAndSettle(Create create) {
        QPointer<RegistryCreateDialogBase> self(this);
        auto sending = form_.submit(std::move(create), error_, [this] { renderButtons(); });
        if (co_await std::move(sending) && self) emit submitSettled();
    }

    RegistryCreateForm<Created> form_;

private:
    QString submitName_;
};

}  // namespace nuvra
