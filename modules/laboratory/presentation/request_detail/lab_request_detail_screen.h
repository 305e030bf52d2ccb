#pragma once

#include "modules/laboratory/presentation/request_detail/lab_request_detail_controller.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace nuvra::lab {

class RequestDetailHeader;
class RequestDetailSummarySidebar;
class RequestTestsExecutionSection;

// The page "lab.requests.detail": the request's header with its actions,
// the summary and the five sections. From 900 of the body's own width the
// summary stands beside the sections, below it above them.
class LabRequestDetailScreen final : public QWidget {
    Q_OBJECT

public:
    explicit LabRequestDetailScreen(LabRequestDetailInputs inputs, QWidget* parent = nullptr);

    LabRequestDetailController& controller() const { return *controller_; }
    RequestDetailHeader* header() const { return header_; }
    RequestDetailSummarySidebar* summary() const { return summary_; }
    RequestTestsExecutionSection* tests() const { return tests_; }
    QWidget* errorBanner() const { return banner_; }
    bool isSummaryBeside() const { return beside_; }

    // A rebuilt page with another record hands it to the controller.
    void setRequest(const LaboratoryRequestDTO& request);

    void openEditRequest();
    void printOfficialDocument();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void rebuildBody();

    LabRequestDetailInputs inputs_;
    LabRequestDetailController* controller_;
    RequestDetailHeader* header_;
    QScrollArea* scroll_;
    QWidget* banner_ = nullptr;
    RequestDetailSummarySidebar* summary_ = nullptr;
    RequestTestsExecutionSection* tests_ = nullptr;
    int besideFrom_;
    bool beside_ = false;
};

}  // namespace nuvra::lab
