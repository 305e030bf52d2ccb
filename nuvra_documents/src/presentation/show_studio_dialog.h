#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroSignal>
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

// Shows the dialog `builder` makes over `context`'s window, window-modal and
// opened without a nested loop, with the bridge's modal flag raised until it
// closes. Escape closes it as a tap outside would, with no result. `result`
// reads the value of an accepted dialog before it is deleted.
template <typename T>
QCoro::Task<std::optional<T>> showStudioDialog(QWidget* context, DocumentStudioController& controller,
                                               std::function<QDialog*(QWidget* parent)> builder,
                                               std::function<std::optional<T>(QDialog&)> result) {
    StudioModalScope modal(controller);
    QPointer<QDialog> dialog = builder(context ? context->window() : nullptr);
    if (!dialog) co_return std::nullopt;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    // Deleted here, not on close: a dialog deleted on close can be gone
    // before the awaited signal is delivered, and the await never resumes.
    // Later, not at once: this resumes inside the dialog's own signal, often
    // still inside the handler of the button that closed it.
    const int code = co_await qCoro(dialog.data(), &QDialog::finished);
    std::optional<T> chosen;
    if (dialog && code == QDialog::Accepted && result) chosen = result(*dialog);
    if (dialog) dialog->deleteLater();
    co_return chosen;
}

}  // namespace nuvra::documents
