#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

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

// A governance list of `Record`s: `readAll` reads them and `itemOf` makes
// each one's row and the page it opens.
template <typename Record>
GovernanceListPage* makeGovernanceList(GovernanceListTexts texts,
                                       std::function<QCoro::Task<QList<Record>>(DepartmentService&)> readAll,
                                       std::function<GovernanceListItem(const Record&)> itemOf,
                                       DepartmentRuntimeSource runtimeSource, QWidget* parent) {
    auto read = [readAll = std::move(readAll),
                 itemOf = std::move(itemOf)](DepartmentService& service) -> QCoro::Task<QList<GovernanceListItem>> {
        auto reading = readAll(service);
        const QList<Record> records = co_await std::move(reading);
        QList<GovernanceListItem> items;
        for (const Record& record : records) items.append(itemOf(record));
        co_return items;
    };
    return new GovernanceListPage(std::move(texts), std::move(read), std::move(runtimeSource), parent);
}

// A full page over the shell: a title bar with the back action and a padded
// scrolling body, and decisions under a busy flag. It closes by going away.
class GovernanceFullPage : public QWidget {
    Q_OBJECT
public:
    GovernanceFullPage(const QString& name, std::shared_ptr<DepartmentRuntime> runtime, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const { return title_; }
    void close();
    bool isBusy() const { return busy_; }

signals:
    void actionFinished();

protected:
    // One decision under the busy flag: the failure's toast, or the saved
    // toast and the page closes.
    QCoro::Task<> runDecision(std::function<QCoro::Task<>(DepartmentService&)> call);
    // The page's controls follow the busy flag.
    virtual void setBusy(bool busy) { busy_ = busy; }
    ContentScrollArea* body() const { return body_; }
    const std::shared_ptr<DepartmentRuntime>& runtime() const { return runtime_; }

    TaskScope tasks_;

private:
    std::shared_ptr<DepartmentRuntime> runtime_;
    design::NuvraUniversalTopBar* topBar_;
    ContentScrollArea* body_;
    QString title_;
    bool busy_ = false;
};

}  // namespace nuvra::attendance
