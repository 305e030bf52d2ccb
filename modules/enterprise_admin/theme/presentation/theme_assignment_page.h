#pragma once

#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace nuvra {

class ThemeSplitBody;
class ThemeStudioService;

namespace design {
template <typename T>
class NuvraDropdown;
class KeyedRows;
class NuvraTextField;
}  // namespace design

// The target id an assignment records for a target name: lower case, each
// space a hyphen, every other character as typed.
QString themeAssignmentTargetId(const QString& targetName);

// Records which theme goes to which target of the scope cascade, and lists
// the assignments the studio keeps for this session.
class ThemeAssignmentPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeAssignmentPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemeAssignmentPage() override;

    design::NuvraTextField* scopeChainField() const { return scopeChain_; }
    design::NuvraTextField* targetTypeField() const { return targetType_; }
    design::NuvraTextField* targetNameField() const { return targetName_; }
    design::NuvraDropdown<QString>* themeField() const { return themeField_; }
    const std::vector<ThemeSummaryViewModel>& offeredThemes() const { return themes_; }
    const std::vector<ThemeAssignmentViewModel>& shownAssignments() const { return assignments_; }
    // The theme "Add Assignment" takes: the chosen one, else the first offered.
    std::optional<QString> themeToAssign() const;
    QLabel* emptyText() const { return emptyText_; }
    QWidget* assignmentCard(const QString& assignmentId) const;
    // The last reload of both lists has ended.
    bool isSettled() const { return loadsEnded_ == generation_; }

    void reload();
    void assign();
    void deleteAssignment(const QString& assignmentId);

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> runAssign();
    void drawThemeField();
    void drawAssignments();
    void arrange(bool compact) override;
    void restyle();

    std::shared_ptr<ThemeStudioService> studio_;
    std::vector<ThemeSummaryViewModel> themes_;
    std::vector<ThemeAssignmentViewModel> assignments_;
    std::optional<QString> chosenThemeId_;
    quint64 generation_ = 0;
    quint64 loadsEnded_ = 0;

    ThemeSplitBody* body_;
    QWidget* form_;
    QLabel* formHeading_;
    design::NuvraTextField* scopeChain_;
    design::NuvraTextField* targetType_;
    design::NuvraTextField* targetName_;
    design::NuvraDropdown<QString>* themeField_;
    QWidget* loading_;
    QLabel* emptyText_;
    std::unique_ptr<design::KeyedRows> rows_;
};

}  // namespace nuvra
