#pragma once

#include "platform/design_system/components/files/file_drop_bridge.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include <QMenu>

namespace nuvra::design {

// A handle an owner may keep across rebuilds; it has no state of its own.
class NuvraFileDropController {};

struct NuvraFileDropZoneParams {
    std::function<void(const std::vector<DroppedFile>&)> onFilesDropped;
    std::function<void(const QString&)> onPasteText;  // optional
    std::function<void()> onAttach;
    NuvraFileDropController* controller = nullptr;
    bool enabled = true;
    QString dropHint;
    QString pasteLabel;
    QString attachLabel;
};

// Wraps a content view with a right-click menu (paste, attach) and the
// paste of plain clipboard text. Drops would show an overlay; the desktop
// bridge delivers none.
class NuvraFileDropZone : public QWidget {
    Q_OBJECT
public:
    NuvraFileDropZone(QWidget* child, NuvraFileDropZoneParams params, QWidget* parent = nullptr);

    void setParams(NuvraFileDropZoneParams params);
    const NuvraFileDropZoneParams& params() const { return params_; }
    QWidget* child() const { return child_; }
    bool isDragging() const { return dragging_; }
    // The open menu, if any.
    QMenu* menu() const { return menu_; }

    // The paste procedure of the menu entry.
    QCoro::Task<> paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True when the press opened the menu.
    bool handlePress(QMouseEvent* event);
    void openMenu(const QPoint& globalPosition);
    void watchChildren(QWidget* widget);

    QWidget* child_;
    QWidget* overlay_;
    NuvraFileDropZoneParams params_;
    QPointer<QMenu> menu_;
    bool dragging_ = false;
};

}  // namespace nuvra::design
