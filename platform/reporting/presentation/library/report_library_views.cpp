/*
 * Supplies the narrow report list and the detail panel with their content. The model answers each
 * role with text derived from a stored asset, and the row delegate paints those roles as a card
 * with two text lines and a status badge. The delegate leaves the same 8 pixel gap below a card
 * when painting and when reporting its hit area, so the two stay aligned. The detail panel is
 * built once with blank values and then refilled by setAsset for each asset shown. List and panel
 * share statusLabel, so a status reads the same in both.
 */
#include "platform/reporting/presentation/library/report_library_views.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/presentation/library/report_application_name.h"
#include "platform/reporting/presentation/library/report_library_rules.h"
#include "platform/reporting/presentation/library/report_visibility_name.h"

#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

QString libraryViewText(const QString& key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

// The rules class first reduces the asset to a status, then maps that status to a localization
// key; only the key is translated here.
QString statusLabel(const DocumentStudioAsset& asset) {
    return libraryViewText(ReportLibraryRules::statusLabelKey(ReportLibraryRules::status(asset)));
}

}  // namespace

void ReportLibraryListModel::setReports(QList<DocumentStudioAsset> reports, QString languageCode) {
    // Stored before the rows are replaced, so a view that reads data() in response to the
    // replacement already gets names in the new language.
    languageCode_ = std::move(languageCode);
    // The report UUID is the row's key, so it has to identify one report within the list.
    replaceRows(std::move(reports), [](const DocumentStudioAsset& asset) { return asset.reportUuid; });
}

QVariant ReportLibraryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const DocumentStudioAsset& asset = rows_[index.row()];
    if (role == Qt::DisplayRole) return ReportLibraryRules::localizedName(asset.name, languageCode_);
    if (role == kSubtitleRole) return ReportLibraryRules::narrowSubtitle(asset);
    if (role == kStatusRole) return statusLabel(asset);
    return {};
}

void ReportLibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    // Paired with restore() at the end, because the view uses one painter for many rows and font,
    // pen, brush and render hints would otherwise carry over.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The bottom 8 pixels of the item stay unpainted and form the gap between cards; hitAreas must
    // use the same adjustment.
    const QRect card = option.rect.adjusted(0, 0, 0, -8);
    painter->setPen(QPen(theme.border, 1));
    painter->setBrush(theme.cardBackground);
    // The half-pixel inset centres the 1 pixel border on pixel centres, which keeps its straight
    // edges sharp under antialiasing.
    painter->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.md, theme.radius.md);
    const QString status = index.data(ReportLibraryListModel::kStatusRole).toString();
    const QFontMetrics metrics(option.font);
    // The badge grows with the translated status: a 40 pixel label gives a 56 pixel badge, and the
    // text column then ends 64 pixels short of the inner width.
    const int badgeWidth = metrics.horizontalAdvance(status) + 16;
    const QRect inner = card.adjusted(12, 8, -12, -8);
    const QRect badge(inner.right() - badgeWidth, inner.center().y() - 11, badgeWidth, 22);
    const QRect text(inner.left(), inner.top(), inner.width() - badgeWidth - 8, inner.height());
    // All rectangles are computed for left-to-right layout and mirrored inside the card only when
    // drawn, so a right-to-left view gets the badge on the left without separate arithmetic.
    const auto place = [&](const QRect& r) { return QStyle::visualRect(option.direction, card, r); };
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme.textPrimary);
    const QRect titleRect(text.left(), text.top(), text.width(), text.height() / 2);
    // Elided with the bold font's metrics, since bold text is usually wider than the regular font
    // that metrics measures.
    painter->drawText(place(titleRect), int(Qt::AlignLeading | Qt::AlignVCenter),
                      QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->setFont(option.font);
    painter->setPen(theme.textSecondary);
    const QRect subtitleRect(text.left(), text.top() + text.height() / 2, text.width(), text.height() / 2);
    painter->drawText(
        place(subtitleRect), int(Qt::AlignLeading | Qt::AlignVCenter),
        metrics.elidedText(index.data(ReportLibraryListModel::kSubtitleRole).toString(), Qt::ElideRight, text.width()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(theme.info.red(), theme.info.green(), theme.info.blue(), 36));
    // The radius of 11 is half the badge height of 22, which gives fully rounded ends; change both
    // together.
    painter->drawRoundedRect(place(badge), 11, 11);
    painter->setPen(theme.info);
    painter->drawText(place(badge), Qt::AlignCenter, status);
    // Area 0 is the single rectangle returned by hitAreas. The ring comes last so that the card's
    // fill cannot cover it.
    if (keyboard_ && keyboard_->ringAt(index, 0)) design::CardKeyboardFocus::paintRing(painter, card, option.widget);
    painter->restore();
}

QList<QRect> ReportLibraryRowDelegate::hitAreas(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.adjusted(0, 0, 0, -8)};
}

