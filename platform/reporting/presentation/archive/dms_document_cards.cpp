/*
 * Draws the archive's document cards and answers what lies under the pointer. The delegate fetches
 * the document from the model, builds its title and meta parts, measures them with the fonts they
 * are painted in, and hands the widths to the card layout. Painting, hit areas and tooltips share
 * placedGeometry, so what is drawn and what reacts stay aligned; sizeHint runs the same
 * measurement for the height alone. Parts and buttons are matched by position, so a change of
 * order in one table has to be made in the others too.
 */
#include "platform/reporting/presentation/archive/dms_document_cards.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/presentation/archive/dms_archive_rules.h"
#include "platform/reporting/presentation/archive/dms_document_card_layout.h"
#include "platform/reporting/presentation/raised_card_parts.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace nuvra::reporting {

namespace {

constexpr int kDmsCardGap = 8;
constexpr int kPillIcon = 14;
constexpr int kPillPadding = 8;

struct CardPart {
    QString text;
    QString icon;
    QColor color;
    bool pill = true;
    bool bold = false;
};

// The gap between cards is the bottom strip of each item's own rectangle. sizeHint adds the same
// amount back, so the card keeps its full computed height.
QRect dmsCardRect(const QStyleOptionViewItem& option) { return option.rect.adjusted(0, 0, 0, -kDmsCardGap); }

// The order is relied on by tooltipAt: code 0, type 1, lock state 2, then the hash pill when there
// is one, and QR last. A part inserted before those shifts the indices that tooltipAt computes.
QList<CardPart> titleParts(const DmsDocumentItem& document, const design::ControlTheme& theme) {
    const DmsTypePresentation type = dmsTypePresentation(document.documentType, theme);
    QList<CardPart> parts;
    parts << CardPart{document.documentCode, {}, theme.textPrimary, false, true};
    parts << CardPart{type.label, {}, type.accent};
    const bool locked = document.isLocked();
    parts << CardPart{dmsText(DmsArchiveRules::lockStateKey(document)),
                      locked ? QStringLiteral("lock") : QStringLiteral("edit_note"), locked ? theme.success : theme.warning};
    if (document.hasCryptographicLock()) parts << CardPart{QStringLiteral("SHA-256"), QStringLiteral("verified"), theme.info};
    parts << CardPart{QStringLiteral("QR"), QStringLiteral("qr_code"), theme.primary};
    return parts;
}

// The template link has to stay second, because namedHitAreas takes the clickable rectangle from
// metaItems[1].
QList<CardPart> metaParts(const DmsDocumentItem& document, const design::ControlTheme& theme) {
    const QString version = dmsText(QStringLiteral("dms_detail_version")) + QStringLiteral(" v") +
                            QString::number(document.versionNumber) + QStringLiteral(" \u00b7 ") +
                            DmsArchiveRules::createdAtText(document.createdAt);
    return {CardPart{version, {}, theme.textSecondary, false},
            CardPart{dmsText(QStringLiteral("data_hub_view_template")), QStringLiteral("link"), theme.primary, false}};
}

QFont partFont(const QFont& base, const CardPart& part) {
    QFont font = base;
    font.setBold(part.bold);
    if (part.pill) font.setPointSizeF(base.pointSizeF() * 0.86);
    return font;
}

// Has to mirror the spacing in paintPart, or text is elided although there is room for it. A pill
// with an icon and 50 pixels of text measures 50 + 18 + 16 + 1 = 85; the last pixel is slack
// against rounding.
QList<int> partWidths(const QList<CardPart>& parts, const QFont& base) {
    QList<int> widths;
    for (const CardPart& part : parts) {
        const int text = QFontMetrics(partFont(base, part)).horizontalAdvance(part.text);
        const int icon = part.icon.isEmpty() ? 0 : kPillIcon + 4;
        widths << text + icon + (part.pill ? 2 * kPillPadding : 0) + 1;
    }
    return widths;
}

// The floor of 24 leaves a pill 20 pixels high once paintPart has taken 2 off its top and bottom.
int lineHeightOf(const QFont& font) { return qMax(24, QFontMetrics(font).lineSpacing() + 6); }

DmsCardGeometry placedGeometry(const QStyleOptionViewItem& option, const DmsDocumentItem& document,
                               const design::ControlTheme& theme) {
    const QRect card = dmsCardRect(option);
    DmsCardGeometry g = dmsCardGeometry(card.width(), partWidths(titleParts(document, theme), option.font),
                                        partWidths(metaParts(document, theme), option.font), lineHeightOf(option.font));
    // Moves to view coordinates first, then mirrors within the card, since visualRect needs both
    // rectangles in the same coordinates. Right to left on a card 600 wide, the 48 wide tile at 12
    // lands at 600 - 12 - 48 = 540 from the card's left.
    const auto place = [&](QRect r) { return QStyle::visualRect(option.direction, card, r.translated(card.topLeft())); };
    g.iconTile = place(g.iconTile);
    for (QRect& r : g.titleItems) r = place(r);
    for (QRect& r : g.metaItems) r = place(r);
    for (QRect& r : g.buttons) r = place(r);
    return g;
}

// Null when the index belongs to another kind of model, such as a proxy, or its row is out of
// range, so callers have to check. The pointer leads into the model's own list: use it at once and
// don't keep it across a change of rows.
const DmsDocumentItem* documentAt(const QModelIndex& index) {
    const auto* model = qobject_cast<const DmsDocumentCardModel*>(index.model());
    if (!model || index.row() < 0 || index.row() >= model->documents().size()) return nullptr;
    return &model->documents()[index.row()];
}

void paintPart(QPainter* painter, const QRect& rect, const CardPart& part, const QFont& base, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    QRectF inner = QRectF(rect);
    if (part.pill) {
        QColor tint = part.color;
        tint.setAlpha(34);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        // The radius is half the inset height, which makes the ends full half circles: a 24 high
        // rectangle is drawn 20 high with radius 10.
        painter->drawRoundedRect(QRectF(rect).adjusted(0, 2, 0, -2), rect.height() / 2.0 - 2, rect.height() / 2.0 - 2);
        inner.adjust(kPillPadding, 0, -kPillPadding, 0);
    }
    if (!part.icon.isEmpty()) {
        // The icon takes the leading edge, which is the right one in right-to-left, and the text
        // then loses the icon's width plus 4 on that same side.
        const QRectF icon(rtl ? inner.right() - kPillIcon : inner.left(), inner.center().y() - kPillIcon / 2.0, kPillIcon,
                          kPillIcon);
        design::paintIcon(*painter, icon, part.icon, part.color);
        if (rtl)
            inner.setRight(icon.left() - 4);
        else
            inner.setLeft(icon.right() + 4);
    }
    painter->setFont(partFont(base, part));
    painter->setPen(part.color);
    const QFontMetrics metrics(painter->font());
    // The extra pixel makes up for the fraction that int() drops, so a text that just fits isn't
    // elided. Items the layout has cut to the column width do get the ellipsis.
    painter->drawText(inner, Qt::AlignVCenter | Qt::AlignLeading,
                      metrics.elidedText(part.text, Qt::ElideRight, int(inner.width()) + 1));
}

// Index i means the same button here, in buttonName and in the icon and colour arrays of paint.
// There is no range check, so i has to stay below kDmsCardButtonCount, and a new button needs an
// entry in all four tables.
QString buttonKey(int i) {
    static const char* keys[] = {"dms_action_preview_pdf", "dms_download_pdf", "dms_download_docx", "dms_preview_modal"};
    return QString::fromLatin1(keys[i]);
}

const QString& buttonName(int i) {
    static const QString* names[] = {&DmsDocumentCardDelegate::kPreviewPdf, &DmsDocumentCardDelegate::kDownloadPdf,
                                     &DmsDocumentCardDelegate::kDownloadDocx, &DmsDocumentCardDelegate::kDetail};
    return *names[i];
}

}  // namespace

