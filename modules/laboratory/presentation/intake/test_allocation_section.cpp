/*
 * Shows a request's tests as a checklist whose selection belongs to the caller. setState takes the
 * items, the selected ids and a loading flag, and derives the counter, the button, the visible
 * body and the check marks from them; the rows are rebuilt only when the list of ids changes. A
 * click goes out through the action callbacks, and the counter and button label stay as they were
 * until the caller answers with another setState. A resize only moves the select button beside or
 * below the title.
 */
#include "modules/laboratory/presentation/intake/test_allocation_section.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Text keeps the full tone while the fill is the same colour at 14 percent opacity, so one tone is
// enough to describe a pill.
LabStatusPillLook tinted(const QString& text, const QColor& tone) {
    QColor fill = tone;
    fill.setAlphaF(0.14);
    return {text, tone, fill};
}

}  // namespace

// Several children start without a parent and are adopted when their layout is attached to this
// widget. The spinner, the empty box and the list share the column, and setState decides which of
// them is visible.
TestAllocationSection::TestAllocationSection(TestAllocationActions actions, int step, QWidget* parent)
    : QWidget(parent),
      actions_(std::move(actions)),
      head_(new QGridLayout),
      heading_(intakeStepHeading(step, QStringLiteral("lbl_allocated_tests"), this)),
      counter_(new LabStatusPill),
      selectButton_(new design::NuvraButton),
      spinner_(new design::NuvraSpinner(24)),
      emptyText_(intakePlainLabel(intakeText(QStringLiteral("msg_no_tests_for_request")))),
      emptyBox_(intakeBorderedBox(this)),
      list_(intakeBorderedBox(this)),
      listColumn_(new QVBoxLayout(list_)) {
    setObjectName(QStringLiteral("testAllocationSection"));
    counter_->setObjectName(QStringLiteral("allocationCounter"));
    selectButton_->setObjectName(QStringLiteral("allocationSelectButton"));
    auto* column = design::flushColumn(this, 10);
    auto* titleRow = new QWidget;
    auto* titleLayout = design::flushRow(titleRow);
    titleLayout->addWidget(heading_);
    titleLayout->addWidget(counter_);
    titleLayout->addStretch(1);
    head_->setContentsMargins(0, 0, 0, 0);
    head_->addWidget(titleRow, 0, 0);
    column->addLayout(head_);

    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    auto* emptyColumn = design::paddedColumn(emptyBox_, QMargins(16, 20, 16, 20));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText_);
    column->addWidget(emptyBox_);
    listColumn_->setContentsMargins(4, 4, 4, 4);
    listColumn_->setSpacing(0);
    column->addWidget(list_);
    place(true);
}

void TestAllocationSection::setState(const std::vector<LabRequestItemDTO>& items, const QStringList& selected, bool loading) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const qsizetype chosen = selected.size();
    // With 2 of 5 tests selected the chip reads "2/5" in the primary tone; with none selected it
    // reads "0/5" in the outline tone.
    counter_->setLook(tinted(QStringLiteral("%1/%2").arg(chosen).arg(items.size()), chosen > 0 ? theme.primary : theme.outline));

    // Compares counts, not ids, so selected is expected to hold only ids from items, each once.
    // With 3 items, 3 ids turn the button into deselect-all and 2 leave it as select-all. The
    // empty check keeps 0 of 0 from counting as everything selected.
    const bool everySelected = !items.empty() && chosen >= qsizetype(items.size());
    design::NuvraButtonParams button;
    button.variant = design::NuvraButtonVariant::text;
    button.isCompact = true;
    button.label = intakeText(everySelected ? QStringLiteral("btn_deselect_all") : QStringLiteral("btn_select_all_tests"));
    button.onPressed = everySelected ? actions_.deselectAll : actions_.selectAll;
    selectButton_->setParams(std::move(button));
    selectButton_->setVisible(!items.empty());

    // At most one of the three is visible, and loading wins: items that are already known stay
    // hidden behind the spinner.
    spinner_->setVisible(loading);
    emptyBox_->setVisible(!loading && items.empty());
    list_->setVisible(!loading && !items.empty());

    QStringList ids;
    for (const LabRequestItemDTO& item : items) ids.append(item.itemUuid());
    // Rebuilding is keyed on the ids and their order alone, so a plain selection change keeps the
    // existing checkboxes. Either way checks_ and ids then have the same length and order, which
    // the loop below relies on for its index.
    if (ids != shownIds_) rebuildRows(items);
    for (size_t i = 0; i < checks_.size(); ++i) {
        const bool on = selected.contains(ids[qsizetype(i)]);
        // Without the blocker, setChecked would emit toggled and report the caller's own state
        // back to it as a user's click.
        const QSignalBlocker quiet(checks_[i]);
        checks_[i]->setChecked(on);
        QFont font = checks_[i]->font();
        font.setBold(on);
        checks_[i]->setFont(font);
    }
}

void TestAllocationSection::rebuildRows(const std::vector<LabRequestItemDTO>& items) {
    // The old rows are deleted later because a rebuild can be reached from the toggled handler of
    // one of these checkboxes. The three lists are cleared with them so that no pointer to a
    // removed row remains.
    design::clearLayout(listColumn_, design::TakenWidgets::deletedLater);
    checks_.clear();
    priorities_.clear();
    shownIds_.clear();
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool arabic = intakeAllocationIsArabic();
    for (size_t i = 0; i < items.size(); ++i) {
        const LabRequestItemDTO& item = items[i];
        shownIds_.append(item.itemUuid());
        if (i > 0) listColumn_->addWidget(intakeDivider(this));
        auto* row = new QWidget;
        auto* rowLayout = design::paddedRow(row, QMargins(8, 6, 8, 6));
        auto* texts = new QVBoxLayout;
        auto* check = new QCheckBox(intakeAllocationLabel(item, int(i) + 1, arabic));
        check->setObjectName(QStringLiteral("allocationRow"));
        // The id is captured by value, since items belongs to the caller and the row outlives this
        // call.
        connect(check, &QCheckBox::toggled, this, [this, id = item.itemUuid()] {
            if (actions_.toggle) actions_.toggle(id);
        });
        texts->addWidget(check);
        // Missing notes and notes of blanks alone both end up empty here and give the row no
        // second line.
        const QString notes = item.notes.value_or(QString()).trimmed();
        if (!notes.isEmpty()) {
            auto* subtitle = intakePlainLabel(notes);
            intakeColorText(subtitle, theme.onSurfaceVariant.value_or(theme.textSecondary));
            texts->addWidget(subtitle);
        }
        rowLayout->addLayout(texts, 1);
        // The comparison is exact: "URGENT" gets the error tone, any other priority the outline
        // tone, and the pill shows the priority text as received.
        const bool urgent = item.priority == QLatin1String("URGENT");
        auto* priority = new LabStatusPill(tinted(item.priority, urgent ? theme.error : theme.outline));
        rowLayout->addWidget(priority);
        listColumn_->addWidget(row);
        checks_.push_back(check);
        priorities_.push_back(priority);
    }
}

void TestAllocationSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(intakeSelectAllBeside(event->size().width()));
}

void TestAllocationSection::place(bool beside) {
    if (!arrangement_.choose(beside)) return;
    // The button leaves its old cell before it gets the new one: row 0, column 1 next to the
    // title, or row 1, column 0 below it.
    head_->removeWidget(selectButton_);
    if (beside)
        head_->addWidget(selectButton_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    else
        head_->addWidget(selectButton_, 1, 0, Qt::AlignRight);
}

}  // namespace nuvra::lab
