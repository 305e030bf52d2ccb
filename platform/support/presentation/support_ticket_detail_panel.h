#pragma once

#include "platform/common/external_opener.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/support/contracts/support_ticket_records.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nuvra {

class DeskAudioTile;

// The selected ticket in full beside the desk's list: status, sender,
// texts, files and the administrators' notes. It holds no state of its own
// but the notes being typed; the desk draws it from the selected ticket and
// runs what its controls ask.
class SupportTicketDetailPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> remove;
        std::function<void()> close;
        std::function<void(SupportTicketStatus)> changeStatus;
        std::function<void(QString)> saveNotes;
        std::function<void(QString address, QString fileName)> showImage;
        std::function<void(QString address)> openExternally;
        std::function<void(SupportTicketAttachmentDTO)> toggleRecording;
    };

    SupportTicketDetailPanel(std::shared_ptr<design::ImageLoader> images, Actions actions, QWidget* parent = nullptr);

    // Redraws from `ticket`; the notes field is refilled only when asked
    // (another ticket, or its notes saved), so typed text survives redraws.
    void showTicket(const SupportTicketDTO& ticket, bool refillNotes);
    void showRecording(const std::optional<QString>& current, bool fetching);

    design::NuvraTextField* notesField() const { return notes_; }
    design::NuvraDropdown<SupportTicketStatus>* statusDropdown() const { return status_; }

private:
    void rebuildBody(const SupportTicketDTO& ticket);

    std::shared_ptr<design::ImageLoader> images_;
    Actions actions_;
    QLabel* title_;
    QScrollArea* scroll_;
    QWidget* body_ = nullptr;
    design::NuvraDropdown<SupportTicketStatus>* status_ = nullptr;
    design::NuvraTextField* notes_;
    design::NuvraButton* save_;
    std::vector<std::pair<QString, DeskAudioTile*>> audioTiles_;
    std::optional<QString> current_;
    bool fetching_ = false;
};

}  // namespace nuvra
