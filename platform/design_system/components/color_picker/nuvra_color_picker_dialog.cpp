/*
 * Keeps one colour in step across the swatches, wheel, brightness slider, hex text and preview.
 * Swatch clicks end in pick(), wheel and slider moves in pickFromWheel(); both update the state,
 * refresh through follow() and then emit colorChanged, while setCurrentColor() and showPalette()
 * stop at follow() and stay silent. The colour is held twice, as current_ and as hue_, saturation_
 * and value_, because an RGB grey cannot remember a hue. Swatches are found through their two
 * grids, so follow() has to run after those are refilled.
 */
#include "platform/design_system/components/color_picker/nuvra_color_picker_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/color_picker/color_swatch_button.h"
#include "platform/design_system/components/color_picker/color_value_slider.h"
#include "platform/design_system/components/color_picker/hue_saturation_wheel.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

namespace nuvra::design {
namespace {

// Both grids fill row by row: with 8 columns, index 9 lands in row 1, column 1.
constexpr int kFamilyColumns = 8;
constexpr int kShadeColumns = 5;

struct PaletteRow {
    NuvraColorPickerDialog::Palette palette;
    const char* key;
    const char* label;
};

// The row order is the segment order, and a tapped segment's index is looked up here directly. The
// first row has to stay primary, since the dialog starts with palette_ at primary and segment 0
// selected. setCurrentColor() searches in this order too, so a colour held by two palettes opens
// in the earlier one.
const PaletteRow kPalettes[] = {
    {NuvraColorPickerDialog::Palette::primary, "primary", "Primary"},
    {NuvraColorPickerDialog::Palette::accent, "accent", "Accent"},
    {NuvraColorPickerDialog::Palette::blackAndWhite, "black_white", "Black & White"},
};

// Returns references, not copies, because the click handlers in fillFamilies() keep pointing into
// these lists. With no default case, a compiler can warn about a palette that was added without a
// list.
const std::vector<ColorFamily>& familiesOf(NuvraColorPickerDialog::Palette palette) {
    switch (palette) {
    case NuvraColorPickerDialog::Palette::accent: return accentColorFamilies();
    case NuvraColorPickerDialog::Palette::blackAndWhite: return blackAndWhiteFamilies();
    case NuvraColorPickerDialog::Palette::primary: break;
    }
    return primaryColorFamilies();
}

QList<ColorSwatchButton*> swatchesIn(QGridLayout* grid) {
    QList<ColorSwatchButton*> out;
    // widget() is null for an item that holds no widget; the cast passes null through, so such
    // items are skipped.
    for (int i = 0; i < grid->count(); ++i)
        if (auto* swatch = qobject_cast<ColorSwatchButton*>(grid->itemAt(i)->widget())) out.push_back(swatch);
    return out;
}

}  // namespace

NuvraColorPickerDialog::NuvraColorPickerDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("nuvra_color_picker"));
    setWindowTitle(title);
    setModal(true);

    // Has no parent until setWidget() below hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = design::flushColumn(content, 12);
    heading_ = makePlainLabel(QStringLiteral("Choose a color"), content);
    column->addWidget(heading_);
    visualHeading_ = makePlainLabel(QStringLiteral("Visual picker"), content);
    column->addWidget(visualHeading_);

    NuvraSegmentedControlParams choice;
    for (const PaletteRow& row : kPalettes)
        choice.segments.push_back({QStringLiteral("nuvra_color_picker_palette.") + QString::fromLatin1(row.key),
                                   {},
                                   QString::fromLatin1(row.label),
                                   {}});
    choice.selected = 0;
    choice.onTapped = [this](int index) { showPalette(kPalettes[index].palette); };
    paletteChoice_ = new NuvraSegmentedControl(choice, content);
    paletteChoice_->setObjectName(QStringLiteral("nuvra_color_picker_palette"));
    column->addWidget(paletteChoice_, 0, Qt::AlignLeading);

    familyBox_ = new QWidget(content);
    familyGrid_ = new QGridLayout(familyBox_);
    familyGrid_->setContentsMargins(0, 0, 0, 0);
    familyGrid_->setSpacing(4);
    column->addWidget(familyBox_, 0, Qt::AlignLeading);
    shadeBox_ = new QWidget(content);
    shadeGrid_ = new QGridLayout(shadeBox_);
    shadeGrid_->setContentsMargins(0, 0, 0, 0);
    shadeGrid_->setSpacing(4);
    column->addWidget(shadeBox_, 0, Qt::AlignLeading);

    fineHeading_ = makePlainLabel(QStringLiteral("Fine tune the color"), content);
    column->addWidget(fineHeading_);
    wheel_ = new HueSaturationWheel(content);
    wheel_->setObjectName(QStringLiteral("nuvra_color_picker_wheel"));
    wheel_->setFixedSize(200, 200);
    column->addWidget(wheel_, 0, Qt::AlignHCenter);
    slider_ = new ColorValueSlider(content);
    slider_->setObjectName(QStringLiteral("nuvra_color_picker_value"));
    column->addWidget(slider_);
    auto* readout = new QHBoxLayout;
    preview_ = new QWidget(content);
    preview_->setObjectName(QStringLiteral("nuvra_color_picker_preview"));
    preview_->setAttribute(Qt::WA_StyledBackground);
    preview_->setFixedSize(32, 32);
    readout->addWidget(preview_);
    hexText_ = makePlainLabel({}, content);
    hexText_->setObjectName(QStringLiteral("nuvra_color_picker_hex"));
    hexText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readout->addWidget(hexText_, 1);
    column->addLayout(readout);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows its layout as the palettes change.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The extra 20 leaves room for a vertical scroll bar; with the horizontal bar off, a covered
    // right edge could not be scrolled into view.
    scroll->setFixedWidth(kContentWidth + 20);

    done_ = new NuvraButton({.label = QStringLiteral("Done"), .onPressed = [this] { accept(); }});
    done_->setObjectName(QStringLiteral("nuvra_color_picker_done"));
    auto* frame = design::paddedColumn(this, QMargins(24, 24, 24, 16), 16);
    frame->addWidget(scroll, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(done_);
    frame->addLayout(actions);
    // 430 + 68 = 498, the 450 of the scroll area plus a margin of 24 on either side.
    resize(kContentWidth + 68, 640);

    connect(wheel_, &HueSaturationWheel::picked, this, [this](double hue, double saturation) {
        hue_ = hue;
        saturation_ = saturation;
        pickFromWheel();
    });
    connect(slider_, &ColorValueSlider::valueChanged, this, [this](double value) {
        value_ = value;
        pickFromWheel();
    });
    fillFamilies();
    fillShades(nullptr);
    watchRestyle(this, [this] { restyle(); });
    restyle();
    follow();
}

