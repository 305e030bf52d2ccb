#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;

namespace nuvra::design {

class GlyphButton;

// The drawer's look from the "drawer" tokens: "radius" (a number or numeric
// text; default radius lg) and "background" (a hex colour; default surface).
struct DrawerStyle {
    double radius = 12;
    QColor background;
};
DrawerStyle drawerStyle(const ControlTheme& theme);

struct NuvraDetailsDrawerParams {
    QString title;
    QString subtitle;
    std::function<void()> onClose;
    std::vector<QWidget*> actions;  // the drawer takes ownership
};

// The fixed-width side panel with a record's details: header with close,
// scrolling body, optional action bar.
class NuvraDetailsDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;

    NuvraDetailsDrawer(QWidget* content, NuvraDetailsDrawerParams params, QWidget* parent = nullptr);

    const DrawerStyle& style() const { return style_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    GlyphButton* closeButton() const { return close_; }
    QWidget* actionBar() const { return actionBar_; }
    QScrollArea* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    NuvraDetailsDrawerParams params_;
    DrawerStyle style_;
    QWidget* header_;
    QLabel* title_;
    QLabel* subtitle_;
    GlyphButton* close_;
    QScrollArea* body_;
    QWidget* actionBar_ = nullptr;
};

}  // namespace nuvra::design
