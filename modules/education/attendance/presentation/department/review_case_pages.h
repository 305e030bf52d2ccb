#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/governance_list_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <functional>
#include <memory>

namespace nuvra::attendance {

// The review section: the open review cases the server gives the signed-in user.
GovernanceListPage* makeReviewQueuePage(DepartmentRuntimeSource runtimeSource = {}, QWidget* parent = nullptr);

// One case as it was listed: its reason, the record's status and the
// evidence, decided with a justification or sent back with a message.
class ReviewCasePage : public GovernanceFullPage {
    Q_OBJECT
public:
    ReviewCasePage(std::shared_ptr<DepartmentRuntime> runtime, ReviewCaseItem reviewCase, QWidget* parent = nullptr);

    QCoro::Task<> decide(bool approve);
    QCoro::Task<> askInfo();

    const ReviewCaseItem& reviewCase() const { return case_; }

private:
    QWidget* buildBody();
    void setBusy(bool busy) override;

    ReviewCaseItem case_;
    QList<design::NuvraButton*> buttons_;
    QList<std::function<void()>> handlers_;
};

}  // namespace nuvra::attendance