const std::vector<ColorFamily>& NuvraColorPickerDialog::families() const { return familiesOf(palette_); }

void NuvraColorPickerDialog::setCurrentColor(const QColor& color) {
    // QColor equality also compares the colour model and alpha, so the colour is made opaque RGB
    // before it is matched against the shades. An invalid colour becomes white.
    current_ = color.isValid() ? color.toRgb() : QColor(Qt::white);
    current_.setAlpha(255);
    // An achromatic colour has no hue of its own: the wheel keeps its angle.
    if (current_.hsvHueF() >= 0) hue_ = current_.hsvHueF();
    saturation_ = current_.hsvSaturationF();
    value_ = current_.valueF();
    // Offer the shades of the family the colour belongs to, in whichever palette holds it.
    for (const PaletteRow& row : kPalettes) {
        for (const ColorFamily& family : familiesOf(row.palette)) {
            for (const ColorShade& shade : family.shades) {
                if (shade.color != current_) continue;
                // showPalette() clears the chosen family, so it has to come before chooseFamily().
                // Skipping it when the palette is already shown saves rebuilding the family
                // swatches.
                if (palette_ != row.palette) showPalette(row.palette);
                chooseFamily(family);
                follow();
                return;
            }
        }
    }
    follow();
}

// Serves both a tap on the control and setCurrentColor(), so the selected segment is set here as
// well. Editing a copy of the control's parameters keeps its segments and callback. The current
// colour does not change, and the shades stay hidden until a family is chosen.
void NuvraColorPickerDialog::showPalette(Palette palette) {
    palette_ = palette;
    family_.clear();
    NuvraSegmentedControlParams choice = paletteChoice_->params();
    for (int i = 0; i < int(std::size(kPalettes)); ++i)
        if (kPalettes[i].palette == palette) choice.selected = i;
    paletteChoice_->setParams(std::move(choice));
    fillFamilies();
    fillShades(nullptr);
    follow();
}

QList<ColorSwatchButton*> NuvraColorPickerDialog::familySwatches() const { return swatchesIn(familyGrid_); }

