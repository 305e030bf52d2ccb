#pragma once

#include "platform/common/async.h"
#include "platform/reporting/document_studio/issue/document_studio_issue_rules.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::reporting {

// Takes one execution of a template through its official issue: choose the
// approvers and their order, approve or reject in turn, then the official
// number, the verification link and the official PDF. Shows what the back
// end answers; never refreshes by itself.
class DocumentStudioIssueDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 460;
    static constexpr int kMaxReasonLength = 2000;
    static constexpr int kMaxContentHeight = 420;

    // None for `executionUuid`: the template's latest execution.
    DocumentStudioIssueDialog(StatisticalReportRepository& repository, QString tenantId, QString facilityId, QString reportUuid,
                              std::optional<QString> executionUuid, QWidget* parent = nullptr);
    ~DocumentStudioIssueDialog() override;

    // Shows the dialog modally over `context`; completes when it is closed.
    static QCoro::Task<> show(QWidget* context, std::optional<QString> executionUuid, QString facilityId, QString reportUuid,
                              StatisticalReportRepository& repository, QString tenantId);

    const DocumentStudioIssueDialogState& state() const { return state_; }
    // The one way the official PDF is shown; the file viewer's by default.
    void setPdfViewer(std::function<QCoro::Task<>(QByteArray, QString)> viewer) { viewPdf_ = std::move(viewer); }

    void load();
    void requestIssue();
    void decide(const QString& decision);
    void openOfficialPdf();

private:
    void render();
    void renderChooser(QVBoxLayout* layout, bool rejected);
    void renderPending(QVBoxLayout* layout);
    void renderIssued(QVBoxLayout* layout);
    void refreshSelection();
    void runAction(QCoro::Task<DocumentStudioIssueStatus> action);
    void fail(const std::exception_ptr& error);

    StatisticalReportRepository& repository_;
    ReportingScope scope_;
    QString reportUuid_;
    std::optional<QString> executionUuid_;
    DocumentStudioIssueDialogState state_;
    QString comment_;
    std::function<QCoro::Task<>(QByteArray, QString)> viewPdf_;
    QScrollArea* scroll_ = nullptr;
    QPlainTextEdit* reason_ = nullptr;
    TaskScope tasks_;
};

}  // namespace nuvra::reporting
