#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/services/workbench_view_mode.h"

#include <QSet>
#include <QWidget>

class QCheckBox;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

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
// renders while their key stays.
class LabSamplesGroupedByRequestView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTableFrom = 720;

    explicit LabSamplesGroupedByRequestView(QWidget* parent = nullptr);

    void render(LabSamplesGroupedViewState state, LabSamplesViewActions actions);
    const QList<LabSampleRequestGroup>& groups() const { return groups_; }
    const QSet<QString>& collapsedKeys() const { return collapsed_; }
    void toggleCollapsed(const QString& key);
    // Whether a group body shows the compact table (else the card grid).
    bool usesTable() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* bulkBar();
    QWidget* groupFrame(const LabSampleRequestGroup& group);
    QWidget* groupHeader(const LabSampleRequestGroup& group, const QList<LabSampleDTO>& acceptable);
    QWidget* groupTable(const LabSampleRequestGroup& group);
    QWidget* groupCards(const LabSampleRequestGroup& group);
    QWidget* sampleActionButton(const LabSampleDTO& sample, QWidget* parent);
    QCheckBox* sampleCheckBox(const LabSampleDTO& sample, QWidget* parent);
    QWidget* countChip(const QString& text, const QColor& color, QWidget* parent);
    void rebuild();

    LabSamplesGroupedViewState state_;
    LabSamplesViewActions actions_;
    QSet<QString> selection_;
    QList<LabSampleRequestGroup> groups_;
    QSet<QString> collapsed_;
    bool builtForTable_ = false;
    QVBoxLayout* column_;
    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
};

}  // namespace nuvra::lab
