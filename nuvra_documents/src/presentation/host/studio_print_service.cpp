#include "nuvra_documents/src/presentation/host/studio_print_service.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineView>

#include <QCoro/QCoroSignal>

#include <memory>

namespace nuvra::documents {

QCoro::Task<> DialogStudioPrintService::print(QWebEngineView* view) {
    QPointer<QWebEngineView> target = view;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), view ? view->window() : nullptr);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    // Deleted here: one deleted on close can be gone before the signal arrives.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    delete dialog.data();
    if (result != QDialog::Accepted || !target) co_return;
    target->print(printer.get());
    // The printer must outlive the print job.
    co_await qCoro(target.data(), &QWebEngineView::printFinished);
}

}  // namespace nuvra::documents
