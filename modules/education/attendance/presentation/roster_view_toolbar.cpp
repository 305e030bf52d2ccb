/*
 * Builds the roster's row of choice chips: one group for the order and, when asked for, one for
 * the layout. Both groups come from the same template, which ties each chip to its mode and to the
 * owner's callback. A tap goes out through that callback, and the owner then calls back in to move
 * the order's selection. The chips and modes of the order are kept in two lists that must match
 * index by index.
 */
#include "modules/education/attendance/presentation/roster_view_toolbar.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"

#include <QLabel>

namespace nuvra::attendance {

namespace {

template <typename Mode>
struct ModeChip {
    Mode mode;
    const char* icon;
    const char* labelKey;
};

// Returns the chips in the order given, which callers rely on to find a chip by index. The icon is
// tinted separately from the selected state, so both are set here and again when the selection
// moves.
template <typename Mode>
QList<design::NuvraChip*> addChips(design::FlowLayout* flow, const QList<ModeChip<Mode>>& chips, Mode selected,
                                   const design::ControlTheme& theme, std::function<void(Mode)> report) {
    QList<design::NuvraChip*> made;
    for (const ModeChip<Mode>& c : chips) {
        auto* chip = new design::NuvraChip(EducationText::et(QString::fromLatin1(c.labelKey)));
        chip->setLeadingIcon(QString::fromLatin1(c.icon), c.mode == selected ? theme.primary : theme.muted);
        chip->setSelected(c.mode == selected);
        // The handler keeps its own copy of the callback and mode, as the inputs are gone once the
        // constructor returns. An empty callback makes the tap do nothing.
        QObject::connect(chip, &design::NuvraChip::clicked, chip, [report, mode = c.mode] {
            if (report) report(mode);
        });
        flow->addWidget(chip);
        made.append(chip);
    }
    return made;
}

}  // namespace

RosterViewToolbar::RosterViewToolbar(RosterViewToolbarInputs inputs, QWidget* parent) : QWidget(parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* line = new design::FlowLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpaceBetween(true);

    auto* order = new QWidget;
    auto* orderFlow = new design::FlowLayout(order);
    orderFlow->setContentsMargins(0, 0, 0, 0);
    auto* swap = new design::IconView;
    swap->setIcon(QStringLiteral("swap_vert"), 18, theme.textSecondary);
    orderFlow->addWidget(swap);
    orderFlow->addWidget(new QLabel(EducationText::et(QStringLiteral("edu_sort_label"))));
    QList<ModeChip<RosterSortMode>> sorts{{RosterSortMode::alphabetical, "sort_by_alpha", "edu_sort_alpha"},
                                          {RosterSortMode::universityId, "badge", "edu_sort_number"},
                                          {RosterSortMode::highestAbsence, "warning", "edu_sort_absence"}};
    // Appended last, so the first three chips keep their indexes whether or not this one is shown.
    if (inputs.showStatusSort) sorts.append({RosterSortMode::statusFirst, "pending_actions", "edu_sort_absent_first"});
    sortChips_ = addChips(orderFlow, sorts, inputs.sortMode, theme, inputs.onSortChanged);
    // Filled from the same list as the chips, so entry i is the mode of chip i.
    for (const ModeChip<RosterSortMode>& sort : sorts) sortModes_.append(sort.mode);
    line->addWidget(order);

    // Tests the optional before it is dereferenced below; without either input the list of view
    // chips stays empty.
    if (inputs.viewMode && inputs.onViewModeChanged) {
        auto* views = new QWidget;
        auto* viewFlow = new design::FlowLayout(views);
        viewFlow->setContentsMargins(0, 0, 0, 0);
        viewChips_ = addChips<RosterViewMode>(viewFlow,
                                              {{RosterViewMode::compactSheet, "format_list_numbered", "edu_view_sheet"},
                                               {RosterViewMode::table, "table_chart", "edu_view_table"},
                                               {RosterViewMode::cards, "view_agenda", "edu_view_cards"}},
                                              *inputs.viewMode, theme, inputs.onViewModeChanged);
        line->addWidget(views);
    }
}

// Does not call the owner's callback, so an owner may use it while handling a report. A mode that
// has no chip, such as status first when that chip was left out, leaves every chip unselected.
void RosterViewToolbar::showSortMode(RosterSortMode mode) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (qsizetype i = 0; i < sortChips_.size(); ++i) {
        const bool chosen = sortModes_[i] == mode;
        sortChips_[i]->setSelected(chosen);
        // Sets the same icon again, since its colour is given together with its name.
        sortChips_[i]->setLeadingIcon(sortChips_[i]->leadingIcon(), chosen ? theme.primary : theme.muted);
    }
}

}  // namespace nuvra::attendance
