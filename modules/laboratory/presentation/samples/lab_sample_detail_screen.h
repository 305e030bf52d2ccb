#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra::lab {

class LabSampleDetailHeader;
class LabSampleDetailOverview;

// Everything the client knows of one sample, read-only: header, reception
// and details, allocated tests and custody chain. It makes no call.
class LabSampleDetailScreen final : public QWidget {
    Q_OBJECT

public:
    explicit LabSampleDetailScreen(LabSampleDTO sample, QWidget* parent = nullptr);

    const LabSampleDTO& sample() const { return sample_; }
    LabSampleDetailHeader* header() const { return header_; }
    LabSampleDetailOverview* overview() const { return overview_; }
    // The request link's callback; none without the right or a request.
    const std::function<void()>& onOpenRequest() const { return onOpenRequest_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool canViewRequest() const;
    void openRelatedRequest();

    LabSampleDTO sample_;
    std::function<void()> onOpenRequest_;
    QVBoxLayout* column_;
    LabSampleDetailHeader* header_;
    LabSampleDetailOverview* overview_;
    bool wide_ = false;
};

}  // namespace nuvra::lab
