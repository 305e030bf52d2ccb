#pragma once

#include "platform/common/external_opener.h"
#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/support/contracts/support_ticket_records.h"
#include "platform/support/services/support_ticket_service.h"

#include <QCoro/QCoroTask>

#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListView;
class QStackedWidget;

namespace nuvra {

class SupportTicketDetailPanel;
class SupportTicketListModel;

struct AdminSupportTicketsScreenParams {
    // The desk's one service; over a new default client when empty.
    std::function<SupportTicketService()> makeService{};
    // Pictures (a loader that sends no credentials when null) and the
    // system's opener (the desktop's when null).
    std::shared_ptr<design::ImageLoader> images{};
    std::shared_ptr<ExternalOpener> opener{};
};

// The platform superuser's desk over every support ticket: counts, search
// and filters, the ticket list and the selected ticket's panel. Laid out
// right to left in every language, as its Arabic texts are. Anyone else
// sees the refusal view, and nothing is loaded for them.
class AdminSupportTicketsScreen : public QWidget {
    Q_OBJECT
public:
    // Pushes a desk over `context` as a page of its own; completes when it closes.
    static QCoro::Task<> open(QWidget* context);

    explicit AdminSupportTicketsScreen(AdminSupportTicketsScreenParams params = {}, QWidget* parent = nullptr);
    ~AdminSupportTicketsScreen() override;

    bool showsRefusal() const;
    const std::vector<SupportTicketDTO>& tickets() const;
    const QMap<QString, qint64>& stats() const { return stats_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<SupportTicketStatus>& statusFilter() const { return statusFilter_; }
    const std::optional<SupportTicketType>& typeFilter() const { return typeFilter_; }
    const std::optional<SupportTicketDTO>& selectedTicket() const { return selected_; }
    const std::optional<QString>& currentRecording() const { return currentRecording_; }
    bool isFetchingRecording() const { return recordingFetch_; }
    SupportTicketDetailPanel* detailPanel() const { return panel_; }
    QListView* ticketList() const { return list_; }

    // What the controls run.
    void loadData();
    void chooseStatusFilter(std::optional<SupportTicketStatus> status);
    void chooseTypeFilter(std::optional<SupportTicketType> type);
    void tapTicket(int row);
    void closeDetail();
    void updateTicketStatus(SupportTicketStatus status);
    void saveAdminNotes(QString notes);
    void deleteSelectedTicket();
    void toggleAudioPlayback(const SupportTicketAttachmentDTO& attachment);
    void showImageLightbox(const QString& address, const QString& fileName);

private:
    QCoro::Task<> loading(quint64 generation, QString search, std::optional<QString> status, std::optional<QString> type);
    QCoro::Task<> changingStatus(QString id, SupportTicketStatus status);
    QCoro::Task<> savingNotes(QString id, QString notes);
    QCoro::Task<> deleting(SupportTicketDTO ticket);
    QCoro::Task<> refetchingStats();
    QCoro::Task<> startingRecording(SupportTicketAttachmentDTO attachment, quint64 token);
    // Signed addresses expire (and change when the back end restarts): the selected ticket read again,
    // its panel redrawn, and the attachment's fresh record; none when the ticket or the file is gone.
    QCoro::Task<std::optional<SupportTicketAttachmentDTO>> renewedAttachment(QString attachmentId);
    // The id of the selected ticket's attachment shown under `address`, or empty.
    QString attachmentAt(const QString& address) const;
    QCoro::Task<> openingExternally(QString address);
    // The address to hand the system: `address`, or a fresh one when it has expired or is refused.
    QCoro::Task<QString> usableAddress(QString address);
    // Whether the back end answers the address with 403 (its signature expired or is not the back end's).
    QCoro::Task<bool> addressRefused(QString address);

    void applyGate();
    void buildRefusal();
    void buildDesk();
    QWidget* buildFilterToolbar(QWidget* parent);
    void renderContent();
    void renderStats();
    void renderChips();
    void renderPanel(bool refillNotes);
    void renderRecording();
    void forgetRecording();

    AdminSupportTicketsScreenParams params_;
    std::shared_ptr<SupportTicketService> service_;

    QMap<QString, qint64> stats_;
    bool loading_ = true;
    std::optional<QString> error_;
    std::optional<SupportTicketStatus> statusFilter_;
    std::optional<SupportTicketType> typeFilter_;
    std::optional<SupportTicketDTO> selected_;
    std::optional<QString> currentRecording_;
    bool recordingFetch_ = false;
    quint64 loadGeneration_ = 0;  // only the newest load writes
    quint64 recordingToken_ = 0;  // which press a fetch or playback belongs to
    bool loadedOnce_ = false;

    QStackedWidget* pages_ = nullptr;
    QWidget* refusal_ = nullptr;
    QWidget* desk_ = nullptr;
    std::vector<std::pair<QString, QLabel*>> pillCounts_;
    design::NuvraTextField* search_ = nullptr;
    std::vector<std::pair<std::optional<SupportTicketStatus>, design::NuvraChip*>> statusChips_;
    std::vector<std::pair<std::optional<SupportTicketType>, design::NuvraChip*>> typeChips_;
    QStackedWidget* content_ = nullptr;
    QLabel* errorText_ = nullptr;
    QListView* list_ = nullptr;
    SupportTicketListModel* model_ = nullptr;
    QWidget* panelPane_ = nullptr;
    SupportTicketDetailPanel* panel_ = nullptr;
};

}  // namespace nuvra
