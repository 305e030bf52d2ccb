#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/presentation/department/department_busy_controls.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "platform/common/async.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra::attendance {

// What the department's tab pages share: a facility's lists read together
// through the page frame (only the newest load applies its answer), the page
// shown without a facility, and writes under the frame's busy flag that
// reload the page.
class DepartmentTabPage : public QWidget {
    Q_OBJECT
public:
    ~DepartmentTabPage() override;

    QCoro::Task<> load();

    bool isLoading() const { return loading_; }
    bool isBusy() const;
    bool hasError() const { return error_ != nullptr; }
    DepartmentPageFrame* frame() const { return frame_; }
    const std::optional<QString>& facilityId() const { return facilityId_; }

signals:
    void settled();
    void actionFinished();

protected:
    using ServiceCall = std::function<QCoro::Task<>(DepartmentService&)>;
    // Takes over the lists a load read, once every read has answered.
    using AdoptLists = std::function<void()>;
    // Starts a load's reads together and awaits each, the first failure kept in `failure`.
    using ReadLists = std::function<QCoro::Task<AdoptLists>(DepartmentService& service, std::exception_ptr& failure)>;

    // `area` names the page ("academic": "dept_academic_page", "dept_academic_frame",
    // "academic load"). The page loads once its own parts stand: see startFirstLoad.
    DepartmentTabPage(const QString& area, std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource,
                      QWidget* parent);

    // The frame fills the page (a page with a side panel lays it out itself).
    void fillWithFrame();
    void startFirstLoad();
    void start(QCoro::Task<> task, const QString& what);
    // A handler that starts what `act` makes, under `what`, while the page is still there.
    std::function<void()> starter(std::function<QCoro::Task<>()> act, QString what);

    // What a load starting now reads for `facility`, its filters taken as they are now.
    virtual ReadLists listsToRead(const QString& facility) = 0;
    // A load of one read, its answer taken into `into`.
    template <typename T>
    static ReadLists readInto(std::function<QCoro::Task<T>(DepartmentService&)> read, T* into) {
        return
            [read = std::move(read), into](DepartmentService& service, std::exception_ptr& failure) -> QCoro::Task<AdoptLists> {
                T value{};
                auto reading = read(service);
                co_await awaitInto(reading, value, failure);
                co_return [into, value] { *into = value; };
            };
    }
    // The page's lists as the newest load left them (the facility chosen, no error).
    virtual void showLists() = 0;
    // The error of the newest load has been shown in place of the lists.
    virtual void errorShown() {}
    // A load has begun (the spinner shows).
    virtual void loadBegun() {}
    // A write has succeeded and the page has reloaded.
    virtual void written() {}

    // `control`, named `name` and held back by the frame's busy flag while a write runs.
    template <typename Control>
    Control* held(const QString& name, Control* control) {
        control->setObjectName(name);
        frame_->controls().add(control);
        return control;
    }

    bool hasFacility() const { return facilityId_ && !facilityId_->isEmpty(); }
    // Without a facility the page shows this empty state in place of its
    // lists; a page that never calls this shows its lists anyway.
    void setNoFacilityState(const QString& name, const QString& icon);
    std::exception_ptr error() const { return error_; }
    const std::shared_ptr<DepartmentRuntime>& runtime() const { return runtime_; }
    const DepartmentRuntimeSource& runtimeSource() const { return runtimeSource_; }
    QCoro::Task<> runAction(ServiceCall call);

    // The empty state, the error or the lists, as the newest load left the page.
    void render();

private:
    QString area_;
    QString noFacilityName_;
    QString noFacilityIcon_;
    std::optional<QString> facilityId_;
    DepartmentRuntimeSource runtimeSource_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
