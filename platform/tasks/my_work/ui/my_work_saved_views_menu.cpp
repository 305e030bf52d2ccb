/*
 * Offers the saved filter views of a work list from a tool button, with one dialog to save the
 * current view and one to manage the existing ones. The controller holds the views; the menu and
 * the manage dialog build their entries from it, and clicks start its asynchronous calls without
 * waiting for them in the handler. The controller's changed signal restyles the button and refills
 * the manage dialog, while the menu's entries are refreshed when it is about to show. Only the
 * save dialog waits for its result, as it has to close or show an error.
 */
#include "platform/tasks/my_work/ui/my_work_saved_views_menu.h"

#include "platform/common/async.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/tasks/my_work/my_work_controller.h"

#include <QCoro/QCoroSignal>

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// The widest a view name may get, in pixels, both in the menu and in the manage dialog; elided()
// cuts longer ones with an ellipsis.
constexpr int kNameWidth = 260;

QIcon viewIcon(const QWidget* widget, const char* name) {
    return design::themedIcon(QLatin1String(name), 20, design::controlThemeFor(widget).primary);
}

QString elided(const QWidget* widget, const QString& text) {
    return QFontMetrics(widget->font()).elidedText(text, Qt::ElideRight, kNameWidth);
}

// The dialog's window title, larger and bold, over its content.
QLabel* dialogTitle(QWidget* dialog) {
    // Reads the window title, so a dialog has to call setWindowTitle() before it builds its layout
    // with this.
    QLabel* title = design::makePlainLabel(dialog->windowTitle(), dialog);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    return title;
}

}  // namespace

MyWorkSavedViewsMenu::MyWorkSavedViewsMenu(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent)
    : QToolButton(parent), controller_(controller), translate_(std::move(translate)), menu_(new QMenu(this)) {
    setObjectName(QStringLiteral("btn_my_work_saved_views"));
    setToolTip(translate_(QStringLiteral("myWorkSavedViews"), {}));
    setAccessibleName(toolTip());
    setPopupMode(QToolButton::InstantPopup);
    setMenu(menu_);
    // The entries are renewed at each opening, so a change in the controller needs to touch only
    // the button's icon. The rebuild() at the end of the constructor fills the menu before it is
    // first opened.
    connect(menu_, &QMenu::aboutToShow, this, &MyWorkSavedViewsMenu::rebuild);
    connect(controller, &MyWorkController::changed, this, &MyWorkSavedViewsMenu::restyle);
    restyle();
    rebuild();
}

void MyWorkSavedViewsMenu::restyle() {
    // Without a controller the button falls back to the look for no active view.
    const bool active = controller_ && controller_->activeSavedViewUuid().has_value();
    setIcon(viewIcon(this, active ? "bookmark" : "bookmark_border"));
    setProperty("activeView", active);
}

// Clearing comes before the controller check, so a missing controller leaves an empty menu and no
// stale entries.
void MyWorkSavedViewsMenu::rebuild() {
    menu_->clear();
    if (!controller_) return;
    const auto& views = controller_->savedViews();
    if (views.empty()) {
        QAction* none = menu_->addAction(translate_(QStringLiteral("myWorkNoSavedViews"), {}));
        none->setObjectName(QStringLiteral("saved_view_none"));
        // A disabled entry serves as a plain notice that there are no views.
        none->setEnabled(false);
    }
    for (const TaskSavedViewModel& view : views) {
        const bool active = controller_->activeSavedViewUuid() == view.uuid;
        // The order of the tests decides: a view that is both active and the default shows the
        // check, not the star.
        QAction* entry = menu_->addAction(viewIcon(this, active           ? "check"
                                                         : view.isDefault ? "star"
                                                                          : "bookmark_border"),
                                          elided(this, view.name));
        entry->setObjectName(QStringLiteral("saved_view_") + view.uuid);
        // The handler keeps a guarded pointer and its own copy of the view. A click after the
        // controller is gone does nothing, and the loop's reference into the controller's list is
        // not needed any more.
        QPointer<MyWorkController> controller = controller_;
        connect(entry, &QAction::triggered, this, [controller, view] {
            if (controller) fireAndForget(controller->applySavedView(view), QStringLiteral("apply saved view"));
        });
    }
    menu_->addSeparator();
    QAction* save = menu_->addAction(translate_(QStringLiteral("myWorkSaveCurrentView"), {}));
    save->setObjectName(QStringLiteral("saved_view_save_current"));
    connect(save, &QAction::triggered, this, [this] { fireAndForget(showSaveDialog(), QStringLiteral("save view dialog")); });
    // Saving is offered even with no views yet, whereas managing needs at least one.
    if (!views.empty()) {
        QAction* manage = menu_->addAction(translate_(QStringLiteral("myWorkManageViews"), {}));
        manage->setObjectName(QStringLiteral("saved_view_manage"));
        connect(manage, &QAction::triggered, this,
                [this] { fireAndForget(showManageDialog(), QStringLiteral("manage views dialog")); });
    }
}

