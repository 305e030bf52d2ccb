/*
 * Draws one support ticket and passes what the user does with it to the callbacks in Actions,
 * changing nothing in the ticket itself. The constructor builds the lasting frame: header, scroll
 * area, notes field and an empty body. Each showTicket() then has rebuildBody() make a fresh body
 * and swap it in above the notes, which is why typed notes survive a redraw. Audio tiles are
 * recreated with the body, so the panel remembers the last recording state and showRecording()
 * puts it back on the new tiles. The status dropdown exists from the first showTicket() on.
 */
#include "platform/support/presentation/support_ticket_detail_panel.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/support/presentation/admin_desk_rules.h"
#include "platform/support/presentation/admin_desk_texts.h"
#include "platform/support/presentation/admin_desk_widgets.h"
#include "platform/support/presentation/desk_attachment_tiles.h"
#include "platform/support/services/support_ticket_service.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// The style is tied to the object name, so it reaches this frame and not the labels and controls
// inside it. HexArgb keeps the alpha part of the fill, which a plain colour name would drop.
QFrame* panelBox(QWidget* parent, const QString& name, const QColor& fill) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 10px; }").arg(name, fill.name(QColor::HexArgb)));
    return box;
}

QFrame* panelDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// One line of the sender box; nothing for an empty value.
void panelMetaRow(QVBoxLayout* column, QWidget* parent, const char* key, const QString& label, const QString& value) {
    // Returning before anything is built means that no widget named support_meta_… exists for a
    // missing value, and the column gets no gap for it either.
    if (value.isEmpty()) return;
    auto* row = new QHBoxLayout;
    QLabel* name = admin_desk::plainLabel(parent, {}, label, false);
    name->setFixedWidth(125);  // the longest label, the route one, on one line
    name->setStyleSheet(QStringLiteral("color: #616161;"));
    // The key becomes part of the object name: "phone" gives support_meta_phone. The tests look
    // the rows up by these names, so a changed key has to be changed there too.
    QLabel* shown = admin_desk::plainLabel(parent, QStringLiteral("support_meta_") + QLatin1String(key), value);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(name, 0, Qt::AlignTop);
    row->addWidget(shown, 1);
    column->addLayout(row);
}

}  // namespace

// Leaves the panel without a ticket: the body is a placeholder and status_ is null until
// showTicket() runs. The callbacks in `actions` are called without a check, and calling an empty
// std::function throws, so the caller has to fill in those its controls can reach.
SupportTicketDetailPanel::SupportTicketDetailPanel(std::shared_ptr<design::ImageLoader> images, Actions actions, QWidget* parent)
    : QWidget(parent), images_(std::move(images)), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("support_detail_panel"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* root = design::flushColumn(this, 0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("support_detail_header"));
    auto* bar = design::paddedRow(header, QMargins(16, 8, 8, 8));
    title_ = admin_desk::heading(header, {}, 16);
    title_->setObjectName(QStringLiteral("support_detail_title"));
    bar->addWidget(title_, 1);
    auto* remove = new design::GlyphButton({.icon = QStringLiteral("delete_forever"),
                                            .iconSize = 22,
                                            .color = theme.error,
                                            .tooltip = deskText(u"deleteTip"),
                                            .onPressed = [this] { actions_.remove(); }},
                                           header);
    remove->setObjectName(QStringLiteral("btn_support_delete"));
    auto* close = new design::GlyphButton({.icon = QStringLiteral("close"),
                                           .iconSize = 22,
                                           .color = theme.onSurface,
                                           .tooltip = deskText(u"closeTip"),
                                           .onPressed = [this] { actions_.close(); }},
                                          header);
    close->setObjectName(QStringLiteral("btn_support_close_panel"));
    bar->addWidget(remove);
    bar->addWidget(close);
    root->addWidget(header);
    root->addWidget(panelDivider(this));

    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("support_detail_scroll"));
    // With no horizontal bar, anything wider than the panel would be cut off and out of reach, so
    // the content has to wrap or shrink to the width.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll_);
    // rebuildBody() casts this page's layout to a QVBoxLayout. Giving the page another kind of
    // layout would break that cast without a compile error.
    auto* column = design::paddedColumn(page, QMargins(16, 16, 16, 16), 12);
    body_ = new QWidget(page);
    column->addWidget(body_);

    // The notes outlive the redraws of the body above them.
    column->addWidget(panelDivider(page));
    column->addWidget(admin_desk::heading(page, deskText(u"notesHeading")));
    notes_ = new design::NuvraTextField({.hint = deskText(u"notesHint"), .maxLines = 3, .minLines = 3}, page);
    notes_->setObjectName(QStringLiteral("support_admin_notes"));
    column->addWidget(notes_);
    save_ = new design::NuvraButton({.label = deskText(u"saveNotes"),
                                     .onPressed = [this] { actions_.saveNotes(notes_->text()); },
                                     .icon = QStringLiteral("save")},
                                    page);
    save_->setObjectName(QStringLiteral("btn_support_save_notes"));
    auto* saveRow = new QHBoxLayout;
    // At the left edge: the end side of the right-to-left desk.
    saveRow->addStretch(1);
    saveRow->addWidget(save_);
    column->addLayout(saveRow);
    column->addStretch(1);
    scroll_->setWidget(page);
    root->addWidget(scroll_, 1);
}

