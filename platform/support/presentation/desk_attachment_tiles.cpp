/*
 * Builds the two attachment tiles of the admin desk: one for pictures and other files, one for
 * voice notes. The file tile starts an asynchronous preview load from its constructor and swaps
 * the result, or a broken-picture icon, into its preview label when the load ends. The audio tile
 * plays nothing itself; it passes presses to the callbacks it was given and redraws when its owner
 * calls setState(). Both take their border from a style sheet keyed on the tile's object name, so
 * the name has to be set first.
 */
#include "platform/support/presentation/desk_attachment_tiles.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/support/presentation/admin_desk_texts.h"
#include "platform/support/presentation/admin_desk_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// Makes the small icon buttons of both tiles. The callback is taken by value, so the button keeps
// its own and does not refer back to the tile's members.
design::GlyphButton* tileButton(QWidget* parent, const QString& name, const QString& icon, const QString& tip,
                                std::function<void()> pressed) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* button = new design::GlyphButton(
        {.icon = icon, .iconSize = 18, .color = theme.primary, .tooltip = tip, .onPressed = std::move(pressed)}, parent);
    button->setObjectName(name);
    return button;
}

// Limits the border to the tile by selecting on its object name; a bare border rule would also
// reach the labels inside. For the id f1 and width 1 the rule starts "#support_tile_f1 { border:
// 1px solid". An empty object name would give a selector that matches nothing.
void tileFrame(QFrame* tile, const QColor& border, int width) {
    tile->setStyleSheet(QStringLiteral("#%1 { border: %2px solid %3; border-radius: 10px; }")
                            .arg(tile->objectName())
                            .arg(width)
                            .arg(border.name()));
}

}  // namespace

DeskFileTile::DeskFileTile(const SupportTicketAttachmentDTO& attachment, const QString& viewAddress,
                           admin_desk::AttachmentKind kind, std::shared_ptr<design::ImageLoader> images, Actions actions,
                           QWidget* parent)
    : QFrame(parent), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("support_tile_") + attachment.id);
    setFixedWidth(160);
    setCursor(Qt::PointingHandCursor);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    tileFrame(this, theme.border, 1);
    auto* column = design::paddedColumn(this, QMargins(6, 6, 6, 6), 4);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("support_tile_preview"));
    preview_->setFixedHeight(110);
    preview_->setAlignment(Qt::AlignCenter);
    column->addWidget(preview_);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // The name is cut to 90 pixels beforehand, leaving room in the 160 wide tile for the buttons
    // beside it.
    row->addWidget(admin_desk::plainLabel(this, QStringLiteral("support_tile_name"),
                                          QFontMetrics(font()).elidedText(attachment.fileName, Qt::ElideRight, 90), false),
                   1);
    row->addWidget(tileButton(this, QStringLiteral("btn_support_tile_download"), QStringLiteral("download"),
                              deskText(u"download"), actions_.download));
    // Pictures alone get a zoom button and a load. Any other kind shows the fixed document icon at
    // once, and its images and viewAddress go unused.
    if (kind == admin_desk::AttachmentKind::image) {
        row->addWidget(tileButton(this, QStringLiteral("btn_support_tile_zoom"), QStringLiteral("zoom_in"), deskText(u"zoom"),
                                  actions_.zoom));
        // The constructor cannot wait for the picture, so the load runs detached and the tile may
        // be gone before it ends; loadPreview() guards against that.
        fireAndForget(loadPreview(std::move(images), viewAddress), QStringLiteral("support tile preview"));
    } else {
        preview_->setPixmap(design::iconPixmap(QStringLiteral("picture_as_pdf"), 48, QColor(0xD3, 0x2F, 0x2F)));
    }
    column->addLayout(row);
}

// A non-null pixmap is not enough, since the document and broken-picture icons are pixmaps too.
// The "picture" property is set just after a real image has been placed.
bool DeskFileTile::showsPicture() const {
    return !broken_ && !preview_->pixmap().isNull() && preview_->property("picture").toBool();
}

