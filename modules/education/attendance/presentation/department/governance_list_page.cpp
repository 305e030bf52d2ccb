/*
 * Reads a list of governance items through a page frame, shows one tappable card per item, and
 * provides the base page on which a decision about an item is sent. load() stores the items with
 * the runtime they came with, then render() picks the error panel, the empty panel or the rows. A
 * tap runs open(), which builds the item's page from that stored runtime, waits for it to close
 * and loads the list again. On the opened page runDecision() holds the busy flag during the write
 * and closes the page once the write succeeds.
 */
#include "modules/education/attendance/presentation/department/governance_list_page.h"

#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_page_write.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

// The arguments are moved into the members first, so the body must read texts_ and not texts. The
// frame has to exist before load() is called, because a QCoro task runs at once up to its first
// suspension and load() hands frame_ to the read.
GovernanceListPage::GovernanceListPage(GovernanceListTexts texts, Read read, DepartmentRuntimeSource runtimeSource,
                                       QWidget* parent)
    : QWidget(parent), texts_(std::move(texts)), read_(std::move(read)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(texts_.name + QStringLiteral("_page"));
    auto* column = design::flushColumn(this);
    frame_ = new DepartmentPageFrame(
        texts_.name + QStringLiteral("_frame"), [this] { start(load(), QStringLiteral("governance list reload")); }, this);
    column->addWidget(frame_);
    start(load(), QStringLiteral("governance list load"));
}

void GovernanceListPage::start(QCoro::Task<> task, const QString& what) { tasks_.start(std::move(task), what); }

QCoro::Task<> GovernanceListPage::load() {
    QPointer<GovernanceListPage> self(this);
    loading_ = true;
    auto reading = readThroughFrame<QList<GovernanceListItem>>(this, frame_, runtimeSource_, read_);
    FramedRead<QList<GovernanceListItem>> read = co_await std::move(reading);
    // A read that does not apply changes neither the runtime, the items nor the error, and
    // settled() is not emitted for it.
    if (!read.applies) co_return;
    if (read.failure) {
        // A failure leaves runtime_ and items_ from the last good read in place; render() still
        // shows the error, because it tests error_ before the items.
        error_ = read.failure;
    } else {
        // The runtime is kept next to the items so that open() builds a page on the same runtime
        // that the list was read with.
        runtime_ = std::move(read.runtime);
        items_ = std::move(read.value);
        error_ = nullptr;
    }
    loading_ = false;
    render();
    emit settled();
}

void GovernanceListPage::render() {
    // The empty list offers no refresh.
    frame_->refreshAction()->setEnabled(error_ || !items_.isEmpty());
    if (error_) {
        frame_->showError(error_);
        return;
    }
    if (items_.isEmpty()) {
        auto* empty = new design::NuvraEmptyState({.title = et(texts_.emptyKey), .message = {}, .icon = texts_.emptyIcon});
        empty->setObjectName(texts_.name + QStringLiteral("_empty"));
        frame_->showContent(centredBox(empty));
        return;
    }
    QList<design::KeyedRows::Row> rows;
    rows.append({QStringLiteral("heading"), {}, [this] {
                     QLabel* heading = plainLabel(et(texts_.titleKey), {}, true);
                     QFont large = heading->font();
                     large.setPointSizeF(large.pointSizeF() * 1.4);
                     heading->setFont(large);
                     heading->setObjectName(texts_.name + QStringLiteral("_title"));
                     return heading;
                 }});
    for (const GovernanceListItem& item : items_) {
        // The second value joins title and subtitle with a separator character, so that "ab" with
        // "c" and "a" with "bc" give different strings, where plain joining would give "abc" for
        // both. The item is captured by value because items_ is replaced by the next load.
        rows.append(
            {QStringLiteral("item_") + item.key, item.title + u'\x1f' + item.subtitle, [this, item] {
                 const design::ControlTheme theme = design::controlThemeFor(this);
                 QPointer<GovernanceListPage> self(this);
                 const QString key = item.key;
                 // The tap holds a guarded pointer and a copy of the key, not the item's position,
                 // so open() looks the item up in the list as it is at that moment.
                 auto* row = new TapRow([self, key] {
                     if (self) self->start(self->open(key), QStringLiteral("governance open"));
                 });
                 row->setObjectName(texts_.name + QStringLiteral("_row_") + item.key);
                 row->setCursor(Qt::PointingHandCursor);
                 auto* line = new QHBoxLayout(row);
                 auto* texts = new QVBoxLayout;
                 texts->addWidget(plainLabel(item.title, {}, true));
                 QLabel* subtitle = plainLabel(item.subtitle, theme.muted);
                 subtitle->setWordWrap(true);
                 texts->addWidget(subtitle);
                 line->addLayout(texts, 1);
                 line->addWidget(shellIconLabel(
                     design::glyphIconName(design::DirectionalGlyph::next, QGuiApplication::layoutDirection()), theme.muted));
                 return new design::NuvraCard(row);
             }});
    }
    frame_->scrollArea()->showRows(rows);
    frame_->showContent(frame_->scrollArea()->content());
}

QCoro::Task<> GovernanceListPage::open(QString key) {
    QPointer<GovernanceListPage> self(this);
    // Without a successful read there is no runtime to build a page on, so the call ends quietly.
    // A key that is no longer in the list ends the same way, by falling out of the loop.
    if (!runtime_) co_return;
    for (const GovernanceListItem& item : items_) {
        if (item.key != key) continue;
        auto pushing = PlatformRoutingService::pushPage(this, item.makePage(runtime_));
        co_await std::move(pushing);
        // After a decision or a plain return alike.
        if (!self) co_return;
        // load() replaces items_, the list this loop walks, so neither item nor the loop may be
        // used after it; the co_return below keeps to that.
        auto reloading = load();
        co_await std::move(reloading);
        if (self) emit reloadedAfterPage();
        co_return;
    }
}

GovernanceFullPage::GovernanceFullPage(const QString& name, std::shared_ptr<DepartmentRuntime> runtime, QWidget* parent)
    : QWidget(parent), runtime_(std::move(runtime)) {
    setObjectName(name);
    auto* column = design::flushColumn(this, 0);
    topBar_ = new design::NuvraUniversalTopBar({}, this);
    column->addWidget(topBar_);
    body_ = new ContentScrollArea(this);
    column->addWidget(body_, 1);
}

void GovernanceFullPage::setTitle(const QString& title) {
    title_ = title;
    topBar_->setParams({.canGoBack = true, .onBack = [this] { close(); }, .breadcrumbs = {{.label = title, .isActive = true}}});
}

// Deletion waits for the event loop, so the caller can still use the page until it returns there;
// runDecision() relies on this to emit actionFinished() after closing.
void GovernanceFullPage::close() { deleteLater(); }

// setBusy() is virtual, so a derived page switches its own buttons here. A false result from the
// write ends the coroutine without touching the page again.
QCoro::Task<> GovernanceFullPage::runDecision(std::function<QCoro::Task<>(DepartmentService&)> call) {
    setBusy(true);
    std::exception_ptr failure;
    auto writing = awaitWrite(this, runtime_, std::move(call), failure);
    if (!co_await std::move(writing)) co_return;
    if (failure) {
        toastEducationError(this, failure);
        // Only a failure gives the buttons back, so the user can try again. After a success the
        // page stays busy until it is deleted, and a late tap cannot start a second decision.
        setBusy(false);
    } else {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_review_saved"));
        close();
    }
    emit actionFinished();
}

}  // namespace nuvra::attendance
