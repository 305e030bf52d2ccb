#pragma once

#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// The shared frame of the two routing creation dialogs: a title, a
// scrolling column of fields of a fixed width and the two actions.
namespace nuvra::routing_form {

struct DialogFrame {
    QVBoxLayout* outer = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* fields = nullptr;
};

DialogFrame dialogFrame(QDialog* dialog, const QString& title, int width);
QLabel* plainLabel(const QString& text, QWidget* parent);
// A captioned one-line field added to the column.
QLineEdit* lineField(const DialogFrame& frame, const char* objectName, const QString& label);
// A captioned field of two to four lines.
QPlainTextEdit* descriptionField(const DialogFrame& frame, const char* objectName, const QString& label);
// "<prefix>_cancel" rejects; "<prefix>_create" runs `onCreate`.
void addActions(const DialogFrame& frame, QDialog* dialog, const QString& cancel, const QString& create, const char* prefix,
                std::function<void()> onCreate);

}  // namespace nuvra::routing_form
