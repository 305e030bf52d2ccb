/*
 * Paints comment rows straight into a list view, without a widget per row, and reports where
 * things in them lie. measure() lays a row out into Parts, relative to the row; toView() then
 * places and mirrors each rectangle. Painting, hit testing and the rectangle getters share that
 * geometry, so a click lands on what was drawn. Row heights and rounded pictures are cached under
 * the comment's uuid, and the forget methods are needed when something other than the width
 * changes a height. Indexes must come directly from a TaskCommentListModel, because the model
 * pointer is cast without a check.
 */
#include "platform/tasks/screens/task_detail/task_comment_delegate.h"

#include "platform/design_system/support/icons.h"
#include "platform/tasks/screens/task_detail/task_comment_list_model.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QAbstractItemView>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <memory>

namespace nuvra {

namespace rules = task_conversation;
using Kind = TaskCommentRow::Kind;
using State = TaskImageBytesCache::State;

namespace {

constexpr int kRowMarginH = 16;
constexpr int kRowMarginV = 6;
constexpr int kPadH = 16;
constexpr int kPadV = 8;
constexpr int kLineGap = 4;
constexpr int kMinBubble = 90;
constexpr double kWidestShare = 0.78;
constexpr int kCorner = 14;
constexpr int kSenderCorner = 2;
constexpr int kPlaySize = 40;
constexpr int kPlayGap = 8;
constexpr QSize kWaitingBox{192, 128};
constexpr QSize kLargestPicture{320, 256};
constexpr int kPictureCorner = 8;
// The same drawn wave for every note.
constexpr std::array<int, 21> kBarHeights{6, 12, 18, 8, 14, 22, 10, 16, 24, 14, 8, 18, 20, 12, 6, 16, 22, 10, 14, 8, 4};
constexpr qreal kBarWidth = 2.5;
constexpr qreal kBarGap = 2;
constexpr int kWaveHeight = 24;
// 21 bars at 4.5 px come to 94.5, cut to 94 by the cast; the added 1 makes 95, so the last bar is
// not short of room. Bar heights must not exceed kWaveHeight, or bars would leave their band.
constexpr int kWaveWidth = static_cast<int>(kBarHeights.size() * (kBarWidth + kBarGap)) + 1;
const QString kMicrophone = QStringLiteral("🎙");

QFont boldFont(QFont font) {
    font.setBold(true);
    return font;
}

QFont smallFont(QFont font, bool bold = false) {
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setBold(bold);
    return font;
}

// The index must lie within 0 to 7, as the array access is unchecked. Keep the table equal to the
// one in the comment bubble widget so a sender has the same colour in both.
QColor senderColor(const QPalette& palette, const QString& label) {
    static constexpr std::array<QPalette::ColorRole, 8> roles{QPalette::Highlight,  QPalette::Link, QPalette::LinkVisited,
                                                              QPalette::BrightText, QPalette::Dark, QPalette::Mid,
                                                              QPalette::Shadow,     QPalette::Text};
    return palette.color(roles[static_cast<std::size_t>(rules::senderColorIndex(label))]);
}

// A picture scaled down to fit the largest box, keeping its shape.
QSize shownPictureSize(QSize image) {
    // An image of 1280 by 640 becomes 320 by 160, and one of 512 by 1024 becomes 128 by 256. One
    // of 100 by 50 fits already and is not enlarged.
    if (image.width() > kLargestPicture.width() || image.height() > kLargestPicture.height()) {
        return image.scaled(kLargestPicture, Qt::KeepAspectRatio);
    }
    return image;
}

// Where each openable link starts and ends in the text.
struct LinkRange {
    int start = 0;
    int length = 0;
    QString address;
};
// Offsets count through the joined spans, so they fit the laid-out text only while the spans put
// together equal the row's shownText. Links that isOpenableLink() refuses get no range, and so no
// underline and no hit.
std::vector<LinkRange> linkRanges(const TaskCommentRow& row) {
    std::vector<LinkRange> ranges;
    int at = 0;
    for (const rules::TextSpan& span : row.spans) {
        if (span.isLink && rules::isOpenableLink(span.text)) {
            ranges.push_back({at, static_cast<int>(span.text.size()), span.text});
        }
        // Plain spans advance the position too: after "See " a link of 18 characters starts at 4
        // and ends before 22.
        at += static_cast<int>(span.text.size());
    }
    return ranges;
}

// A rounded bubble whose bottom corner on the sender's side is small.
QPainterPath bubblePath(const QRectF& rect, bool smallCornerRight) {
    // The outline runs clockwise from the top left. Arc angles count counter-clockwise from three
    // o'clock, so the sweeps are negative, and each line must end where the next arc begins or the
    // path gains an extra edge.
    const qreal bottomLeft = smallCornerRight ? kCorner : kSenderCorner;
    const qreal bottomRight = smallCornerRight ? kSenderCorner : kCorner;
    QPainterPath path;
    path.moveTo(rect.left() + kCorner, rect.top());
    path.lineTo(rect.right() - kCorner, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * kCorner, rect.top(), 2 * kCorner, 2 * kCorner), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottomRight);
    path.arcTo(QRectF(rect.right() - 2 * bottomRight, rect.bottom() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight), 0, -90);
    path.lineTo(rect.left() + bottomLeft, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270, -90);
    path.lineTo(rect.left(), rect.top() + kCorner);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * kCorner, 2 * kCorner), 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

// A row's pieces, left to right as if the list ran left to right, relative
// to the row's top left corner; toView() mirrors them for right to left.
struct TaskCommentDelegate::Parts {
    // A rectangle left null means the row has no such part; toView() keeps it null, so callers can
    // test for it. The text layout is set just for rows that are neither voice nor image.
    QRect bubble;
    QRect sender;
    QRect content;
    QRect stamp;
    QRect play;
    QRect wave;
    QRect voiceTime;
    QRect caption;
    int height = 0;
    std::unique_ptr<QTextLayout> text;
};

TaskCommentDelegate::TaskCommentDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

// Reads the font, direction and viewport width from the view rather than from a style option, so
// the hit test and the getters, which have no option, get the same result as paint().
TaskCommentDelegate::Parts TaskCommentDelegate::measure(const QModelIndex& index) const {
    const auto* model = static_cast<const TaskCommentListModel*>(index.model());
    const TaskCommentRow& row = model->rowAt(index.row());
    const QFont font = view_->font();
    const QFontMetrics metrics(font);
    const QFontMetrics bold(boldFont(font));
    const QFontMetrics small(smallFont(font));
    // Pictographs come from a fallback font the metrics underestimate.
    const int slack = metrics.averageCharWidth();
    const int rowWidth = view_->viewport()->width();
    // A viewport of 400 gives min(312, 368) = 312, leaving 280 for content. At 100 the share and
    // the margins give 68, and the minimum raises it to 90.
    const int widest = std::max(kMinBubble, std::min(static_cast<int>(rowWidth * kWidestShare), rowWidth - 2 * kRowMarginH));
    const int room = widest - 2 * kPadH;

    Parts parts;
    int senderWidth = 0;
    int senderHeight = 0;
    if (!row.senderLabel.isEmpty()) {
        // A longer label is capped here and elided when painted. The height includes the gap below
        // it, so a row without a label gives up both.
        senderWidth = std::min(bold.horizontalAdvance(row.senderLabel), room);
        senderHeight = bold.height() + kLineGap;
    }
    QSize content;
    switch (row.kind) {
    case Kind::voice: {
        const QFontMetrics time(smallFont(font, true));
        // Measured from the note's full length, not from the time shown during playback, so the
        // bubble keeps its width while that time changes.
        const int lineWidth = metrics.horizontalAdvance(kMicrophone) + slack + kLineGap +
                              time.horizontalAdvance(rules::formatDuration(row.voiceSeconds)) + slack;
        const int stack = kWaveHeight + 2 + std::max(time.height(), metrics.height());
        content = {kPlaySize + kPlayGap + std::max(kWaveWidth, lineWidth), std::max(kPlaySize, stack)};
        break;
    }
    case Kind::image: {
        const State state = model->imageState(index.row());
        // The waiting box and the loaded picture usually differ in height, so a change of state
        // needs forgetSize() before sizeHint() gives the new height.
        if (state != State::ready) {
            content = kWaitingBox;
        } else {
            const QSize picture = shownPictureSize(model->image(index.row()).size());
            const int captionWidth = std::min(small.horizontalAdvance(row.fileCard->shownName), kLargestPicture.width());
            content = {std::max(picture.width(), captionWidth), picture.height() + kLineGap + small.height()};
        }
        break;
    }
    default: {
        // QTextLayout breaks at the line separator character, not at a newline. The swap is one
        // character for one, which keeps the link offsets valid.
        parts.text = std::make_unique<QTextLayout>(QString(row.shownText).replace(QLatin1Char('\n'), QChar::LineSeparator), font,
                                                   view_->viewport());
        // Lines start at the left; right to left they are moved to the right below.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        // Breaking inside a word is the fallback that keeps a long address within the bubble.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(view_->layoutDirection());
        parts.text->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (const LinkRange& link : linkRanges(row)) {
            QTextLayout::FormatRange range;
            range.start = link.start;
            range.length = link.length;
            range.format.setFontUnderline(true);
            range.format.setForeground(view_->palette().color(QPalette::Link));
            formats << range;
        }
        parts.text->setFormats(formats);
        parts.text->beginLayout();
        qreal y = 0;
        qreal natural = 0;
        // createLine() returns an invalid line once the text is used up, which ends the loop.
        // Lines are stacked by hand, because the layout does not place them itself.
        for (QTextLine line = parts.text->createLine(); line.isValid(); line = parts.text->createLine()) {
            line.setLineWidth(room);
            line.setPosition(QPointF(0, y));
            y += line.height();
            natural = std::max(natural, line.naturalTextWidth());
        }
        parts.text->endLayout();
        // Rounding up and adding slack avoids cutting the last glyph: a natural width of 120.3
        // with a slack of 7 gives 128, unless the room is smaller.
        content = {std::min(static_cast<int>(std::ceil(natural)) + slack, room), static_cast<int>(std::ceil(y))};
        if (view_->layoutDirection() == Qt::RightToLeft) {
            // A second pass is needed because the shift depends on the widest line. In content 128
            // wide, a line of 60 moves to x = 68.
            for (int i = 0; i < parts.text->lineCount(); ++i) {
                QTextLine line = parts.text->lineAt(i);
                line.setPosition(QPointF(content.width() - line.naturalTextWidth(), line.y()));
            }
        }
        break;
    }
    }
    content.setWidth(std::min(content.width(), room));
    const QSize stamp(small.horizontalAdvance(row.stamp) + slack, small.height());
    const int inner = std::max({content.width(), senderWidth, stamp.width()});
    // std::clamp needs its lower bound not to exceed the upper one, which holds because widest was
    // raised to at least kMinBubble. An inner width of 100 gives 132; one of 40 gives 72, raised
    // to 90.
    const int bubbleWidth = std::clamp(inner + 2 * kPadH, kMinBubble, widest);
    const int bubbleHeight = kPadV + senderHeight + content.height() + kLineGap + stamp.height() + kPadV;
    // In a row 400 wide, an own bubble of 132 starts at 252 and another person's at 16. Right to
    // left is not handled here, since toView() mirrors the result.
    const int left = row.own ? rowWidth - kRowMarginH - bubbleWidth : kRowMarginH;
    parts.bubble = QRect(left, kRowMarginV, bubbleWidth, bubbleHeight);
    const int innerLeft = left + kPadH;
    const int innerWidth = bubbleWidth - 2 * kPadH;
    int y = kRowMarginV + kPadV;
    if (senderHeight > 0) parts.sender = QRect(innerLeft, y, innerWidth, bold.height());
    y += senderHeight;
    parts.content = QRect(QPoint(innerLeft, y), content);
    if (row.kind == Kind::voice) {
        // Centred against the wave and time stack: with content 46 high, the 40 px button starts 3
        // px down.
        parts.play = QRect(innerLeft, y + (content.height() - kPlaySize) / 2, kPlaySize, kPlaySize);
        const int waveLeft = innerLeft + kPlaySize + kPlayGap;
        const int stack = content.height();
        parts.wave = QRect(waveLeft, y, kWaveWidth, kWaveHeight);
        // Takes the height left under the wave, so when the button is taller than the stack the
        // time line absorbs the difference.
        parts.voiceTime = QRect(waveLeft, y + kWaveHeight + 2, content.width() - kPlaySize - kPlayGap, stack - kWaveHeight - 2);
    } else if (row.kind == Kind::image && model->imageState(index.row()) == State::ready) {
        // QRect::bottom() is one less than top plus height, hence the 1. Content from 14 with
        // height 100 has its bottom at 113, so a caption 12 high starts at 102 and ends flush with
        // the content.
        parts.caption = QRect(innerLeft, parts.content.bottom() + 1 - small.height(), content.width(), small.height());
    }
    y += content.height() + kLineGap;
    parts.stamp = QRect(left + bubbleWidth - kPadH - stamp.width(), y, stamp.width(), stamp.height());
    parts.height = bubbleHeight + 2 * kRowMarginV;
    return parts;
}

QSize TaskCommentDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int width = view_->viewport()->width();
    // Wrapping depends on the viewport width, so a new width drops all the heights. A font change
    // at the same width is not noticed here and needs forgetSizes().
    if (width != sizesWidth_) {
        sizes_.clear();
        sizesWidth_ = width;
    }
    const QString uuid = index.data(TaskCommentListModel::UuidRole).toString();
    // Keyed by uuid rather than row number, so heights stay right when rows are inserted or moved.
    // Two rows sharing a uuid would share a height.
    if (const auto found = sizes_.constFind(uuid); found != sizes_.constEnd()) return *found;
    const QSize size(width, measure(index).height);
    sizes_.insert(uuid, size);
    return size;
}