QList<ColorSwatchButton*> NuvraColorPickerDialog::shadeSwatches() const { return swatchesIn(shadeGrid_); }

void NuvraColorPickerDialog::fillFamilies() {
    clearLayout(familyGrid_);
    int index = 0;
    for (const ColorFamily& family : families()) {
        auto* swatch = new ColorSwatchButton(family.main, {}, 42, familyBox_);
        swatch->setObjectName(QStringLiteral("nuvra_color_picker_family.") + family.name);
        swatch->setAccessibleName(family.name);
        // Captures the family by reference, which holds only while the palette lists outlive the
        // swatches unchanged. The shades are built first so that follow(), reached through pick(),
        // can tick the one equal to the main colour.
        connect(swatch, &QAbstractButton::clicked, this, [this, &family] {
            chooseFamily(family);
            pick(family.main);
        });
        familyGrid_->addWidget(swatch, index / kFamilyColumns, index % kFamilyColumns);
        ++index;
    }
}

void NuvraColorPickerDialog::chooseFamily(const ColorFamily& family) {
    family_ = family.name;
    // Black and white are shades of their own.
    fillShades(palette_ == Palette::blackAndWhite ? nullptr : &family);
}

void NuvraColorPickerDialog::fillShades(const ColorFamily* family) {
    clearLayout(shadeGrid_);
    // A hidden box takes no room in the column, so there is no gap while no shades are offered.
    shadeBox_->setVisible(family != nullptr);
    if (!family) return;
    int index = 0;
    for (const ColorShade& shade : family->shades) {
        auto* swatch = new ColorSwatchButton(shade.color, shade.label, 48, shadeBox_);
        swatch->setObjectName(QStringLiteral("nuvra_color_picker_shade.") + shade.label);
        connect(swatch, &QAbstractButton::clicked, this, [this, color = shade.color] { pick(color); });
        shadeGrid_->addWidget(swatch, index / kShadeColumns, index % kShadeColumns);
        ++index;
    }
}

void NuvraColorPickerDialog::pick(const QColor& color) {
    current_ = color;
    if (color.hsvHueF() >= 0) hue_ = color.hsvHueF();
    saturation_ = color.hsvSaturationF();
    value_ = color.valueF();
    follow();
    emit colorChanged(current_);
}

void NuvraColorPickerDialog::pickFromWheel() {
    // Built from the stored parts, not read back from current_. With hue 0.5 and saturation 1,
    // sliding the value to 0 gives #000000 and sliding it back to 1 gives #00FFFF again; taken
    // from the black, both hue and saturation would be lost.
    current_ = QColor::fromHsvF(hue_, saturation_, value_).toRgb();
    follow();
    emit colorChanged(current_);
}

void NuvraColorPickerDialog::follow() {
    wheel_->setHueSaturation(hue_, saturation_);
    wheel_->setValue(value_);
    slider_->setHueSaturation(hue_, saturation_);
    slider_->setValue(value_);
    const QString hex = current_.name(QColor::HexRgb).toUpper();
    hexText_->setText(hex);
    preview_->setStyleSheet(
        QStringLiteral("#nuvra_color_picker_preview { background: %1; border: 1px solid #80808080; border-radius: 16px; }")
            .arg(hex));
    // The dot makes the whole name count: a chosen "Blue" does not tick "Light Blue".
    for (ColorSwatchButton* swatch : familySwatches())
        swatch->setChecked(swatch->objectName().endsWith(QLatin1Char('.') + family_) && !family_.isEmpty());
    // Equality is exact on QColor's 16-bit channels, so a wheel colour can show the same hex text
    // as a shade and still not tick it.
    for (ColorSwatchButton* swatch : shadeSwatches()) swatch->setChecked(swatch->color() == current_);
}

// Runs once from the constructor and again from the restyle hook. Themes without an
// onSurfaceVariant fall back to textSecondary.
void NuvraColorPickerDialog::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    applyLabelStyle(heading_, themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    const QColor muted = theme.onSurfaceVariant.value_or(theme.textSecondary);
    applyLabelStyle(visualHeading_, themeFont(theme, theme.type.labelLarge, 600), muted);
    applyLabelStyle(fineHeading_, themeFont(theme, theme.type.labelLarge, 600), muted);
    applyLabelStyle(hexText_, themeFont(theme, theme.type.bodyMedium, 600), theme.onSurface);
}

}  // namespace nuvra::design
