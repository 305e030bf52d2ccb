#pragma once

#include "modules/facilities/models/facility_work_launch_records.h"
#include "modules/facilities/presentation/facility_work_launch_controller.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QAbstractButton>
#include <QDialog>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace nuvra::facilities {

// One icon choice of the dialog: its icon and label; the selected one in
// the primary colours.
class PresentationIconTile : public QAbstractButton {
    Q_OBJECT
public:
    PresentationIconTile(QString name, QString icon, QString label, QWidget* parent = nullptr);
    const QString& name() const { return name_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QString icon_;
    bool selected_ = false;
    double emphasis_ = 0;  // 0 plain .. 1 selected, animated between
    QVariantAnimation* animation_;
};

// Edits one assignment's facility names and icon, or drops them all. It sends
// nothing itself: `onSave` carries the change out, and the dialog closes once
// that completes; a failure keeps it open with a toast.
class ApplicationPresentationCustomizationDialog : public QDialog {
    Q_OBJECT
public:
    using SaveCallback = std::function<QCoro::Task<>(PresentationChoice)>;

    ApplicationPresentationCustomizationDialog(FacilityAvailableApplicationDTO application,
                                               FacilityApplicationAssignmentDTO assignment, SaveCallback onSave,
                                               QWidget* parent = nullptr);

    QCoro::Task<> handleSave();
    QCoro::Task<> handleReset();

    const QString& selectedIcon() const { return selectedIcon_; }
    bool isSaving() const { return isSaving_; }
    design::NuvraTextField* nameField(int index) const { return nameFields_.at(index); }  // ar, en, ku, tr
    const std::vector<PresentationIconTile*>& tiles() const { return tiles_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* resetButton() const { return reset_; }
    design::NuvraIconButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QCoro::Task<> submit(PresentationChoice choice);
    void selectIcon(const QString& name);
    void refreshButtons();

    FacilityAvailableApplicationDTO application_;
    FacilityApplicationAssignmentDTO assignment_;
    SaveCallback onSave_;
    QString selectedIcon_;
    bool isSaving_ = false;
    std::vector<design::NuvraTextField*> nameFields_;
    std::vector<PresentationIconTile*> tiles_;
    design::NuvraIconButton* close_;
    design::NuvraButton* reset_ = nullptr;
    design::NuvraButton* cancel_;
    design::NuvraButton* save_;
};

}  // namespace nuvra::facilities