// The index must still be valid, since the uuid is read through it. The signal makes the view ask
// for the size again; without it the row would keep its old place.
void TaskCommentDelegate::forgetSize(const QModelIndex& index) {
    sizes_.remove(index.data(TaskCommentListModel::UuidRole).toString());
    emit sizeHintChanged(index);
}

// Emits nothing, so the caller has to make the view lay its rows out again.
void TaskCommentDelegate::forgetSizes() {
    sizes_.clear();
    pictures_.clear();
}

QRect TaskCommentDelegate::toView(const QModelIndex& index, const QRect& logical) const {
    const QRect row = view_->visualRect(index);
    if (logical.isNull()) return {};
    // Moves the rectangle into viewport coordinates, then mirrors it within its own row. In a row
    // from 0 to 400, a rectangle at 16 with width 100 lands at 284 when read right to left.
    return QStyle::visualRect(view_->layoutDirection(), row, logical.translated(row.topLeft()));
}

// Returns a reference into the cache, to be used at once and not kept across a later insertion or
// forgetSizes(). An entry whose logical size differs from the requested one is rendered again and
// replaced.
const QPixmap& TaskCommentDelegate::picture(const QModelIndex& index, QSize shown, qreal devicePixelRatio) const {
    const QString uuid = index.data(TaskCommentListModel::UuidRole).toString();
    auto found = pictures_.find(uuid);
    if (found != pictures_.end() && found->deviceIndependentSize().toSize() == shown) return *found;
    const QImage image = static_cast<const TaskCommentListModel*>(index.model())->image(index.row());
    // The pixmap is allocated in device pixels but painted in logical ones: 160 by 100 at a ratio
    // of 2 gives 320 by 200 pixels. The ratio has to be set before the painter opens.
    QPixmap pixmap(shown * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap starts with undefined content, and the clip leaves the corners unpainted, so
    // they must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(shown)), kPictureCorner, kPictureCorner);
    painter.setClipPath(clip);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown)), image);
    // Painting has to end before the pixmap is copied into the cache.
    painter.end();
    return *pictures_.insert(uuid, pixmap);
}

void TaskCommentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = static_cast<const TaskCommentListModel*>(index.model());
    const TaskCommentRow& row = model->rowAt(index.row());
    const Parts parts = measure(index);
    const QPalette& colours = option.palette;
    const bool rtl = view_->layoutDirection() == Qt::RightToLeft;
    const bool selected = index.data(TaskCommentListModel::SelectedRole).toBool();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QRect bubble = toView(index, parts.bubble);
    // Own rows sit on the right when read left to right and on the left otherwise, so the side is
    // right exactly when the two flags differ.
    const bool senderOnRight = row.own != rtl;
    painter->setPen(selected  ? QPen(colours.color(QPalette::Highlight), 2)
                    : row.own ? Qt::NoPen
                              : QPen(colours.color(QPalette::Mid), 1));
    painter->setBrush(colours.color(row.own ? QPalette::AlternateBase : QPalette::Base));
    // A 2 px pen reaches 1 px beyond its path, so the inset keeps the selection border inside the
    // bubble's rectangle.
    painter->drawPath(bubblePath(QRectF(bubble).adjusted(1, 1, -1, -1), senderOnRight));

    const QFont font = view_->font();
    if (!parts.sender.isNull()) {
        painter->setFont(boldFont(font));
        painter->setPen(senderColor(colours, row.senderLabel));
        const QRect sender = toView(index, parts.sender);
        // The text is elided with the painter's metrics, so the bold font must already be set.
        painter->drawText(sender, Qt::AlignLeading | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(row.senderLabel, Qt::ElideRight, sender.width()));
    }
    const QRect content = toView(index, parts.content);
    painter->setPen(colours.color(QPalette::Text));
    painter->setFont(font);
    switch (row.kind) {
    case Kind::voice: {
        const bool playing = model->isPlaying(index.row());
        const bool enabled = model->voiceTapsEnabled();
        const QColor accent = colours.color(row.own ? QPalette::Highlight : QPalette::LinkVisited);
        const QRect play = toView(index, parts.play);
        // The button dims while voice taps are off, except on the row that is loading, whose ring
        // stays at full strength. Opacity is reset before the wave is drawn.
        painter->setOpacity(enabled || model->isVoiceLoading(index.row()) ? 1.0 : 0.45);
        painter->setPen(QPen(colours.color(QPalette::Mid), 1));
        painter->setBrush(colours.color(QPalette::Button));
        painter->drawEllipse(QRectF(play).adjusted(0.5, 0.5, -0.5, -0.5));
        if (model->isVoiceLoading(index.row())) {
            painter->setPen(QPen(accent, 2.5));
            // Qt counts arc angles in sixteenths of a degree. The ring starts at twelve o'clock
            // and runs 270 degrees counter-clockwise, leaving the upper right quarter open.
            painter->drawArc(QRectF(play).adjusted(11, 11, -11, -11), 90 * 16, 270 * 16);
        } else {
            design::paintIcon(*painter, QRectF(play).adjusted(10, 10, -10, -10),
                              playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"),
                              colours.color(QPalette::ButtonText));
        }
        painter->setOpacity(1.0);
        const QRect wave = toView(index, parts.wave);
        QColor faded = accent;
        faded.setAlphaF(0.65);
        QColor unplayed = colours.color(QPalette::WindowText);
        unplayed.setAlphaF(0.2);
        const int count = static_cast<int>(kBarHeights.size());
        const double progress = model->progress(index.row());
        painter->setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            // Bars run in reading order, so the wave fills from the start side.
            const int slot = rtl ? count - 1 - i : i;
            const qreal height = kBarHeights[static_cast<std::size_t>(i)];
            // Progress colours apply just while the note is playing; at other times the whole wave
            // has the faded accent, whatever the progress.
            painter->setBrush(!playing ? faded : rules::isWaveBarPlayed(i, count, progress) ? accent : unplayed);
            painter->drawRoundedRect(
                QRectF(wave.left() + slot * (kBarWidth + kBarGap), wave.top() + (kWaveHeight - height) / 2, kBarWidth, height), 1,
                1);
        }
        const QRect timeLine = toView(index, parts.voiceTime);
        painter->setPen(accent);
        // Must match the microphone width used in measure(), or the time would start too far along
        // and be cut off.
        const int micWidth = QFontMetrics(font).horizontalAdvance(kMicrophone) + QFontMetrics(font).averageCharWidth();
        const QRect mic = QStyle::alignedRect(view_->layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter,
                                              QSize(micWidth, timeLine.height()), timeLine);
        painter->drawText(mic, Qt::AlignLeading | Qt::AlignVCenter, kMicrophone);
        painter->setFont(smallFont(font, true));
        painter->setPen(colours.color(QPalette::Text));
        // The time gets what remains after the microphone and the gap: of 80 px with a microphone
        // of 20, 56 are left. Right to left, the cut is made at the right end.
        const QRect time =
            rtl ? timeLine.adjusted(0, 0, -(micWidth + kLineGap), 0) : timeLine.adjusted(micWidth + kLineGap, 0, 0, 0);
        painter->drawText(time, Qt::AlignLeading | Qt::AlignVCenter, model->voiceTime(index.row()));
        break;
    }
    case Kind::image: {
        const State state = model->imageState(index.row());
        if (state == State::ready) {
            const QSize shown = shownPictureSize(model->image(index.row()).size());
            // Content may be wider than the picture when the caption is longer, so the picture is
            // aligned to the reading side. pictureRect() repeats this alignment and has to change
            // with it.
            const QRect place = QStyle::alignedRect(view_->layoutDirection(), Qt::AlignLeading | Qt::AlignTop, shown, content);
            painter->drawPixmap(place.topLeft(), picture(index, shown, painter->device()->devicePixelRatioF()));
            painter->setFont(smallFont(font));
            painter->setPen(colours.color(QPalette::PlaceholderText));
            const QRect caption = toView(index, parts.caption);
            painter->drawText(caption, Qt::AlignLeading | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(row.fileCard->shownName, Qt::ElideRight, caption.width()));
        } else {
            const QRect box =
                QStyle::alignedRect(view_->layoutDirection(), Qt::AlignLeading | Qt::AlignTop, kWaitingBox, content);
            QColor shade = colours.color(QPalette::Mid);
            shade.setAlphaF(0.18);
            painter->setPen(Qt::NoPen);
            painter->setBrush(shade);
            painter->drawRoundedRect(box, kPictureCorner, kPictureCorner);
            const QRectF glyph(box.center().x() - 16, box.center().y() - 16, 32, 32);
            // States other than ready and failed share the hourglass.
            design::paintIcon(*painter, glyph,
                              state == State::failed ? QStringLiteral("broken_image") : QStringLiteral("hourglass_empty"),
                              colours.color(QPalette::PlaceholderText));
        }
        break;
    }
    default: {
        // measure() has already shifted right-to-left lines inside the content, so drawing needs
        // just its top left corner.
        parts.text->draw(painter, content.topLeft());
        break;
    }
    }
    painter->setFont(smallFont(font));
    painter->setPen(colours.color(QPalette::Text));
    painter->drawText(toView(index, parts.stamp), Qt::AlignTrailing | Qt::AlignVCenter, row.stamp);
    painter->restore();
}

