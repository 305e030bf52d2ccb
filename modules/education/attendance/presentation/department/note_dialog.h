#pragma once

#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QString>

#include <optional>

class QPlainTextEdit;

namespace nuvra::attendance {

// The small dialog that asks for the note of a decision. Its confirm
// button follows the text: it is enabled only while the trimmed text is not empty.
class NoteDialog : public QDialog {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString fieldLabel;
        QString confirmLabel;
        std::optional<QString> hint;
    };
    explicit NoteDialog(Params params, QWidget* parent = nullptr);

    // Opens over `context`'s window; the note trimmed, or none when closed without confirming.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, Params params);

    bool ready() const;
    QString note() const;
    QPlainTextEdit* editor() const;
    design::NuvraButton* confirmButton() const { return confirm_; }

private:
    void follow();

    design::NuvraTextField* field_;
    design::NuvraButton* confirm_;
};

}  // namespace nuvra::attendance
