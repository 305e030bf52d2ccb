/*
 * Declares the widget that edits the screen rules of one security role at a time. The catalog and
 * the selected role's rules have separate load states, so one can fail while the other is ready.
 * Edits go into a working map that is compared with the last saved map. A save sends rules for the
 * catalog's screens together with the version the page holds, and the version in the answer is
 * carried into the next save.
 */
#pragma once

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"
#include "modules/enterprise_admin/security/services/security_service.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;

namespace nuvra::design {
class NuvraBadge;
class NuvraButton;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::ui_access {

// Per security role, an ALLOW / DENY / INHERIT rule for every screen of the
// organization's catalog, saved as one replacement guarded by the policy
// version the page last saw.
class UIAccessMatrixPage : public QWidget {
    Q_OBJECT
public:
    enum class CatalogState { loading, failed, ready };
    // `none` is the starting value, before a role's rules have been asked for. It differs from
    // `loaded` with an empty map, which means the role simply has no rules.
    enum class RulesState { none, loading, failed, loaded };

    // `security`: the facade's service when none is given.
    explicit UIAccessMatrixPage(SecurityService* security = nullptr, QWidget* parent = nullptr);

    CatalogState catalogState() const { return catalogState_; }
    RulesState rulesState() const { return rulesState_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    const QString& selectedRoleId() const { return selectedRoleId_; }
    const RuleMap& currentRules() const { return current_; }
    const RuleMap& savedRules() const { return saved_; }
    qint64 expectedVersion() const { return expectedVersion_; }
    bool isSaving() const { return isSaving_; }
    const QString& statusFilter() const { return statusFilter_; }
    // Worked out from the two maps on each call instead of being stored, so it cannot drift from
    // them.
    int unsaved() const { return unsavedCount(current_, saved_); }
    // Header and list scroll as one column (narrow widths).
    bool scrollsAsOneColumn() const { return oneColumn_; }

    void setRule(const QString& screenCode, const QString& value);
    void selectRole(const QString& roleId);
    void setStatusFilter(const QString& value);
    QCoro::Task<> loadRules();
    QCoro::Task<> saveChanges();
    QCoro::Task<> showReviewChangesDialog();
    void openPreview();

    QTreeView* tree() const { return tree_; }
    QStandardItemModel* model() const { return model_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* reviewButton() const { return review_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    QWidget* chipRow() const { return chips_; }

signals:
    void rulesApplied();
    void saveFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> start();
    QCoro::Task<> refreshExpectedVersion();
    void buildContent();
    void render();
    void renderRoles();
    void rebuildList();
    void applyLayoutMode();
    QWidget* headerCard();

    // A reference, so the service must outlive the page and its running coroutines.
    SecurityService& security_;
    CatalogState catalogState_ = CatalogState::loading;
    RulesState rulesState_ = RulesState::none;
    QString catalogError_;
    QString rulesError_;
    std::vector<SecurityCatalogEntryDTO> catalog_;
    std::vector<EnterpriseRoleDTO> roles_;
    QString selectedRoleId_;
    RuleMap current_;
    RuleMap saved_;
    QString statusFilter_ = kAll;
    // Sent with a save as `expected_version`. After a successful answer with version 7 the next
    // save sends 7; an answer whose version is not an integer leaves the value as it is.
    qint64 expectedVersion_ = 1;
    bool isSaving_ = false;
    bool oneColumn_ = false;
    quint64 rulesGeneration_ = 0;

    QStackedWidget* body_ = nullptr;
    QLabel* catalogMessage_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    design::NuvraDropdown<QString>* roleSelector_ = nullptr;
    design::NuvraBadge* unsavedBadge_ = nullptr;
    design::NuvraButton* review_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    QWidget* chips_ = nullptr;
    QWidget* rulesBanner_ = nullptr;
    QLabel* rulesBannerText_ = nullptr;
    QTreeView* tree_ = nullptr;
    QStandardItemModel* model_ = nullptr;
};

}  // namespace nuvra::ui_access
