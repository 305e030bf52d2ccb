#pragma once

#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/reporting/document_studio/io/import_report_entries.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace nuvra::documents {
class DocumentStudioController;
}

namespace nuvra::reporting {

// What the coordinator asks of the page around it; the page builds these
// from its own widgets, tests script them.
struct DocumentStudioIOPrompts {
    // Whether the page is still shown; results for a closed page are dropped.
    std::function<bool()> isShown;
    // The replace question (title key, body key, no key, yes key): true for yes.
    std::function<QCoro::Task<bool>(QString, QString, QString, QString)> confirm;
    // The import report; completes when it is closed.
    std::function<QCoro::Task<>(QList<ImportReportEntry>)> showImportReport;
};

// Moves documents in and out of the studio's canvas: imports Word or HTML
// files in place of the body, exports Word, HTML or PDF (the PDF converted by
// the back end from the Word export). Keeps no busy state.
class DocumentStudioIOCoordinator final : public QObject {
    Q_OBJECT
public:
    // A studio text key, whether it is an error, and the text that follows it.
    using ShowMessage = std::function<void(const QString& key, bool isError, const QString& suffix)>;

    // Word exports above this are converted through a polled task.
    static constexpr qint64 kSyncConversionMaxBytes = 524'288;
    static constexpr std::chrono::milliseconds kPollInterval{500};
    static constexpr int kMaxPolls = 120;
    // The canvas imports no file above this; larger ones are refused unread.
    static constexpr qint64 kImportMaxBytes = 10 * 1024 * 1024;

    DocumentStudioIOCoordinator(documents::DocumentStudioController& studio, StatisticalReportRepository& repository,
                                QString tenantId, QString facilityId, ShowMessage showMessage, FileDialogService& fileDialogs,
                                DocumentStudioIOPrompts prompts, Clock& clock = SystemClock::instance(),
                                QObject* parent = nullptr);

    QCoro::Task<> importDocument();
    // "docx", "pdf" or "html"; any other format does nothing.
    QCoro::Task<> exportDocument(QString format);
    QCoro::Task<QByteArray> documentWord();
    QCoro::Task<std::optional<QString>> documentHtml();
    QCoro::Task<QByteArray> convertDocxToPdf(QByteArray docx);

    // "(reason)" for a failure message, or the empty text.
    static QString failureReason(const std::exception_ptr& error);

private:
    QCoro::Task<std::optional<QByteArray>> convertThroughTask(const QByteArray& docx);
    QCoro::Task<> runImport(PickedFile file);
    QCoro::Task<QByteArray> exportBytes(QString format);
    bool shown() const;

    QPointer<documents::DocumentStudioController> studio_;
    StatisticalReportRepository& repository_;
    ReportingScope scope_;
    ShowMessage showMessage_;
    FileDialogService& fileDialogs_;
    DocumentStudioIOPrompts prompts_;
    Clock& clock_;
};

}  // namespace nuvra::reporting
