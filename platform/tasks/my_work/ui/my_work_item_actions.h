#pragma once

#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// What the page does for an item; the views only call back.
struct MyWorkItemCallbacks {
    using Call = std::function<void(const WorkItemModel&)>;
    Call onClaim, onRelease, onComplete, onOpenSource, onOpenDetails, onWatch, onUnwatch;
};

// One button per action the back end allows now, in a fixed order, each
// named by its key ("btn_claim_<id>"); all disabled while the page is busy.
class MyWorkItemActions : public QWidget {
public:
    MyWorkItemActions(const WorkItemModel& item, bool busy, const MyWorkTranslate& translate,
                      const MyWorkItemCallbacks& callbacks, QWidget* parent = nullptr);

    // The action codes in button order, as the item's list gives them.
    static QStringList shownActions(const WorkItemModel& item);
};

}  // namespace nuvra
