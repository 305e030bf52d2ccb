/*
 * Runs a restyle callback from a small QObject that filters the widget's events and listens to the
 * theme notifier. The widget is its parent, which sets its lifetime and tells the filter which
 * object's events count.
 */
#include "platform/design_system/support/restyle_hook.h"

#include "platform/design_system/support/control_theme.h"

#include <QEvent>
#include <QWidget>

namespace nuvra::design {

namespace {

class RestyleFilter : public QObject {
public:
    RestyleFilter(QWidget* widget, std::function<void()> restyle) : QObject(widget), restyle_(std::move(restyle)) {
        widget->installEventFilter(this);
        // With the filter as context, the connection ends when the filter is destroyed with its
        // widget.
        connect(ControlThemeNotifier::instance(), &ControlThemeNotifier::changed, this, [this] { restyle_(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show covers descendants of a subtree moved under another theme or marker.
        if (watched == parent() && (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::ParentChange ||
                                    event->type() == QEvent::Show)) {
            restyle_();
        }
        // The event still goes on to the widget, which does its own handling after the restyle.
        return false;
    }

private:
    std::function<void()> restyle_;
};

}  // namespace

void watchRestyle(QWidget* widget, std::function<void()> restyle) { new RestyleFilter(widget, std::move(restyle)); }

}  // namespace nuvra::design
