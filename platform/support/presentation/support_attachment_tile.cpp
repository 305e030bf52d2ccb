/*
 * Draws one attachment of the support form as a fixed-size tile whose kind is decided by the file
 * name. The constructor decodes a picture once and builds the child widgets; paintEvent() then
 * paints the background, the picture and the border beneath them. Both take their measures from
 * tileSize(), which keeps the children and the painted frame aligned. The params are not changed
 * after construction, so another index or playing state needs a new tile.
 */
#include "platform/support/presentation/support_attachment_tile.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/support/presentation/support_form_rules.h"
#include "platform/support/presentation/support_form_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using support_form::AttachmentKind;
using support_form::formText;

// The full name stays reachable as the tooltip when the text is cut at 200 pixels. The ignored
// width policy lets the layout squeeze the label further; otherwise a long name would ask for more
// than a 120 wide tile has.
QLabel* oneLine(const QString& value, QWidget* parent) {
    auto* label = design::plainText(new QLabel(parent));
    label->setText(label->fontMetrics().elidedText(value, Qt::ElideRight, 200));
    label->setToolTip(value);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

}  // namespace

SupportAttachmentTile::SupportAttachmentTile(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    const QString suffix = QString::number(params_.index);
    setObjectName(QStringLiteral("support_tile_") + suffix);
    const AttachmentKind kind = support_form::attachmentKind(params_.file.name);
    setProperty("attachmentKind", int(kind));
    // Bytes that cannot be decoded leave picture_ null, the same as empty bytes, and the tile
    // falls back to the icon. Voice notes and documents are not decoded, even if their bytes are a
    // picture.
    if (kind == AttachmentKind::image && !params_.file.bytes.isEmpty()) picture_ = QImage::fromData(params_.file.bytes);
    const QSize tile = tileSize();
    // The widget is larger than the visible tile by the overlap: a 140 by 100 tile makes a 146 by
    // 106 widget, with the body starting at y = 6. The strip above and to the right is where the
    // remove button sticks out.
    setFixedSize(tile.width() + kOverlap, tile.height() + kOverlap);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool arabic = params_.arabic;

    auto* body = new QWidget(this);
    body->setGeometry(0, kOverlap, tile.width(), tile.height());
    auto* column = new QVBoxLayout(body);
    if (kind == AttachmentKind::voiceNote) {
        column->setContentsMargins(10, 8, 10, 8);
        auto* heading = design::plainText(new QLabel(body));
        heading->setText(formText(u"voiceNote", arabic));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        auto* headingRow = new QHBoxLayout;
        auto* mic = new QLabel(body);
        mic->setPixmap(design::iconPixmap(QStringLiteral("mic"), 18, theme.primary));
        headingRow->addWidget(mic);
        headingRow->addWidget(heading, 1);
        column->addLayout(headingRow);
        auto* play = new QPushButton(body);
        play->setObjectName(QStringLiteral("btn_support_play_") + suffix);
        play->setFlat(true);
        // Icon, text and tooltip are fixed here from params_.playing; a click reports to the owner
        // and does not change them.
        play->setIcon(
            design::themedIcon(params_.playing ? QStringLiteral("stop") : QStringLiteral("play_arrow"), 18, theme.primary));
        play->setText(params_.playing ? formText(u"playing", arabic) : formText(u"tapToPlay", arabic));
        play->setToolTip(params_.playing ? formText(u"stop", arabic) : formText(u"play", arabic));
        connect(play, &QPushButton::clicked, this, [this] {
            if (params_.onTogglePlay) params_.onTogglePlay();
        });
        column->addWidget(play);
        auto* name = oneLine(params_.file.name, body);
        QFont small = name->font();
        small.setPixelSize(11);
        name->setFont(small);
        name->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
        column->addWidget(name);
    } else {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Also reached by an image file without a usable picture, which then gets the image icon
        // rather than the document one.
        if (picture_.isNull()) {
            auto* icon = new QLabel(body);
            icon->setObjectName(QStringLiteral("support_tile_icon"));
            icon->setAlignment(Qt::AlignCenter);
            const QString iconName = kind == AttachmentKind::image ? QStringLiteral("image") : QStringLiteral("description");
            icon->setProperty("iconName", iconName);
            icon->setPixmap(design::iconPixmap(iconName, 40, theme.muted));
            column->addWidget(icon, 1);
        } else {
            // The picture itself is painted in paintEvent(); the stretch just pushes the caption
            // to the bottom edge over it.
            column->addStretch(1);
        }
        auto* caption = oneLine(params_.file.name, body);
        caption->setObjectName(QStringLiteral("support_tile_caption"));
        caption->setAutoFillBackground(true);
        caption->setContentsMargins(6, 2, 6, 2);
        caption->setStyleSheet(QStringLiteral("background: rgba(0,0,0,140); color: white;"));
        column->addWidget(caption);
    }

    auto* remove = new design::GlyphButton({.icon = QStringLiteral("close"),
                                            .iconSize = 12,
                                            .minimumSize = QSize(20, 20),
                                            .splashRadius = 10,
                                            .color = Qt::white,
                                            .tooltip = {},
                                            .onPressed =
                                                [this] {
                                                    if (params_.onRemove) params_.onRemove();
                                                },
                                            .fill = QColor(0xD3, 0x2F, 0x2F),
                                            .radius = 10},
                                           this);
    remove->setObjectName(QStringLiteral("btn_support_remove_") + suffix);
    // Placed by hand instead of by a layout, so it stays at the top right in right-to-left forms
    // as well. In a 146 wide widget it covers x 126 to 146, reaching 6 past the body.
    remove->setGeometry(width() - 20, 0, 20, 20);
}

// Depends on params_ alone, so the constructor can call it before any child exists. Voice notes
// are wider, 220 or 180 when compact, against 140 or 120, to fit the play control; the height is
// 100 throughout.
QSize SupportAttachmentTile::tileSize() const {
    const bool voice = support_form::attachmentKind(params_.file.name) == AttachmentKind::voiceNote;
    const int wide = voice ? (params_.compact ? 180 : 220) : (params_.compact ? 120 : 140);
    return {wide, 100};
}

void SupportAttachmentTile::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The half-pixel inset puts a line of width 1 on pixel centres, so it comes out sharp and
    // inside the tile.
    const QRectF box(0.5, kOverlap + 0.5, tileSize().width() - 1, tileSize().height() - 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, 8, 8);
    painter.fillPath(shape, theme.surfaceContainer.value_or(theme.surface));
    if (!picture_.isNull()) {
        painter.save();
        painter.setClipPath(shape);
        // Scaled to cover the box and centred, with the overhang clipped. In a 140 by 100 tile the
        // box is 139 by 99, so a 400 by 200 picture becomes 198 by 99 and starts at x = -29.
        const QSize cover = picture_.size().scaled(box.size().toSize(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(box.center().x() - cover.width() / 2.0, box.center().y() - cover.height() / 2.0, cover.width(),
                            cover.height());
        painter.drawImage(target, picture_);
        // Drops the clip again; with it in place the outer half of the border stroke would be cut
        // off.
        painter.restore();
    }
    // Drawn last so that the picture cannot cover it; a playing note gets the thicker line in the
    // primary colour.
    painter.setPen(QPen(params_.playing ? theme.primary : theme.border, params_.playing ? 2.0 : 1.0));
    painter.drawPath(shape);
}

}  // namespace nuvra
