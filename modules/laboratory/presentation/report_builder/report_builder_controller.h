#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "modules/laboratory/contracts/report_templates/lab_report_template_repository.h"
#include "modules/laboratory/presentation/report_builder/report_builder_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QCoro/QCoroTask>

#include <QObject>

#include <chrono>
#include <memory>

namespace nuvra::lab::report_builder {

inline constexpr char kDocxMimeType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

// The report-template builder's state and operations. Answers that arrive
// for a version that is no longer the selected one are dropped.
class ReportBuilderController : public QObject {
    Q_OBJECT
public:
    ReportBuilderController(QString tenantId, QString facilityId, std::shared_ptr<ILabCatalogRepository> catalog,
                            std::shared_ptr<ILabReportTemplateRepository> templates, QObject* parent = nullptr);

    const ReportBuilderState& state() const { return state_; }
    const QString& tenantId() const { return tenantId_; }
    const QString& facilityId() const { return facilityId_; }

    QCoro::Task<> loadTests();
    QCoro::Task<> selectTest(std::optional<LabTestVersionDTO> test);
    QCoro::Task<> upload();
    QCoro::Task<> downloadExistingTemplate();
    void copyToken(const QString& text);

    // The template card's actions.
    void toggleReplace();
    void cancelReplace();
    void setPickedFiles(const Json& files);
    void setTemplateName(const QString& name);

signals:
    void changed();
    void toastRequested(design::NuvraSnackBarType type, const QString& message, std::chrono::milliseconds duration);

private:
    void clearUploadInputs();
    bool isCurrent(quint64 generation, const QString& versionId) const;

    QString tenantId_;
    QString facilityId_;
    std::shared_ptr<ILabCatalogRepository> catalog_;
    std::shared_ptr<ILabReportTemplateRepository> templates_;
    ReportBuilderState state_;
    // Bumped at each selection so late answers for an earlier one are dropped.
    quint64 generation_ = 0;
};

}  // namespace nuvra::lab::report_builder