// Both parameters are by value, so they live in the coroutine's frame and outlast the constructor
// call that started it.
QCoro::Task<> DeskFileTile::loadPreview(std::shared_ptr<design::ImageLoader> images, QString address) {
    QPointer<DeskFileTile> self(this);
    auto load = images->load(QUrl(address));
    const std::optional<QImage> image = co_await std::move(load);
    // The tile can be destroyed during the wait. Past this point members are used, so the check
    // has to come before any of them.
    if (!self) co_return;
    if (!image || image->isNull()) {
        broken_ = true;
        preview_->setPixmap(design::iconPixmap(QStringLiteral("broken_image"), 40, QColor(0x9E, 0x9E, 0x9E)));
        co_return;
    }
    // Cropped to fill the preview.
    const QSize box(width() - 12, preview_->height());
    const QImage filled = image->scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    preview_->setPixmap(QPixmap::fromImage(
        filled.copy((filled.width() - box.width()) / 2, (filled.height() - box.height()) / 2, box.width(), box.height())));
    preview_->setProperty("picture", true);
}

// Opens on release, and just when the pointer is still inside, so dragging off the tile cancels
// the tap. Other mouse buttons and an empty open callback do nothing.
void DeskFileTile::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && actions_.open) actions_.open();
}

DeskAudioTile::DeskAudioTile(const SupportTicketAttachmentDTO& attachment, std::function<void()> toggle,
                             std::function<void()> download, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("support_tile_") + attachment.id);
    setFixedWidth(210);
    auto* column = design::paddedColumn(this, QMargins(10, 8, 10, 8), 6);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* header = new QHBoxLayout;
    auto* mic = new design::IconView(this);
    mic->setIcon(QStringLiteral("mic"), 18, theme.primary);
    header->addWidget(mic);
    header->addWidget(admin_desk::heading(this, deskText(u"voiceNote"), 13), 1);
    header->addWidget(tileButton(this, QStringLiteral("btn_support_tile_download"), QStringLiteral("download"),
                                 deskText(u"downloadVoice"), std::move(download)));
    column->addLayout(header);
    auto* row = new QHBoxLayout;
    toggle_ =
        new design::NuvraButton({.onPressed = std::move(toggle), .icon = QStringLiteral("play_arrow"), .isIconOnly = true}, this);
    toggle_->setObjectName(QStringLiteral("btn_support_tile_play"));
    // A child of the button, so it lies over the button's face and takes no place in the row.
    spinner_ = new design::NuvraSpinner(18, toggle_);
    spinner_->hide();
    row->addWidget(toggle_);
    status_ = admin_desk::plainLabel(this, QStringLiteral("support_tile_status"), {}, false);
    row->addWidget(status_, 1);
    column->addLayout(row);
    auto* name = admin_desk::plainLabel(this, QStringLiteral("support_tile_name"),
                                        QFontMetrics(font()).elidedText(attachment.fileName, Qt::ElideRight, 180), false);
    name->setStyleSheet(QStringLiteral("color: #757575; font-size: 11px;"));
    column->addWidget(name);
    // Comes last because setState() uses the button, the spinner and the status label, and gives
    // the tile its first border and text.
    setState(admin_desk::RecordingState::idle);
}

// Redraws everything that depends on the state, so it can be called in any order and repeatedly. A
// state that is neither idle nor fetching is shown as playing; fetching counts as active too, so
// it already has the thick border, the bold line and the stop tooltip.
void DeskAudioTile::setState(admin_desk::RecordingState state) {
    state_ = state;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool active = state != admin_desk::RecordingState::idle;
    const bool fetching = state == admin_desk::RecordingState::fetching;
    tileFrame(this, active ? theme.primary : theme.border, active ? 2 : 1);
    // Starts from the button's current params because the press callback was handed over just
    // once, in the constructor. While fetching the icon is empty, to leave the face to the
    // spinner.
    toggle_->setParams(toggle_->params().copyWith(
        {.icon = fetching ? QString()
                 : active ? QStringLiteral("stop")
                          : QStringLiteral("play_arrow"),
         .tooltip = active ? deskText(u"stop") : deskText(u"play"),
         .variant = fetching ? design::NuvraButtonVariant::outlined : design::NuvraButtonVariant::primary}));
    spinner_->setVisible(fetching);
    // Centred from the size hint, read after setParams() so that it belongs to the new look. For a
    // hint 40 wide, x is (40 - 18) / 2 = 11.
    spinner_->move((toggle_->sizeHint().width() - 18) / 2, (toggle_->sizeHint().height() - 18) / 2);
    status_->setText(fetching ? deskText(u"fetchingLine") : active ? deskText(u"playingLine") : deskText(u"idleLine"));
    QFont font = status_->font();
    font.setBold(active);
    status_->setFont(font);
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, active ? theme.primary : theme.onSurface);
    status_->setPalette(palette);
}

}  // namespace nuvra