// open() returns at once, and the coroutine then sleeps until the dialog sends finished. The
// dialog deletes itself on closing, so nothing may use it after the await; its parent is the
// top-level window, not this button.
QCoro::Task<> MyWorkSavedViewsMenu::showSaveDialog() {
    if (!controller_) co_return;
    QPointer<QDialog> dialog = new MyWorkSaveViewDialog(controller_, translate_, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
}

// Follows the same path as showSaveDialog(): a self-deleting dialog, opened without blocking and
// awaited until it finishes.
QCoro::Task<> MyWorkSavedViewsMenu::showManageDialog() {
    if (!controller_) co_return;
    QPointer<QDialog> dialog = new MyWorkManageViewsDialog(controller_, translate_, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
}

// The checkbox and button texts come from translate_, since the argument has been moved from.
// Members are initialised in the order of their declaration, so translate_ has to be declared
// ahead of those widgets.
MyWorkSaveViewDialog::MyWorkSaveViewDialog(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      translate_(std::move(translate)),
      name_(new QLineEdit(this)),
      error_(design::makePlainLabel({}, this)),
      default_(new QCheckBox(translate_(QStringLiteral("myWorkViewDefault"), {}), this)),
      cancel_(new QPushButton(translate_(QStringLiteral("myWorkViewCancel"), {}), this)),
      save_(new QPushButton(translate_(QStringLiteral("myWorkViewSave"), {}), this)) {
    setObjectName(QStringLiteral("my_work_save_view_dialog"));
    setWindowTitle(translate_(QStringLiteral("myWorkSaveCurrentView"), {}));
    setModal(true);
    name_->setObjectName(QStringLiteral("saved_view_name_field"));
    name_->setMaxLength(80);
    default_->setObjectName(QStringLiteral("saved_view_default_checkbox"));
    save_->setObjectName(QStringLiteral("saved_view_save_confirm"));
    // Lets Enter in the name field start the save.
    save_->setDefault(true);
    error_->setObjectName(QStringLiteral("saved_view_error"));
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(this).danger.name()));
    error_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dialogTitle(this));
    layout->addWidget(design::makePlainLabel(translate_(QStringLiteral("myWorkViewName"), {}), this));
    layout->addWidget(name_);
    layout->addWidget(error_);
    layout->addWidget(default_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, [this] { fireAndForget(save(), QStringLiteral("save view")); });
    name_->setFocus();
}

// Locks both buttons while a save is running. Escape can still close the dialog, which is why
// save() looks at its visibility after the wait.
void MyWorkSaveViewDialog::setSaving(bool saving) {
    saving_ = saving;
    save_->setEnabled(!saving);
    cancel_->setEnabled(!saving);
}

