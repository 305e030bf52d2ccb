#pragma once

#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra {

// The foot of a registry create dialog: Cancel (which rejects) and Save,
// at the end of the line, then the stretch under the form.
struct RegistryFormActions {
    design::NuvraButton* cancel = nullptr;
    design::NuvraButton* save = nullptr;
};
RegistryFormActions addRegistryFormActions(QDialog* dialog, QWidget* body, QVBoxLayout* column, const QString& namePrefix);

// Save, spinning while the form is sent.
void setRegistrySaveParams(design::NuvraButton* save, bool submitting, std::function<void()> onPressed);

// How a registry create dialog sends its form: one create at a time, the
// made record kept for `result()`, the server's reason in the error box.
// An answer after the dialog closed changes nothing.
template <typename Created>
class RegistryCreateForm {
public:
    explicit RegistryCreateForm(QDialog* dialog) : dialog_(dialog), created_(std::make_shared<std::optional<Created>>()) {
        QObject::connect(dialog, &QDialog::finished, dialog, [this] { closed_ = true; });
    }

    bool isSubmitting() const { return submitting_; }
    bool isClosed() const { return closed_; }

    // Opens the dialog and completes with the made record, or with nothing
    // when it is closed without one. The dialog deletes itself.
    QCoro::Task<std::optional<Created>> result() {
        auto created = created_;
        auto opening = design::openDialog(dialog_);
        co_await std::move(opening);
        co_return *created;
    }

    // Completes with whether the answer was shown (false once the dialog is
    // gone or closed). `render` shows the buttons for the sending state.
    template <typename Create>
    QCoro::Task<bool> submit(Create create, QLabel* error, std::function<void()> render) {
        submitting_ = true;
        error->hide();
        render();
        QPointer<QDialog> dialog(dialog_);
        std::optional<Created> created;
        QString failure;
        try {
            auto creating = create();
            created = co_await std::move(creating);
        } catch (const std::exception& reason) {
            failure = errorText(reason);
        }
        if (!dialog || closed_) co_return false;
        if (created) {
            *created_ = std::move(created);
            dialog->accept();
        } else {
            submitting_ = false;
            error->setText(failure);
            error->show();
            render();
        }
        co_return true;
    }

private:
    QDialog* dialog_;
    std::shared_ptr<std::optional<Created>> created_;
    bool submitting_ = false;
    bool closed_ = false;
};

}  // namespace nuvra
