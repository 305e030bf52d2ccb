#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/support/contracts/support_ticket_records.h"
#include "platform/support/presentation/admin_desk_rules.h"

#include <QFrame>

#include <functional>
#include <memory>

class QLabel;

namespace nuvra {

// A picture or another file of a ticket: a preview 110 high, the name, a
// download button and, for pictures, a zoom button. A tap opens it.
class DeskFileTile : public QFrame {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> download;
        std::function<void()> zoom;  // pictures only
    };
    DeskFileTile(const SupportTicketAttachmentDTO& attachment, const QString& viewAddress, admin_desk::AttachmentKind kind,
                 std::shared_ptr<design::ImageLoader> images, Actions actions, QWidget* parent);

    bool showsPicture() const;
    bool showsBrokenPicture() const { return broken_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCoro::Task<> loadPreview(std::shared_ptr<design::ImageLoader> images, QString address);

    Actions actions_;
    QLabel* preview_;
    bool broken_ = false;
};

// A voice note: its button and status line follow the desk's recording state.
class DeskAudioTile : public QFrame {
    Q_OBJECT
public:
    DeskAudioTile(const SupportTicketAttachmentDTO& attachment, std::function<void()> toggle, std::function<void()> download,
                  QWidget* parent);

    void setState(admin_desk::RecordingState state);
    admin_desk::RecordingState state() const { return state_; }
    design::NuvraButton* toggleButton() const { return toggle_; }
    QLabel* statusLine() const { return status_; }

private:
    admin_desk::RecordingState state_ = admin_desk::RecordingState::idle;
    design::NuvraButton* toggle_;
    design::NuvraSpinner* spinner_;
    QLabel* status_;
};

}  // namespace nuvra
