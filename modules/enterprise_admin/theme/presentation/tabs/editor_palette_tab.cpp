/*
 * Edits the colours of the active variant, through text rows for the seeds and semantic roles and
 * through a dialog for single tones. Edits are stored in the shared draft first and then announced
 * with changed(). render() reads the draft back into the widgets: it compares the family keys and
 * tone keys with those last built, rebuilds the seed rows or tiles if they differ, and then fills
 * in the colours. Since a rebuild replaces the widgets, the pointers in seeds_ and tiles_ hold
 * only until the next one, whereas the semantic rows are built once in the constructor.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_palette_tab.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/colour_swatch.h"
#include "modules/enterprise_admin/theme/presentation/tabs/edit_tone_dialog.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flow_layout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace nuvra {

namespace {

const QStringList kRoles{QStringLiteral("success"), QStringLiteral("warning"), QStringLiteral("info"), QStringLiteral("danger")};

// The fallback stands in for a missing tone only; a tone stored with an empty text is returned as
// it is.
QString toneOr(const theme::ColorFamily& family, const QString& tone, const QString& fallback) {
    const QString* text = family.find(tone);
    return text ? *text : fallback;
}

// Family keys with their tone keys, to know when the tiles must be rebuilt.
QStringList shapeOf(const theme::ThemePalette& palette) {
    // A family "primary" with tones 40 and 80 gives "primary:40,80". The colours are left out on
    // purpose of the comparison, so changing a colour keeps the tiles and only a new, removed or
    // reordered family or tone rebuilds them.
    QStringList shape;
    for (const auto& [key, family] : palette.materialFamilies) {
        QStringList tones;
        for (const auto& [tone, colour] : family) tones << tone;
        shape << key + QLatin1Char(':') + tones.join(QLatin1Char(','));
    }
    return shape;
}

}  // namespace

EditorPaletteTab::EditorPaletteTab(std::shared_ptr<ThemeDraftEditingState> state, std::function<void()> onChanged,
                                   QWidget* parent)
    : EditorTab(std::move(state), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_palette"));

    auto* seeds = new QWidget;
    auto* seedColumn = design::flushColumn(seeds, 12);
    auto* headingRow = new QHBoxLayout;
    seedHeading_ = makeCardHeading({}, seeds);
    seedHeading_->setObjectName(QStringLiteral("theme_editor_seed_heading"));
    headingRow->addWidget(seedHeading_, 1);
    design::NuvraButtonParams regenerateParams;
    regenerateParams.label = QStringLiteral("Regenerate from Seeds");
    regenerateParams.icon = QStringLiteral("refresh");
    regenerateParams.variant = design::NuvraButtonVariant::outlined;
    regenerateParams.isCompact = true;
    regenerateParams.onPressed = [this] { regenerateFromSeeds(); };
    regenerate_ = new design::NuvraButton(regenerateParams, seeds);
    regenerate_->setObjectName(QStringLiteral("theme_editor_regenerate"));
    headingRow->addWidget(regenerate_);
    seedColumn->addLayout(headingRow);
    auto* seedHolder = new QWidget(seeds);
    seedRows_ = design::flushColumn(seedHolder, 8);
    seedColumn->addWidget(seedHolder);
    seedCard_ = addCard({}, seeds);

    auto* roles = new QWidget;
    auto* roleRows = design::flushColumn(roles, 8);
    for (const QString& role : kRoles) {
        ColourRow row =
            makeRow(roles, role, 28, 14, [this, role](const QString& text) { draft().updateSemanticColor(role, text); });
        row.field->setObjectName(QStringLiteral("theme_editor_semantic.") + role);
        // makeRow() gives the field its line widget as parent, so adding the field's parent adds
        // the whole row with its swatch.
        roleRows->addWidget(row.field->parentWidget());
        semantic_.push_back(row);
    }
    semanticCard_ = addCard(QStringLiteral("Semantic Color Roles"), roles);

    familiesHolder_ = new QWidget;
    families_ = design::flushColumn(familiesHolder_, 16);
    column()->addWidget(familiesHolder_);
    column()->addStretch(1);
    // Comes last because render() uses both cards, the heading and the family holder; it also
    // builds the seed rows and tiles for the first time, as both remembered key lists start empty.
    render();
}

// Builds a swatch and a text field on one line. The callers differ only in sizes and in store,
// which says where in the draft the text goes.
EditorPaletteTab::ColourRow EditorPaletteTab::makeRow(QWidget* parent, const QString& key, int swatchSize, double radius,
                                                      std::function<void(const QString&)> store) {
    auto* line = new QWidget(parent);
    auto* layout = design::flushRow(line, 12);
    auto* swatch = new ColourSwatch(swatchSize, radius, line);
    layout->addWidget(swatch, 0, Qt::AlignVCenter);
    design::NuvraTextFieldParams params;
    params.label = key.toUpper();
    // Shorter texts are still being typed.
    params.onChanged = [this, store](const QString& text) {
        // Seven characters is the length of "#6750A4": "#6750A" is ignored and the draft keeps its
        // former colour until one more character arrives.
        if (text.size() < kSeedMinimumLength) return;
        // Stored before changed() is called, so whoever reacts to the change finds the new colour
        // in the draft.
        store(text);
        changed();
    };
    auto* field = new design::NuvraTextField(params, line);
    layout->addWidget(field, 1);
    return ColourRow{key, swatch, field};
}

void EditorPaletteTab::render() {
    const DraftVariant* active = variant();
    noVariantsNote()->setVisible(!active);
    seedCard_->setVisible(active);
    semanticCard_->setVisible(active);
    familiesHolder_->setVisible(active);
    // The cards are hidden by now, and everything below reads the palette through active, so a
    // null variant must not get past this line.
    if (!active) return;
    const theme::ThemePalette& palette = *active->tokens.palette;
    seedHeading_->setText(QStringLiteral("Primary Seed Colors (") + active->code.toUpper() + QLatin1Char(')'));

    QStringList keys;
    for (const auto& [key, family] : palette.materialFamilies) keys << key;
    // Both rebuilds come before the loops below, which then fill the new widgets and never visit
    // deleted ones.
    if (keys != seedKeys_) rebuildSeeds(keys);
    const QStringList shape = shapeOf(palette);
    if (shape != familyShape_) rebuildFamilies(shape);
    for (const ColourRow& row : seeds_) {
        const theme::ColorFamily* family = palette.materialFamilies.find(row.key);
        // A family without tone 40 still gets a row, showing the fallback colour. The fallback is
        // just displayed here and is not written to the draft.
        const QString seed = family ? toneOr(*family, QStringLiteral("40"), kSeedFallback) : kSeedFallback;
        row.swatch->setColour(editorColorOf(seed));
        seedText(row.field->lineEdit(), seed);
    }
    for (const ColourRow& row : semantic_) {
        const QString* colour = palette.semantic.find(row.key);
        const QString text = colour ? *colour : kSemanticFallback;
        row.swatch->setColour(editorColorOf(text));
        seedText(row.field->lineEdit(), text);
    }
    for (const auto& [key, tiles] : tiles_) {
        const theme::ColorFamily* family = palette.materialFamilies.find(key);
        for (ToneTile* tile : tiles) tile->setColourText(family ? toneOr(*family, tile->toneKey(), {}) : QString());
    }
}

// Seed fields are remade only when the families change, never while typing.
void EditorPaletteTab::rebuildSeeds(const QStringList& keys) {
    seedKeys_ = keys;
    // Deleting the line widget deletes its swatch and field with it, and Qt takes it out of the
    // layout. The entries in seeds_ dangle from here until the clear() below.
    for (const ColourRow& row : seeds_) delete row.field->parentWidget();
    seeds_.clear();
    for (const QString& familyKey : keys) {
        ColourRow seed = makeRow(seedRows_->parentWidget(), familyKey, 32, 6,
                                 [this, familyKey](const QString& text) { draft().updateSeed(familyKey, text); });
        seed.field->setObjectName(QStringLiteral("theme_editor_seed.") + familyKey);
        seedRows_->addWidget(seed.field->parentWidget());
        seeds_.push_back(seed);
    }
}

void EditorPaletteTab::rebuildFamilies(const QStringList& shape) {
    familyShape_ = shape;
    // variant() is used without a check because render() calls this only once it has found an
    // active variant. Any new caller must make sure of the same.
    const theme::ThemePalette& palette = *variant()->tokens.palette;
    design::clearLayout(families_);
    // tiles_ holds plain pointers to tiles of the cards just cleared, so it has to be emptied
    // along with the layout.
    tiles_.clear();
    for (const auto& [key, family] : palette.materialFamilies) {
        const QString familyKey = key;
        auto* body = new QWidget;
        auto* cardColumn = design::flushColumn(body, 12);
        cardColumn->addWidget(makeCardHeading(familyKey.toUpper() + QStringLiteral(" Tonal Scale"), body));
        auto* tileHolder = new QWidget(body);
        auto* flow = new design::FlowLayout(tileHolder, 8, 8);
        std::vector<ToneTile*> tiles;
        for (const auto& [tone, colour] : family) {
            auto* tile = new ToneTile(tone, tileHolder);
            tile->setObjectName(QStringLiteral("theme_editor_tone.") + familyKey + QLatin1Char('.') + tone);
            tile->setColourText(colour);
            // The click handler outlives this loop, so it gets its own copies of the family and
            // tone keys.
            const QString toneKey = tone;
            // The colour is read from the tile at the time of the click. Tiles survive colour
            // edits, so a colour captured here would be out of date after the first one.
            connect(tile, &QAbstractButton::clicked, this,
                    [this, familyKey, toneKey, tile] { showEditToneDialog(familyKey, toneKey, tile->colourText()); });
            flow->addWidget(tile);
            tiles.push_back(tile);
        }
        cardColumn->addWidget(tileHolder);
        auto* card = new design::NuvraCard(body, {}, familiesHolder_);
        card->setObjectName(QStringLiteral("theme_editor_family.") + familyKey);
        families_->addWidget(card);
        tiles_.emplace_back(familyKey, std::move(tiles));
    }
}

void EditorPaletteTab::regenerateFromSeeds() {
    const DraftVariant* active = variant();
    if (!active) return;
    // The palette as drawn; each family is one update of its own.
    const theme::ThemePalette palette = *active->tokens.palette;
    for (const auto& [key, family] : palette.materialFamilies)
        if (const QString* seed = family.find(QStringLiteral("40"))) draft().updateSeed(key, *seed);
    // Announced once after the loop, so listeners react to the finished set and not to each
    // family.
    changed();
}

void EditorPaletteTab::showEditToneDialog(const QString& family, const QString& tone, const QString& colour) {
    QPointer<EditorPaletteTab> self(this);
    // The lambda captures nothing and takes its arguments by value. The coroutine is still
    // suspended when this method returns and the lambda is destroyed, so captures would dangle,
    // while parameters are copied into the coroutine frame.
    auto ask = [](QPointer<EditorPaletteTab> self, QString family, QString tone, QString colour) -> QCoro::Task<> {
        auto asking = EditToneDialog::ask(self, family, tone, colour);
        const std::optional<QString> text = co_await std::move(asking);
        // The tab may have been destroyed while the dialog was open, and an empty result means
        // there is no colour to store. In both cases the draft is left alone.
        if (!self || !text) co_return;
        self->draft().updateTone(family, tone, *text);
        self->changed();
    };
    fireAndForget(ask(self, family, tone, colour), QStringLiteral("theme editor tone"));
}

// Gives null for a family without a row. The pointer is good until the family keys change and
// rebuildSeeds() deletes the row.
design::NuvraTextField* EditorPaletteTab::seedField(const QString& family) const {
    for (const ColourRow& row : seeds_)
        if (row.key == family) return row.field;
    return nullptr;
}

ColourSwatch* EditorPaletteTab::seedSwatch(const QString& family) const {
    for (const ColourRow& row : seeds_)
        if (row.key == family) return row.swatch;
    return nullptr;
}

// Semantic rows are never rebuilt, so unlike a seed field this pointer stays good as long as the
// tab's widgets do.
design::NuvraTextField* EditorPaletteTab::semanticField(const QString& role) const {
    for (const ColourRow& row : semantic_)
        if (row.key == role) return row.field;
    return nullptr;
}

ColourSwatch* EditorPaletteTab::semanticSwatch(const QString& role) const {
    for (const ColourRow& row : semantic_)
        if (row.key == role) return row.swatch;
    return nullptr;
}

// Returns a copy of the list, though the tiles in it are still owned by their cards and go with
// the next rebuildFamilies(). An unknown family gives an empty list.
std::vector<ToneTile*> EditorPaletteTab::tiles(const QString& family) const {
    for (const auto& [key, tiles] : tiles_)
        if (key == family) return tiles;
    return {};
}

}  // namespace nuvra
