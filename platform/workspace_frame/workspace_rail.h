#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

class QVariantAnimation;
class QVBoxLayout;

namespace nuvra {

// Paints a side navigation's fill and the line along its end edge.
void paintWorkspaceRail(QWidget& rail);
// A one-pixel line across a side navigation, between its sections.
QWidget* workspaceRailDivider(const design::ControlTheme& theme, const QString& name = {});

// A workspace's side navigation: expanded or a narrow icon rail, moving
// between the two widths (at once when animations are reduced); built again
// on a theme or language change. In a drawer it is always expanded and
// reports no hover.
class WorkspaceRail : public QWidget {
    Q_OBJECT
public:
    virtual bool isExpanded() const = 0;
    int targetWidth() const { return isExpanded() ? expandedWidth_ : collapsedWidth_; }

protected:
    WorkspaceRail(int expandedWidth, int collapsedWidth, bool inDrawer, QWidget* parent);

    bool inDrawer() const { return inDrawer_; }
    // Builds the content for the current state, theme and language.
    virtual void rebuild() = 0;
    // The pointer came over the rail or left it.
    virtual void hoverChanged(bool over) = 0;
    void animateWidth();
    // A new, empty body in place of the shown one, which leaves the layout at
    // once and is deleted after the click that may be running in it.
    QWidget* replaceBody();
    // The body joins the rail, laid out at the target width from the start and
    // clipped while the width moves.
    void placeBody(Qt::Alignment alignment = {});

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int expandedWidth_;
    int collapsedWidth_;
    bool inDrawer_;
    QVariantAnimation* widthAnimation_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
};

}  // namespace nuvra
