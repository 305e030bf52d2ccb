#pragma once

#include "modules/organization/data/organization_service.h"
#include "modules/organization/pages/org_list_page.h"
#include "modules/organization/pages/org_record_list_page.h"
#include "platform/design_system/design_forward.h"

#include <memory>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace nuvra::organization {

// The rows of the two list pages, as drawn.
OrgRow departmentRow(const DepartmentDTO& department);
OrgRow unitRow(const UnitDTO& unit);

class OrgDepartmentsPage final : public OrgRecordListPage<DepartmentDTO> {
    Q_OBJECT
public:
    explicit OrgDepartmentsPage(std::shared_ptr<OrganizationService> service, QWidget* parent = nullptr);
    const std::vector<DepartmentDTO>& departments() const { return records(); }
};

class OrgUnitsPage final : public OrgRecordListPage<UnitDTO> {
    Q_OBJECT
public:
    explicit OrgUnitsPage(std::shared_ptr<OrganizationService> service, QWidget* parent = nullptr);
    const std::vector<UnitDTO>& units() const { return records(); }
};

// The organization's hierarchy as a tree of two-line items, collapsed at
// first; refresh keeps the old tree until the new one arrives.
class OrgTreePage final : public QWidget {
    Q_OBJECT
public:
    explicit OrgTreePage(std::shared_ptr<OrganizationService> service, QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    const std::optional<OrgNodeDTO>& root() const { return root_; }
    QTreeWidget* treeWidget() const { return tree_; }
    void refresh();

private:
    QCoro::Task<> load();
    void render();

    std::shared_ptr<OrganizationService> service_;
    std::optional<OrgNodeDTO> root_;
    bool loading_ = true;
    QString failure_;
    int generation_ = 0;
    QVBoxLayout* layout_;
    QWidget* view_ = nullptr;
    QTreeWidget* tree_ = nullptr;
};

// A fixed page: the title and the instruction text.
class OrgPositionsPage final : public QWidget {
    Q_OBJECT
public:
    explicit OrgPositionsPage(QWidget* parent = nullptr);
};

}  // namespace nuvra::organization
