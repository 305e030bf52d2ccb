#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QToolButton;

namespace nuvra::lab {

class CollectionVisitsHubController;

// The hub's toolbar: search, work-group filter, date navigator, view mode,
// day/week toggle and panel menu. One row from 1,080 times the text scale,
// wrapped lines below; the controls are built once and follow the controller.
class CollectionVisitsToolbar final : public QWidget {
    Q_OBJECT

public:
    // `pickDate` opens the date picker; tests replace it.
    CollectionVisitsToolbar(CollectionVisitsHubController& hub, QWidget* parent = nullptr);

    void render();
    // The fixed texts again, in the current language.
    void retranslate();
    bool inOneRow() const { return oneRow_; }
    QLineEdit* searchField() const { return search_; }
    QComboBox* workGroupField() const { return workGroups_; }
    QWidget* dateNavigator() const { return dateNavigator_; }
    QToolButton* dateButton() const { return dateButton_; }
    design::NuvraViewModeSelector* viewModeSelector() const { return viewModes_; }
    design::NuvraSegmentedControl* dayWeekToggle() const { return dayWeek_; }
    QToolButton* customizeButton() const { return customize_; }
    QMenu* panelMenu() const { return panelMenu_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange();
    void pickDate();

    CollectionVisitsHubController& hub_;
    bool oneRow_ = false;
    bool arranged_ = false;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
    QWidget* wrapped_;
    design::FlowLayout* flow_;
    QLineEdit* search_;
    QComboBox* workGroups_;
    QWidget* dateNavigator_;
    QToolButton* dateButton_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* today_;
    design::NuvraViewModeSelector* viewModes_;
    design::NuvraSegmentedControl* dayWeek_;
    QToolButton* customize_;
    QMenu* panelMenu_;
};

// The panel tabs of narrow screens, each with its count.
class CollectionVisitsPanelSelector final : public QWidget {
    Q_OBJECT

public:
    explicit CollectionVisitsPanelSelector(CollectionVisitsHubController& hub, QWidget* parent = nullptr);
    QList<QToolButton*> tabs() const { return tabs_; }

private:
    QList<QToolButton*> tabs_;
};

}  // namespace nuvra::lab
