#include "nuvra_documents/src/presentation/host/studio_print_service.h"

#include "nuvra_documents/src/presentation/host/studio_web_view.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <QCoro/QCoroSignal>

#include <memory>

namespace nuvra::documents {

QCoro::Task<> DialogStudioPrintService::print(StudioWebView* view) {
    // The view is its widget: while the widget lives, so does the view.
    QPointer<QWidget> target = view ? view->widget() : nullptr;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), target ? target->window() : nullptr);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    // Deleted here: one deleted on close can be gone before the signal arrives.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    delete dialog.data();
    if (result != QDialog::Accepted || !target) co_return;
    // The printer must outlive the print job.
    view->print(printer.get(), [printer](bool) {});
}

}  // namespace nuvra::documents
