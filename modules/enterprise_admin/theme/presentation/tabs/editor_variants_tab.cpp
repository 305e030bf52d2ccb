/*
 * Shows whether the draft has a light and a dark variant, lets the user pick the one to edit, and
 * lists the colour tokens of both in one table. render() finds the two variants, flattens each
 * into a sorted map from key to text, and builds one row for each key found in either. It returns
 * early while the draft's revision and active code are those last drawn. A tapped segment goes
 * through chooseVariant(), which writes the code to the draft, redraws and then reports the
 * change. Theme colours are applied separately by restyle().
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_variants_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_accessibility_tab.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTableView>

namespace nuvra {

namespace {

// The badge's colours are constants: they do not follow the control theme, and restyle() leaves
// the badge alone.
const QColor kCompleteGreen(0x2E, 0x7D, 0x32);
const QColor kIncompleteRed(0xC6, 0x28, 0x28);
const char* const kComparedTones[] = {"10", "40", "80", "90"};

// The code passed in must be lower case, since only the variant's own code is lowered. Code and
// type count equally and the first match in draft order wins, so a variant coded "Light" with type
// dark answers both lookups. The pointer belongs to the draft and must not outlive the variant
// there.
const DraftVariant* findVariant(const ThemeDraftEditingState& draft, const QString& code, theme::VariantType type) {
    for (const Shared<DraftVariant>& variant : draft.variants())
        if (variant->code.toLower() == code || variant->type == type) return variant.get();
    return nullptr;
}

// Used both for measuring and for painting, so that the reserved width and the drawn text come
// from the same font rules.
QFont tokenFont(const design::ControlTheme& theme, int weight) {
    QFont font = nuvra::design::fixedPitchFont();
    design::setLogicalPixelSize(font, theme.type.bodySmall.pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The key cell: the key in a medium monospace font.
design::NuvraTableCell tokenKeyCell(const QString& key) {
    // The size is needed before a painting theme is known, so the text is measured with the
    // built-in light theme. The extra 2 is spare width.
    const QFont probe = tokenFont(design::ControlTheme::builtInLight(), 500);
    const QSizeF size(QFontMetricsF(probe).horizontalAdvance(key) + 2, QFontMetricsF(probe).height());
    // The key is captured by value because the painter callback runs after this function has
    // returned.
    design::NuvraTableCell cell = design::NuvraTableCell::painted(
        [key](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            // Keys and colour texts are Latin: "#" stays in front in right-to-left views.
            painter.setFont(tokenFont(theme, 500));
            painter.setPen(theme.onSurface);
            painter.drawText(rect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextForceLeftToRight, key);
        },
        size);
    // A painted cell draws itself, so the plain text is stored beside it for code that reads the
    // cell's content.
    cell.text = key;
    return cell;
}

// A value cell: a swatch when the text is a colour, then the text.
design::NuvraTableCell tokenValueCell(const QString& text) {
    const std::optional<QColor> colour = variantCellColor(text);
    const QFont probe = tokenFont(design::ControlTheme::builtInLight(), 400);
    // 16 for the swatch and 8 for the gap, 24 in all. Text that is not a colour gets 0 and starts
    // at the cell's edge.
    const double swatch = colour ? 16 + 8 : 0;
    // The height is at least 16, so a small font cannot make the cell lower than its swatch.
    const QSizeF size(swatch + QFontMetricsF(probe).horizontalAdvance(text) + 2, std::max(16.0, QFontMetricsF(probe).height()));
    design::NuvraTableCell cell = design::NuvraTableCell::painted(
        [text, colour, swatch](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            QRectF textRect = rect;
            // The swatch sits at the leading edge. In a cell from 0 to 200 it covers 0 to 16 with
            // text from 24 on; right to left it covers 184 to 200 and the text area ends at 176.
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            if (colour) {
                const double x = rtl ? rect.right() - 16 : rect.left();
                const QRectF box(x, rect.center().y() - 8, 16, 16);
                QPainterPath path;
                path.addRoundedRect(box, 4, 4);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(path, *colour);
                // The thin outline keeps a swatch visible when its colour is close to the
                // background.
                painter.setPen(QPen(theme.outline, 0.5));
                painter.drawPath(path);
                textRect = rtl ? rect.adjusted(0, 0, -swatch, 0) : rect.adjusted(swatch, 0, 0, 0);
            }
            painter.setFont(tokenFont(theme, 400));
            // A missing value is drawn in the outline colour, so gaps look different from real
            // values.
            painter.setPen(text == EditorVariantsTab::missingValue() ? theme.outline : theme.onSurface);
            painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextForceLeftToRight, text);
        },
        size);
    cell.text = text;
    cell.color = colour;
    return cell;
}

}  // namespace

const DraftVariant* findLightVariant(const ThemeDraftEditingState& draft) {
    return findVariant(draft, QStringLiteral("light"), theme::VariantType::light);
}

const DraftVariant* findDarkVariant(const ThemeDraftEditingState& draft) {
    return findVariant(draft, QStringLiteral("dark"), theme::VariantType::dark);
}

// A null variant gives an empty map, so render() can pass on a failed lookup without testing it.
// Keys look like "semantic.primary" and "primary-40"; a family without one of the compared tones
// has no entry for it.
std::map<QString, QString> collectVariantTokens(const DraftVariant* variant) {
    std::map<QString, QString> tokens;
    if (!variant) return tokens;
    const theme::ThemePalette& palette = *variant->tokens.palette;
    for (const auto& [name, colour] : palette.semantic) tokens[QStringLiteral("semantic.") + name] = colour;
    for (const auto& [family, tones] : palette.materialFamilies)
        for (const char* tone : kComparedTones)
            if (const QString* colour = tones.find(QString::fromLatin1(tone)))
                tokens[family + QLatin1Char('-') + QString::fromLatin1(tone)] = *colour;
    return tokens;
}

std::optional<QColor> variantCellColor(const QString& text) {
    // The fallback is an invalid QColor, so text that does not parse, such as "@primary", can be
    // told from a real colour.
    const QColor colour = EditorAccessibilityTab::parseHex(text, QColor());
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

EditorVariantsTab::EditorVariantsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                                     QWidget* parent)
    : EditorTab(std::move(draft), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_variants_tab"));
    auto* header = new QHBoxLayout;
    title_ = makeTabLabel(QStringLiteral("Variant Completeness & Token Diff"), 18, true, this);
    header->addWidget(title_, 1);
    badge_ = design::makePlainLabel({}, this);
    badge_->setObjectName(QStringLiteral("editor_variants_badge"));
    header->addWidget(badge_);
    column()->addLayout(header);
    intro_ = design::makePlainLabel(QStringLiteral("Enterprise Theme Governance mandates that all theme packages define both "
                                                   "Light and Dark variants before publishing."),
                                    this);
    intro_->setWordWrap(true);
    column()->addWidget(intro_);

    auto* activeBody = new QWidget;
    auto* activeRow = design::flushRow(activeBody);
    activeLabel_ = makeTabLabel(QStringLiteral("Active Editing Variant: "), 14, true, activeBody);
    activeRow->addWidget(activeLabel_);
    // The tap callback holds a QPointer, which turns null when the tab is destroyed, so a late tap
    // does nothing.
    QPointer<EditorVariantsTab> self(this);
    design::NuvraSegmentedControlParams segments;
    // The order is fixed: render() and chooseVariant() both take index 0 as light and 1 as dark.
    segments.segments = {
        {QStringLiteral("editor_variants_segment.light"), QStringLiteral("light_mode"), QStringLiteral("Light Variant"), {}},
        {QStringLiteral("editor_variants_segment.dark"), QStringLiteral("dark_mode"), QStringLiteral("Dark Variant"), {}}};
    segments.onTapped = [self](int index) {
        if (self) self->chooseVariant(index);
    };
    segments_ = new design::NuvraSegmentedControl(segments, activeBody);
    segments_->setObjectName(QStringLiteral("editor_variants_segments"));
    activeRow->addWidget(segments_);
    activeRow->addStretch(1);
    activeCard_ = new design::NuvraCard(activeBody);
    column()->addWidget(activeCard_);

    comparisonTitle_ = makeTabLabel(QStringLiteral("Side-by-Side Token Comparison"), 16, true, this);
    column()->addWidget(comparisonTitle_);
    design::NuvraMaterialDataTableParams table;
    table.columns = {{QStringLiteral("Token Key"), {}},
                     {QStringLiteral("Light Variant Value"), {}},
                     {QStringLiteral("Dark Variant Value"), {}}};
    table.showCheckboxColumn = false;
    table.tableId = QStringLiteral("admin.theme.variants");
    table_ = new design::NuvraMaterialDataTable(table);
    table_->setObjectName(QStringLiteral("admin.theme.variants"));
    tableCard_ = new design::NuvraCard(table_);
    column()->addWidget(tableCard_);
    column()->addStretch(1);

    design::watchRestyle(this, [this] { restyle(); });
    // The order of these two calls does not lose anything: each copies the table's current params
    // and changes only its own part, the heading colour here and the rows in render().
    restyle();
    render();
}

void EditorVariantsTab::render() {
    // The active code is compared as well as the revision, so switching variants redraws whether
    // or not it raises the revision.
    if (draft().revision() == drawnRevision_ && draft().activeVariantCode() == drawnVariant_) return;
    drawnRevision_ = draft().revision();
    drawnVariant_ = draft().activeVariantCode();
    const DraftVariant* light = findLightVariant(draft());
    const DraftVariant* dark = findDarkVariant(draft());
    complete_ = light && dark;
    const QColor tone = complete_ ? kCompleteGreen : kIncompleteRed;
    badge_->setText(complete_ ? QStringLiteral("\u2714 Complete (Light & Dark Ready)")
                              : QStringLiteral("\u26A0 Incomplete (Requires Light & Dark)"));
    // Both uses of %1 take the first argument, the colour's name; the other three fill rgba(). For
    // the red tone that gives rgba(198, 40, 40, 26), where 26 of 255 is a tint of about 10
    // percent.
    badge_->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; background: rgba(%2, %3, %4, 26);"
                                         " border: 1px solid %1; border-radius: 12px; padding: 4px 10px; }")
                              .arg(tone.name())
                              .arg(tone.red())
                              .arg(tone.green())
                              .arg(tone.blue()));

    // Starting from the current params keeps the labels and the tap callback; only the selection
    // changes.
    design::NuvraSegmentedControlParams segments = segments_->params();
    const QString code = draft().activeVariantCode();
    // This match is exact, unlike findVariant(): an active code of "Light" gives -1 and no segment
    // is selected.
    segments.selected = code == QLatin1String("light") ? 0 : code == QLatin1String("dark") ? 1 : -1;
    segments_->setParams(std::move(segments));
    // A disabled segment takes no clicks, so a variant that was not found cannot be chosen.
    segments_->segment(0)->setEnabled(light != nullptr);
    segments_->segment(1)->setEnabled(dark != nullptr);

    const std::map<QString, QString> lightTokens = collectVariantTokens(light);
    const std::map<QString, QString> darkTokens = collectVariantTokens(dark);
    // Serves as a sorted set; the bool is not read. With light keys a and b and dark keys b and c
    // the rows are a, b, c, and a shows the missing value under dark.
    std::map<QString, bool> keys;
    for (const auto& entry : lightTokens) keys[entry.first] = true;
    for (const auto& entry : darkTokens) keys[entry.first] = true;
    auto valueOf = [](const std::map<QString, QString>& tokens, const QString& key) {
        const auto it = tokens.find(key);
        return it == tokens.end() ? missingValue() : it->second;
    };
    // The copy keeps the columns, the table id and the heading colour; the old rows must be
    // cleared or the new ones would be appended to them.
    design::NuvraMaterialDataTableParams table = table_->params();
    table.rows.clear();
    for (const auto& entry : keys) {
        design::NuvraMaterialRow row;
        row.cells = {{tokenKeyCell(entry.first), {}},
                     {tokenValueCell(valueOf(lightTokens, entry.first)), {}},
                     {tokenValueCell(valueOf(darkTokens, entry.first)), {}}};
        table.rows.append(row);
    }
    table_->setParams(std::move(table));
    fitTable();
}

// The tab scrolls as a whole, so the table shows all its rows.
void EditorVariantsTab::fitTable() {
    // Row height times row count, plus room for a horizontal scroll bar and the frame on both
    // sides. Thirty rows of 40 need 1200 before those extras. It depends on the model's row count,
    // so it has to run after setParams().
    QTableView* view = table_->view();
    const int rows = view->verticalHeader()->defaultSectionSize() * view->model()->rowCount();
    view->setMinimumHeight(rows + view->horizontalScrollBar()->sizeHint().height() + 2 * view->frameWidth());
}

void EditorVariantsTab::chooseVariant(int index) {
    if (index < 0 || index > 1) return;
    draft().setActiveVariantCode(index == 0 ? QStringLiteral("light") : QStringLiteral("dark"));
    // Redrawn before changed() is called, so the listener finds this tab already showing the new
    // choice.
    render();
    changed();
}

void EditorVariantsTab::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor muted = theme.onSurfaceVariant.value_or(theme.textSecondary);
    QFont introFont = intro_->font();
    design::setLogicalPixelSize(introFont, 13);
    design::applyLabelStyle(intro_, introFont, muted);
    // These labels keep the size and weight they were created with; only their colour follows the
    // theme.
    for (QLabel* label : {title_, activeLabel_, comparisonTitle_}) design::applyLabelStyle(label, label->font(), theme.onSurface);
    const design::NuvraCardStyleInput framed{
        .variant = design::NuvraCardVariant::raised, .borderColor = theme.outlineVariant, .borderRadius = 12};
    // The members are plain QWidget pointers; the casts hold because the constructor assigns a
    // NuvraCard to each.
    static_cast<design::NuvraCard*>(activeCard_)->setParams({.style = framed});
    // Empty margins let the table reach the card's border.
    static_cast<design::NuvraCard*>(tableCard_)->setParams({.padding = QMargins(), .style = framed});
    design::NuvraMaterialDataTableParams table = table_->params();
    table.headingRowColor = theme.surfaceContainer.value_or(theme.surface);
    table_->setParams(std::move(table));
    fitTable();
}

}  // namespace nuvra
