#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;

namespace nuvra {

// What replaces the composer's row while a voice note is recorded, or while
// one whose sending failed waits: cancel, the pulsing mark with the running
// time and a one-line text, and send.
class TaskRecordingBar : public QWidget {
    Q_OBJECT
public:
    explicit TaskRecordingBar(QWidget* parent = nullptr);

    // `recording`: the mark pulses; otherwise the bar shows a kept note.
    void showState(bool recording, int seconds, const QString& text);
    void setSeconds(int seconds);
    // Empty actions disable their buttons; `sending` spins the send button.
    void setActions(std::function<void()> onCancel, std::function<void()> onSend, bool sending);

    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* sendButton() const { return send_; }
    QLabel* time() const { return time_; }
    QLabel* text() const { return text_; }

private:
    design::NuvraButton* cancel_;
    design::NuvraButton* send_;
    QVariantAnimation* pulse_;
    QWidget* dot_;
    QLabel* time_;
    QLabel* text_;
};

}  // namespace nuvra
