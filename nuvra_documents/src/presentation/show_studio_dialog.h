#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/design_system/components/dialogs/dialog_task.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::documents {

// Raises the bridge's modal flag for as long as a studio dialog is open.
class StudioModalScope {
public:
    explicit StudioModalScope(DocumentStudioController& controller);
    ~StudioModalScope();
    StudioModalScope(const StudioModalScope&) = delete;
    StudioModalScope& operator=(const StudioModalScope&) = delete;

private:
    QPointer<DocumentStudioBridge> bridge_;
};

// Shows the dialog `builder` makes over `context`'s window, opened without a
// nested loop, with the bridge's modal flag raised until it closes. Escape or
// a press on the window outside it closes it with no result. `result` reads
// the value of an accepted dialog before it is deleted.
template <typename T>
QCoro::Task<std::optional<T>> showStudioDialog(QWidget* context, DocumentStudioController& controller,
                                               std::function<QDialog*(QWidget* parent)> builder,
                                               std::function<std::optional<T>(QDialog&)> result) {
    StudioModalScope modal(controller);
    QPointer<QDialog> dialog = builder(context ? context->window() : nullptr);
    if (!dialog) co_return std::nullopt;
    // The dialog is deleted later, so it can still be read here.
    const int code = co_await design::openDialog(dialog.data(), design::PressOutside::closes);
    std::optional<T> chosen;
    if (dialog && code == QDialog::Accepted && result) chosen = result(*dialog);
    co_return chosen;
}

}  // namespace nuvra::documents
