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
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto accepted = std::make_shared<bool>(false);
    QObject::connect(dialog.data(), &QDialog::finished, dialog.data(),
                     [accepted](int result) { *accepted = result == QDialog::Accepted; });
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (!*accepted || !target) co_return;
    target->print(printer.get());
    // The printer must outlive the print job.
    co_await qCoro(target.data(), &QWebEngineView::printFinished);
}

}  // namespace nuvra::documents
