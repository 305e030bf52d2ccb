/*
 * Edits the spacing and corner radius scales of the active theme variant and previews three of the
 * radii as boxes. A valid number goes from a field's handler into the draft and is then announced
 * through changed(). render() takes the way back, filling the fields and boxes from the draft,
 * with a default for each key the variant does not define. Both scales share one code path, in
 * which a radius flag picks the map, the default and the update call.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_layout_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace nuvra {

namespace {

// The position of a key selects its default in defaultSpacing(), so a key added or moved here
// needs the same change there. The radius keys are tied to defaultRadius() in the same way.
const QStringList kSpacingKeys{QStringLiteral("xs"), QStringLiteral("sm"), QStringLiteral("md"),
                               QStringLiteral("lg"), QStringLiteral("xl"), QStringLiteral("xxl")};
const QStringList kRadiusKeys{QStringLiteral("sm"), QStringLiteral("md"), QStringLiteral("lg"), QStringLiteral("circular")};

// Pairs keys and values by position, so values must be at least as long as keys. For spacing, "lg"
// is at index 3 and gives 24; for radii it is at index 2 and gives 12. An unknown key gives 8.
double lookUp(const QString& key, const QStringList& keys, std::initializer_list<double> values) {
    const int index = int(keys.indexOf(key));
    return index < 0 ? 8.0 : *(values.begin() + index);
}

}  // namespace

double EditorLayoutTab::defaultSpacing(const QString& key) { return lookUp(key, kSpacingKeys, {4, 8, 16, 24, 32, 48}); }
double EditorLayoutTab::defaultRadius(const QString& key) { return lookUp(key, kRadiusKeys, {4, 8, 12, 999}); }

EditorLayoutTab::EditorLayoutTab(std::shared_ptr<ThemeDraftEditingState> state, std::function<void()> onChanged, QWidget* parent)
    : EditorTab(std::move(state), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_layout"));
    QVBoxLayout* cardColumn = variantCardColumn();
    addScale(QStringLiteral("Spacing Scale (8-Point Layout Grid)"), kSpacingKeys, false);
    addScale(QStringLiteral("Corner Radius Scale"), kRadiusKeys, true);

    auto* boxes = new QWidget;
    auto* row = design::flushRow(boxes, 24);
    // The circular radius gets a field but no preview box.
    for (const auto& [key, name] : {std::pair{"sm", "Small"}, std::pair{"md", "Medium"}, std::pair{"lg", "Large"}}) {
        auto* box = new RadiusBox(QString::fromLatin1(name), boxes);
        box->setObjectName(QStringLiteral("theme_editor_radius_box.") + QString::fromLatin1(key));
        row->addWidget(box);
        boxes_.emplace_back(QString::fromLatin1(key), box);
    }
    row->addStretch(1);
    cardColumn->addWidget(addCard(QStringLiteral("Geometry Scale Visualizer"), boxes));
    column()->addStretch(1);
    // Comes last because it fills the fields and boxes made above, which start without values.
    render();
}

void EditorLayoutTab::addScale(const QString& title, const QStringList& keys, bool radius) {
    auto* holder = new QWidget;
    auto* flow = new design::FlowLayout(holder, 12, 12);
    // Both scales have sm, md and lg, so the prefix keeps their labels, object names and lookup
    // paths apart.
    const QString prefix = radius ? QStringLiteral("radius.") : QStringLiteral("spacing.");
    for (const QString& key : keys) {
        design::NuvraTextFieldParams params;
        params.label = prefix + key + QStringLiteral(" (px)");
        params.keyboardType = design::NuvraKeyboardType::number;
        // Captures the key by value, since the handler outlives the loop.
        params.onChanged = [this, key, radius](const QString& text) {
            // Only a number of at least 0 is stored; anything else waits.
            const std::optional<double> value = parseFiniteDecimal(text);
            if (!value || *value < 0) return;
            if (radius)
                draft().updateLayoutRadius(key, *value);
            else
                draft().updateLayoutSpacing(key, *value);
            changed();
        };
        auto* edit = new design::NuvraTextField(params, holder);
        edit->setObjectName(QStringLiteral("theme_editor_") + prefix + key);
        edit->setFixedWidth(160);
        flow->addWidget(edit);
        fields_.push_back(Field{prefix + key, key, radius, edit});
    }
    variantCardColumn()->addWidget(addCard(title, holder));
}

// Tests the pointer and not the number, so a stored 0 is shown as 0 and only a missing key gets
// the default. The default is not written to the draft. An active variant is required, which
// render() checks before calling this.
double EditorLayoutTab::stored(const QString& key, bool radius) const {
    const DraftVariant* active = variant();
    const OrderedMap<double>& values = radius ? active->tokens.shape->radius : active->tokens.layout->spacing;
    const double* value = values.find(key);
    return value ? *value : radius ? defaultRadius(key) : defaultSpacing(key);
}

// Without an active variant it stops here, as there is no scale to read from.
void EditorLayoutTab::render() {
    const DraftVariant* active = showVariantCards();
    if (!active) return;
    for (const Field& field : fields_)
        seedText(field.edit->lineEdit(), shortestNumberTextWithPoint(stored(field.key, field.radius)));
    for (const auto& [key, box] : boxes_) box->setRadius(stored(key, true));
}

// Takes the prefixed path, such as "radius.sm", and returns null when none matches.
design::NuvraTextField* EditorLayoutTab::field(const QString& path) const {
    for (const Field& field : fields_)
        if (field.path == path) return field.edit;
    return nullptr;
}

RadiusBox* EditorLayoutTab::box(const QString& radiusKey) const {
    for (const auto& [key, box] : boxes_)
        if (key == radiusKey) return box;
    return nullptr;
}

RadiusBox::RadiusBox(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
    auto* column = design::flushColumn(this, 6);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("radius_box"));
    box_->setFixedSize(80, 80);
    column->addWidget(box_, 0, Qt::AlignHCenter);
    caption_ = design::makePlainLabel({}, this);
    caption_->setAlignment(Qt::AlignCenter);
    column->addWidget(caption_);
    // The colours are baked into the style sheet, so a restyle has to build it again from the
    // remembered radius.
    design::watchRestyle(this, [this] { setRadius(radius_); });
}

void RadiusBox::setRadius(double radius) {
    radius_ = radius;
    caption_->setText(name_ + QLatin1Char('\n') + shortestNumberTextWithPoint(radius) + QStringLiteral("px"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor fill = theme.primaryContainer.value_or(theme.primary.lighter(160));
    // Half of the 80 pixel box is 40, so a larger radius is drawn as a full circle: 999 is drawn
    // as 40, while the caption still reads the real value. The id selector keeps the border on the
    // box itself.
    box_->setStyleSheet(QStringLiteral("#radius_box { background: %1; border: 2px solid %2; border-radius: %3px; }")
                            .arg(fill.name(), theme.primary.name())
                            .arg(std::min(radius, 40.0)));
}

}  // namespace nuvra
