#pragma once

#include <QObject>
#include <QSet>

#include <functional>

class QScrollBar;
class QWidget;

namespace nuvra {

// Hears every vertical scroll bar under a widget, also those of views made
// later (a kanban column, the table), and reports each new offset. The
// horizontal bars are ignored.
class MyWorkScrollWatcher : public QObject {
public:
    MyWorkScrollWatcher(QWidget* root, std::function<void(int offset)> onScrolled);

    int watchedCount() const { return int(watched_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(QWidget* widget);

    std::function<void(int)> onScrolled_;
    QSet<QObject*> filtered_;
    QSet<QObject*> watched_;
};

}  // namespace nuvra
