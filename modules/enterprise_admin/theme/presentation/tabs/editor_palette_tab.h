#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/design_forward.h"

#include <QStringList>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace nuvra {

class ColourSwatch;
class ToneTile;

// The active variant's palette: a seed (tone 40) per colour family, the
// four semantic roles, and every tone of each family as a tile.
class EditorPaletteTab : public EditorTab {
    Q_OBJECT
public:
    EditorPaletteTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    void render() override;

    // Sets tone 40 of every family that has one again, one update each.
    void regenerateFromSeeds();
    // Asks for a tone's colour and stores what Apply gives.
    void showEditToneDialog(const QString& family, const QString& tone, const QString& colour);

    static constexpr int kSeedMinimumLength = 7;
    static inline const QString kSeedFallback = QStringLiteral("#6750A4");
    static inline const QString kSemanticFallback = QStringLiteral("#4CAF50");

    QLabel* seedHeading() const { return seedHeading_; }
    design::NuvraButton* regenerateButton() const { return regenerate_; }
    design::NuvraTextField* seedField(const QString& family) const;
    ColourSwatch* seedSwatch(const QString& family) const;
    design::NuvraTextField* semanticField(const QString& role) const;
    ColourSwatch* semanticSwatch(const QString& role) const;
    std::vector<ToneTile*> tiles(const QString& family) const;

private:
    struct ColourRow {
        QString key;
        ColourSwatch* swatch;
        design::NuvraTextField* field;
    };
    ColourRow makeRow(QWidget* parent, const QString& key, int swatchSize, double radius,
                      std::function<void(const QString&)> store);
    void rebuildSeeds(const QStringList& keys);
    void rebuildFamilies(const QStringList& shape);

    QLabel* seedHeading_;
    design::NuvraButton* regenerate_;
    QWidget* seedCard_;
    QWidget* semanticCard_;
    QVBoxLayout* seedRows_;
    std::vector<ColourRow> seeds_;
    std::vector<ColourRow> semantic_;
    QWidget* familiesHolder_;
    QVBoxLayout* families_;
    QStringList seedKeys_;
    QStringList familyShape_;
    std::vector<std::pair<QString, std::vector<ToneTile*>>> tiles_;
};

}  // namespace nuvra
