#pragma once

#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QDialog>

#include <optional>

class QLineEdit;

namespace nuvra {
class Clock;
}

namespace nuvra::attendance {

inline constexpr int kSessionCodeLength = 6;

// What the student typed and when typing began (the slot is taken from that moment).
struct CodeEntryResult {
    QString code;
    QDateTime startedAt;
};

// Only ASCII digits stay, at most `length` of them, in their order.
QString filterSessionCode(const QString& text, int length = kSessionCodeLength);

// The six-digit code of a live session. The field is filtered on each edit
// rather than validated, so a pasted "12-34 56" becomes "123456".
class CodeEntryDialog : public QDialog {
    Q_OBJECT
public:
    CodeEntryDialog(Clock& clock, QWidget* parent = nullptr);

    using QDialog::show;
    // Opens the dialog over `context`; nothing when it is cancelled or dismissed.
    static QCoro::Task<std::optional<CodeEntryResult>> show(QWidget* context, Clock& clock);

    QLineEdit* codeEdit() const;
    design::NuvraButton* submitButton() const { return submit_; }
    std::optional<QDateTime> typingStart() const { return typingStart_; }
    bool isComplete() const;
    CodeEntryResult result() const;

private:
    void onChanged(const QString& text);
    void refreshSubmit();

    Clock& clock_;
    design::NuvraTextField* field_;
    design::NuvraButton* submit_;
    std::optional<QDateTime> typingStart_;  // never reset once set
};

}  // namespace nuvra::attendance
