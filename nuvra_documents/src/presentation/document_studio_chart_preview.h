#pragma once

#include <QWidget>

namespace nuvra::documents {

// What the studio shows for a chart the canvas drew: a chart glyph centred
// in the theme's outline colour (the picture itself stays in the canvas).
class DocumentStudioChartPreview final : public QWidget {
public:
    static constexpr int kGlyphSize = 48;

    explicit DocumentStudioChartPreview(QWidget* parent = nullptr);

    // Where the glyph is drawn inside `area`.
    static QRect glyphRect(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nuvra::documents
