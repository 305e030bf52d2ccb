#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>
#include <unordered_map>

class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

class LabSamplesRegisterTable;

struct LabSamplesGroupedViewState {
    QList<LabSampleDTO> samples;
    QSet<QString> capabilities;
    QStringList selectedIds;
    bool actionRunning = false;
    bool bodyScrolls = true;
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::automatic;
};

// The page's samples grouped by their request: a collapsible frame per
// group with its own accept-all and label actions, and a bar of bulk
// actions for the selection. Groups keep their collapsed state across
// renders while their key stays. A render changes only the groups and rows
// whose look changed; the others stay, with the scroll position and focus.
class LabSamplesGroupedByRequestView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTableFrom = 720;

    explicit LabSamplesGroupedByRequestView(QWidget* parent = nullptr);
    ~LabSamplesGroupedByRequestView() override;

    void render(LabSamplesGroupedViewState state, LabSamplesViewActions actions);
    // Shows these samples of the rendered page as they are now, and the
    // selection `selectedIds`; nothing else changed. Touches only their rows
    // and groups. False when a render is needed instead (a sample not on the
    // page, or one that moved to another group).
    bool showChanges(const QList<LabSampleDTO>& samples, const QStringList& selectedIds);
    // Shows whether an action runs: the controls it disables change in place
    // (rows, headers and the selection bar are kept; cards show it anew).
    void showActionRunning(bool running);
    const QList<LabSampleRequestGroup>& groups() const { return groups_; }
    const QSet<QString>& collapsedKeys() const { return collapsed_; }
    void toggleCollapsed(const QString& key);
    // Whether a group body shows the compact table (else the card grid).
    bool usesTable() const;
    // The table of a shown, expanded group in table form; null otherwise.
    LabSamplesRegisterTable* tableOf(const QString& groupKey) const;
    // Sample rows (or cards) built or changed since the view was made.
    int rowsBuilt() const { return rowsBuilt_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A group's frame: its header and body; in table form, the body's table.
    struct GroupParts {
        std::unique_ptr<design::KeyedRows> parts;
        QPointer<LabSamplesRegisterTable> table;
        // In card form, the body's grid of cards kept by sample.
        QPointer<design::NuvraResponsiveCardGrid> cards;
        QString headerLook;
        // The header's counts and selection, updated in place.
        QPointer<QCheckBox> box;
        QPointer<QLabel> samplesChip, acceptableChip;
        QPointer<design::NuvraButton> acceptAll;
        QPointer<design::NuvraIconButton> print;
        bool shownRunning = false;
        // The uuids of the group's samples the user may accept now.
        QSet<QString> acceptable;
    };

    void placeContent();
    void applyGroupRows();
    // `changed`: only these of the group's samples changed since the last fill.
    void fillGroup(const LabSampleRequestGroup& group, const QList<LabSampleDTO>* changed = nullptr);
    const LabSampleDTO* sampleOf(const QString& uuid) const;
    QWidget* bulkBar();
    void showBulkRunning();
    design::NuvraButtonParams acceptAllParams(const QString& key) const;
    design::NuvraIconButtonParams printParams(const QString& key) const;
    void showRunning(GroupParts& parts, const QString& key);
    QWidget* groupFrame(const QString& key);
    QWidget* groupHeader(const LabSampleRequestGroup& group);
    QString headerLook(const LabSampleRequestGroup& group) const;
    void showCounts(GroupParts& parts, const LabSampleRequestGroup& group);
    const LabSampleRequestGroup* groupOf(const QString& key) const;
    QWidget* groupTable(const QString& key);
    QString cardLook(const LabSampleDTO& sample) const;
    QWidget* groupCards(const QString& key);
    void showCards(GroupParts& parts, const LabSampleRequestGroup& group);
    QWidget* sampleCard(const LabSampleDTO& sample, QWidget* parent);
    struct CardAction {
        const char* key = nullptr;
        design::NuvraButtonParams params;
    };
    // The one action a sample card offers, if any, as it is now.
    std::optional<CardAction> sampleAction(const LabSampleDTO& sample) const;
    void showCardsRunning(const LabSampleRequestGroup& group);
    QCheckBox* sampleCheckBox(const LabSampleDTO& sample, QWidget* parent);
    QLabel* countChip(const QString& text, const QColor& color, QWidget* parent);
    void rebuild();

    LabSamplesGroupedViewState state_;
    LabSamplesViewActions actions_;
    QSet<QString> selection_;
    QList<LabSampleRequestGroup> groups_;
    QSet<QString> collapsed_;
    bool builtForTable_ = false;
    QHash<QString, qsizetype> sampleIndex_;
    QHash<QString, qsizetype> groupIndex_;
    QString bulkLook_;
    QString language_;
    QString tableLook_;
    // What headers and cards are made under (whether an action runs updates them in place).
    QString headerShared_;
    // The selection bar's buttons, updated in place while an action runs.
    struct BulkButton {
        QPointer<design::NuvraButton> button;
        design::NuvraButtonParams params;  // as when nothing runs
        bool showsLoading = false;
    };
    QList<BulkButton> bulkButtons_;
    QVBoxLayout* column_;
    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
    std::unique_ptr<design::KeyedRows> groupRows_;
    std::unordered_map<QString, GroupParts> groupParts_;
    int rowsBuilt_ = 0;
    // A sample card's parts that show whether an action runs.
    struct CardParts {
        QPointer<QCheckBox> check;
        QPointer<design::NuvraButton> button;
        bool shownRunning = false;
    };
    QHash<QString, CardParts> cardParts_;
};

}  // namespace nuvra::lab
