/*
 * Shows the requested tests of a request with their execution status, as a table when the section
 * is wide and as stacked cards when it is narrow. The constructor turns the request into rows once
 * and builds both views from them. After that, a resize only switches which view is visible, so
 * neither is rebuilt and both keep the data they were made with. A request without rows gets a
 * short text in place of the two views.
 */
#include "modules/laboratory/presentation/request_detail/request_tests_execution_section.h"

#include "modules/laboratory/presentation/request_detail/lab_request_test_row.h"
#include "modules/laboratory/presentation/request_detail/request_detail_text.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

namespace nuvra::lab {

namespace {

// Changes the label in place and returns it, so the call can be wrapped around a new label inside
// addWidget. Without a colour the palette is left alone, and without semiBold the weight is.
QLabel* sized(QLabel* label, int pixels, std::optional<QColor> colour = std::nullopt, bool semiBold = false) {
    QFont font = label->font();
    font.setPixelSize(pixels);
    if (semiBold) font.setWeight(QFont::DemiBold);
    label->setFont(font);
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    return label;
}

// Fills the table's last column. A row with an execution test shows its status badge over the
// laboratory's test code; a row without one shows the text for waiting at intake.
QWidget* executionCell(const LabRequestTestRow& row, const design::ControlTheme& theme, QWidget* parent) {
    auto* cell = new QWidget(parent);
    auto* column = design::flushColumn(cell, 2);
    const QColor variant = theme.onSurfaceVariant.value_or(theme.subtle);
    if (row.executionTest) {
        column->addWidget(new RequestStatusBadge(LabTestStatus::toWireString(row.executionTest->status), cell), 0,
                          Qt::AlignLeading);
        column->addWidget(sized(labDetailLabel(row.executionTest->laboratoryTestCode, LabTextRole::body, cell), 10, variant));
    } else {
        column->addWidget(sized(labDetailLabel(text("lbl_waiting_intake"), LabTextRole::body, cell), 11, variant));
    }
    return cell;
}

// All rows share one grid, which is what keeps the columns lined up whatever the length of the
// texts in them.
QWidget* buildTableView(const std::vector<LabRequestTestRow>& rows, const design::ControlTheme& theme, QWidget* parent) {
    auto* table = new QWidget(parent);
    table->setObjectName(QStringLiteral("lab.request_detail.tests_table"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    const char* heads[] = {"th_test_name", "th_priority", "th_samples_count", "th_version", "lbl_operational_status"};
    // These are proportions and not percentages: they add up to 105, so the name column gets 35 of
    // 105, a third of the spare width. The order matches heads, and the loop's count of 5 must
    // follow both arrays.
    const int stretch[] = {35, 15, 15, 15, 25};
    for (int c = 0; c < 5; ++c) {
        grid->addWidget(labDetailLabel(text(heads[c]), LabTextRole::bold, table), 0, c);
        grid->setColumnStretch(c, stretch[c]);
    }
    const QColor variant = theme.onSurfaceVariant.value_or(theme.subtle);
    // Row 0 holds the headings, so the tests start at row 1.
    int r = 1;
    for (const LabRequestTestRow& row : rows) {
        auto* name = new QWidget(table);
        auto* column = design::flushColumn(name, 2);
        QLabel* display = sized(labDetailLabel(row.displayName, LabTextRole::body, name), 14, std::nullopt, true);
        display->setWordWrap(true);
        column->addWidget(display);
        column->addWidget(sized(labDetailLabel(row.code, LabTextRole::body, name), 11, variant));
        // The note is optional and may also be an empty string; both cases leave out the line, so
        // no prefix stands without text behind it.
        if (row.notes && !row.notes->isEmpty()) {
            QLabel* note =
                sized(labDetailLabel(text("lbl_note_prefix") + QStringLiteral(": ") + *row.notes, LabTextRole::body, name), 11,
                      theme.primary);
            note->setWordWrap(true);
            column->addWidget(note);
        }
        grid->addWidget(name, r, 0, Qt::AlignVCenter);
        grid->addWidget(labDetailLabel(row.priorityLabel, LabTextRole::body, table), r, 1, Qt::AlignVCenter);
        grid->addWidget(labDetailLabel(QString::number(row.expectedSamplesCount), LabTextRole::body, table), r, 2,
                        Qt::AlignVCenter);
        QLabel* version = labDetailLabel(row.versionText(), LabTextRole::body, table);
        version->setObjectName(QStringLiteral("lab.request_detail.test_version"));
        grid->addWidget(version, r, 3, Qt::AlignVCenter);
        // The cell is built as one widget because it may hold a badge and a code, yet has to fill
        // a single grid position.
        grid->addWidget(executionCell(row, theme, table), r, 4, Qt::AlignVCenter);
        ++r;
    }
    return table;
}

// The narrow view carries less than the table: name, priority, code and sample count, then the
// execution status. Version and notes appear only in the table.
QWidget* buildCardsView(const std::vector<LabRequestTestRow>& rows, const design::ControlTheme& theme, QWidget* parent) {
    auto* list = new QWidget(parent);
    list->setObjectName(QStringLiteral("lab.request_detail.tests_cards"));
    auto* column = design::flushColumn(list, 8);
    for (const LabRequestTestRow& row : rows) {
        auto* box = new QFrame(list);
        box->setFrameShape(QFrame::StyledPanel);
        auto* inner = new QVBoxLayout(box);
        inner->setSpacing(4);
        auto* top = new QHBoxLayout;
        QLabel* name = labDetailLabel(row.displayName, LabTextRole::bold, box);
        name->setWordWrap(true);
        top->addWidget(name, 1);
        top->addWidget(sized(labDetailLabel(row.priorityLabel, LabTextRole::body, box), 12, theme.primary));
        inner->addLayout(top);
        // Joins code and expected samples on one line: a code of T-7 with 3 samples reads "T-7 •
        // 3".
        inner->addWidget(sized(
            labDetailLabel(row.code + QStringLiteral(" • ") + QString::number(row.expectedSamplesCount), LabTextRole::body, box),
            12));
        // A test without an execution simply has no status line here, where the table shows the
        // waiting text instead.
        if (row.executionTest) {
            auto* status = new QHBoxLayout;
            status->addWidget(new RequestStatusBadge(LabTestStatus::toWireString(row.executionTest->status), box));
            status->addWidget(sized(labDetailLabel(row.executionTest->laboratoryTestCode, LabTextRole::body, box), 11));
            status->addStretch(1);
            inner->addLayout(status);
        }
        column->addWidget(box);
    }
    return list;
}

}  // namespace

RequestTestsExecutionSection::RequestTestsExecutionSection(const LaboratoryRequestDTO& request, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("lab.request_detail.tests"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // Kept as whole pixels, because resizeEvent compares it with the integer width of the section.
    breakpoint_ = int(theme.breakpoints.sm);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);
    // The singular text is for exactly one test; zero takes the plural, as in "0" followed by the
    // plural label.
    const char* countKey = request.items.size() == 1 ? "lbl_selected_test_count" : "lbl_selected_tests_count";
    QLabel* count =
        labDetailLabel(QString::number(request.items.size()) + QLatin1Char(' ') + text(countKey), LabTextRole::bold, body);
    count->setObjectName(QStringLiteral("lab.request_detail.tests_count"));
    column->addWidget(count, 0, Qt::AlignLeading);
    // The heading above counts the request's items, while the views and the empty text below
    // depend on the rows derived from them.
    const std::vector<LabRequestTestRow> rows = LabRequestTestRow::rowsOf(request);
    if (rows.empty()) {
        QLabel* empty = labDetailLabel(text("empty_selected_tests"), LabTextRole::muted, body);
        empty->setObjectName(QStringLiteral("lab.request_detail.no_tests"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    } else {
        // Both views are children of body from the start, so making one of them visible does not
        // open it as a window of its own.
        table_ = buildTableView(rows, theme, body);
        cards_ = buildCardsView(rows, theme, body);
        column->addWidget(table_);
        column->addWidget(cards_);
        // Starts with the cards, since the real width is known only at the first resize event. The
        // call has to come after both views exist, otherwise both would be visible at first.
        showTable(false);
    }
    auto* card = labSectionCard(QStringLiteral("science"), text("section_requested_tests_execution"), body, this);
    auto* outer = design::flushColumn(this);
    outer->addWidget(card);
}

void RequestTestsExecutionSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width is that of the section and not of the window, and a width equal to the breakpoint
    // already gets the table.
    showTable(event->size().width() >= breakpoint_);
}

void RequestTestsExecutionSection::showTable(bool table) {
    // Recorded before the check below, so the choice follows the width even when there are no
    // tests to show.
    showsTable_ = table;
    // The two views are created together or not at all, so testing one pointer covers both.
    // Exactly one of them is visible after this function.
    if (!table_) return;
    table_->setVisible(table);
    cards_->setVisible(!table);
}

}  // namespace nuvra::lab
