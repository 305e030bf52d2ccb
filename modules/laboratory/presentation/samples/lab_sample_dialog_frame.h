#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <type_traits>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace nuvra::lab {

// The frame the sample dialogs share: an optional icon before the title, a
// column of content and the foot with "btn_cancel" and the dialog's actions.
class LabSampleDialogFrame : public QDialog {
    Q_OBJECT

public:
    LabSampleDialogFrame(const QString& title, const QString& icon, std::optional<QColor> iconColour, QWidget* parent);

    QLabel* titleLabel() const { return title_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The widget that takes the focus when the dialog opens.
    void setInitialFocus(QWidget* widget) { initialFocus_ = widget; }
    QVBoxLayout* content() const { return content_; }
    design::NuvraButton* addAction(design::NuvraButtonParams params);
    // A small bold caption above a section.
    QLabel* addSectionLabel(const QString& text);
    design::NuvraTextField* addTextField(design::NuvraTextFieldParams params);
    // The "notes" caption over an optional two-line notes field.
    design::NuvraTextField* addOptionalNotes();

private:
    QLabel* title_;
    QVBoxLayout* content_;
    QHBoxLayout* foot_;
    design::NuvraButton* cancel_;
    QWidget* initialFocus_ = nullptr;
};

// Opens the dialog and gives what `read` takes from it once it is accepted
// (an optional); none when it is dismissed or gone.
template <typename Dialog, typename Read>
QCoro::Task<std::decay_t<std::invoke_result_t<Read, Dialog&>>> labSampleDialogAnswer(Dialog* opening, Read read) {
    QPointer<Dialog> dialog = opening;
    auto opened = design::openDialog(dialog);
    const int code = co_await opened;
    if (code != QDialog::Accepted || !dialog) co_return std::nullopt;
    co_return std::invoke(read, *dialog);
}

// The same giving the dialog's result().
template <typename Dialog>
auto labSampleDialogAnswer(Dialog* opening) {
    return labSampleDialogAnswer(opening, &Dialog::result);
}

// A text of the "laboratory" namespace.
QString labSampleText(const char* key);
// The trimmed text, none when blank.
std::optional<QString> labTrimmedOrNone(const QString& text);
// Shows or clears the error under a field, keeping its text.
void labSetFieldError(design::NuvraTextField* field, std::optional<QString> error);
// Typing in the field clears its error.
void labClearErrorOnTyping(design::NuvraTextField* field);

}  // namespace nuvra::lab
