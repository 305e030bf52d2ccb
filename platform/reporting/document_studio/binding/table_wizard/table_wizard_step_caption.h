#pragma once

#include <QLabel>

namespace nuvra::reporting {

// A step marker's one-line caption. It asks for the width its glyphs cover
// in its current font, not the rounded advance a QLabel asks for (a bold
// caption drew a pixel past that), and elides only when given less.
class TableWizardStepCaption final : public QLabel {
    Q_OBJECT
public:
    explicit TableWizardStepCaption(const QString& text, QWidget* parent = nullptr);

    // Whole pixels the caption covers in its current font.
    int neededWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nuvra::reporting
