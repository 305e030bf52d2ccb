#pragma once

#include <optional>

#include <QCoro/QCoroTask>
#include <QString>
#include <QTime>
#include <QWidget>

namespace nuvra::design {

// Asks for an hh:mm time in a small OK/Cancel dialog named objectName; none
// when it is cancelled or closed. An empty title leaves the window untitled.
QCoro::Task<std::optional<QTime>> pickTimeInDialog(QWidget* parent, QTime initial, QString objectName, QString title = {});

}  // namespace nuvra::design
