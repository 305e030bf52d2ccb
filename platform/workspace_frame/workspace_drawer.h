#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace nuvra {

struct WorkspaceDrawerParams {
    QString scrimName;
    QColor scrimColour{0, 0, 0, 96};
    // None: the panel's own fixed width.
    int width = 0;
    // The part of the host the drawer covers; none: all of it.
    std::function<QRect()> area;
};

// A side panel sliding over its host from the start edge, above a scrim that
// closes it on a click beside the panel. While it is open the document canvas
// is told that an overlay covers it.
class WorkspaceDrawer final : public QObject {
public:
    // The panel is a child of `host`, hidden until the drawer opens.
    WorkspaceDrawer(QWidget* host, QWidget* panel, WorkspaceDrawerParams params);
    ~WorkspaceDrawer() override;

    bool isOpen() const { return open_; }
    void open() { setOpen(true); }
    void close() { setOpen(false); }
    // Places the scrim and the panel again (the host was resized).
    void relayout();
    QWidget* scrim() const { return scrim_; }

private:
    void setOpen(bool open);

    QWidget* host_;
    QWidget* panel_;
    QWidget* scrim_;
    WorkspaceDrawerParams params_;
    bool open_ = false;
};

}  // namespace nuvra
