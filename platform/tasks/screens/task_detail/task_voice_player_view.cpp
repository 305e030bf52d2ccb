/*
 * Draws the player of a voice note without playing any sound itself. A press on the button is only
 * reported through pressed(), and whoever owns the view answers by calling setLook() with the new
 * state. That one call updates button, waveform and time together, so the three can't drift apart.
 */
#include "platform/tasks/screens/task_detail/task_voice_player_view.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <array>

namespace nuvra {

namespace rules = task_conversation;

namespace {

// The same drawn wave for every note.
constexpr std::array<int, 21> kBarHeights{6, 12, 18, 8, 14, 22, 10, 16, 24, 14, 8, 18, 20, 12, 6, 16, 22, 10, 14, 8, 4};
constexpr qreal kBarWidth = 2.5;
constexpr qreal kBarGap = 2;
constexpr int kWaveHeight = 24;

}  // namespace

// Paints the bars from the last state given to setPlayback(); it takes no input and keeps no
// clock.
class TaskVoicePlayerView::Waveform : public QWidget {
public:
    Waveform(QColor accent, QWidget* parent) : QWidget(parent), accent_(accent) {
        // 21 bars of 2.5 plus a gap of 2 make 94.5, cut to 94 pixels. The last bar ends at 92.5,
        // so the cut only takes from the trailing gap.
        setFixedSize(static_cast<int>(kBarHeights.size() * (kBarWidth + kBarGap)), kWaveHeight);
    }
    void setPlayback(bool playing, double progress) {
        playing_ = playing;
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor faded = accent_;
        faded.setAlphaF(0.65);
        QColor unplayed = palette().color(QPalette::WindowText);
        unplayed.setAlphaF(0.2);
        const int count = static_cast<int>(kBarHeights.size());
        // The index i is the bar's place in time and slot its place on screen. Right to left, bar
        // 0 lands in slot 20 at x = 90.
        for (int i = 0; i < count; ++i) {
            // Bars run in reading order, so the wave fills from the start side.
            const int slot = layoutDirection() == Qt::RightToLeft ? count - 1 - i : i;
            const qreal height = kBarHeights[static_cast<std::size_t>(i)];
            // Centred vertically: a bar of height 6 starts at 9 in the 24 pixel wave.
            const QRectF bar(slot * (kBarWidth + kBarGap), (kWaveHeight - height) / 2, kBarWidth, height);
            // When not playing, every bar is faded alike and progress is ignored. The played test
            // takes i, not slot, or the fill would run backwards in right-to-left layouts.
            painter.setBrush(!playing_ ? faded : rules::isWaveBarPlayed(i, count, progress_) ? accent_ : unplayed);
            painter.drawRoundedRect(bar, 1, 1);
        }
    }

private:
    QColor accent_;
    bool playing_ = false;
    double progress_ = 0;
};

TaskVoicePlayerView::TaskVoicePlayerView(int seconds, bool own, QWidget* parent) : QWidget(parent), seconds_(seconds) {
    setObjectName(QStringLiteral("task_voice_player"));
    // Read once from the palette at construction, so a later palette change doesn't recolour the
    // wave or the mark.
    const QColor accent = palette().color(own ? QPalette::Highlight : QPalette::LinkVisited);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(2);
    // Made without a press handler; setLook() supplies it.
    play_ = new design::NuvraButton(
        {.variant = design::NuvraButtonVariant::secondary, .icon = QStringLiteral("play_arrow"), .isIconOnly = true}, this);
    play_->setObjectName(QStringLiteral("btn_task_voice_play"));
    layout->addWidget(play_, 0, 0, 2, 1, Qt::AlignVCenter);
    waveform_ = new Waveform(accent, this);
    layout->addWidget(waveform_, 0, 1);
    auto* mark = new QLabel(QStringLiteral("🎙"), this);
    mark->setToolTip(task_detail_text::t(QStringLiteral("taskDetailVoiceMessage")));
    QPalette markColours = mark->palette();
    markColours.setColor(QPalette::WindowText, accent);
    mark->setPalette(markColours);
    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(4);
    timeRow->addWidget(mark);
    time_ = new QLabel(this);
    time_->setObjectName(QStringLiteral("task_voice_time"));
    QFont small = time_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setBold(true);
    time_->setFont(small);
    timeRow->addWidget(time_);
    timeRow->addStretch(1);
    layout->addLayout(timeRow, 1, 1);
    // Must come last, since it uses the button, the waveform and the time label.
    setLook(false, 0, false, true);
}

// With tapsEnabled false the button gets an empty handler, so a press emits nothing. Loading
// changes only the button, not the wave or the time.
void TaskVoicePlayerView::setLook(bool playing, double progress, bool loading, bool tapsEnabled) {
    playing_ = playing;
    progress_ = progress;
    play_->setParams(play_->params().copyWith({
        .icon = playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
        .onPressed = tapsEnabled ? std::function<void()>([this] { emit pressed(); }) : std::function<void()>(),
        .isLoading = loading,
    }));
    waveform_->setPlayback(playing, progress);
    // Counts down while playing; otherwise it shows the note's full length, even if progress is
    // above zero.
    time_->setText(rules::formatDuration(playing ? rules::playbackSecondsLeft(seconds_, progress) : seconds_));
}

QString TaskVoicePlayerView::timeText() const { return time_->text(); }

}  // namespace nuvra