QString dmsText(const QString& key) { return nuvra::tr(key, {}, u"platform.reporting"); }

// The upper-cased copy serves the comparisons alone; typeLabel gets the type as it was stored. A
// type that matches neither constant falls through to the plain document icon in the info colour.
DmsTypePresentation dmsTypePresentation(const QString& documentType, const design::ControlTheme& theme) {
    const QString upper = documentType.toUpper();
    const QString label = DmsArchiveRules::typeLabel(documentType, [](const QString& key) { return dmsText(key); });
    if (upper == DmsArchiveRules::kCertificate) return {label, QStringLiteral("verified"), theme.warning};
    if (upper == DmsArchiveRules::kLabTestReport) return {label, QStringLiteral("biotech"), theme.primary};
    return {label, QStringLiteral("description"), theme.info};
}

// The hash pill follows the same hasCryptographicLock test as titleParts, which lets tooltipAt
// infer from hashPill where the pills sit. Without that lock hashTooltip stays empty.
DmsCardPills dmsCardPills(const DmsDocumentItem& document) {
    DmsCardPills pills;
    pills.typeLabel = DmsArchiveRules::typeLabel(document.documentType, [](const QString& key) { return dmsText(key); });
    pills.lockText = dmsText(DmsArchiveRules::lockStateKey(document));
    pills.hashPill = document.hasCryptographicLock();
    if (pills.hashPill) {
        pills.hashTooltip = dmsText(QStringLiteral("data_hub_doc_security_verified")) + QStringLiteral(" [") +
                            DmsArchiveRules::shortHash(document.versionHash) + QStringLiteral("...]");
    }
    pills.qrTooltip = dmsText(QStringLiteral("data_hub_doc_qr_verified"));
    return pills;
}

