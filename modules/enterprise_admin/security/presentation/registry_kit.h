#pragma once

#include "platform/services/workbench_view_mode.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::registry_kit {

// Width rules shared by the registry pages (pure, so both sides of every
// breakpoint can be tested).

// KPI tiles a line: four from 960, two from 540, else one.
int kpiColumns(int rowWidth);
// Below 720 the filter bar stacks: a heading line, then the controls.
bool filterBarStacks(int barWidth);
// In the stacked bar a dropdown takes the full width at 400 or less.
bool filterDropdownFullWidth(int barWidth);
// Below 768 the page is one scrolling column.
bool pageIsCompact(int pageWidth);
// The table in table mode, or in auto mode from 900; else the cards.
bool showsTable(NuvraWorkbenchViewMode mode, int resultsWidth);
// From 1100 the drawer sits beside the content; below it lies over it.
bool drawerBeside(int pageWidth);
// The overlaid drawer: 420 wide when the page is over 500, else all of it.
int overlayDrawerWidth(int pageWidth);

// One label and value line of a registry drawer: the label at the start
// in small muted text, the value bold at the end.
QWidget* buildDrawerMetaRow(const QString& label, const QString& value, QWidget* parent = nullptr);

// Holds a page's content and, while one is set, its drawer: beside the
// content at the end side when the host is wide enough, else laid over
// it at the end side.
class RegistryDrawerHost : public QWidget {
    Q_OBJECT
public:
    explicit RegistryDrawerHost(QWidget* content, QWidget* parent = nullptr);

    // Takes ownership; null removes the drawer.
    void setDrawer(QWidget* drawer);
    QWidget* drawer() const { return drawer_; }
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* content_;
    QWidget* drawer_ = nullptr;
};

}  // namespace nuvra::registry_kit
