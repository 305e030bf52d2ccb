/*
 * Paints the chart types as a flow of clickable tiles and tells assistive technology which one is
 * current. The gallery builds a tile for each entry of chartTypes() once, in its constructor;
 * afterwards only setParams changes what they show. A click leaves the tile's selection as it is
 * and goes to the callback the owner passed in, so the highlight moves when the owner calls
 * setParams again with the new type. Painting and the accessible interface both read the tile's
 * own text and selected flag.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_type_gallery.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icons.h"
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::reporting {

namespace {

// Assistive technology hears each tile's title and whether it is the current type.
class ChartTypeTileAccessible final : public QAccessibleWidget {
public:
    explicit ChartTypeTileAccessible(ChartTypeTile* tile) : QAccessibleWidget(tile, QAccessible::Button) {}
    // Adds to the base state, so what Qt already reports for the widget, such as focus or being
    // disabled, is kept.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<ChartTypeTile*>(widget())->isSelected();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<ChartTypeTile*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Qt offers each registered factory the class name and the object. The name must be spelled with
// its namespaces, as the meta-object reports it, or the tile would fall back to Qt's plain button
// interface. The match also justifies the static casts in the interface above. Returning null
// leaves other classes to the remaining factories.
QAccessibleInterface* tileAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("nuvra::reporting::ChartTypeTile") && object && object->isWidgetType()) {
        return new ChartTypeTileAccessible(static_cast<ChartTypeTile*>(object));
    }
    return nullptr;
}

}  // namespace

// Any type not listed here, including an empty one, gets the plain bar icon, so the result is
// never empty.
QString chartTypeIcon(const QString& type) {
    if (type == u"BAR_HORIZONTAL") return QStringLiteral("align_horizontal_left");
    if (type == u"BAR_STACKED") return QStringLiteral("stacked_bar_chart");
    if (type == u"LINE") return QStringLiteral("show_chart");
    if (type == u"AREA") return QStringLiteral("area_chart");
    if (type == u"PIE") return QStringLiteral("pie_chart_outline");
    if (type == u"DONUT") return QStringLiteral("donut_large");
    return QStringLiteral("bar_chart");
}

ChartTypeTile::ChartTypeTile(QString type, QString title, QString hint, QWidget* parent)
    : QAbstractButton(parent), type_(std::move(type)), hint_(std::move(hint)) {
    // A function-local static runs its initializer once per process, so the factory is registered
    // with the first tile and not again for each further one.
    static const bool installed = [] {
        QAccessible::installFactory(tileAccessibleFactory);
        return true;
    }();
    (void)installed;
    setText(title);
    // The tooltip carries the whole hint, because painting may cut it after two lines.
    setToolTip(hint_);
    setObjectName(QStringLiteral("chart-type-") + type_);
    setFixedWidth(kWidth);
    setCursor(Qt::PointingHandCursor);
}

// The early return keeps setParams, which calls this on every tile, from announcing tiles that did
// not change. The flag is stored before the event goes out because a listener may query state() at
// once, and that reads isSelected().
void ChartTypeTile::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

// Mirrors the vertical layout of paintEvent: padding, icon, gap, title, gap, two hint lines,
// padding. With a font 16 high that is 12 + 28 + 6 + 16 + 4 + 32 + 12 = 110. A change to the
// offsets there needs the same change here.
QSize ChartTypeTile::sizeHint() const {
    const QFontMetrics metrics(font());
    return {kWidth, 12 + 28 + 6 + metrics.height() + 4 + 2 * metrics.height() + 12};
}

void ChartTypeTile::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 1 leaves room for the outer half of the border, at most 0.75 for the 1.5 pen,
    // which the widget's edge would otherwise clip.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(frame, 12, 12);
    if (selected_) {
        QColor fill = theme.primary;
        fill.setAlphaF(0.08);
        painter.fillPath(path, fill);
    }
    painter.setPen(QPen(selected_ ? theme.primary : theme.outlineVariant, selected_ ? 1.5 : 1));
    painter.drawPath(path);
    const QRect content = rect().adjusted(10, 12, -10, -12);
    // The icon is placed by hand at the leading edge: at width 140 the content runs from 10 and is
    // 120 wide, so x is 10 left to right and 10 + 120 - 28 = 102 right to left.
    const QRectF iconRect(content.left() + (layoutDirection() == Qt::RightToLeft ? content.width() - 28 : 0), content.top(), 28,
                          28);
    design::paintIcon(painter, iconRect, chartTypeIcon(type_), selected_ ? theme.primary : theme.onSurface);
    const QFontMetrics metrics(font());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(theme.onSurface);
    const int align = Qt::AlignLeading | Qt::AlignTop;
    const QRect titleRect(content.left(), content.top() + 34, content.width(), metrics.height());
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), titleRect), align,
                     QFontMetrics(bold).elidedText(text(), Qt::ElideRight, content.width()));
    painter.setFont(font());
    painter.setPen(theme.textSecondary);
    // Two lines at most, the second cut with an ellipsis.
    QString first = hint_;
    QString second;
    // Fills the first line word by word and stops at the first word that no longer fits. With 120
    // available, a space of 4 and words of 50, 40 and 60, the first two take 94 and the third
    // would make 158, so index stops at 2 and the second line starts there. A first word is taken
    // even when too wide, so the first line gets at least one word. If everything fits, mid(index)
    // is empty and so is the second line.
    const QStringList words = hint_.split(u' ');
    QString line;
    int index = 0;
    for (; index < words.size(); ++index) {
        const QString candidate = line.isEmpty() ? words[index] : line + u' ' + words[index];
        if (metrics.horizontalAdvance(candidate) > content.width() && !line.isEmpty()) break;
        line = candidate;
    }
    first = line;
    second = metrics.elidedText(words.mid(index).join(u' '), Qt::ElideRight, content.width());
    const QRect hintRect(content.left(), titleRect.bottom() + 4, content.width(), metrics.height());
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), hintRect), align, first);
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), hintRect.translated(0, metrics.height())), align, second);
}

DocumentStudioChartTypeGallery::DocumentStudioChartTypeGallery(const PlatformDocumentStudioLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("chart-type-gallery"));
    auto* flow = new design::FlowLayout(this, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString& type : chartTypes()) {
        const QString lower = type.toLower();
        auto* tile = new ChartTypeTile(type, texts.text(QStringLiteral("chart_type_") + lower),
                                       texts.text(QStringLiteral("chart_type_hint_") + lower));
        // Reads enabled_ and onSelected_ at the time of the click, so setParams can replace both
        // without reconnecting. The tiles themselves stay enabled; a click while enabled_ is false
        // is simply dropped.
        connect(tile, &QAbstractButton::clicked, this, [this, type] {
            if (enabled_ && onSelected_) onSelected_(type);
        });
        flow->addWidget(tile);
        tiles_.append(tile);
    }
}

// Must be called before clicks have any effect, since the gallery starts disabled and without a
// callback. A selectedType that matches no tile leaves all of them unselected.
void DocumentStudioChartTypeGallery::setParams(const QString& selectedType, bool enabled,
                                               std::function<void(const QString&)> onSelected) {
    enabled_ = enabled;
    onSelected_ = std::move(onSelected);
    for (ChartTypeTile* tile : tiles_) tile->setSelected(tile->type() == selectedType);
}

}  // namespace nuvra::reporting
