#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace nuvra {

struct RegistryToolbarParams {
    QString searchLabel;
    std::function<void(const QString&)> onSearchChanged;  // every change, undelayed
    QWidget* filter = nullptr;                            // the toolbar takes it
    std::function<void()> onRefresh;
    QString createLabel;
    std::function<void()> onCreate;
    QWidget* trailing = nullptr;  // the toolbar takes it
    QString screenId;             // of the bulk action's check
    QString createScreenId;       // whose visibility decides the create button
    QString bulkActionId;
};

// A registry page's search, filter, refresh and create controls, and while
// rows are selected, their count with export and bulk deactivation. One row
// from 720 px on; below, the search and filter share a row and the buttons
// wrap beneath. Guarded buttons follow the person's access as it changes.
class RegistryToolbar : public QWidget {
    Q_OBJECT
public:
    explicit RegistryToolbar(RegistryToolbarParams params, QWidget* parent = nullptr);

    void setSelection(int selectedCount, std::function<void()> onExport, std::function<void()> onDeactivate);

    design::NuvraTextField* searchField() const { return search_; }
    design::NuvraButton* refreshButton() const { return refresh_; }
    design::NuvraButton* createButton() const { return create_; }
    design::NuvraButton* exportButton() const { return export_; }
    design::NuvraButton* deactivateButton() const { return deactivate_; }
    design::AccessControlledAction* createGuard() const { return createGuard_; }
    design::AccessControlledAction* deactivateGuard() const { return deactivateGuard_; }
    QWidget* selectionBar() const { return selectionBar_; }
    QLabel* selectedCountLabel() const { return selectedCount_; }
    enum class Arrangement { wide, narrow, narrowWrapped };
    Arrangement arrangement() const { return arrangement_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Arrangement arrangementFor(int width) const;
    // Places the controls for `arrangement` (the widgets stay, the layouts are new).
    void layOut(Arrangement arrangement);

    RegistryToolbarParams params_;
    design::NuvraTextField* search_;
    design::NuvraButton* refresh_;
    design::NuvraButton* create_;
    design::AccessControlledAction* createGuard_;
    QWidget* filterSlot_;
    QWidget* buttonGroup_;
    QHBoxLayout* buttonGroupRow_;
    QVBoxLayout* controls_;
    QWidget* selectionBar_;
    QLabel* selectedCount_;
    design::NuvraButton* export_;
    design::NuvraButton* deactivate_;
    design::AccessControlledAction* deactivateGuard_;
    Arrangement arrangement_ = Arrangement::wide;
};

}  // namespace nuvra
