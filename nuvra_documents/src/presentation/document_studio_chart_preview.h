#pragma once

#include <QString>
#include <QWidget>

namespace nuvra::documents {

// What the studio shows for a chart the canvas drew: the glyph of its chart
// type centred in the theme's outline colour (the picture itself stays in the
// canvas).
class DocumentStudioChartPreview final : public QWidget {
public:
    static constexpr int kGlyphSize = 48;

    explicit DocumentStudioChartPreview(QWidget* parent = nullptr);

    // The Material icon drawn; a chart in general until told its type's.
    void setGlyph(const QString& icon);
    const QString& glyph() const { return glyph_; }

    // Where the glyph is drawn inside `area`.
    static QRect glyphRect(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString glyph_ = QStringLiteral("insert_chart");
};

}  // namespace nuvra::documents
