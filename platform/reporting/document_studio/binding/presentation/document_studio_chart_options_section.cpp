/*
 * Lays out a chart's presentation settings and keeps them in step with the caller's values.
 * Widgets and signal connections are made once in the constructor; setParams replaces params_,
 * pushes the values into the widgets and hides those that don't fit the chart type. Signal
 * handlers look up params_ when they run and so reach the callbacks and text controllers of the
 * latest setParams. Text fields write into the caller's controllers, whereas switches, slider and
 * dropdowns report through setters. The palette chips, which paint themselves, also live here.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_options_section.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraDropdown;

namespace {

// Top N "all values" travels as 0 inside the dropdown.
constexpr int kAllValues = 0;

// Drops the first character and reads the rest as hexadecimal: #1A2B3C becomes 0x1A2B3C, that is
// red 26, green 43, blue 60. fromRgb ignores the alpha bits, so six digits give an opaque colour.
// Text that doesn't parse yields 0 and therefore black.
QColor presetColour(const QString& hex) { return QColor::fromRgb(QRgb(hex.mid(1).toUInt(nullptr, 16))); }

// Returns the whole row, so that a caller can hide label and switch together, and hands the switch
// back through the pointer reference. The text is a separate label widget, which is why the switch
// also gets it as its accessible name.
QWidget* switchRow(const QString& text, design::NuvraSwitch*& toggle, const char* name) {
    auto* row = new QWidget;
    auto* layout = design::flushRow(row);
    layout->addWidget(design::makePlainLabel(text), 1);
    toggle = new design::NuvraSwitch;
    toggle->setObjectName(QString::fromLatin1(name));
    toggle->setAccessibleName(text);
    layout->addWidget(toggle);
    return row;
}

// Builds the label key from the prefix and the lower-case word, so chart_sort_ with a word ASC
// would look up chart_sort_asc, while the word keeps its case as the value. onChanged stays empty;
// the caller has to set it before passing the result on.
NuvraDropdown<QString>::Params wordChoices(const PlatformDocumentStudioLocalizations& texts, const QString& label,
                                           const QString& prefix, const QStringList& words, const QString& value) {
    NuvraDropdown<QString>::Params params;
    params.label = label;
    for (const QString& word : words) params.options.push_back({word, texts.text(prefix + word.toLower())});
    params.value = value;
    return params;
}

}  // namespace

PalettePresetChip::PalettePresetChip(QString name, QStringList colours, QWidget* parent)
    : QAbstractButton(parent), colours_(std::move(colours)) {
    setText(name);
    setAccessibleName(name);
    setObjectName(QStringLiteral("chart-palette-") + name.toLower());
    setCursor(Qt::PointingHandCursor);
}

// Must agree with the offsets in paintEvent: 12 margin, 22 for the dots, 6 gap, the text, 12
// margin. A name 40 wide gives 92 by 32.
QSize PalettePresetChip::sizeHint() const { return {12 + 22 + 6 + fontMetrics().horizontalAdvance(text()) + 12, 32}; }

void PalettePresetChip::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.outlineVariant, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel outline fully inside the widget. At the hinted
    // height of 32, a radius of 16 makes the ends round.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Three equal dots in a row 22 wide, before the name.
    const double dot = 22.0 / 3.0;
    // Fewer than three colours simply give fewer dots. Each slot is about 7.33 wide, so left to
    // right they start at 12, 19.33 and 26.67. Right to left, the first dot of a chip 92 wide
    // starts at 72.67, which keeps the first colour nearest the leading edge.
    for (int i = 0; i < 3 && i < colours_.size(); ++i) {
        const double x = rtl ? width() - 12 - (i + 1) * dot : 12 + i * dot;
        painter.setPen(Qt::NoPen);
        painter.setBrush(presetColour(colours_.at(i)));
        painter.drawEllipse(QRectF(x + 0.5, height() / 2.0 - dot / 2 + 0.5, dot - 1, dot - 1));
    }
    painter.setPen(isEnabled() ? theme.onSurface : theme.textSecondary);
    // The 40 on the left is the margin, dots and gap of sizeHint. The rectangle is worked out for
    // left to right, then visualRect mirrors it, so the name stays clear of the dots in both
    // directions.
    const QRect textRect = rect().adjusted(12 + 22 + 6, 0, -12, 0);
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), textRect), Qt::AlignVCenter | Qt::AlignLeading, text());
}

// Creates every control whatever the chart type, and setParams later shows or hides them. Until
// its first call params_ holds null controllers and empty setters, so the handlers connected here
// have nothing to reach.
DocumentStudioChartOptionsSection::DocumentStudioChartOptionsSection(const PlatformDocumentStudioLocalizations& texts,
                                                                     QWidget* parent)
    : QFrame(parent), texts_(texts) {
    setObjectName(QStringLiteral("chart-options-section"));
    setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(this);
    header_ = new QToolButton;
    header_->setObjectName(QStringLiteral("chart-options-header"));
    header_->setText(texts_.text(QStringLiteral("chart_options_title")));
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setArrowType(Qt::DownArrow);
    header_->setCheckable(true);
    // Checked before toggled is connected, so the handler doesn't run during construction; the
    // down arrow set above already matches the open state.
    header_->setChecked(true);
    header_->setAutoRaise(true);
    column->addWidget(header_);
    column->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_options_description"))));
    content_ = new QWidget;
    // Folding hides content_ and nothing else: the header and the description sit in the outer
    // column and stay visible. The closed arrow points towards the text, hence left in a
    // right-to-left layout.
    connect(header_, &QToolButton::toggled, this, [this](bool open) {
        content_->setVisible(open);
        header_->setArrowType(open ? Qt::DownArrow : (layoutDirection() == Qt::RightToLeft ? Qt::LeftArrow : Qt::RightArrow));
    });
    auto* rows = design::flushColumn(content_);
    column->addWidget(content_);

    const auto edit = [](const char* name, const QString& placeholder) {
        auto* line = new QLineEdit;
        line->setObjectName(QString::fromLatin1(name));
        line->setPlaceholderText(placeholder);
        return line;
    };
    subtitle_ = edit("chart_subtitle", texts_.text(QStringLiteral("chart_subtitle")));
    rows->addWidget(subtitle_);
    rows->addWidget(switchRow(texts_.text(QStringLiteral("chart_show_legend")), legend_, "chart_show_legend"));
    legendPosition_ = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
    legendPosition_->setObjectName(QStringLiteral("chart_legend_position"));
    rows->addWidget(legendPosition_);
    rows->addWidget(switchRow(texts_.text(QStringLiteral("chart_show_labels")), labels_, "chart_show_labels"));
    smoothRow_ = switchRow(texts_.text(QStringLiteral("chart_smooth_line")), smooth_, "chart_smooth_line");
    rows->addWidget(smoothRow_);
    radiusRow_ = new QWidget;
    auto* radiusLayout = design::flushRow(radiusRow_);
    radiusLayout->addWidget(design::makePlainLabel(texts_.text(QStringLiteral("chart_bar_radius"))));
    radius_ = new QSlider(Qt::Horizontal);
    radius_->setObjectName(QStringLiteral("chart_bar_radius"));
    // The same limits, 0 to 16, are used for the clamp in setParams; change both together.
    radius_->setRange(0, 16);
    radius_->setSingleStep(1);
    radius_->setPageStep(1);
    radiusLayout->addWidget(radius_, 1);
    radiusValue_ = design::makePlainLabel(QString());
    radiusLayout->addWidget(radiusValue_);
    rows->addWidget(radiusRow_);
    gridRow_ = switchRow(texts_.text(QStringLiteral("chart_show_grid")), grid_, "chart_show_grid");
    rows->addWidget(gridRow_);
    rotation_ = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
    rotation_->setObjectName(QStringLiteral("chart-label-rotation"));
    rows->addWidget(rotation_);
    axisTitles_ = new QWidget;
    auto* axes = design::flushRow(axisTitles_);
    xTitle_ = edit("chart_x_axis_title", texts_.text(QStringLiteral("chart_x_axis_title")));
    yTitle_ = edit("chart_y_axis_title", texts_.text(QStringLiteral("chart_y_axis_title")));
    axes->addWidget(xTitle_);
    axes->addWidget(yTitle_);
    rows->addWidget(axisTitles_);
    rows->addWidget(design::makePlainLabel(texts_.text(QStringLiteral("chart_palette"))));
    palette_ = edit("chart_palette", texts_.text(QStringLiteral("chart_palette_hint")));
    rows->addWidget(palette_);
    auto* chips = new QWidget;
    auto* flow = new design::FlowLayout(chips, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const ChartPalettePreset& preset : chartPalettePresets()) {
        auto* chip = new PalettePresetChip(preset.name, preset.colours);
        const QString joined = preset.colours.join(QStringLiteral(", "));
        // setText doesn't emit textEdited, so the connection made by bindText won't carry the
        // preset over. The controller's text is therefore written here as well; without that, the
        // field would show the preset while the caller still held the old palette.
        connect(chip, &QAbstractButton::clicked, this, [this, joined] {
            if (!params_.enabled || !params_.palette) return;
            palette_->setText(joined);
            params_.palette->text = joined;
        });
        flow->addWidget(chip);
        presets_.append(chip);
    }
    rows->addWidget(chips);
    fontSize_ = new NuvraDropdown<int>({}, [](int size) { return QString::number(size) + QStringLiteral(" px"); });
    fontSize_->setObjectName(QStringLiteral("chart_font_size"));
    rows->addWidget(fontSize_);
    auto* lastRow = new QHBoxLayout;
    sorting_ = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
    sorting_->setObjectName(QStringLiteral("chart_sorting"));
    topN_ = new NuvraDropdown<int>({}, [](int n) { return QString::number(n); });
    topN_->setObjectName(QStringLiteral("chart_top_n"));
    lastRow->addWidget(sorting_);
    lastRow->addWidget(topN_);
    rows->addLayout(lastRow);

    bindText(subtitle_, &ChartOptionsParams::subtitle);
    bindText(xTitle_, &ChartOptionsParams::xAxisTitle);
    bindText(yTitle_, &ChartOptionsParams::yAxisTitle);
    bindText(palette_, &ChartOptionsParams::palette);
    // Takes a pointer to a member instead of the setter itself, because the setters are still
    // empty at this point and change with each setParams. The handler resolves the pointer against
    // params_ at the moment of the click.
    const auto forward = [this](design::NuvraSwitch* toggle, std::function<void(bool)> ChartOptionsParams::*setter) {
        connect(toggle, &design::NuvraSwitch::toggleRequested, this, [this, setter](bool on) {
            if (params_.enabled && params_.*setter) (params_.*setter)(on);
        });
    };
    forward(legend_, &ChartOptionsParams::setShowLegend);
    forward(labels_, &ChartOptionsParams::setShowLabels);
    forward(smooth_, &ChartOptionsParams::setLineSmooth);
    forward(grid_, &ChartOptionsParams::setShowGrid);
    // Also fires when code moves the slider, which is why setParams blocks its signals around
    // setValue.
    connect(radius_, &QSlider::valueChanged, this, [this](int value) {
        if (params_.enabled && params_.setBarRadius) params_.setBarRadius(double(value));
    });
}

// The member pointer is resolved on each keystroke, so one connection serves whatever controller
// the latest params carry. With a null controller the typed text is not passed on. textEdited
// reacts to the user and not to setText, so refreshing a field doesn't write back.
void DocumentStudioChartOptionsSection::bindText(QLineEdit* edit, StudioTextController* ChartOptionsParams::*member) {
    // Typing goes straight into the controller's text, without a rebuild.
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) {
        if (StudioTextController* controller = params_.*member) controller->text = text;
    });
}

// Brings all controls up to date, including those about to be hidden, so a control that reappears
// after a change of chart type already holds the current value. params_ is replaced first, since
// the handlers read it.
void DocumentStudioChartOptionsSection::setParams(ChartOptionsParams params) {
    params_ = std::move(params);
    const ChartOptionsParams& p = params_;
    const bool circular = isCircularChartType(p.chartType);
    const auto showText = [](QLineEdit* edit, const StudioTextController* controller) {
        const QString text = controller ? controller->text : QString();
        // Writing the same text again would move the cursor to the end and clear the undo history,
        // which would disturb someone typing when the caller refreshes. A missing controller
        // empties the field.
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    };
    showText(subtitle_, p.subtitle);
    showText(xTitle_, p.xAxisTitle);
    showText(yTitle_, p.yAxisTitle);
    showText(palette_, p.palette);
    for (QLineEdit* edit : {subtitle_, xTitle_, yTitle_, palette_}) edit->setEnabled(p.enabled);

    legend_->setChecked(p.showLegend);
    labels_->setChecked(p.showLabels);
    smooth_->setChecked(p.lineSmooth);
    grid_->setChecked(p.showGrid);
    for (design::NuvraSwitch* toggle : {legend_, labels_, smooth_, grid_}) toggle->setEnabled(p.enabled);

    // Yields an empty function when the section is disabled or the caller gave no setter, so the
    // dropdown has nothing to call. The result is a copy and doesn't depend on params_ staying as
    // it is.
    const auto chosen = [&](const std::function<void(const QString&)>& setter) -> std::function<void(const QString&)> {
        if (!p.enabled || !setter) return {};
        return setter;
    };
    auto legend = wordChoices(texts_, texts_.text(QStringLiteral("chart_legend_position")), QStringLiteral("chart_legend_"),
                              legendPositions(), p.legendPosition);
    legend.onChanged = chosen(p.setLegendPosition);
    legendPosition_->setParams(std::move(legend));
    // Follows the legend switch and not the chart type; the position is still filled in while
    // hidden.
    legendPosition_->setVisible(p.showLegend);

    smoothRow_->setVisible(isLinedChartType(p.chartType));
    radiusRow_->setVisible(hasRoundedBars(p.chartType));
    {
        // Without the blocker, setValue would emit valueChanged and send the value just received
        // back through setBarRadius. A stored radius of 20 is clamped to 16 before it is rounded
        // for the slider.
        const QSignalBlocker blocker(radius_);
        radius_->setValue(roundedBarRadius(std::clamp(p.barRadius, 0.0, 16.0)));
    }
    radius_->setEnabled(p.enabled);
    radiusValue_->setText(QString::number(roundedBarRadius(p.barRadius)));
    // Grid, label rotation and axis titles belong to charts with axes, so the three disappear
    // together for circular types.
    gridRow_->setVisible(!circular);
    auto rotation = wordChoices(texts_, texts_.text(QStringLiteral("chart_label_rotation")), QStringLiteral("chart_rotation_"),
                                labelRotations(), p.labelRotation);
    rotation.onChanged = chosen(p.setLabelRotation);
    rotation_->setParams(std::move(rotation));
    rotation_->setVisible(!circular);
    axisTitles_->setVisible(!circular);
    for (PalettePresetChip* chip : presets_) chip->setEnabled(p.enabled);

    {
        NuvraDropdown<int>::Params sizes;
        sizes.label = texts_.text(QStringLiteral("chart_font_size"));
        for (int size : chartFontSizes()) sizes.options.push_back({size, QString::number(size) + QStringLiteral(" px")});
        sizes.value = p.fontSize;
        if (p.enabled && p.setFontSize) sizes.onChanged = p.setFontSize;
        fontSize_->setParams(std::move(sizes));
    }
    auto sorting = wordChoices(texts_, texts_.text(QStringLiteral("chart_sorting")), QStringLiteral("chart_sort_"),
                               sortingDirections(), p.sortingDirection);
    sorting.onChanged = chosen(p.setSortingDirection);
    sorting_->setParams(std::move(sorting));
    {
        NuvraDropdown<int>::Params top;
        top.label = texts_.text(QStringLiteral("chart_top_n"));
        top.options.push_back({kAllValues, texts_.text(QStringLiteral("chart_top_n_all"))});
        for (int n : topNChoices()) top.options.push_back({n, QString::number(n)});
        // An unset topN is shown as the first entry. This relies on topNChoices not containing 0,
        // as such an entry would share its value with the one for all values.
        top.value = p.topN.value_or(kAllValues);
        if (p.enabled && p.setTopN) {
            const auto setTopN = p.setTopN;
            // Undoes the mapping on the way out: 0 is reported as nullopt and 10 as 10, so the
            // caller never sees the 0 used inside the dropdown.
            top.onChanged = [setTopN](int n) { setTopN(n == kAllValues ? std::nullopt : std::optional<int>(n)); };
        }
        topN_->setParams(std::move(top));
    }
}

}  // namespace nuvra::reporting
