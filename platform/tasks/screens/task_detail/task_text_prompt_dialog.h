#pragma once

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

class QWidget;

namespace nuvra {

// A confirmation with one multi-line text field (2 to 4 lines): the text when
// confirmed, none when cancelled or closed.
QCoro::Task<std::optional<QString>> promptForText(QWidget* context, QString title, QString fieldLabel, QString confirmLabel,
                                                  QString cancelLabel);

}  // namespace nuvra
