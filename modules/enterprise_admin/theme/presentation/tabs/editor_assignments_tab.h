#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_controller.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"

class QLabel;

namespace nuvra {

namespace design {
class NuvraButton;
class NuvraProgressBar;
class NuvraSwitch;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace design

// Binds the edited theme to the appearance policy of the context's
// organization or facility; conflicts are compared, reloaded or overwritten.
// Its writes go through a service without a theme provider, so they never
// re-theme the running application.
class EditorAssignmentsTab : public EditorTab {
    Q_OBJECT
public:
    EditorAssignmentsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                         EditorAssignmentsController::Sources sources, QWidget* parent = nullptr);

    void render() override;

    EditorAssignmentsController* controller() const { return controller_; }
    // Opens the conflict dialog and carries out the chosen action.
    QCoro::Task<> showConflictComparisonDialog();

    QLabel* title() const { return title_; }
    QLabel* revisionChip() const { return revision_; }
    design::NuvraButton* saveButton() const { return save_; }
    QWidget* conflictBanner() const { return banner_; }
    QLabel* conflictText() const { return bannerText_; }
    design::NuvraButton* compareButton() const { return compare_; }
    design::NuvraButton* reloadButton() const { return reload_; }
    design::NuvraDropdown<PolicyScope>* scopeChoice() const { return scope_; }
    design::NuvraDropdown<bool>* modeChoice() const { return mode_; }
    design::NuvraTextField* pinnedField() const { return pinned_; }
    design::NuvraSwitch* themeOverrideSwitch() const { return allowTheme_; }
    design::NuvraSwitch* brightnessOverrideSwitch() const { return allowBrightness_; }
    QLabel* contextNote() const { return note_; }
    // Title and "Family: ...  •  Version: ..." line of each chain tier.
    QStringList chainTexts() const;

private:
    void draw();
    QWidget* buildChain();

    EditorAssignmentsController* controller_;
    QLabel* title_;
    QLabel* revision_;
    design::NuvraButton* save_;
    design::NuvraProgressBar* progress_;
    QWidget* banner_;
    QLabel* bannerText_;
    design::NuvraButton* compare_;
    design::NuvraButton* reload_;
    design::NuvraDropdown<PolicyScope>* scope_;
    design::NuvraDropdown<bool>* mode_;
    design::NuvraTextField* pinned_;
    QLabel* note_;
    design::NuvraSwitch* allowTheme_;
    design::NuvraSwitch* allowBrightness_;
    struct TierView {
        QWidget* box;
        QWidget* icon;
        QLabel* title;
        QLabel* line;
        QLabel* chip;
    };
    std::vector<TierView> tiers_;
};

}  // namespace nuvra
