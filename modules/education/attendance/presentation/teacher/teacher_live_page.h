#pragma once

#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_page.h"
#include "modules/education/attendance/sync/offline_coordinator.h"
#include "platform/attendance_crypto/challenge_generator.h"
#include "platform/common/async.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QHBoxLayout;
class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::design {
class NuvraButton;
class NuvraChip;
class NuvraOfflineStateBanner;
enum class NuvraSnackBarType;
class NuvraUniversalTopBar;
}  // namespace nuvra::design

namespace nuvra::attendance {

class AttendanceQrImage;
class BleBroadcaster;
class ContentScrollArea;
class LiveChannelControlsCard;
class LiveRosterPanel;
class TeacherRuntime;
class TeacherSessionService;

// What the opener hands the live page.
struct TeacherLiveInputs {
    QString sessionId;
    QString sectionLabel;
    QString sectionId;  // may be empty
    std::optional<QDateTime> endsAt;
    bool offlineMode = false;
};

// Where the page reads the time and gets its timers (both from the device
// clock unless given).
struct TeacherLiveTiming {
    Clock* clock = nullptr;  // must outlive the page
    LoopTimerFactory timers;
};

// The screen a teacher shows the class while a session is open: the slot's
// QR token and code with their countdown, the time left, the counts, the
// channels and the roster with manual marks; also extend, close and export.
class TeacherLivePage : public TeacherPage {
    Q_OBJECT
public:
    // settled(): after the start and after each action, once its state is shown.
    TeacherLivePage(std::shared_ptr<TeacherRuntime> runtime, TeacherLiveInputs inputs, TeacherLiveTiming timing = {},
                    QWidget* parent = nullptr);
    ~TeacherLivePage() override;

    QCoro::Task<> start();
    QCoro::Task<> refreshFrame();
    QCoro::Task<> refreshTally();
    QCoro::Task<> refreshPendingCount();
    std::optional<QString> remainingText() const;
    QCoro::Task<> toggleChannel(QString method);
    QCoro::Task<> toggleConnectionMode(bool offline);
    QCoro::Task<> syncOfflineQueue();
    QCoro::Task<> quickMark(LiveRosterStudent student, QString status);
    QCoro::Task<> editApproved(LiveRosterStudent student);
    QCoro::Task<> markAllPresent();
    QCoro::Task<> openStudentDetail(LiveRosterStudent student);
    QString resolvedSectionId() const;
    QCoro::Task<> extend();
    QCoro::Task<> closeSession();
    QCoro::Task<> exportSessionExcel();
    void setProjector(bool projector);
    // Leaves the page's route.
    void leave();

    // Advertising is never started here; a platform build (or a test) hands
    // in a running broadcaster, which is then fed every slot and stopped.
    void setBleBroadcaster(std::shared_ptr<BleBroadcaster> broadcaster, bool advertising);

    bool isKitMode() const { return generator_.has_value(); }
    bool isServerChallengeMode() const { return serverChallengeMode_; }
    bool isOffline() const { return offline_; }
    bool isEnded() const { return ended_; }
    bool isProjector() const { return projector_; }
    bool isBusy() const { return busy_; }
    bool isSwitching() const { return switching_; }
    bool isExporting() const { return exporting_; }
    bool isAdvertising() const { return advertising_; }
    bool hasError() const { return error_ != nullptr; }
    bool timersRunning() const { return frameTimer_ != nullptr || tallyTimer_ != nullptr; }
    int pendingCount() const { return pendingCount_; }
    const std::optional<ChallengeFrame>& frame() const { return frame_; }
    const std::optional<QHash<QString, int>>& tally() const { return tally_; }
    const std::optional<LiveSessionRoster>& roster() const { return roster_; }
    const QSet<QString>& methods() const { return methods_; }
    const QStringList& allowedMethods() const { return allowed_; }
    const std::optional<QDateTime>& endTime() const { return endTime_; }

