/*
 * Builds the coordinator's prompts as closures over a guarded pointer to the page, so they can be
 * kept and called after the page is gone. The two questions are coroutines that show a dialog,
 * suspend until it closes and then hand back the result, while the visibility check answers at
 * once.
 */
#include "platform/reporting/document_studio/io/document_studio_io_dialog_prompts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <QCoro/QCoroSignal>

namespace nuvra::reporting {

DocumentStudioIOPrompts documentStudioDialogPrompts(QWidget* page) {
    QPointer<QWidget> guard(page);
    DocumentStudioIOPrompts prompts;
    // The guard turns null when the page is destroyed, so it is tested before the page is touched.
    prompts.isShown = [guard] { return guard && guard->isVisible(); };
    prompts.confirm = [guard](QString title, QString body, QString no, QString yes) -> QCoro::Task<bool> {
        const auto texts = PlatformDocumentStudioLocalizations::current();
        QPointer<QMessageBox> box =
            new QMessageBox(QMessageBox::Question, texts.text(title), texts.text(body), QMessageBox::NoButton, guard);
        box->setObjectName(QStringLiteral("import_replace_dialog"));
        box->addButton(texts.text(no), QMessageBox::RejectRole);
        QPushButton* confirm = box->addButton(texts.text(yes), QMessageBox::AcceptRole);
        confirm->setObjectName(QStringLiteral("import_replace_confirm"));
        box->setModal(true);
        box->show();
        // Deleted after the answer is read, not on close (the await would never resume).
        co_await qCoro(box.data(), &QMessageBox::finished);
        if (!box) co_return false;
        // Only a click on the confirm button means yes; Cancel, Esc and closing the window all
        // count as no.
        const bool confirmed = box->clickedButton() == confirm;
        box->deleteLater();
        co_return confirmed;
    };
    prompts.showImportReport = [guard](QList<ImportReportEntry> entries) -> QCoro::Task<> {
        auto showing = showImportReportDialog(guard, std::move(entries));
        co_await std::move(showing);
    };
    return prompts;
}

}  // namespace nuvra::reporting
