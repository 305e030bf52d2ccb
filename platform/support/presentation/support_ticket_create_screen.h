#pragma once

#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/design_forward.h"
#include "platform/support/contracts/support_ticket_records.h"
#include "platform/support/services/support_ticket_service.h"
#include "platform/tasks/voice/task_voice_media.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace nuvra {

struct SupportTicketCreateScreenParams {
    // The route the form was opened from; "Mobile / Desktop" is sent without one.
    std::optional<QString> pageRoute;
    // Inside a shell's frame: no top bar and no close button.
    bool embedded = false;
    Clock* clock = nullptr;                            // the system clock when null
    std::shared_ptr<FileDialogService> fileDialogs{};  // the widget dialogs when null
    // A service for one submission; over a new default client when empty.
    std::function<SupportTicketService()> makeService{};
};

// The contact-us form: type, severity, title, description, files and voice
// notes, filed as one support ticket.
class SupportTicketCreateScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr char kPageId[] = "platform.support.create";

    // Where the program's page host meets the form: whether a page can go
    // back, going back, and the route a context's screen was opened under.
    struct Navigator {
        std::function<bool(QWidget* page)> canGoBack;
        std::function<void(QWidget* page)> goBack;
        std::function<std::optional<QString>(QWidget* context)> routeNameOf;
    };
    static void setNavigator(Navigator navigator);

    // In the active shell when one takes the page, else pushed as a page of
    // its own; completes when that page has closed.
    static QCoro::Task<> show(QWidget* context);

    explicit SupportTicketCreateScreen(SupportTicketCreateScreenParams params = {}, QWidget* parent = nullptr);
    ~SupportTicketCreateScreen() override;

    const std::vector<SupportAttachmentFile>& attachments() const { return attachments_; }
    SupportTicketType selectedType() const { return type_; }
    SupportTicketSeverity selectedSeverity() const { return severity_; }
    bool isSubmitting() const { return submitting_; }
    bool isRecording() const { return recording_; }
    bool isSavingRecording() const { return savingRecording_; }
    int recordingSeconds() const { return recordingSeconds_; }
    std::optional<int> playingAttachment() const { return playing_; }
    const std::optional<QString>& errorMessage() const { return error_; }
    bool isCompactLayout() const { return compact_; }
    QVariantAnimation* pulseAnimation() const { return pulse_; }
    QString pageRouteSent() const;

    // What the controls run.
    void submit();
    void pickFiles();
    void pasteImage();
    void startRecording();
    void finishRecording();
    void cancelRecording();
    void toggleAudioPreview(int index);
    void removeFile(int index);
    void handleBack();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> submitting();
    QCoro::Task<> picking();
    QCoro::Task<> startingRecording();
    QCoro::Task<> finishingRecording();
    QCoro::Task<> cancellingRecording();
    QCoro::Task<> previewing(int index);

    void build();
    void retranslate();
    void render();
    void renderTypeCards();
    void renderTiles();
    void applyCompact();
    void scheduleTick();
    void stopTimer();
    void endRecordingState();
    bool arabic() const;
    SupportTicketService makeService() const;

    SupportTicketCreateScreenParams params_;
    Clock* clock_;
    std::shared_ptr<FileDialogService> fileDialogs_;
    TaskVoiceMedia voice_;

    SupportTicketType type_ = SupportTicketType::bug;
    SupportTicketSeverity severity_ = SupportTicketSeverity::normal;
    std::vector<SupportAttachmentFile> attachments_;
    bool submitting_ = false;
    std::optional<QString> error_;
    bool recording_ = false;
    int recordingSeconds_ = 0;
    std::optional<Clock::CallId> timer_;
    bool savingRecording_ = false;
    std::optional<int> playing_;
    quint64 playGeneration_ = 0;  // which preview a completion belongs to
    bool compact_ = false;
    int typeColumns_ = 0;
    bool facilityShown_ = false;

    QVariantAnimation* pulse_ = nullptr;
    QWidget* topBar_ = nullptr;
    design::GlyphButton* backButton_ = nullptr;
    QLabel* pageTitle_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* headerIcon_ = nullptr;
    QLabel* headerTitle_ = nullptr;
    QLabel* headerSubtitle_ = nullptr;
    design::GlyphButton* closeButton_ = nullptr;
    QWidget* facilityNote_ = nullptr;
    QLabel* facilityText_ = nullptr;
    QLabel* typeHeading_ = nullptr;
    QWidget* typeCards_ = nullptr;
    QGridLayout* typeGrid_ = nullptr;
    std::vector<QWidget*> typeCardWidgets_;
    QBoxLayout* severityRow_ = nullptr;
    QLabel* severityLabel_ = nullptr;
    std::vector<design::NuvraChip*> severityChips_;
    design::NuvraTextField* title_ = nullptr;
    design::NuvraTextField* description_ = nullptr;
    QLabel* attachmentsHeading_ = nullptr;
    design::NuvraButton* attachButton_ = nullptr;
    design::NuvraButton* pasteButton_ = nullptr;
    design::NuvraButton* recordButton_ = nullptr;
    QWidget* recordingPanel_ = nullptr;
    QBoxLayout* recordingLayout_ = nullptr;
    QWidget* recordingDot_ = nullptr;
    QLabel* recordingTime_ = nullptr;
    QLabel* recordingText_ = nullptr;
    design::NuvraButton* recordingCancelText_ = nullptr;
    design::GlyphButton* recordingCancelIcon_ = nullptr;
    design::NuvraButton* recordingSave_ = nullptr;
    QLabel* emptyNote_ = nullptr;
    QWidget* tiles_ = nullptr;
    design::FlowLayout* tilesFlow_ = nullptr;
    QWidget* errorBox_ = nullptr;
    QLabel* errorText_ = nullptr;
    QBoxLayout* actions_ = nullptr;
    design::NuvraButton* submitButton_ = nullptr;
    design::NuvraButton* cancelButton_ = nullptr;
};

}  // namespace nuvra
