#pragma once

#include "platform/reporting/models/query_management_records.h"

#include <QList>
#include <QRect>
#include <QString>

namespace nuvra::reporting {

// The card buttons a row's rights allow, in card order.
enum class QueryCardAction { preview, edit, rename, duplicate, remove };
QList<QueryCardAction> queryCardActions(const QueryAllowedActions& allowed);
// "qm_action_preview" ... "qm_action_delete".
QString queryCardActionKey(QueryCardAction action);

struct QueryCardGeometry {
    QRect title;
    QList<QRect> buttons;  // one per action, in order
    int height = 0;
};

// Where the title and buttons of a card `width` wide go: from 720 the title
// takes the free width beside the buttons; narrower the buttons wrap below it.
QueryCardGeometry queryCardGeometry(int width, int titleHeight, const QList<int>& buttonWidths);

}  // namespace nuvra::reporting