// Trims the name first, so "  Mine  " is saved as "Mine", while three blanks count as empty, show
// the error and leave the dialog open.
QCoro::Task<> MyWorkSaveViewDialog::save() {
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        error_->setText(translate_(QStringLiteral("myWorkViewNameRequired"), {}));
        error_->show();
        co_return;
    }
    // The flag stops a second save from starting while the first is still waiting for its answer.
    if (!controller_ || saving_) co_return;
    setSaving(true);
    error_->hide();
    QPointer<MyWorkSaveViewDialog> self(this);
    // The name and the checkbox are read before the wait, so later edits do not change what is
    // sent.
    QCoro::Task<std::optional<QString>> saving = controller_->saveCurrentView(name, default_->isChecked());
    const std::optional<QString> failure = co_await std::move(saving);
    // The dialog may be closed or destroyed during the wait. `self` has to be tested first,
    // because isVisible() on a destroyed dialog would be invalid.
    if (!self || !isVisible()) co_return;
    // An empty result means success. accept() then closes the dialog, and its finished signal
    // wakes showSaveDialog().
    if (!failure) {
        accept();
        co_return;
    }
    // A failure frees the buttons for another try with the typed name still there. The message is
    // a general one; the returned text is not shown.
    setSaving(false);
    error_->setText(translate_(QStringLiteral("myWorkViewSaveFailed"), {}));
    error_->show();
}

MyWorkManageViewsDialog::MyWorkManageViewsDialog(MyWorkController* controller, MyWorkTranslate translate, QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      translate_(std::move(translate)),
      rows_(new QWidget(this)),
      rowsLayout_(new QVBoxLayout(rows_)) {
    setObjectName(QStringLiteral("my_work_manage_views_dialog"));
    setWindowTitle(translate_(QStringLiteral("myWorkManageViews"), {}));
    setModal(true);
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dialogTitle(this));
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows_);
    auto* close = new QPushButton(translate_(QStringLiteral("myWorkViewClose"), {}), this);
    close->setObjectName(QStringLiteral("manage_views_close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // A row's buttons do not alter the row; a new star or a removed view shows up when the
    // controller sends changed.
    connect(controller, &MyWorkController::changed, this, &MyWorkManageViewsDialog::rebuild);
    rebuild();
}

void MyWorkManageViewsDialog::rebuild() {
    // The old rows are deleted later, not at once, because the changed signal can arrive while a
    // button in one of them is still handling its click.
    design::clearLayout(rowsLayout_, design::TakenWidgets::deletedLater);
    if (!controller_) return;
    const auto& views = controller_->savedViews();
    if (views.empty()) {
        rowsLayout_->addWidget(design::makePlainLabel(translate_(QStringLiteral("myWorkNoSavedViews"), {}), rows_));
        return;
    }
    for (const TaskSavedViewModel& view : views) {
        auto* row = new QWidget(rows_);
        row->setObjectName(QStringLiteral("manage_view_") + view.uuid);
        auto* line = design::flushRow(row);
        // The stretch gives the name the spare width and keeps the two buttons at the end of the
        // row.
        line->addWidget(design::makePlainLabel(elided(this, view.name), row), 1);
        auto* star = new QToolButton(row);
        star->setObjectName(QStringLiteral("manage_default_") + view.uuid);
        star->setToolTip(translate_(QStringLiteral("myWorkViewDefault"), {}));
        star->setIcon(viewIcon(this, view.isDefault ? "star" : "star_border"));
        star->setProperty("isDefault", view.isDefault);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("manage_delete_") + view.uuid);
        remove->setToolTip(translate_(QStringLiteral("myWorkViewDelete"), {}));
        remove->setIcon(viewIcon(this, "delete"));
        line->addWidget(star);
        line->addWidget(remove);
        QPointer<MyWorkController> controller = controller_;
        connect(star, &QToolButton::clicked, this, [controller, view] {
            // Sends the opposite of the state the row was built with: a click on the current
            // default passes false and so asks for it to be unset.
            if (controller) fireAndForget(controller->setDefaultSavedView(view, !view.isDefault), QStringLiteral("default view"));
        });
        connect(remove, &QToolButton::clicked, this, [controller, view] {
            if (controller) fireAndForget(controller->deleteSavedView(view), QStringLiteral("delete view"));
        });
        rowsLayout_->addWidget(row);
    }
}

}  // namespace nuvra
