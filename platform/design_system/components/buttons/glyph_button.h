#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace nuvra::design {

struct GlyphButtonParams {
    QString icon{};
    int iconSize = 18;
    QSize minimumSize{28, 28};
    double splashRadius = 16;
    QColor color = Qt::black;
    // Drawn when disabled; default: color at opacity 0.38.
    std::optional<QColor> disabledColor{};
    QString tooltip{};
    std::function<void()> onPressed{};  // none: disabled
    // Fill and outline of the box (icon buttons); none: transparent.
    std::optional<QColor> fill{};
    std::optional<QColor> outline{};
    double radius = 0;  // 0: a round highlight
};

// The compact form: `icon` at `iconSize` in a square of `side` with a round
// highlight of `splashRadius`; the caller adds the tooltip and the action.
inline GlyphButtonParams compactGlyph(QString icon, int iconSize, int side, double splashRadius, QColor color) {
    GlyphButtonParams params;
    params.icon = std::move(icon);
    params.iconSize = iconSize;
    params.minimumSize = QSize(side, side);
    params.splashRadius = splashRadius;
    params.color = color;
    return params;
}

// A small icon-only button: an icon of a given size centred in a box of a
// minimum size, a round hover highlight of the splash radius, a tooltip.
// The compact buttons of the top bar, the pagination and the search box.
class GlyphButton : public QAbstractButton {
    Q_OBJECT
public:
    using Params = GlyphButtonParams;

    explicit GlyphButton(Params params = {}, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return params_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params params_;
};

}  // namespace nuvra::design
