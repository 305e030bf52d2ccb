#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "modules/enterprise_admin/management/presentation/load_slot.h"
#include "modules/enterprise_admin/management/presentation/organization_watch.h"

#include <QAbstractButton>
#include <QWidget>

class QVBoxLayout;

namespace nuvra {

// A figure card that opens the registry behind it.
class DashboardFigureTile : public QAbstractButton {
    Q_OBJECT
public:
    DashboardFigureTile(QWidget* card, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The landing page of the enterprise frame: the organization at a glance,
// from one statistics call, reloaded when the session changes organization.
class EnterpriseDashboardPage : public QWidget {
    Q_OBJECT
public:
    explicit EnterpriseDashboardPage(QWidget* parent = nullptr);

    // Starts a new statistics load; the newest load is the one shown.
    void loadStats();
    const LoadSlot<EnterpriseDashboardStatsDTO>& stats() const { return stats_; }

private:
    void render();
    QWidget* buildContent(const EnterpriseDashboardStatsDTO& stats);
    QWidget* buildHeader(const EnterpriseProfileDTO& profile);
    QWidget* buildFigures(const EnterpriseDashboardStatsDTO& stats);
    QWidget* buildHealth();
    QWidget* buildActivity(const std::vector<EnterpriseActivityDTO>& activities);

    LoadSlot<EnterpriseDashboardStatsDTO> stats_;
    OrganizationWatch watch_;
    QVBoxLayout* layout_;
    QWidget* shown_ = nullptr;
};

}  // namespace nuvra
