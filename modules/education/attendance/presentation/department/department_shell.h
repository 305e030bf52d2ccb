#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/accessible_facility.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/student/education_shell_frame.h"
#include "platform/common/async.h"

#include <functional>
#include <optional>

namespace nuvra::attendance {

// The department application: the manageable facility and its term chosen
// in the top bar (or the drawer below 900 pixels), the tabs in the sidebar,
// and the active tab's page, built afresh for each tab, term and refresh.
class DepartmentShell : public EducationShellFrame {
    Q_OBJECT
public:
    // Without a runtime source the pages use the process-wide runtime.
    explicit DepartmentShell(std::function<void()> onLogout = {}, DepartmentRuntimeSource runtimeSource = {},
                             QWidget* parent = nullptr);

    void setActiveTab(int index);
    void switchFacility(const QString& facilityId);
    void selectTerm(const QString& termId);
    QCoro::Task<> loadHeaderContext();

    int activeTab() const { return activeTab_; }
    const std::optional<QString>& selectedFacilityId() const { return facilityId_; }
    const std::optional<QString>& selectedTermId() const { return termId_; }
    const QList<AccessibleFacility>& facilities() const { return facilities_; }
    const QList<AcademicTerm>& terms() const { return terms_; }
    const QString& facilityName() const { return facilityName_; }
    const QString& organizationName() const { return organizationName_; }
    int pageCounter() const { return switches_ + refreshCounter(); }
    QWidget* contextStrip() const { return contextStrip_; }

signals:
    // The facilities, then every header load, have been dealt with.
    void headerSettled();

private:
    void chooseTab(int position) override;
    void rebuildChrome() override;
    void rebuildContent() override;
    QCoro::Task<> initFacilitiesAndHeader();
    QWidget* makePage();
    QWidget* facilityDropdown(bool inTopBar);
    QWidget* termDropdown(bool inTopBar);
    QWidget* sidebarTopBlock(bool forDrawer);
    void rebuildContextStrip();
    bool hasFacilitySelector() const { return facilities_.size() >= 2; }
    bool hasTermSelector() const { return !terms_.isEmpty(); }

    DepartmentRuntimeSource runtimeSource_;
    int activeTab_ = 0;
    std::optional<QString> facilityId_;
    QList<AccessibleFacility> facilities_;
    QString organizationName_;
    QString facilityName_;
    QList<AcademicTerm> terms_;
    std::optional<QString> termId_;
    int switches_ = 0;
    int seenRefreshes_ = 0;
    quint64 headerGeneration_ = 0;
    QWidget* contextStrip_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
