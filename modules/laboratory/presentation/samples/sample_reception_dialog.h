#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;

namespace nuvra::lab {

struct SampleReceptionDialogInputs {
    LabSampleDTO sample;
    std::shared_ptr<ILabSampleRepository> sampleRepository;
    QString tenantId;
    QString userId;  // no call sends it
    QString facilityId;
};

// Takes one sample through reception: a collected sample is received (or
// received and accepted), a received one accepted or rejected. When the
// reception succeeds and the acceptance fails, the dialog keeps the
// received sample, switches to accept-or-reject and shows the error;
// closing it then still gives that sample.
class SampleReceptionDialog final : public LabSampleDialogFrame {
    Q_OBJECT

public:
    enum class Mode { receive, accept, view };

    explicit SampleReceptionDialog(SampleReceptionDialogInputs inputs, QWidget* parent = nullptr);

    Mode mode() const;
    bool isBusy() const { return busy_; }
    // The sample the server last answered with; none before any success.
    const std::optional<LabSampleDTO>& updatedSample() const { return updated_; }

    QLabel* errorLabel() const { return error_; }
    QLabel* sampleTypeLabel() const { return sampleType_; }
    design::NuvraTextField* locationField() const { return location_; }
    design::NuvraTextField* reasonField() const { return reason_; }
    design::NuvraButton* receiveButton() const { return receive_; }
    design::NuvraButton* receiveAndAcceptButton() const { return receiveAndAccept_; }
    design::NuvraButton* rejectButton() const { return reject_; }
    design::NuvraButton* acceptButton() const { return accept_; }

    // Closing is refused while a call runs.
    void reject() override;

    // The updated sample, or none when closed without any success.
    static QCoro::Task<std::optional<LabSampleDTO>> show(QWidget* context, SampleReceptionDialogInputs inputs);

private:
    QCoro::Task<> receiveOnly();
    QCoro::Task<> receiveThenAccept();
    QCoro::Task<> receiveSample(bool thenAccept);
    QCoro::Task<> acceptSample();
    QCoro::Task<> rejectSample();
    void startBusy();
    void fail(const std::exception_ptr& error);
    void finish(LabSampleDTO sample);
    void render();

    SampleReceptionDialogInputs inputs_;
    LabSampleDTO sample_;
    std::optional<LabSampleDTO> updated_;
    bool busy_ = false;
    std::optional<QString> errorText_;

    QLabel* error_;
    QLabel* sampleType_;
    design::NuvraTextField* location_;
    design::NuvraTextField* reason_;
    design::NuvraButton* receive_;
    design::NuvraButton* receiveAndAccept_;
    design::NuvraButton* reject_;
    design::NuvraButton* accept_;
};

}  // namespace nuvra::lab
