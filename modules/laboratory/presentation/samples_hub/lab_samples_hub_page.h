#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

class FieldCollectionsReceptionView;
class LabSamplesHubChrome;
class LabSamplesWorkbench;

struct LabSamplesHubPageInputs {
    std::optional<QString> tenantId{};  // none: the runtime context's
    std::optional<QString> facilityId{};
    std::optional<QString> userId{};
    LabSampleStatusFilter initialStatusFilter = LabSampleStatusFilter::all;
    LabSamplesHubServices services{};
};

// The laboratory's sample register and reception desk: the samples of the
// facility as a table or cards (grouped by request or not) with their
// actions, and the field collections waiting for reception.
class LabSamplesHubPage final : public QWidget {
    Q_OBJECT

public:
    enum class Face { missingContext, accessDenied, hub };

    explicit LabSamplesHubPage(LabSamplesHubPageInputs inputs = {}, QWidget* parent = nullptr);
    ~LabSamplesHubPage() override;

    LabSamplesHubController& controller() const { return *controller_; }
    Face face() const { return face_; }
    design::NuvraEmptyState* panel() const { return panel_; }
    LabSamplesHubChrome* chrome() const { return chrome_; }
    LabSamplesWorkbench* workbench() const { return workbench_; }
    FieldCollectionsReceptionView* receptionView() const { return reception_; }
    // Whether chrome and cards scroll together (cards on the register tab).
    bool scrollsAsOneColumn() const { return oneColumn_; }
    QString tenantId() const;
    QString facilityId() const;
    QString userId() const;
    QSet<QString> capabilities() const;

    // What the views call, exposed for the shell and tests.
    void reload();
    QCoro::Task<> acceptSample(LabSampleDTO sample);
    QCoro::Task<> rejectSample(LabSampleDTO sample);
    QCoro::Task<> retainSample(LabSampleDTO sample);
    QCoro::Task<> consumeSample(LabSampleDTO sample);
    QCoro::Task<> disposeSample(LabSampleDTO sample);
    QCoro::Task<> receiveSample(LabSampleDTO sample);
    QCoro::Task<> acceptSelected();
    QCoro::Task<> acceptRequestSamples(QString requestUuid, QString label);
    void printSelectedLabels();
    QCoro::Task<> printRequestLabels(QString requestUuid, QList<LabSampleDTO> samples);
    QCoro::Task<> scanIntoSearch();
    QCoro::Task<> registerSample();
    void openSample(const LabSampleDTO& sample);
    void openRequest(const QString& reference);
    void goToExecution(const LabSampleDTO& sample);
    void assignTask(const LabSampleDTO& sample);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void showSampleChanges(const QList<LabSampleDTO>& samples);
    void showActionRunning();
    void buildHub();
    void placeChrome(bool oneColumn);
    LabSamplesViewActions viewActions();
    bool missingContext() const;
    // True, after saying so, when the page lacks its tenant, facility or user.
    bool refusesWithoutContext();
    // With a context, asks the dialog and, once it gives an input, runs the
    // sample action on it and shows its outcome.
    template <typename Ask, typename Action>
    QCoro::Task<> actOnDialogInput(Ask ask, Action action, const char* successKey);
    bool can(const char* capability) const;
    void showOutcome(LabSampleActionOutcome outcome, const char* successKey);
    void toast(bool success, const QString& text);
    QCoro::Task<> bulkAccept(QString description, std::optional<QString> requestUuid, std::optional<QStringList> ids);

    LabSamplesHubPageInputs inputs_;
    std::unique_ptr<LabSamplesHubController> controller_;
    std::optional<design::NuvraTableSort> sort_;
    Face face_ = Face::hub;
    bool oneColumn_ = false;
    bool loadScheduled_ = false;
    bool firstLoadPending_ = true;
    QVBoxLayout* column_;
    design::NuvraEmptyState* panel_;
    QWidget* hub_ = nullptr;
    QVBoxLayout* hubColumn_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* scrollColumn_ = nullptr;
    LabSamplesHubChrome* chrome_ = nullptr;
    LabSamplesWorkbench* workbench_ = nullptr;
    FieldCollectionsReceptionView* reception_ = nullptr;
};

}  // namespace nuvra::lab