void SupportTicketDetailPanel::showTicket(const SupportTicketDTO& ticket, bool refillNotes) {
    title_->setText(deskText(u"detailsOf") + ticket.ticketNumber);
    rebuildBody(ticket);
    if (refillNotes) {
        QPlainTextEdit* editor = notes_->textEdit();
        // Keeps the editor from emitting its change signals while the text is set, so a refill is
        // not taken for typing. The blocker ends with this block, and later typing is signalled
        // again.
        const QSignalBlocker quiet(editor);
        editor->setPlainText(ticket.adminNotes);
    }
    // The tiles were just recreated and know nothing of a recording in progress. Passing the
    // remembered values back in restores the state, for example when a status change redraws the
    // panel during playback.
    showRecording(current_, fetching_);
}

// Stores the values before applying them, so they also serve tiles built later. Each tile's state
// is worked out afresh from its own id, so when `current` moves from one recording to another the
// earlier tile is reset in the same pass.
void SupportTicketDetailPanel::showRecording(const std::optional<QString>& current, bool fetching) {
    current_ = current;
    fetching_ = fetching;
    for (const auto& [id, tile] : audioTiles_) tile->setState(admin_desk::recordingState(id, current, fetching));
}

void SupportTicketDetailPanel::rebuildBody(const SupportTicketDTO& ticket) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Forget the old tiles and dropdown before their replacements are made. They are deleted with
    // the old body, and showRecording() would otherwise call into destroyed widgets.
    audioTiles_.clear();
    status_ = nullptr;
    // The new body is built in full before it enters the layout, and its parent is already the
    // page that holds the old one.
    auto* fresh = new QWidget(body_->parentWidget());
    fresh->setObjectName(QStringLiteral("support_detail_body"));
    auto* column = design::flushColumn(fresh, 12);

    // Status and severity.
    QFrame* statusBox = panelBox(fresh, QStringLiteral("support_status_box"), theme.surfaceContainer.value_or(theme.canvas));
    auto* statusRow = design::paddedRow(statusBox, QMargins(12, 8, 12, 8));
    statusRow->addWidget(admin_desk::heading(statusBox, deskText(u"statusHeading")));
    std::vector<design::NuvraDropdownOption<SupportTicketStatus>> options;
    for (SupportTicketStatus status : kSupportTicketStatuses) options.push_back({status, arabicLabel(status)});
    // The dropdown starts from the ticket's status and a choice is merely reported. If the change
    // is refused, a redraw from the unchanged ticket shows the old status again.
    status_ = new design::NuvraDropdown<SupportTicketStatus>(
        {.value = ticket.status,
         .options = options,
         .onChanged = [this](const SupportTicketStatus& status) { actions_.changeStatus(status); },
         .style = design::NuvraDropdownStyle::filter},
        [](const SupportTicketStatus& status) { return arabicLabel(status); }, statusBox);
    status_->setObjectName(QStringLiteral("support_status_dropdown"));
    statusRow->addWidget(status_);
    statusRow->addStretch(1);
    // An empty severity label still gives a chip, with the heading alone as its text.
    statusRow->addWidget(admin_desk::tintedChip(statusBox, QStringLiteral("support_severity_chip"),
                                                deskText(u"severityOf") + ticket.severityLabel, theme.primary),
                         0, Qt::AlignVCenter);
    column->addWidget(statusBox);

    // Sender.
    QFrame* senderBox = panelBox(fresh, QStringLiteral("support_sender_box"), theme.surfaceContainer.value_or(theme.canvas));
    auto* sender = design::paddedColumn(senderBox, QMargins(12, 10, 12, 10), 6);
    sender->addWidget(admin_desk::heading(senderBox, deskText(u"senderHeading")));
    panelMetaRow(sender, senderBox, "name", deskText(u"name"), ticket.userDisplayName);
    panelMetaRow(sender, senderBox, "username", deskText(u"username"), ticket.userUsername);
    panelMetaRow(sender, senderBox, "email", deskText(u"email"), ticket.userEmail);
    panelMetaRow(sender, senderBox, "phone", deskText(u"phone"), ticket.userPhone);
    panelMetaRow(sender, senderBox, "route", deskText(u"route"), ticket.pageRoute);
    panelMetaRow(sender, senderBox, "created", deskText(u"registered"), admin_desk::detailDate(ticket.createdAt));
    column->addWidget(senderBox);

    column->addWidget(admin_desk::heading(fresh, deskText(u"titleHeading")));
    column->addWidget(admin_desk::heading(fresh, ticket.title, 15));
    column->addWidget(admin_desk::heading(fresh, deskText(u"descriptionHeading")));
    column->addWidget(admin_desk::paragraphBox(fresh, QStringLiteral("support_detail_description"), ticket.description,
                                               theme.surfaceContainer.value_or(theme.canvas)));

    // Files.
    auto* filesRow = new QHBoxLayout;
    QLabel* filesHeading = admin_desk::heading(fresh, deskText(u"attachmentsHeading"));
    // Keeps the heading on one line beside the count badge, with the stretch after them taking the
    // spare width.
    filesHeading->setWordWrap(false);
    filesRow->addWidget(filesHeading);
    auto* count = new design::NuvraBadge(QString::number(ticket.attachments.size()), design::NuvraBadgeVariant::info, fresh);
    count->setObjectName(QStringLiteral("support_attachments_count"));
    filesRow->addWidget(count);
    filesRow->addStretch(1);
    column->addLayout(filesRow);
    if (ticket.attachments.empty()) {
        QLabel* none = admin_desk::plainLabel(fresh, QStringLiteral("support_no_attachments"), deskText(u"noAttachments"));
        QPalette outline = none->palette();
        outline.setColor(QPalette::WindowText, theme.outline);
        none->setPalette(outline);
        column->addWidget(none);
    } else {
        auto* tiles = new QWidget(fresh);
        tiles->setObjectName(QStringLiteral("support_attachment_tiles"));
        auto* flow = new design::FlowLayout(tiles, 12, 12);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const SupportTicketAttachmentDTO& attachment : ticket.attachments) {
            const QString address = SupportTicketService::resolveAttachmentViewUrl(attachment.viewUrl);
            // Derived from the resolved address, which may already carry a query: one ending in
            // ?signature=s becomes ?signature=s&download=1.
            const QString download = admin_desk::downloadAddress(address);
            const admin_desk::AttachmentKind kind = admin_desk::attachmentKind(attachment);
            if (kind == admin_desk::AttachmentKind::audio) {
                // The lambdas copy the attachment and the address. `ticket` is a reference from
                // the caller, while a tile can be pressed long after this call has returned.
                auto* tile = new DeskAudioTile(
                    attachment, [this, attachment] { actions_.toggleRecording(attachment); },
                    [this, download] { actions_.openExternally(download); }, tiles);
                // Audio tiles alone are recorded here, since showRecording() has no state to set
                // on the others. The pointers are borrowed; the tiles belong to the body.
                audioTiles_.emplace_back(attachment.id, tile);
                flow->addWidget(tile);
                continue;
            }
            DeskFileTile::Actions tileActions;
            const QString name = attachment.fileName;
            if (kind == admin_desk::AttachmentKind::image) {
                tileActions.open = [this, address, name] { actions_.showImage(address, name); };
                // Clicking a picture and pressing its zoom button do the same thing. For other
                // kinds `zoom` stays empty, and the tile then offers no zoom button.
                tileActions.zoom = tileActions.open;
            } else {
                tileActions.open = [this, address] { actions_.openExternally(address); };
            }
            tileActions.download = [this, download] { actions_.openExternally(download); };
            flow->addWidget(new DeskFileTile(attachment, address, kind, images_, std::move(tileActions), tiles));
        }
        column->addWidget(tiles);
    }

    auto* layout = static_cast<QVBoxLayout*>(body_->parentWidget()->layout());
    // Replacing in place keeps the body above the divider and the notes; removing and adding would
    // put it at the end of the column.
    layout->replaceWidget(body_, fresh);
    // A redraw can start from a control inside the old body, such as its status dropdown. Deleting
    // at once could destroy that control while its signal is still being handled, so the deletion
    // waits for the event loop.
    body_->deleteLater();
    body_ = fresh;
}

}  // namespace nuvra
