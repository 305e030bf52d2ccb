#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

namespace nuvra {

// The colours of one unit card.
struct OrgCardPalette {
    QColor background, title, secondary, icon, border, badgeBackground, badgeText;
};

// The card badge's label. Unlike the unit type labels it knows the facility
// and office codes and looks at keywords of the name; the first rule that
// matches wins, so an earlier rule's keyword beats a later rule's type.
QString orgCardTypeLabel(const QString& nodeType, const QString& name, bool rightToLeft);
// All type rules first, then the name's keywords.
QString orgCardIcon(const QString& nodeType, const QString& name);
// Top level first; TEAM comes before UNIT here, unlike the label.
OrgCardPalette orgCardPalette(const FacilityOrgNodeDTO& node, bool topLevel, const design::ControlTheme& theme);
// The facility card, a unit without a parent, or one at depth 0.
bool isTopLevelCard(const FacilityOrgNodeDTO& node);
bool isFacilityCard(const FacilityOrgNodeDTO& node);
// "3 subs" ("3 فروع"), empty below one.
QString orgCardChildrenText(qint64 childrenCount, bool rightToLeft);
// The description, else the code; empty when both are.
QString orgCardSubtitle(const FacilityOrgNodeDTO& node);

}  // namespace nuvra
