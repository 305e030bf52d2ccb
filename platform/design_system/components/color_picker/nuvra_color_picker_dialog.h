#pragma once

#include "platform/design_system/components/color_picker/material_color_families.h"

#include <QColor>
#include <QDialog>

class QGridLayout;
class QLabel;

namespace nuvra::design {

class ColorSwatchButton;
class ColorValueSlider;
class HueSaturationWheel;
class NuvraButton;
class NuvraSegmentedControl;

// A colour picker in a dialog: the Material primary and accent palettes
// with their shades, black and white, and a hue wheel with a brightness
// bar to fine-tune. Every change made in it is reported at once through
// colorChanged; "Done" only closes. Open it with open(), never exec().
class NuvraColorPickerDialog : public QDialog {
    Q_OBJECT
public:
    enum class Palette { primary, accent, blackAndWhite };

    explicit NuvraColorPickerDialog(const QString& title, QWidget* parent = nullptr);

    // Starts from `color` (opaque); reports nothing.
    void setCurrentColor(const QColor& color);
    QColor currentColor() const { return current_; }

    Palette palette() const { return palette_; }
    void showPalette(Palette palette);
    // The family whose shades are offered; empty when none is chosen.
    QString chosenFamily() const { return family_; }

    NuvraSegmentedControl* paletteChoice() const { return paletteChoice_; }
    // The swatches shown now: the palette's families and the chosen family's shades.
    QList<ColorSwatchButton*> familySwatches() const;
    QList<ColorSwatchButton*> shadeSwatches() const;
    HueSaturationWheel* wheel() const { return wheel_; }
    ColorValueSlider* valueSlider() const { return slider_; }
    NuvraButton* doneButton() const { return done_; }

    static constexpr int kContentWidth = 430;

signals:
    void colorChanged(const QColor& color);

private:
    const std::vector<ColorFamily>& families() const;
    void fillFamilies();
    void chooseFamily(const ColorFamily& family);
    void fillShades(const ColorFamily* family);
    void pick(const QColor& color);
    void pickFromWheel();
    // Wheel, bar, preview and checked swatches from the current colour.
    void follow();
    void restyle();

    QColor current_ = Qt::white;
    double hue_ = 0;
    double saturation_ = 0;
    double value_ = 1;
    Palette palette_ = Palette::primary;
    QString family_;

    QLabel* heading_;
    QLabel* visualHeading_;
    QLabel* fineHeading_;
    NuvraSegmentedControl* paletteChoice_;
    QWidget* familyBox_;
    QGridLayout* familyGrid_;
    QWidget* shadeBox_;
    QGridLayout* shadeGrid_;
    HueSaturationWheel* wheel_;
    ColorValueSlider* slider_;
    QWidget* preview_;
    QLabel* hexText_;
    NuvraButton* done_;
};

}  // namespace nuvra::design
