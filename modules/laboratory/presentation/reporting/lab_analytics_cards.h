#pragma once

#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_period.h"
#include "modules/laboratory/services/dashboard/lab_dashboard_palette.h"
#include "platform/design_system/design_forward.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>

class QGridLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::lab {

enum class LabVolumeChartMode { area, groupedBar };
QString toString(LabVolumeChartMode mode);  // "LabVolumeChartMode.<member>"

// What the cards draw: an answer with the period and granularity it was asked for.
struct LabAnalyticsCardsView {
    LabAnalyticsSnapshotDTO snapshot;
    LabAnalyticsPeriod period;
    QString granularity;
    LabDashboardPalette palette;
};

// The six KPI tiles in a grid whose columns follow the width.
class LabAnalyticsTiles final : public QWidget {
public:
    explicit LabAnalyticsTiles(QWidget* parent = nullptr);
    void show(const LabAnalyticsSnapshotDTO& snapshot);
    design::NuvraKpiCard* tile(int index) const { return tiles_.at(size_t(index)); }
    int columns() const { return columns_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);
    std::array<design::NuvraKpiCard*, 6> tiles_{};
    QGridLayout* grid_;
    int columns_ = 0;
};

// The dashboard's five cards, kept for the page's life and refilled from each view.
class LabAnalyticsCards final : public QObject {
    Q_OBJECT
public:
    explicit LabAnalyticsCards(QWidget* owner);

    void show(const LabAnalyticsCardsView& view);
    // The card of an id; null for an id that names no card.
    QWidget* card(const QString& id) const { return cards_.value(id); }
    LabAnalyticsTiles* tiles() const { return tiles_; }
    LabVolumeChartMode volumeMode() const { return mode_; }
    void setVolumeMode(LabVolumeChartMode mode);
    QWidget* volumeChart() const { return volumeChart_; }
    design::NuvraDonutChart* statusChart() const { return donut_; }
    // Hold their chart, or in its place what an answer without its figures means.
    QWidget* statusBody() const { return statusBody_; }
    QWidget* throughputBody() const { return throughputBody_; }
    design::NuvraBarChart* throughputChart() const { return bars_; }
    QWidget* topTestsBody() const { return topTests_; }

private:
    QWidget* chartCard(const char* titleKey, QWidget* body, QWidget* action = nullptr);
    QWidget* modeSwitch();
    void drawVolume();
    void drawStatuses();
    void drawTopTests();
    QWidget* noDataState(const char* messageKey, QWidget* parent) const;
    // A body holding `chart` above the place its empty state takes.
    QWidget* chartBody(QWidget* chart, QVBoxLayout*& emptyPlace);
    void showNoDataInstead(QWidget* chart, QVBoxLayout* emptyPlace, bool nothing, const char* messageKey);
    void restyleModeButtons();

    QWidget* owner_;
    QHash<QString, QWidget*> cards_;
    LabAnalyticsTiles* tiles_;
    QVBoxLayout* volumeBox_;
    QPointer<QWidget> volumeChart_;
    design::NuvraIconButton* areaButton_ = nullptr;
    design::NuvraIconButton* barButton_ = nullptr;
    design::NuvraDonutChart* donut_;
    QWidget* statusBody_;
    QVBoxLayout* statusEmpty_;
    design::NuvraBarChart* bars_;
    QWidget* throughputBody_;
    QVBoxLayout* throughputEmpty_;
    QWidget* topTests_;
    QVBoxLayout* topRows_;
    LabVolumeChartMode mode_ = LabVolumeChartMode::area;
    std::optional<LabAnalyticsCardsView> view_;
};

}  // namespace nuvra::lab
