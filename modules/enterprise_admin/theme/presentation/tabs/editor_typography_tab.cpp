/*
 * Ties a font dropdown, a font scale slider and a specimen to the active variant of the draft. A
 * user's choice is written to the draft with updateTypography() and then reported through
 * changed(); the callbacks do not touch the widgets. render() goes the other way: it reads family
 * and scale from the draft and sets the dropdown, slider, caption and specimen from them. The
 * constructor ends with render(), so every widget must exist by then.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_typography_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/step_slider.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/label_style.h"
#include "platform/theme/typography/font_families.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>

namespace nuvra {

namespace {

const SliderSteps kScaleSteps{0.8, 1.4, 12};

// Size is in logical pixels before the draft's font scale is applied; weight is cast to
// QFont::Weight, which takes 1 to 1000.
struct SpecimenLine {
    const char* text;
    double size;
    int weight;
    bool muted;
};

// render() pairs entry i with specimen_[i], which the constructor fills by walking this array, so
// both loops must keep the same order.
const SpecimenLine kSpecimen[] = {
    {"عنوان رئيسي كبير — Large Display Heading", 24, 700, false},
    {"عنوان قسم فرعي — Section Subheading", 18, 600, false},
    {"نص المحتوى الأساسي: منصة نوفرا للمؤسسات الطبية والتعليمية والمالية مع دعم كامل للغة العربية. Standard body "
     "content: Nuvra enterprise platform with multi-variant dynamic theming and WCAG 2.1 compliance.",
     14, 400, false},
    {"بيانات ثانوية توضيحية — Secondary metadata caption text", 12, 400, true},
};

// Two fixed decimals: 1 gives "1.00x". QString::number ignores the locale, so the separator stays
// a point.
QString scaleLabel(double scale) { return QString::number(scale, 'f', 2) + QLatin1Char('x'); }

// Asking Qt for a family it does not have costs a font search; only
// installed or bundled families are drawn in their own font.
bool isAvailable(const QString& family) {
    // The bundled check comes first, so the installed families are listed only when it fails.
    return theme::isBundledFontFamily(family) || QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The font is stored on the entry itself, so this is repeated after setParams() in render().
// Entries that are not available keep the combo's own font.
void drawEntriesInTheirFont(QComboBox* combo) {
    for (int i = 0; i < combo->count(); ++i)
        if (isAvailable(combo->itemText(i))) combo->setItemData(i, QFont(combo->itemText(i)), Qt::FontRole);
}

}  // namespace

const QStringList& EditorTypographyTab::fontFamilies() { return theme::supportedFontFamilies(); }

EditorTypographyTab::EditorTypographyTab(std::shared_ptr<ThemeDraftEditingState> state, std::function<void()> onChanged,
                                         QWidget* parent)
    : EditorTab(std::move(state), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_typography"));
    QVBoxLayout* cardColumn = variantCardColumn();

    auto* scaling = new QWidget;
    auto* rows = design::flushColumn(scaling, 12);
    // The params live in a member because render() compares their value with the draft's font and
    // hands the whole set back to setParams().
    design::NuvraDropdown<QString>::Params& fontParams = fontParams_;
    fontParams.label = QStringLiteral("Primary Application Font");
    for (const QString& family : fontFamilies()) fontParams.options.push_back({family, family});
    fontParams.onChanged = [this](const QString& family) {
        draft().updateTypography(family);
        changed();
    };
    font_ = new design::NuvraDropdown<QString>(
        fontParams, [](const QString& f) { return f; }, scaling);
    font_->setObjectName(QStringLiteral("theme_editor_font"));
    rows->addWidget(font_);
    auto* scaleRow = new QHBoxLayout;
    scaleText_ = design::makePlainLabel({}, scaling);
    scaleText_->setObjectName(QStringLiteral("theme_editor_font_scale_text"));
    scaleRow->addWidget(scaleText_);
    scale_ = new StepSlider(kScaleSteps, scaling);
    scale_->setObjectName(QStringLiteral("theme_editor_font_scale"));
    connect(scale_, &StepSlider::moved, this, [this](double scale) {
        // Only the scale is given; the family slot is std::nullopt because the dropdown sets that.
        draft().updateTypography(std::nullopt, scale);
        changed();
    });
    scaleRow->addWidget(scale_, 1);
    rows->addLayout(scaleRow);
    auto* scalingCard = addCard(QStringLiteral("Font Family & Scaling"), scaling);
    cardColumn->addWidget(scalingCard);

    auto* preview = new QWidget;
    auto* lines = design::flushColumn(preview, 10);
    for (const SpecimenLine& line : kSpecimen) {
        QLabel* label = design::makePlainLabel(QString::fromUtf8(line.text), preview);
        label->setWordWrap(true);
        if (line.muted) label->setForegroundRole(QPalette::PlaceholderText);
        lines->addWidget(label);
        specimen_.push_back(label);
    }
    cardColumn->addWidget(addCard(QStringLiteral("Dual-Language Typography Preview"), preview));
    column()->addStretch(1);

    // render() does this only when the shown font differs from fontParams_.value, so the first set
    // of entries is handled here.
    drawEntriesInTheirFont(font_->comboBox());
    render();
}

// Falls back at three points: no active variant, no "primary" family, or no "default" entry in it.
QString EditorTypographyTab::currentFont() const {
    const DraftVariant* active = variant();
    if (!active) return kDefaultFont;
    const OrderedMap<QString>* primary = active->tokens.typography->fontFamilies.find(QStringLiteral("primary"));
    const QString* font = primary ? primary->find(QStringLiteral("default")) : nullptr;
    return font ? *font : kDefaultFont;
}

void EditorTypographyTab::render() {
    const DraftVariant* active = showVariantCards();
    if (!active) return;
    const QString font = currentFont();
    const double scale = active->tokens.typography->fontScale;
    // The dropdown can only show a listed family. For a stored family outside the list it shows
    // kDefaultFont, while specimenFamily_ still reports the stored name.
    const QString shown = fontFamilies().contains(font) ? font : kDefaultFont;
    // Moving the slider also leads here, so the dropdown is set again only when its font really
    // changes.
    if (fontParams_.value != shown) {
        fontParams_.value = shown;
        font_->setParams(fontParams_);
        drawEntriesInTheirFont(font_->comboBox());
    }
    scaleText_->setText(QStringLiteral("Global Font Scale: ") + scaleLabel(scale));
    scale_->showValue(scale, scaleLabel(scale));
    specimenFamily_ = font;
    // Asked once for all lines, since it may have to list the installed families.
    const bool drawable = isAvailable(font);
    int index = 0;
    for (const SpecimenLine& line : kSpecimen) {
        QLabel* label = specimen_.at(size_t(index++));
        QFont specimenFont = label->font();
        if (drawable) specimenFont.setFamily(font);
        // Scaled from the table's size, not the label's current one, so repeated renders do not
        // add up: 24 at scale 1.25 is 30 each time.
        design::setLogicalPixelSize(specimenFont, line.size * scale);
        specimenFont.setWeight(QFont::Weight(line.weight));
        label->setFont(specimenFont);
    }
}

}  // namespace nuvra
