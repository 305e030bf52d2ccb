#pragma once

#include <QWidget>

class QLabel;

namespace nuvra {

// A raised card with the icon and the message, centred, in the outline colour.
class RegistryEmptyState : public QWidget {
    Q_OBJECT
public:
    RegistryEmptyState(const QString& message, const QString& icon, QWidget* parent = nullptr);

    QLabel* messageLabel() const { return message_; }

private:
    QLabel* message_;
};

}  // namespace nuvra
