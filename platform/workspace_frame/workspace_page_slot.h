#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra {

// The one page a workspace shows in its frame's content. The page stays
// while its key holds, also when the frame around it is built anew (wide to
// narrow, full screen), so its scroll, selection and typed input survive.
class WorkspacePageSlot {
public:
    QWidget* page() const { return page_; }
    const QString& key() const { return key_; }
    // Whether the shown page was made for `key`.
    bool shows(const QString& key) const { return page_ && key == key_; }

    // Unless the page for `key` already shows: the old page is hidden and
    // deleted once its events are done, and `make` builds the new one, which
    // joins the layout of `host`.
    QWidget* show(QWidget* host, const QString& key, const std::function<QWidget*()>& make);
    // Before the frame holding the page goes: the page leaves it.
    void takeOut();
    // The page joins the content of a frame built anew.
    void putInto(QWidget* host);
    // The next show builds a page even for the same key.
    void forget() { key_.clear(); }

private:
    QPointer<QWidget> page_;
    QString key_;
};

}  // namespace nuvra
