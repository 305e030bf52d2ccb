/*
 * Runs a callback on the widget's LanguageChange events through an event filter that is the
 * widget's child and is deleted with it.
 */
#include "platform/design_system/support/retranslate_hook.h"

#include <QEvent>
#include <QWidget>

namespace nuvra::design {

namespace {

class RetranslateFilter : public QObject {
public:
    RetranslateFilter(QWidget* widget, std::function<void()> retranslate)
        : QObject(widget), retranslate_(std::move(retranslate)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) retranslate_();
        // The event goes on, so the widget can still handle it and pass it to its children.
        return false;
    }

private:
    std::function<void()> retranslate_;
};

}  // namespace

void watchRetranslate(QWidget* widget, std::function<void()> retranslate) {
    new RetranslateFilter(widget, std::move(retranslate));
}

}  // namespace nuvra::design
