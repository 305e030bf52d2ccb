/*
 * Builds the range dialog, waits for it to close and returns the two chosen days, or nothing
 * unless it was accepted. The calendars share the request's limits, and each change of the start
 * day moves the end calendar's minimum. The chosen days travel through a shared value that
 * outlives the widgets.
 */
#include "modules/laboratory/presentation/reporting/lab_date_range_picker.h"

#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace nuvra::lab {

QCoro::Task<std::optional<std::pair<QDate, QDate>>> LabCalendarRangePicker::pick(QWidget* context, LabDateRangeRequest request) {
    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("lab_date_range_dialog"));
    auto* column = new QVBoxLayout(dialog);
    auto* help = design::plainText(new QLabel(request.helpText, dialog));
    column->addWidget(help);
    auto* calendars = new QHBoxLayout();
    auto* start = new QCalendarWidget(dialog);
    auto* end = new QCalendarWidget(dialog);
    start->setObjectName(QStringLiteral("range_start"));
    end->setObjectName(QStringLiteral("range_end"));
    for (QCalendarWidget* calendar : {start, end}) {
        // The limits are set before the initial days, so that a day outside them is pulled into
        // the range when it is selected.
        calendar->setDateRange(request.first, request.last);
        calendars->addWidget(calendar);
    }
    start->setSelectedDate(request.initialStart);
    end->setSelectedDate(request.initialEnd);
    // The end never lies before the start.
    QObject::connect(start, &QCalendarWidget::selectionChanged, end,
                     [start, end] { end->setMinimumDate(start->selectedDate()); });
    // The signal reports later changes only, so the first limit is set by hand. An initial start
    // of 10 March with an end of 5 March moves the end to 10 March; a range of one day is allowed.
    end->setMinimumDate(start->selectedDate());
    column->addLayout(calendars);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // Read before the dialog goes away with its calendars.
    auto picked = std::make_shared<std::optional<std::pair<QDate, QDate>>>();
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, start, end, picked] {
        *picked = std::make_pair(start->selectedDate(), end->selectedDate());
        dialog->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    // From here on only the result and picked are read, never the dialog or its calendars.
    const int result = co_await design::openDialog(dialog);
    if (result != QDialog::Accepted) co_return std::nullopt;
    co_return *picked;
}

}  // namespace nuvra::lab
