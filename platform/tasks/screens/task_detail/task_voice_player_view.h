#pragma once

#include <QWidget>

class QLabel;

namespace nuvra {

namespace design {
class NuvraButton;
}

// The small player of a voice note bubble: play button, waveform, time.
class TaskVoicePlayerView : public QWidget {
    Q_OBJECT
public:
    TaskVoicePlayerView(int seconds, bool own, QWidget* parent = nullptr);

    // `loading`: this note's bytes are on the way; `tapsEnabled`: no voice
    // action of the tab is pending.
    void setLook(bool playing, double progress, bool loading, bool tapsEnabled);

    design::NuvraButton* playButton() const { return play_; }
    QString timeText() const;
    bool isPlaying() const { return playing_; }
    double progress() const { return progress_; }

signals:
    void pressed();

private:
    class Waveform;

    int seconds_;
    bool playing_ = false;
    double progress_ = 0;
    design::NuvraButton* play_;
    Waveform* waveform_;
    QLabel* time_;
};

}  // namespace nuvra
