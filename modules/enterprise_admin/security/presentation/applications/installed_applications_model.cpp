/*
 * Supplies a table view with the applications of one page and paints its cells. setApplications
 * replaces the whole list inside a model reset, and data then answers by column for text and by
 * custom role for the raw values behind it. The delegate draws the application, source, version
 * and status cells itself and leaves the others to the base class. It reads everything through
 * index.data, so it depends on the roles and not on the stored objects.
 */
#include "modules/enterprise_admin/security/presentation/applications/installed_applications_model.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/platform_localization_engine.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::app_registry {

// The list is swapped between the begin and end calls so that views drop their old indexes before
// reading new rows. A reset also discards the view's selection and current cell.
void InstalledApplicationsModel::setApplications(std::vector<ApplicationRegistryDTO> applications) {
    beginResetModel();
    applications_ = std::move(applications);
    endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children, so the count is 0 there.
// columnCount follows the same rule.
int InstalledApplicationsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(applications_.size());
}

int InstalledApplicationsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

QVariant InstalledApplicationsModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give an empty value. The column is not checked here; one without a case
    // falls through to the default branch below.
    if (!index.isValid() || index.row() >= int(applications_.size())) return {};
    const ApplicationRegistryDTO& app = applications_[size_t(index.row())];
    // The custom roles are answered before the column is looked at, so they work from any cell of
    // the row. The delegate relies on this when it asks for platformRole on the source cell and
    // statusCodeRole on the status cell.
    if (role == platformRole) return app.isPlatformCatalog();
    if (role == glyphRole) return resolveAppIcon(app.icon);
    if (role == statusCodeRole) return app.status;
    if (role == secondLineRole) {
        return eaTr(QStringLiteral("lblCodeScreens"),
                    {{QStringLiteral("code"), app.code}, {QStringLiteral("count"), QString::number(app.screensCount)}});
    }
    // The tooltip returns the same text as the display role, so a name or pill that the delegate
    // has shortened can still be read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
    case application: return localizedName(app.nameAr, app.nameEn);
    case source: return app.isPlatformCatalog() ? eaText("optPlatformCatalog") : eaText("optStudio");
    case category: return PlatformLocalizationEngine::trCode(app.category, app.category);
    case version: return QStringLiteral("v") + app.version;
    case status: {
        const LabelText label = statusLabel(app);
        return eaText(label.key, label.fallback);
    }
    case assignments:
        return eaTr(QStringLiteral("lblFacilityCount"),
                    {{QStringLiteral("count"), QString::number(app.facilityAssignmentsCount)}});
    // The actions column ends up here and has no text of its own.
    default: return {};
    }
}

QVariant InstalledApplicationsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The keys stand in the order of the Column enum and are indexed by section. A column added to
    // the enum needs a key at the same position, otherwise the bound check would let the index run
    // past the array.
    static const char* const keys[] = {"colApplication", "colSource",      "colCategory", "colVersion",
                                       "colStatus",      "colAssignments", "colActions"};
    return section >= 0 && section < columnCount_ ? eaText(keys[section]) : QVariant();
}

namespace {

void paintPill(QPainter& painter, const QRectF& cell, const QString& text, const QColor& color, const QFont& font,
               Qt::LayoutDirection direction) {
    const QFontMetricsF metrics(font);
    // The pill is as wide as its text plus 16, but leaves 4 pixels free on each side of the cell.
    // In a cell of 100, a text of 60 gives a pill of 76; a text of 120 is capped at 92 and elided
    // to 84. The font passed in must be the one drawn with, because both the size and the elision
    // are measured from it.
    const qreal width = std::min(cell.width() - 8, metrics.horizontalAdvance(text) + 16);
    const qreal height = metrics.height() + 6;
    const qreal x = direction == Qt::RightToLeft ? cell.right() - 4 - width : cell.left() + 4;
    const QRectF box(x, cell.center().y() - height / 2, width, height);
    // The background is the text colour at 14% opacity, so a single colour argument styles the
    // whole pill.
    QColor tint = color;
    tint.setAlphaF(0.14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(box, height / 2, height / 2);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, box.width() - 8));
}

QColor badgeColor(const design::ControlTheme& theme, const QString& status) {
    // Active shows in the success colour, every other status in the info one.
    return status.toUpper() == QLatin1String("ACTIVE") ? theme.success : theme.info;
}

}  // namespace

void InstalledApplicationsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The theme is looked up from the view that owns the delegate. With any other parent the cast
    // yields null, which is passed on as it is.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const design::ControlTheme theme = design::controlThemeFor(view);
    const Qt::LayoutDirection direction = option.direction;
    const int column = index.column();
    // The remaining columns use the standard painting with only the text colour replaced. The
    // return comes before save, so there is nothing to restore on this path.
    if (column != InstalledApplicationsModel::application && column != InstalledApplicationsModel::source &&
        column != InstalledApplicationsModel::version && column != InstalledApplicationsModel::status) {
        QStyleOptionViewItem plain = option;
        plain.palette.setColor(QPalette::Text, theme.textPrimary);
        QStyledItemDelegate::paint(painter, plain, index);
        return;
    }
    // The view uses one painter for many cells, so the pen, brush, font and antialiasing set below
    // must be undone by the matching restore.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(option.rect).adjusted(6, 0, -6, 0);
    const bool platform = index.data(InstalledApplicationsModel::platformRole).toBool();
    const QColor tone = platform ? theme.primary : theme.secondary;
    QFont small = option.font;
    small.setPixelSize(11);
    if (column == InstalledApplicationsModel::application) {
        constexpr qreal radius = 18;
        const bool rtl = direction == Qt::RightToLeft;
        // The avatar is a circle 36 pixels wide at the leading edge, mirrored for right-to-left.
        // With the cell starting at 6, the circle covers 6 to 42 and the text starts at 52. Both
        // directions leave the text the cell width less 46.
        const QRectF circle(rtl ? cell.right() - 2 * radius : cell.left(), cell.center().y() - radius, 2 * radius, 2 * radius);
        QColor tint = tone;
        tint.setAlphaF(0.15);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint);
        painter->drawEllipse(circle);
        design::paintIcon(*painter, circle.adjusted(8, 8, -8, -8), index.data(InstalledApplicationsModel::glyphRole).toString(),
                          tone);
        const QRectF text = rtl ? QRectF(cell.left(), cell.top(), cell.width() - 2 * radius - 10, cell.height())
                                : QRectF(circle.right() + 10, cell.top(), cell.right() - circle.right() - 10, cell.height());
        QFont bold = option.font;
        bold.setBold(true);
        const QFontMetricsF boldMetrics(bold), smallMetrics(small);
        const Qt::Alignment side = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Name and code line are centred as one block. With heights of 20 and 14 the block is 34
        // high, so the name starts 17 above the middle and the second line follows directly below
        // it.
        const qreal stack = boldMetrics.height() + smallMetrics.height();
        const QRectF nameBox(text.left(), cell.center().y() - stack / 2, text.width(), boldMetrics.height());
        painter->setFont(bold);
        painter->setPen(theme.textPrimary);
        painter->drawText(nameBox, side, boldMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameBox.width()));
        painter->setFont(small);
        painter->setPen(theme.textSecondary);
        const QRectF lineBox(text.left(), nameBox.bottom(), text.width(), smallMetrics.height());
        painter->drawText(lineBox, side,
                          smallMetrics.elidedText(index.data(InstalledApplicationsModel::secondLineRole).toString(),
                                                  Qt::ElideRight, lineBox.width()));
    } else if (column == InstalledApplicationsModel::version) {
        QFont mono = nuvra::design::fixedPitchFont();
        mono.setPixelSize(11);
        paintPill(*painter, cell, index.data().toString(), theme.textSecondary, mono, direction);
    } else if (column == InstalledApplicationsModel::status) {
        // The shown text is localized, so the colour is chosen from the untranslated status code.
        paintPill(*painter, cell, index.data().toString(),
                  badgeColor(theme, index.data(InstalledApplicationsModel::statusCodeRole).toString()), small, direction);
    } else {
        paintPill(*painter, cell, index.data().toString(), tone, small, direction);
    }
    painter->restore();
}

QSize InstalledApplicationsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Raises the row to at least 56 pixels, which leaves room around the 36 pixel avatar, while
    // taller content keeps its own height.
    size.setHeight(std::max(size.height(), 56));
    return size;
}

}  // namespace nuvra::app_registry
