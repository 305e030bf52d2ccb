#pragma once

#include <QCoro/QCoroTask>

#include <QColor>
#include <QString>

#include <optional>

class QPushButton;
class QWidget;

namespace nuvra::app_registry {

struct ReasonDialogTexts {
    QString title;
    QString message;
    QString hint;
    QString confirm;
    QColor confirmColor;  // the confirm button's fill; its text is white
};

// Asks for a reason; the trimmed text (possibly empty) when confirmed, none
// when cancelled, closed or dismissed with Escape.
QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonDialogTexts texts);

// Says why an application still assigned to facilities cannot be unregistered.
QCoro::Task<> explainCannotUnregister(QWidget* context, qint64 assignments);

// A filled button of `fill` with white text.
QPushButton* filledButton(const QString& label, const QColor& fill, QWidget* parent);

}  // namespace nuvra::app_registry
