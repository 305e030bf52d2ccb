#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visits_modes.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvra::lab {

enum class CollectionVisitsBodyLayout { desktop, tablet, mobile };

struct CollectionVisitsPanelSlot {
    CollectionVisitsPanel panel;
    int weight;
    bool operator==(const CollectionVisitsPanelSlot&) const = default;
};

// Desktop from 1,200, tablet from 700, mobile below.
CollectionVisitsBodyLayout collectionVisitsBodyLayout(double width);
// The visible panels in reading order, always unscheduled, timeline, locations.
std::vector<CollectionVisitsPanelSlot> desktopPanelSlots(const std::vector<CollectionVisitsPanel>& visible);
// In showing order; with all three only the timeline and the locations.
std::vector<CollectionVisitsPanelSlot> tabletPanelSlots(const std::vector<CollectionVisitsPanel>& visible);

// The platform text scale kept within 1 to 2.
double clampedTextScale(double scale);
// One toolbar row from 1,080 times the text scale.
bool collectionVisitsToolbarInOneRow(double width, double textScale);

// The arranged sizes of the wrapped toolbar.
struct CollectionVisitsToolbarMetrics {
    bool compact = false;  // below 700
    bool narrow = false;   // below 560
    double padding = 24;   // horizontal
    double usable = 0;
    double searchWidth = 0;
    double workGroupWidth = 0;
    double dateWidth = 0;
    double gap = 16;
    double verticalPadding = 16;
};
CollectionVisitsToolbarMetrics collectionVisitsToolbarMetrics(double width);

// The seven-column matrix from 700 (or unbounded), the strip below.
bool weekUsesMatrix(double width);
// 232 at the normal text size.
double visitCardHeight(double textScale);

// Card columns of at most 380 with gaps of 12: as many as fit.
int visitCardColumns(double width);

enum class WeekDayLook { selected, today, other };
WeekDayLook weekDayLook(const QDate& day, const QDate& selected, const QDate& today);

enum class VisitStatusTone { info, success, primary, warning };
VisitStatusTone visitStatusTone(const QString& status);

}  // namespace nuvra::lab
