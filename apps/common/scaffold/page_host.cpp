/*
 * Keeps one screen at the bottom of a stacked widget and a stack of pages over it, and lets a
 * caller await the end of a page it pushed. `push` records an entry and suspends on that entry's
 * signal; `back`, `closePages`, a new screen, the destructor or the page's own deletion all end in
 * `forget`, which drops the entry, picks the widget to show and resumes the pusher.
 */
#include "apps/common/scaffold/page_host.h"

#include "platform/common/async.h"
#include "platform/design_system/components/dialogs/leave_confirmation.h"

#include <QCoro/QCoroSignal>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace nuvra {

namespace {

// Tells the pusher its page has closed; also when the host goes first. The
// pusher's frame owns it: the awaited signal is delivered queued, so it must
// outlive the host and the page.
class PageClosing : public QObject {
    Q_OBJECT
signals:
    void closed();
};

// Read-only editors count too, since just the type is tested. A null widget gives false, so
// `escapeIsTaken` can pass the focus widget unchecked.
bool isEditor(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

}  // namespace

struct PageHost::Entry {
    QPointer<QWidget> page;
    // Borrowed from the frame of `push`, which stays suspended until `forget` emits through it.
    QObject* closing = nullptr;
};

PageHost::PageHost(QWidget* parent) : QStackedWidget(parent), leaveCheck_(design::confirmLeavingUnsavedWork) {
    setObjectName(QStringLiteral("nuvra_page_host"));
}

PageHost::~PageHost() {
    // Pushers resume before their pages go.
    while (!entries_.empty()) closeTop();
}

void PageHost::closePages() {
    while (!entries_.empty()) closeTop();
}

void PageHost::setScreen(QWidget* screen, const QString& route) {
    // Pages go while `screen_` still holds the old screen, which `forget` falls back to once no
    // page is left.
    closePages();
    if (screen_) {
        removeWidget(screen_);
        screen_->deleteLater();
    }
    screen_ = screen;
    route_ = route;
    if (!screen) return;
    addWidget(screen);
    setCurrentWidget(screen);
}

QCoro::Task<> PageHost::push(QWidget* page) {
    if (page == nullptr) co_return;
    const auto closing = std::make_unique<PageClosing>();
    auto entry = std::make_unique<Entry>();
    entry->page = page;
    entry->closing = closing.get();
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // A page that deletes itself has closed.
    connect(page, &QObject::destroyed, closing.get(), [this, raw] { forget(raw); });
    // The entry and its `destroyed` connection are already in place, so `topPage` and `forget`
    // know the page before it is shown.
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus(Qt::OtherFocusReason);
    co_await qCoro(closing.get(), &PageClosing::closed);
}

std::vector<QWidget*> PageHost::pages() const {
    std::vector<QWidget*> out;
    for (const auto& entry : entries_) {
        if (entry->page) out.push_back(entry->page);
    }
    return out;
}

QWidget* PageHost::topPage() const { return entries_.empty() ? nullptr : entries_.back()->page.data(); }

QCoro::Task<bool> PageHost::back() {
    // A second request while the question is open, such as a repeated key press, returns false
    // instead of asking twice.
    if (entries_.empty() || askingToLeave_) co_return false;
    const QPointer<PageHost> self(this);
    const QPointer<QWidget> page = topPage();
    bool leave = true;
    if (leaveCheck_) {
        askingToLeave_ = true;
        auto asking = leaveCheck_(page);
        leave = co_await std::move(asking);
        // The host may be deleted during the await, so `self` is tested before any member is
        // touched.
        if (!self) co_return false;
        askingToLeave_ = false;
    }
    // The page may have gone on its own while the question was open.
    if (!leave || !page || page != topPage()) co_return false;
    closeTop();
    co_return true;
}

void PageHost::closePage(QWidget* pageOrChild) {
    for (QWidget* widget = pageOrChild; widget != nullptr; widget = widget->parentWidget()) {
        // Matches just the top page of a host: from a button the walk goes button, page, and stops
        // where the parent is the host. A covered page does not match, and the walk goes on to any
        // outer host.
        if (auto* host = qobject_cast<PageHost*>(widget->parentWidget()); host && host->topPage() == widget) {
            fireAndForget(host->back(), QStringLiteral("page back"));
            return;
        }
    }
}

void PageHost::closeTop() {
    Entry* entry = entries_.back().get();
    QWidget* page = entry->page;
    if (page) {
        // Without this the later deletion of the page would call `forget` a second time for the
        // same entry.
        disconnect(page, &QObject::destroyed, entry->closing, nullptr);
        removeWidget(page);
        page->deleteLater();
    }
    forget(entry);
}

// Searches by address without dereferencing `entry`, so an unknown one is ignored.
void PageHost::forget(Entry* entry) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it == entries_.end()) return;
    std::unique_ptr<Entry> owned = std::move(*it);
    entries_.erase(it);
    // Runs after the erase, so `topPage` is already the page below, or the same top page when a
    // covered one went.
    if (QWidget* next = topPage() ? topPage() : screen_.data()) setCurrentWidget(next);
    // The pointer is null when the page was deleted directly, because the `QPointer` has cleared
    // by the time `destroyed` fires.
    emit pageClosed(owned->page);
    emit static_cast<PageClosing*>(owned->closing)->closed();
}

bool PageHost::escapeIsTaken() {
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) return true;
    return isEditor(QApplication::focusWidget());
}

}  // namespace nuvra

#include "page_host.moc"
