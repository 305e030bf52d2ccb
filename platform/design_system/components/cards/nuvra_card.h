/*
 * Declares a card widget that surrounds one child and can react to taps. Parameters enter through
 * the constructor or setParams, and both refresh the cached style and margins that painting and
 * hit testing rely on.
 */
#pragma once

#include "platform/design_system/components/cards/card_style.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::design {

struct NuvraCardParams {
    std::optional<QMargins> padding{};  // default: spacing md on all sides
    std::optional<QMargins> margin{};
    // When empty, the card shows no hover or press tint and leaves presses to QWidget.
    std::function<void()> onTap{};
    NuvraCardStyleInput style;
};

// A themed surface around one child.
class NuvraCard : public QWidget {
    Q_OBJECT
public:
    explicit NuvraCard(QWidget* child, NuvraCardParams params = {}, QWidget* parent = nullptr);

    void setParams(NuvraCardParams params);
    const NuvraCardParams& params() const { return params_; }
    const CardStyle& style() const { return style_; }
    QWidget* child() const { return child_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void restyle();
    QRectF bodyRect() const;

    NuvraCardParams params_;
    CardStyle style_;
    QWidget* child_;
    // The caller's margin plus the shadow's room, that is, all the space outside the painted body.
    QMargins outer_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace nuvra::design