// Tests from the outside in: outside the bubble gives an empty hit, then the play button, then
// links, and the rest of the bubble counts as the bubble itself. The position is in viewport
// coordinates, as returned by toView().
TaskCommentHit TaskCommentDelegate::hitAt(const QModelIndex& index, QPoint pos) const {
    if (!index.isValid()) return {};
    const Parts parts = measure(index);
    if (!toView(index, parts.bubble).contains(pos)) return {};
    if (!parts.play.isNull() && toView(index, parts.play).contains(pos)) return {TaskCommentHit::Kind::voicePlay, {}};
    const TaskCommentRow& row = static_cast<const TaskCommentListModel*>(index.model())->rowAt(index.row());
    const QRect content = toView(index, parts.content);
    if (parts.text && content.contains(pos)) {
        const QPointF local = QPointF(pos - content.topLeft());
        for (int i = 0; i < parts.text->lineCount(); ++i) {
            const QTextLine line = parts.text->lineAt(i);
            // A line's rectangle spans the full room, so the natural text rectangle is checked as
            // well; the blank area beside a short line is then not a link.
            if (!line.rect().contains(local) || !line.naturalTextRect().contains(local)) continue;
            // Asks for the character under the point. Rounding to the nearest gap between
            // characters would make the right half of a link's last character miss. For a link at
            // 4 with length 18, positions 4 to 21 hit and 22 does not.
            const int at = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            for (const LinkRange& link : linkRanges(row)) {
                if (at >= link.start && at < link.start + link.length) return {TaskCommentHit::Kind::link, link.address};
            }
        }
    }
    return {TaskCommentHit::Kind::bubble, {}};
}

