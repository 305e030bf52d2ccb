/*
 * Defines the departments, units, hierarchy and positions pages. The first two only supply a fetch
 * and a row function; loading and drawing come from their base classes. The tree page has its own
 * load() and render(), and keeps the last root so that a failed refresh still has a tree to draw.
 * The positions page shows fixed text and loads nothing.
 */
#include "modules/organization/pages/org_structure_pages.h"

#include "modules/organization/pages/org_page_parts.h"
#include "modules/organization/pages/organization_localization.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/services/error_presentation_service.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nuvra::organization {

// The code stands in as key when there is no id. A missing manager and an empty name are treated
// alike: code "ADM" without either gives "ADM • " plus the lblNoManager text.
OrgRow departmentRow(const DepartmentDTO& department) {
    const QString manager = department.managerName.value_or(QString());
    return {department.id.value_or(department.code), QStringLiteral("business"), department.name,
            OrgPageParts::subtitle(department.code, manager.isEmpty() ? orgTr(QStringLiteral("lblNoManager")) : manager),
            QString::number(department.staffCount) + u' ' + orgTr(QStringLiteral("lblStaff"))};
}

// The empty last field means the row is drawn without a chip.
OrgRow unitRow(const UnitDTO& unit) {
    return {unit.id.value_or(unit.code), QStringLiteral("hub"), unit.name,
            OrgPageParts::subtitle(unit.code, unitTypeName(unit.unitType)), QString()};
}

OrgDepartmentsPage::OrgDepartmentsPage(std::shared_ptr<OrganizationService> service, QWidget* parent)
    : OrgRecordListPage(
          QStringLiteral("titleDepartments"), std::move(service),
          [](const OrganizationService& source) { return source.getDepartments(); }, &departmentRow, parent) {
    setObjectName(QStringLiteral("orgDepartmentsPage"));
    // Must come last and here: the load calls the virtual fetchRows(), which is still pure while
    // the OrgListPage constructor runs.
    start();
}

OrgUnitsPage::OrgUnitsPage(std::shared_ptr<OrganizationService> service, QWidget* parent)
    : OrgRecordListPage(
          QStringLiteral("titleOrganizationalUnits"), std::move(service),
          [](const OrganizationService& source) { return source.getUnits(); }, &unitRow, parent) {
    setObjectName(QStringLiteral("orgUnitsPage"));
    start();
}

namespace {

// Builds the item for a node and, by recursion, for everything below it. Each parent item owns its
// children, so the caller only has to hand the returned item to a tree.
QTreeWidgetItem* treeItem(const OrgNodeDTO& node, const QColor& color) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, node.name + u'\n' + OrgPageParts::subtitle(node.code, unitTypeName(node.type)));
    // The icon depends on the children, not on the node's type: a department without children gets
    // the leaf icon.
    const bool branch = !node.children.empty();
    item->setIcon(0, design::themedIcon(branch ? QStringLiteral("account_tree") : QStringLiteral("work_outline"), 24, color));
    // A node without an id stores an empty string, so readers of this role must expect one.
    item->setData(0, Qt::UserRole, node.id.value_or(QString()));
    for (const OrgNodeDTO& child : node.children) item->addChild(treeItem(child, color));
    return item;
}

}  // namespace

OrgTreePage::OrgTreePage(std::shared_ptr<OrganizationService> service, QWidget* parent)
    : QWidget(parent), service_(std::move(service)) {
    setObjectName(QStringLiteral("orgTreePage"));
    layout_ = design::flushColumn(this);
    // Put in place before refresh(), because load() itself changes nothing on screen until its
    // answer is in.
    view_ = OrgPageParts::loading(this);
    layout_->addWidget(view_);
    refresh();
}

void OrgTreePage::refresh() { fireAndForget(load(), QStringLiteral("organization tree")); }

QCoro::Task<> OrgTreePage::load() {
    const QPointer<OrgTreePage> self(this);
    const int generation = ++generation_;
    // Keeps the service alive through the wait even if the page, and its own pointer with it, is
    // gone.
    const std::shared_ptr<OrganizationService> service = service_;
    std::optional<OrgNodeDTO> root;
    QString failure;
    try {
        auto fetching = service->getTree();
        root = co_await std::move(fetching);
    } catch (...) {
        failure = ErrorPresentationService::instance().getLocalizedErrorMessage(std::current_exception());
    }
    // An older answer that ends after a newer request changes nothing.
    if (!self || generation != generation_) co_return;
    loading_ = false;
    failure_ = failure;
    // Replaced only by an answer that arrived. After a failed refresh render() draws the old root
    // again, and failure_ is shown only while root_ has no value.
    if (root) root_ = std::move(root);
    render();
}

// Rebuilds the header and the content from root_ and failure_. The tree is a new widget each time,
// so it comes back collapsed, and a pointer from treeWidget() holds only until the next call.
void OrgTreePage::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    delete view_;
    // The old tree was deleted along with view_; if the error is drawn instead, treeWidget() must
    // answer null.
    tree_ = nullptr;
    view_ = new QWidget(this);
    auto* column = design::paddedColumn(view_, QMargins(24, 24, 24, 24), 16);
    auto* header = new QHBoxLayout;
    header->addWidget(OrgPageParts::headline(orgTr(QStringLiteral("titleOrgHierarchy")), view_), 1);
    auto* refreshButton = new design::NuvraButton({orgTr(QStringLiteral("lblRefresh")), [this] { refresh(); },
                                                   design::NuvraButtonVariant::primary, QStringLiteral("refresh")},
                                                  view_);
    refreshButton->setObjectName(QStringLiteral("lblRefresh"));
    header->addWidget(refreshButton);
    column->addLayout(header);
    QWidget* content = nullptr;
    if (!root_) {
        content = OrgPageParts::failure(
            failure_, [this] { refresh(); }, view_);
    } else {
        tree_ = new QTreeWidget(view_);
        tree_->setObjectName(QStringLiteral("orgTree"));
        tree_->setHeaderHidden(true);
        tree_->setColumnCount(1);
        tree_->setIconSize(QSize(24, 24));
        tree_->setFrameShape(QFrame::NoFrame);
        tree_->setMinimumHeight(320);
        tree_->addTopLevelItem(treeItem(*root_, theme.primary));
        tree_->collapseAll();
        content = tree_;
    }
    // Stretch 1 lets the card fill the height left under the header.
    column->addWidget(OrgPageParts::raisedCard(content, view_), 1);
    layout_->addWidget(view_);
}

OrgPositionsPage::OrgPositionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("orgPositionsPage"));
    auto* column = design::paddedColumn(this, QMargins(24, 24, 24, 24), 16);
    column->addWidget(OrgPageParts::headline(orgTr(QStringLiteral("titlePositionsAndRoles")), this));
    auto* text = design::plainText(new QLabel(orgTr(QStringLiteral("msgPositionsInstruction"))), design::TextWrap::words);
    text->setObjectName(QStringLiteral("msgPositionsInstruction"));
    column->addWidget(OrgPageParts::raisedCard(text, this));
    // Takes up the spare height, so the title and card stay at the top.
    column->addStretch(1);
}

}  // namespace nuvra::organization
