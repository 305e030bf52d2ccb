/*
 * Declares a widget that gathers the search and filter controls of the unit registry in one bar
 * and lets its owner reach them through getters. The bar refers to its service weakly and to its
 * controls by plain pointers, and isOneLine() reports the flag for the current arrangement.
 */
#pragma once

#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QLabel;

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// Search, unit type, the active-only switch and the view switch, all
// feeding the service's filter at once.
class FacilityOrgNodeFilterBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOneLineWidth = 820;
    static constexpr int kTypeFilterWidth = 180;

    explicit FacilityOrgNodeFilterBar(FacilityOrgNodeRegistryUiService* service, QWidget* parent = nullptr);

    design::NuvraSearchBox* searchField() const { return search_; }
    QComboBox* typeFilter() const { return type_; }
    design::NuvraSwitch* activeSwitch() const { return active_; }
    design::NuvraSegmentedControl* viewSwitch() const { return view_; }
    bool isOneLine() const { return oneLine_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render();
    void retranslate();
    void arrange(int width);

    // QPointer turns null once the service is destroyed, so the bar can outlive the service and
    // must test this before use.
    QPointer<FacilityOrgNodeRegistryUiService> service_;
    design::NuvraSearchBox* search_ = nullptr;
    QComboBox* type_ = nullptr;
    QLabel* activeLabel_ = nullptr;
    design::NuvraSwitch* active_ = nullptr;
    design::NuvraSegmentedControl* view_ = nullptr;
    QWidget* controls_ = nullptr;
    QBoxLayout* rows_ = nullptr;
    QBoxLayout* controlsRow_ = nullptr;
    // Starts as true, which is what isOneLine() answers until the flag is changed.
    bool oneLine_ = true;
};

}  // namespace nuvra