void DmsDocumentCardModel::setDocuments(QList<DmsDocumentItem> documents) {
    replaceRows(std::move(documents), [](const DmsDocumentItem& document) { return document.uuid; });
}

// Gives the code as display and accessible text and nothing for other roles. The delegate doesn't
// go through roles for the rest of the document; it reads the record through documentAt.
QVariant DmsDocumentCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return rows_[index.row()].documentCode;
    return {};
}

// The position in this list is the area number that hitAreaName decodes: the link is 0 and the
// buttons are 1 to 4. metaParts returns two parts, so the link is present and the buttons keep
// their numbers.
QList<CardHitArea> DmsDocumentCardDelegate::namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const DmsDocumentItem* document = documentAt(index);
    if (!document) return {};
    const DmsCardGeometry g = placedGeometry(option, *document, design::controlThemeFor(option.widget));
    QList<CardHitArea> areas;
    if (g.metaItems.size() > 1) areas << CardHitArea{kViewTemplate, g.metaItems[1]};
    for (int i = 0; i < g.buttons.size(); ++i) areas << CardHitArea{buttonName(i), g.buttons[i]};
    return areas;
}

QString DmsDocumentCardDelegate::hitAreaName(const QModelIndex&, int area) const {
    if (area == 0) return dmsText(QStringLiteral("data_hub_view_template"));
    // Area 0 is the link, so button keys sit one lower: area 3 reads key 2, the Word download.
    // Numbers outside 0 to 4 give an empty name.
    return area > 0 && area <= kDmsCardButtonCount ? dmsText(buttonKey(area - 1)) : QString();
}

