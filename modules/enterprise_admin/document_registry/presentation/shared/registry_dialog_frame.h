#pragma once

#include <QString>

class QDialog;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace nuvra {

// The padded, scrolling body of a registry dialog under its header: an icon
// in the primary colour, the bold title and a close button (which rejects),
// then a divider. The owner adds its content to `column`.
struct RegistryDialogBody {
    QWidget* body = nullptr;
    QVBoxLayout* column = nullptr;
};
RegistryDialogBody buildRegistryDialogBody(QDialog* dialog, const QString& icon, const QString& title,
                                           const QString& closeObjectName);

// The hidden error box at the top of a form: small error letters on the
// error container (the error colour, lighter, when there is none).
QLabel* makeRegistryErrorBox(const QString& objectName, QWidget* parent);

}  // namespace nuvra
