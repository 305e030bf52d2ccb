#pragma once

#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <array>
#include <functional>
#include <optional>

namespace nuvra::documents {

// The fixed palette, in display order; passed on exactly as written here.
inline constexpr std::array<const char*, 12> kRibbonPalette{"#000000", "#434343", "#666666", "#999999", "#CCCCCC", "#FFFFFF",
                                                            "#E02424", "#E3A008", "#0E9F6E", "#3F83F8", "#9061F9", "#E74694"};

// The bar's colour for a current colour: "#" and six hexadecimal digits,
// opaque; anything else leaves the bar clear.
std::optional<QColor> ribbonColorBar(const std::optional<QString>& color);

// A glyph over a thin bar of the current colour; a tap opens the palette
// below it, and a swatch's tap closes it and passes the swatch's colour on.
class RibbonColorPicker final : public QToolButton {
    Q_OBJECT
public:
    using ColorHandler = std::function<void(const QString& color)>;

    RibbonColorPicker(RibbonIcon icon, const QString& tooltip, ColorHandler onColorSelected, QWidget* parent = nullptr);

    void present(const std::optional<QString>& currentColor, bool enabled);
    std::optional<QColor> barColor() const { return bar_; }
    // The open palette, if any.
    QMenu* palette() const { return palette_; }
    void showColorPalette();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorHandler onColorSelected_;
    std::optional<QColor> bar_;
    QPointer<QMenu> palette_;
};

}  // namespace nuvra::documents
