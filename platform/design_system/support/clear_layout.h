#pragma once

class QLayout;

namespace nuvra::design {

// What becomes of the widgets in the items a layout gives up.
enum class TakenWidgets {
    deleted,       // at once
    kept,          // the caller places them again
    deletedLater,  // when the event loop next runs
    // Out of sight at once, deleted later: one of them may be running the click being handled.
    hiddenThenDeletedLater,
    // Out of the parent's children (and its lookups) at once, deleted later.
    unparentedThenDeletedLater,
    hiddenUnparentedThenDeletedLater,
};

// A nested layout's item goes either way; emptied, its widgets meet the same end first (else they stay with
// their parent widget).
enum class NestedLayouts { leftAsIs, emptied };

// Takes every item out of `layout` (none: nothing happens) and deletes it; the layout itself stays.
void clearLayout(QLayout* layout, TakenWidgets widgets = TakenWidgets::deleted, NestedLayouts nested = NestedLayouts::leftAsIs);

}  // namespace nuvra::design
