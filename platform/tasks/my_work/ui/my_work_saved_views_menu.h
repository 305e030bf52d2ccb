#pragma once

#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QPointer>
#include <QToolButton>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace nuvra {

class MyWorkController;

// The saved views of the workspace: apply one, save the current filters,
// or open the manage dialog.
class MyWorkSavedViewsMenu : public QToolButton {
public:
    MyWorkSavedViewsMenu(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent = nullptr);

    QMenu* viewsMenu() const { return menu_; }
    // Fills the menu from the controller's views (also done before it opens).
    void rebuild();
    QCoro::Task<> showSaveDialog();
    QCoro::Task<> showManageDialog();

private:
    void restyle();

    QPointer<MyWorkController> controller_;
    MyWorkTranslate translate_;
    QMenu* menu_;
};

// Names the current filters and saves them as a view; stays open with a
// message when the back end refuses.
class MyWorkSaveViewDialog : public QDialog {
public:
    MyWorkSaveViewDialog(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QCheckBox* defaultBox() const { return default_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* errorLabel() const { return error_; }
    bool isSaving() const { return saving_; }
    QCoro::Task<> save();

private:
    void setSaving(bool saving);

    QPointer<MyWorkController> controller_;
    MyWorkTranslate translate_;
    QLineEdit* name_;
    QLabel* error_;
    QCheckBox* default_;
    QPushButton* cancel_;
    QPushButton* save_;
    bool saving_ = false;
};

// The saved views as rows with a default star and a delete button; follows
// every change of the controller's list.
class MyWorkManageViewsDialog : public QDialog {
public:
    MyWorkManageViewsDialog(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent = nullptr);

    void rebuild();

private:
    QPointer<MyWorkController> controller_;
    MyWorkTranslate translate_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
};

}  // namespace nuvra