QRect TaskCommentDelegate::bubbleRect(const QModelIndex& index) const {
    return index.isValid() ? toView(index, measure(index).bubble) : QRect();
}

QRect TaskCommentDelegate::playRect(const QModelIndex& index) const {
    // Rows without a play button yield an empty rectangle, because their null part passes through
    // toView() unchanged.
    return index.isValid() ? toView(index, measure(index).play) : QRect();
}

// Covers the waiting box too, while the picture is loading or has failed; rows of other kinds give
// an empty rectangle.
QRect TaskCommentDelegate::pictureRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const auto* model = static_cast<const TaskCommentListModel*>(index.model());
    if (model->rowAt(index.row()).kind != Kind::image) return {};
    const QRect content = toView(index, measure(index).content);
    const QSize shown =
        model->imageState(index.row()) == State::ready ? shownPictureSize(model->image(index.row()).size()) : kWaitingBox;
    return QStyle::alignedRect(view_->layoutDirection(), Qt::AlignLeading | Qt::AlignTop, shown, content);
}

// Here n counts from 0 over the openable links in text order; a number out of range gives an empty
// rectangle.
QRect TaskCommentDelegate::linkRect(const QModelIndex& index, int n) const {
    if (!index.isValid()) return {};
    const Parts parts = measure(index);
    const auto links = linkRanges(static_cast<const TaskCommentListModel*>(index.model())->rowAt(index.row()));
    if (!parts.text || n < 0 || n >= static_cast<int>(links.size())) return {};
    const LinkRange& link = links[static_cast<std::size_t>(n)];
    const QTextLine line = parts.text->lineForTextPosition(link.start);
    // A wrapped link is reported by its first line. With a start of 4, a length of 30 and a line
    // ending at 20, 16 characters are measured.
    const int onLine = std::min(link.start + link.length, line.textStart() + line.textLength()) - link.start;
    // From the glyphs: in a mirrored paragraph the link's ends are not its cursor positions.
    QRectF glyphs;
    // One stretch of text can produce several glyph runs, for instance when a fallback font steps
    // in, so their boxes are united.
    for (const QGlyphRun& run : line.glyphRuns(link.start, onLine)) glyphs |= run.boundingRect();
    if (glyphs.isEmpty()) return {};
    const QRect content = toView(index, parts.content);
    return QRectF(QPointF(glyphs.left(), line.y()) + content.topLeft(), QSizeF(glyphs.width(), line.height())).toRect();
}

bool TaskCommentDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    // Just the play button has a tooltip of its own; elsewhere the base class decides.
    if (hitAt(index, event->pos()).kind == TaskCommentHit::Kind::voicePlay) {
        QToolTip::showText(event->globalPos(), task_detail_text::t(QStringLiteral("taskDetailVoiceMessage")), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace nuvra