// `point` has to be in the coordinates of option.rect, because the rectangles are already placed
// and mirrored. An empty answer means there is nothing to explain at that spot.
QString DmsDocumentCardDelegate::tooltipAt(const QStyleOptionViewItem& option, const QModelIndex& index,
                                           const QPoint& point) const {
    const DmsDocumentItem* document = documentAt(index);
    if (!document) return {};
    const DmsCardGeometry g = placedGeometry(option, *document, design::controlThemeFor(option.widget));
    for (int i = 0; i < g.buttons.size(); ++i) {
        if (g.buttons[i].contains(point)) return dmsText(buttonKey(i));
    }
    const DmsCardPills pills = dmsCardPills(*document);
    // Code, type and lock state fill 0 to 2. With a hash pill it takes 3 and QR moves to 4;
    // without one QR is at 3, and the -1 switches the hash test off.
    const int hashAt = pills.hashPill ? 3 : -1;
    const int qrAt = pills.hashPill ? 4 : 3;
    if (hashAt >= 0 && hashAt < g.titleItems.size() && g.titleItems[hashAt].contains(point)) return pills.hashTooltip;
    if (qrAt < g.titleItems.size() && g.titleItems[qrAt].contains(point)) return pills.qrTooltip;
    return {};
}

void DmsDocumentCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const DmsDocumentItem* document = documentAt(index);
    if (!document) return;
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const DmsCardGeometry g = placedGeometry(option, *document, theme);
    const QRect card = dmsCardRect(option);
    // The view uses one painter for many items, so the pen, brush, font and render hint set below
    // have to be undone by the restore at the end. The early return comes before this save, which
    // keeps the pair balanced.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintRaisedCardFace(painter, card, theme);

    const DmsTypePresentation type = dmsTypePresentation(document->documentType, theme);
    QColor tint = type.accent;
    tint.setAlpha(30);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawRoundedRect(QRectF(g.iconTile), theme.radius.md, theme.radius.md);
    // Insetting the 48 pixel tile by 10 on each side leaves a 28 pixel icon.
    design::paintIcon(*painter, QRectF(g.iconTile).adjusted(10, 10, -10, -10), type.icon, type.accent);

    const QList<CardPart> title = titleParts(*document, theme);
    for (qsizetype i = 0; i < title.size() && i < g.titleItems.size(); ++i)
        paintPart(painter, g.titleItems[i], title[i], option.font, option.direction);
    const QList<CardPart> meta = metaParts(*document, theme);
    for (qsizetype i = 0; i < meta.size() && i < g.metaItems.size(); ++i)
        paintPart(painter, g.metaItems[i], meta[i], option.font, option.direction);

    // Both arrays follow the button order of buttonKey. The icon is 20 pixels, centred in a 36
    // pixel button, so the clickable area reaches 8 pixels beyond it on every side.
    const QString icons[] = {QStringLiteral("visibility"), QStringLiteral("picture_as_pdf"), QStringLiteral("description"),
                             QStringLiteral("info")};
    const QColor colours[] = {theme.textSecondary, theme.error, theme.primary, theme.textSecondary};
    for (int i = 0; i < g.buttons.size(); ++i) {
        const QRectF r(g.buttons[i]);
        design::paintIcon(*painter, QRectF(r.center().x() - 10, r.center().y() - 10, 20, 20), icons[i], colours[i]);
    }
    // Drawn after the card's contents, so that they can't cover the ring.
    paintKeyboardRing(painter, option, index);
    painter->restore();
}

QSize DmsDocumentCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const DmsDocumentItem* document = documentAt(index);
    // An option without a width yet is measured as if it were 720 wide. The width matters because
    // it decides both the wrapping and whether the buttons take a row of their own.
    const int width = option.rect.width() > 0 ? option.rect.width() : 720;
    if (!document) return {width, 80};
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    // Placing and mirroring are skipped, as neither changes the height.
    const DmsCardGeometry g = dmsCardGeometry(width, partWidths(titleParts(*document, theme), option.font),
                                              partWidths(metaParts(*document, theme), option.font), lineHeightOf(option.font));
    return {width, g.height + kDmsCardGap};
}

bool DmsDocumentCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString tip = tooltipAt(option, index, event->pos());
    // Hides a tip left over from a neighbouring button or pill, and still returns true so that the
    // event counts as handled.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

// The layout is scheduled rather than run here, so a burst of resize events while dragging can end
// in one pass.
void DmsDocumentCardList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Card heights follow the one-row rule; re-measure without rebuilding rows.
    scheduleDelayedItemsLayout();
}

}  // namespace nuvra::reporting
