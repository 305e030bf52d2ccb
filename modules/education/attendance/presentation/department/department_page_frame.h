#pragma once

#include "modules/education/attendance/presentation/department/department_busy_controls.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>

class QStackedWidget;

namespace nuvra::attendance {

class ContentScrollArea;

// What every department tab page shows around its content: a spinner while
// loading, the error with "edu_retry", or the content; a refresh from the
// context menu; a busy flag for writes and the toasts that report them. Only
// the newest load may settle it.
class DepartmentPageFrame : public QWidget {
    Q_OBJECT
public:
    DepartmentPageFrame(const QString& name, std::function<void()> reload, QWidget* parent = nullptr);

    // Shows the spinner in place of the page and makes every earlier load
    // stale. The content shown so far is only hidden, so that showing it
    // again keeps its scroll position and the user's focus.
    quint64 beginLoad();
    bool isCurrent(quint64 load) const { return load == generation_; }
    void showError(std::exception_ptr error);
    // The same content again stays as it is; another one replaces it.
    void showContent(QWidget* content);
    QWidget* content() const;

    // While set, the page's action controls are disabled; when it clears,
    // the focus goes back where the user had it.
    bool isBusy() const { return controls_.isBusy(); }
    void setBusy(bool busy);
    DepartmentBusyControls& controls() { return controls_; }

    // A write's report: its success key, or the text of its failure.
    void toastSaved(const QString& key = QStringLiteral("edu_acad_saved"));
    void toastFailure(std::exception_ptr error);
    // A check before a write that stops it, with its own key.
    void toastRefusal(const QString& key);

    ContentScrollArea* scrollArea() const { return scroll_; }
    // The context menu's refresh, the desktop's pull-to-refresh.
    QAction* refreshAction() const { return refresh_; }

private:
    void showStatus(QWidget* panel);
    void keepFocus();
    void restoreFocus();

    std::function<void()> reload_;
    QStackedWidget* stack_;
    ContentScrollArea* status_;
    ContentScrollArea* scroll_;
    QAction* refresh_;
    DepartmentBusyControls controls_;
    QPointer<QWidget> keptFocus_;
    QPointer<QWidget> displacedFocus_;
    quint64 generation_ = 0;
};

}  // namespace nuvra::attendance