QString ReportLibraryRowDelegate::hitAreaName(const QModelIndex&, int) const {
    return libraryViewText(QStringLiteral("report_library_open"));
}

QSize ReportLibraryRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Two text lines plus 32 pixels: 8 for the gap, 16 for the inner padding and 8 to spare. With
    // a line spacing of 17 the row is 66 high, the card 58, and each text half gets 21.
    return {option.rect.width(), QFontMetrics(option.font).lineSpacing() * 2 + 32};
}

// Builds the widgets without any asset data; the title, badge and row values stay blank, and the
// open button has no callback, until setAsset runs.
ReportDetailPanel::ReportDetailPanel(std::function<void()> onClose, std::function<void(const DocumentStudioAsset&)> onOpen,
                                     QWidget* parent)
    : QWidget(parent), onOpen_(std::move(onOpen)) {
    setObjectName(QStringLiteral("report-detail-panel"));
    setFixedWidth(ReportLibraryRules::kDetailPanelWidth);
    auto* column = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    title_ = design::makePlainLabel(QString());
    title_->setObjectName(QStringLiteral("report-detail-title"));
    QFont large = title_->font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    large.setBold(true);
    title_->setFont(large);
    title_->setWordWrap(true);
    heading->addWidget(title_, 1);
    auto* close = new design::NuvraIconButton({.icon = QStringLiteral("close"), .onPressed = std::move(onClose)}, this);
    close->setObjectName(QStringLiteral("report-detail-close"));
    heading->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(heading);
    badge_ = new design::NuvraStatusBadge(QString(), QString(), this);
    column->addWidget(badge_, 0, Qt::AlignLeading);
    auto* rows = new QFormLayout;
    // Adds one caption and value pair to the form and returns the value label for setAsset to
    // fill. The order of the calls below is the order of the rows on screen.
    const auto row = [&](const char* key, const char* name) {
        QLabel* value = design::makePlainLabel(QString());
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        rows->addRow(design::makePlainLabel(libraryViewText(QString::fromLatin1(key))), value);
        return value;
    };
    code_ = row("report_library_code", "report-detail-code");
    application_ = row("report_library_application", "report-detail-application");
    revision_ = row("report_library_revision", "report-detail-revision");
    visibility_ = row("report_library_visibility", "report-detail-visibility");
    column->addLayout(rows);
    const QString openLabel = libraryViewText(QStringLiteral("report_library_open"));
    open_ = new design::NuvraButton({.label = openLabel, .isExpanded = true}, this);
    open_->setObjectName(QStringLiteral("report-detail-open"));
    column->addWidget(open_);
    column->addStretch();
}

void ReportDetailPanel::setAsset(const DocumentStudioAsset& asset, const QString& languageCode) {
    // The panel keeps its own copy, because the open callback reads it later, when the caller's
    // reference may no longer be valid.
    asset_ = asset;
    title_->setText(ReportLibraryRules::localizedName(asset.name, languageCode));
    badge_->setStatus(ReportLibraryRules::status(asset), statusLabel(asset));
    const auto elided = [](QLabel* label, const QString& text) {
        // The tooltip holds the full text, so a value cut to 200 pixels can still be read.
        label->setToolTip(text);
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, 200));
    };
    elided(code_, asset.code);
    elided(application_, reportApplicationName(asset.applicationCode));
    elided(revision_, QString::number(asset.revision));
    elided(visibility_, reportVisibilityName(asset.visibility));
    // Starting from the current parameters keeps the label and the expanded layout set in the
    // constructor.
    auto params = open_->params();
    params.icon = QStringLiteral("open_in_new");
    // An inactive asset gets an empty callback, which also replaces one left by a previously shown
    // active asset. The lambda reads asset_ when pressed, so it opens whichever asset was set
    // last.
    params.onPressed = asset.isActive ? std::function<void()>([this] { onOpen_(asset_); }) : std::function<void()>();
    open_->setParams(params);
}

}  // namespace nuvra::reporting
