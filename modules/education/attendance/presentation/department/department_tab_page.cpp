/*
 * Carries out a tab page's loads and writes as coroutines and decides what the page shows
 * afterwards. A load takes a generation number from the frame, obtains the runtime, lets the
 * subclass's reader fetch its lists and adopts them if the page still exists and no newer load has
 * begun. Writes go through runAction, which hands `load` on as the way to refresh. As the page can
 * be destroyed during any wait, a QPointer is checked before members are touched again.
 */
#include "modules/education/attendance/presentation/department/department_tab_page.h"

#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_page_write.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

DepartmentTabPage::DepartmentTabPage(const QString& area, std::optional<QString> facilityId,
                                     DepartmentRuntimeSource runtimeSource, QWidget* parent)
    : QWidget(parent), area_(area), facilityId_(std::move(facilityId)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(QStringLiteral("dept_") + area + QStringLiteral("_page"));
    frame_ = new DepartmentPageFrame(
        QStringLiteral("dept_") + area + QStringLiteral("_frame"), [this] { start(load(), area_ + QStringLiteral(" reload")); },
        this);
}

DepartmentTabPage::~DepartmentTabPage() = default;

void DepartmentTabPage::fillWithFrame() {
    auto* column = design::flushColumn(this);
    column->addWidget(frame_);
}

// Kept out of the constructor because load() calls virtual methods such as listsToRead, which do
// not reach the subclass while the base is still being built.
void DepartmentTabPage::startFirstLoad() { start(load(), area_ + QStringLiteral(" load")); }

bool DepartmentTabPage::isBusy() const { return frame_->isBusy(); }

void DepartmentTabPage::start(QCoro::Task<> task, const QString& what) { tasks_.start(std::move(task), what); }

std::function<void()> DepartmentTabPage::starter(std::function<QCoro::Task<>()> act, QString what) {
    // `act` is called after the check, so for a page that is gone no task is even created.
    return [self = QPointer<DepartmentTabPage>(this), act = std::move(act), what = std::move(what)] {
        if (self) self->start(act(), what);
    };
}

QCoro::Task<> DepartmentTabPage::load() {
    QPointer<DepartmentTabPage> self(this);
    if (!hasFacility()) {
        // `loading_` starts out true, so it must be cleared here too, or a page without a facility
        // would report loading for good.
        loading_ = false;
        render();
        emit settled();
        co_return;
    }
    const quint64 generation = frame_->beginLoad();
    loading_ = true;
    loadBegun();
    // Held in a local on purpose: a reader made by readInto is a coroutine lambda whose captures
    // live in this object, so it must outlast the wait for its lists.
    const ReadLists read = listsToRead(*facilityId_);
    std::exception_ptr failure;
    auto ensuring = ensureRuntimeInto(runtimeSource_, failure);
    std::shared_ptr<DepartmentRuntime> runtime = co_await std::move(ensuring);
    if (!self) co_return;
    AdoptLists adopt;
    if (runtime) {
        auto reading = read(runtime->service, failure);
        adopt = co_await std::move(reading);
    }
    // An outdated load leaves without clearing `loading_` or emitting settled(); the newer load
    // does both. `self` is tested first because `frame_` belongs to the page.
    if (!self || !frame_->isCurrent(generation)) co_return;
    // One failed read is enough to skip adoption, so the page's lists and its earlier runtime stay
    // as they were.
    if (failure) {
        error_ = failure;
    } else {
        runtime_ = std::move(runtime);
        error_ = nullptr;
        if (adopt) adopt();
    }
    loading_ = false;
    render();
    emit settled();
}

void DepartmentTabPage::setNoFacilityState(const QString& name, const QString& icon) {
    noFacilityName_ = name;
    noFacilityIcon_ = icon;
}

void DepartmentTabPage::render() {
    // A missing facility comes before an error, but just for pages that have named an empty state;
    // the others go on to the error or their lists.
    if (!hasFacility() && !noFacilityName_.isEmpty()) {
        auto* empty = new design::NuvraEmptyState({.title = edutext::et("edu_acad_no_facility_title"),
                                                   .message = edutext::et("edu_acad_no_facility_desc"),
                                                   .icon = noFacilityIcon_});
        empty->setObjectName(noFacilityName_);
        frame_->showContent(centredBox(empty));
    } else if (error_) {
        frame_->showError(error_);
        errorShown();
    } else {
        showLists();
    }
}

QCoro::Task<> DepartmentTabPage::runAction(ServiceCall call) {
    QPointer<DepartmentTabPage> self(this);
    // The runtime is set by a load that succeeded, so an action before that ends here without
    // actionFinished().
    if (!runtime_) co_return;
    auto running = runDepartmentWrite(
        this, frame_, runtime_, std::move(call), [this] { return load(); }, [this] { written(); });
    const bool shown = co_await std::move(running);
    if (shown && self) emit actionFinished();
}

}  // namespace nuvra::attendance
