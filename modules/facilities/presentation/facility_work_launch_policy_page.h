/*
 * Declares a widget that works from a controller, a facility choice, a tab and a search text, and
 * keeps its application cards in a hash keyed by code. The build functions return sections as
 * widgets, while the render functions take no arguments and so draw on the members. Confirming a
 * removal and opening the customization dialog are coroutines, so their work can outlast the call
 * that started them. The design-system widgets are only forward declared here, so code that uses
 * one through an accessor or member must include that widget's own header.
 */
#pragma once

#include "modules/facilities/presentation/facility_work_launch_controller.h"
#include "modules/facilities/presentation/work_launch_rules.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLabel;

namespace nuvra::design {
class NuvraCard;
class NuvraChip;
class NuvraIconButton;
class NuvraKpiCard;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::facilities {

class ApplicationAssignmentCard;

// Where an administrator picks a facility and decides which of the
// organization's applications it offers: assign, enable or disable, remove,
// and give one its own name and icon there.
class FacilityWorkLaunchPolicyPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityWorkLaunchPolicyPage(std::optional<QString> facilityId, QWidget* parent = nullptr);

    const std::optional<QString>& facilityId() const { return facilityId_; }
    // Dereferences the pointer unchecked, so controller_ must be set before the first call.
    FacilityWorkLaunchController& controller() const { return *controller_; }

    AppFilterTab activeTab() const { return activeTab_; }
    void setActiveTab(AppFilterTab tab);
    const QString& searchQuery() const { return searchQuery_; }
    // Codes of the cards shown, in grid order.
    QStringList shownCodes() const;
    // Gives null when no card is held under the code, because QHash::value falls back to a default
    // pointer; check the result before using it.
    ApplicationAssignmentCard* cardFor(const QString& code) const { return cards_.value(code); }
    int gridColumns() const { return gridColumns_; }
    bool keyFiguresInRow() const { return keyFiguresInRow_; }
    bool showsPrompt() const;
    bool showsLoading() const;

    // The code is taken by value so the coroutine frame owns a copy that stays valid after the
    // caller's string is gone.
    QCoro::Task<> confirmUnassign(QString applicationCode);
    QCoro::Task<> openCustomizationDialog(QString applicationCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFacilitySelector();
    QWidget* buildPrompt();
    QWidget* buildKeyFigures();
    QWidget* buildFilterToolbar();
    void render();
    void renderSelector();
    void renderPrompt();
    void renderKeyFigures();
    void renderGrid();
    void holdFocusWhileBusy();
    void giveFocusBack();
    void arrange();
    const FacilityAvailableApplicationDTO* applicationOf(const QString& code) const;

    std::optional<QString> facilityId_;
    FacilityWorkLaunchController* controller_;
    AppFilterTab activeTab_ = AppFilterTab::all;
    QString searchQuery_;
    QWidget* content_;
    design::NuvraIconButton* refresh_;
    QLabel* selectedChip_;
    design::NuvraDropdown<QString>* selector_;
    QWidget* loading_;
    QWidget* prompt_;
    QWidget* promptChips_;
    QWidget* data_;
    QBoxLayout* keyFigureRow_;
    // The braces start the four entries as null. The plain pointers around them have no
    // initializer, so the constructor has to set them before anything reads them.
    std::array<design::NuvraKpiCard*, 4> keyFigures_{};
    design::NuvraSearchBox* search_;
    std::vector<design::NuvraChip*> tabChips_;
    QWidget* grid_;
    QGridLayout* gridLayout_;
    QWidget* empty_;
    QHash<QString, ApplicationAssignmentCard*> cards_;
    // A QPointer turns null by itself when its widget is destroyed, so a card removed while its
    // focus is held leaves no dangling pointer.
    QPointer<QWidget> heldFocus_;
    QStringList shown_;
    int gridColumns_ = 0;
    bool keyFiguresInRow_ = true;
};

}  // namespace nuvra::facilities
