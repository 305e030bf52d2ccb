#pragma once

#include <QAction>
#include <QWidget>

#include <exception>
#include <functional>

namespace nuvra::attendance {

class ContentScrollArea;

// What every department tab page shows around its content: a spinner while
// loading, the error with "edu_retry", or the content; a refresh from the
// context menu; a busy flag for writes. Only the newest load may settle it.
class DepartmentPageFrame : public QWidget {
    Q_OBJECT
public:
    DepartmentPageFrame(const QString& name, std::function<void()> reload, QWidget* parent = nullptr);

    // Shows the spinner and makes every earlier load stale.
    quint64 beginLoad();
    bool isCurrent(quint64 load) const { return load == generation_; }
    void showError(std::exception_ptr error);
    void showContent(QWidget* content);

    bool isBusy() const { return busy_; }
    void setBusy(bool busy);
    ContentScrollArea* scrollArea() const { return scroll_; }
    // The context menu's refresh, the desktop's pull-to-refresh.
    QAction* refreshAction() const { return refresh_; }

private:
    std::function<void()> reload_;
    ContentScrollArea* scroll_;
    QAction* refresh_;
    quint64 generation_ = 0;
    bool busy_ = false;
};

}  // namespace nuvra::attendance