    // Parts for tests.
    LiveChannelControlsCard* channelCard() const { return channelCard_; }
    LiveRosterPanel* rosterPanel() const { return rosterPanel_; }
    AttendanceQrImage* qrImage() const { return qrImage_; }
    QWidget* codeBox() const { return codeBox_; }
    QLabel* codeLabel() const { return codeLabel_; }
    QLabel* changesLabel() const { return changesLabel_; }
    QLabel* remainingLabel() const { return remainingLabel_; }
    QLabel* countsLabel() const { return countsLabel_; }
    design::NuvraOfflineStateBanner* offlineBanner() const { return offlineBanner_; }
    design::NuvraButton* extendButton() const { return extendButton_; }
    design::NuvraButton* exportButton() const { return exportButton_; }
    design::NuvraButton* closeButton() const { return closeButton_; }
    design::NuvraButton* syncButton() const { return syncButton_; }
    QWidget* modeBar() const { return modeBar_; }
    design::NuvraChip* onlineChip() const { return onlineChip_; }
    design::NuvraChip* offlineChip() const { return offlineChip_; }
    QWidget* errorView() const { return errorView_; }
    QWidget* bodyView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> runStart();
    QCoro::Task<> beaconStep(QDateTime now);
    QCoro::Task<> stopBle();
    void startBle() {}
    void startNfc() {}
    void startTimers();
    void armFrameTimer();
    void armTallyTimer();
    void stopTimers();
    QDateTime now() const;
    // The pending count, then the tally, read again after a change of marks.
    QCoro::Task<> afterMark();
    // One marking under the busy flag: the counts are read again after it,
    // then its report (if any) shows; a failure shows its error.
    using Marking = std::function<QCoro::Task<std::optional<QString>>(TeacherSessionService&)>;
    QCoro::Task<> runMark(Marking mark);
    // Runs `step` with `flag` raised and shown; a failure shows as the page's
    // error. Once it ends, the flag drops and settled() follows, unless the
    // page went away meanwhile.
    QCoro::Task<> whileRaised(bool& flag, std::function<QCoro::Task<>()> step);
    void showToast(design::NuvraSnackBarType type, const QString& message);
    void showError(std::exception_ptr error);

    void buildControls();
    void rebuild() override;
    void renderTicking();
    void renderTopBar();
    void placeBody();

    std::shared_ptr<TeacherRuntime> runtime_;
    TeacherLiveInputs inputs_;
    Clock& clock_;
    LoopTimerFactory timers_;

    std::optional<SessionChallengeGenerator> generator_;
    std::optional<ChallengeFrame> frame_;
    std::optional<QHash<QString, int>> tally_;
    std::optional<LiveSessionRoster> roster_;
    QSet<QString> methods_{QStringLiteral("qr"), QStringLiteral("code")};
    QStringList allowed_{QStringLiteral("qr"), QStringLiteral("code"), QStringLiteral("wifi_local"), QStringLiteral("ble"),
                         QStringLiteral("nfc")};
    std::optional<QDateTime> endTime_;
    bool offline_ = false;
    bool serverChallengeMode_ = false;
    bool ended_ = false;
    bool projector_ = false;
    bool busy_ = false;
    bool switching_ = false;
    bool exporting_ = false;
    int pendingCount_ = 0;
    std::exception_ptr error_;
    std::unique_ptr<LoopTimer> frameTimer_;
    std::unique_ptr<LoopTimer> tallyTimer_;
    std::shared_ptr<BleBroadcaster> broadcaster_;
    bool advertising_ = false;
    std::optional<qint64> lastBeaconSlot_;
    // One server frame fetch at a time.
    bool fetchingFrame_ = false;
    // Only the newest roster read's answer is applied.
    quint64 tallyGeneration_ = 0;

    design::NuvraUniversalTopBar* topBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* errorView_ = nullptr;
    QWidget* loadingView_ = nullptr;
    QWidget* content_ = nullptr;
    ContentScrollArea* startScroll_ = nullptr;
    ContentScrollArea* endScroll_ = nullptr;
    QVBoxLayout* startColumn_ = nullptr;
    QVBoxLayout* endColumn_ = nullptr;
    QWidget* controls_ = nullptr;
    QWidget* modeBar_ = nullptr;
    design::NuvraChip* onlineChip_ = nullptr;
    design::NuvraChip* offlineChip_ = nullptr;
    design::NuvraButton* syncButton_ = nullptr;
    LiveChannelControlsCard* channelCard_ = nullptr;
    QWidget* qrBox_ = nullptr;
    AttendanceQrImage* qrImage_ = nullptr;
    QWidget* codeBox_ = nullptr;
    QLabel* codeLabel_ = nullptr;
    QLabel* changesLabel_ = nullptr;
    QLabel* remainingLabel_ = nullptr;
    QLabel* countsLabel_ = nullptr;
    design::NuvraOfflineStateBanner* offlineBanner_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    design::NuvraButton* extendButton_ = nullptr;
    design::NuvraButton* exportButton_ = nullptr;
    design::NuvraButton* closeButton_ = nullptr;
    LiveRosterPanel* rosterPanel_ = nullptr;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
