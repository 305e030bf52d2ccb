#pragma once

#include "modules/laboratory/presentation/execution/lab_execution_context.h"
#include "modules/laboratory/presentation/execution/lab_result_entry_target.h"

class QWidget;

namespace nuvra::lab {

// Inside a laboratory shell these navigate to the page; outside one they
// open the screen in a window of its own.
void labOpenExecutionDetail(QWidget* from, const LaboratoryTestDTO& test, const LabExecutionContext& context);
void labOpenResultEntry(QWidget* from, const LabResultEntryTarget& target, const LabExecutionContext& context);
// A screen shown as a window over `from`'s window, gone when closed.
void labPushScreen(QWidget* from, QWidget* screen, const QString& title);

}  // namespace nuvra::lab
