#pragma once

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace nuvra {

// What fills the window under the offline banner: the active workspace or
// core screen at the bottom, and the full pages pushed over it.
//
// The contract for screens, workspaces and pages:
//
// - A workspace registers its shell in the unified route builder's table
//   (apps/unified); the scaffold builds it for its route and sets it here as
//   the screen. It receives the typed platform context through
//   `ScaffoldRouteRequest::context` (a `RuntimeContext` notifier): read it
//   when made and follow its `changed` signal; never hold the raw map.
// - A screen is made again only when its route or the signed-in identity
//   changes. Everything else reaches the live widgets:
//   * theme: the scaffold sets the application palette and style sheet;
//     controls that paint from `ControlTheme` restyle on the theme signal
//     (`design::ControlThemeNotifier::changed`), under the scaffold's cross-fade;
//   * language and catalog revision: each widget retranslates its texts on
//     `QEvent::LanguageChange` (sent to every widget for both); the layout
//     direction flips by itself through the application's direction;
//   * offline state: the banner above shows and hides, the screen stays.
//   Typed input, focus, selection and scroll position therefore survive.
// - A full page is pushed with `PlatformRoutingService::openPage` (or a record
//   opener or route handler going through it), which calls `push` here; the
//   task completes when the page closes. A page closes by `closePage` from
//   its own back control, by Alt+Left, the mouse back button or Escape (when
//   no focused widget, overlay, popup or dialog takes that key first; see
//   the scaffold's system back), or by deleting itself. Before a page closes through back, the leave check is asked
//   (by default: confirm when `LeaveGuard` says unsaved work is open).
// - Pages belong to the screen's route: a new screen closes them all.
class PageHost final : public QStackedWidget {
    Q_OBJECT
public:
    // True lets the page go.
    using LeaveCheck = std::function<QCoro::Task<bool>(QWidget* page)>;

    explicit PageHost(QWidget* parent = nullptr);
    ~PageHost() override;

    // Replaces the screen (deleting the old one) and closes every page.
    void setScreen(QWidget* screen, const QString& route);
    QWidget* screen() const { return screen_; }
    const QString& route() const { return route_; }

    // Shows `page` over the screen and owns it; completes when it closes.
    QCoro::Task<> push(QWidget* page);
    // The pushed pages, bottom first.
    std::vector<QWidget*> pages() const;
    QWidget* topPage() const;

    // Closes every pushed page without asking, leaving the screen.
    void closePages();
    // Asks the leave check, then closes the top page; false when nothing
    // was closed.
    QCoro::Task<bool> back();
    // The back control of `pageOrChild`'s page: goes back in its host.
    static void closePage(QWidget* pageOrChild);

    void setLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }

    // Escape belongs to an open popup or dialog and to the focused editor.
    static bool escapeIsTaken();

signals:
    void pageClosed(QWidget* page);

private:
    struct Entry;
    void closeTop();
    void forget(Entry* entry);

    QPointer<QWidget> screen_;
    QString route_;
    std::vector<std::unique_ptr<Entry>> entries_;
    LeaveCheck leaveCheck_;
    bool askingToLeave_ = false;
};

}  // namespace nuvra
