#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "platform/common/async.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

namespace nuvra::design {
class NuvraUniversalTopBar;
}

namespace nuvra::attendance {

class ContentScrollArea;
class DepartmentPageFrame;

// One row of a governance list and the full page it opens.
struct GovernanceListItem {
    QString key;
    QString title;
    QString subtitle;
    std::function<QWidget*(std::shared_ptr<DepartmentRuntime>)> makePage;
};

// What a governance list reads and shows.
struct GovernanceListTexts {
    QString name;      // the object name's stem
    QString titleKey;  // the heading over the rows
    QString emptyKey;  // the empty panel's title
    QString emptyIcon;
};

// A list of the signed-in user's open governance items (review cases,
// rosters): a heading and one card per item, each opening its full page
// over the shell; the list loads again when that page closes.
class GovernanceListPage : public QWidget {
    Q_OBJECT
public:
    using Read = std::function<QCoro::Task<QList<GovernanceListItem>>(DepartmentService&)>;
    GovernanceListPage(GovernanceListTexts texts, Read read, DepartmentRuntimeSource runtimeSource, QWidget* parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> open(QString key);

    bool isLoading() const { return loading_; }
    bool hasError() const { return error_ != nullptr; }
    const QList<GovernanceListItem>& items() const { return items_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void reloadedAfterPage();

private:
    void render();
    void start(QCoro::Task<> task, const QString& what);

    GovernanceListTexts texts_;
    Read read_;
    DepartmentRuntimeSource runtimeSource_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QList<GovernanceListItem> items_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    TaskScope tasks_;
};

// A full page over the shell: a title bar with the back action and a padded
// scrolling body. It closes by going away.
class GovernanceFullPage : public QWidget {
    Q_OBJECT
public:
    GovernanceFullPage(const QString& name, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const { return title_; }
    void close();

protected:
    // A decision's end: the failure's toast, or the saved toast and the page
    // closes. True when it succeeded.
    bool finishDecision(std::exception_ptr failure);
    ContentScrollArea* body() const { return body_; }

private:
    design::NuvraUniversalTopBar* topBar_;
    ContentScrollArea* body_;
    QString title_;
};

}  // namespace nuvra::attendance
