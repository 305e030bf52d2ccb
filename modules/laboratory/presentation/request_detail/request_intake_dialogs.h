#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace nuvra::lab {

class LabRequestDetailController;

// The dialogs of the detail header: accept at intake (with the customer's
// incoming letter), reject at intake (with a reason), delete.
namespace RequestIntakeDialogs {

// Empty, or a real calendar date written YYYY-MM-DD.
bool isAcceptableIncomingDate(const QString& text);
// Today's local date as YYYY-MM-DD.
QString todayText();

// Each completes when its dialog has closed (the deletion: after the
// deletion and the move away from the page).
QCoro::Task<> showApproveDialog(QWidget* position, LabRequestDetailController* controller);
QCoro::Task<> showRejectDialog(QWidget* position, LabRequestDetailController* controller);
QCoro::Task<> showDeleteDialog(QWidget* position, LabRequestDetailController* controller);

}  // namespace RequestIntakeDialogs

}  // namespace nuvra::lab
