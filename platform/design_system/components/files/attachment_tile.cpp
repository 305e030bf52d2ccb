/*
 * Draws an attachment as a tile, and an empty list as a panel with centred text. Both widgets
 * follow the same pattern: the constructor creates the children, hands restyle() to watchRestyle()
 * and then calls it once directly. restyle() reads the current theme into fill_, border_ and
 * radius_, and paintEvent() draws from those fields through the shared paintPanel(), so painting
 * itself never looks up the theme.
 */
#include "platform/design_system/components/files/attachment_tile.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// The class icon on a tinted rounded box.
class TintedBox : public QWidget {
public:
    explicit TintedBox(QWidget* parent) : QWidget(parent) {}
    // Written from outside by AttachmentTile::restyle(); the box does not repaint by itself when
    // these change.
    QColor fill;
    double radius = 4;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

// Insets the outline by half a pixel so that a one-pixel border stays inside the widget: at 100x40
// the path runs from (0.5, 0.5) to (99.5, 39.5).
void paintPanel(QWidget* widget, const QColor& fill, const QColor& border, double radius) {
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace

// Documents, and any value outside the enumeration, end at the warning colour. With no default
// label, compilers can warn when a new class is added but not handled.
QColor attachmentClassColor(const ControlTheme& theme, AttachmentClass kind) {
    switch (kind) {
    case AttachmentClass::pdf: return theme.danger;
    case AttachmentClass::image: return theme.info;
    case AttachmentClass::document: break;
    }
    return theme.warning;
}

// Adding `trailing` to the row makes it a child of the tile, which then owns it; null leaves the
// tile without controls. The children and layouts must all exist before restyle() runs, because it
// uses them unchecked.
AttachmentTile::AttachmentTile(const Json& entry, const QString& fallbackName, QWidget* trailing, QWidget* parent)
    : QWidget(parent), kind_(attachmentClassOf(entry)) {
    auto* row = new QHBoxLayout(this);
    iconBox_ = new TintedBox(this);
    auto* boxLayout = new QVBoxLayout(iconBox_);
    icon_ = new IconView(iconBox_);
    boxLayout->addWidget(icon_);
    row->addWidget(iconBox_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const Json* name = findMember(entry, "name");
    // Accepts just a string as the name. A number, null or missing key shows fallbackName, unlike
    // attachmentText(), which would turn a number into text.
    title_ = makePlainLabel(name != nullptr && name->is_string() ? toQString(name->get<std::string>()) : fallbackName, this);
    title_->setObjectName(QStringLiteral("attachment_tile_title"));
    const QString size = attachmentText(entry, "size").value_or(QString());
    // An absent and an empty size are treated alike, so a PDF without a size shows "PDF" here.
    subtitle_ = makePlainLabel(size.isEmpty() ? attachmentClassWord(kind_) : size, this);
    subtitle_->setObjectName(QStringLiteral("attachment_tile_subtitle"));
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    // The stretch gives the texts the spare width and so pushes the trailing controls to the far
    // edge.
    row->addLayout(texts, 1);
    if (trailing) row->addWidget(trailing, 0, Qt::AlignVCenter);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

QString AttachmentTile::title() const { return title_->text(); }
QString AttachmentTile::subtitle() const { return subtitle_->text(); }

void AttachmentTile::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const QColor accent = attachmentClassColor(theme, kind_);
    fill_ = withOpacity(theme.canvas, 0.5);
    border_ = theme.border;
    radius_ = theme.radius.md;
    const int pad = int(theme.spacing.sm);
    layout()->setContentsMargins(int(theme.spacing.md), pad, int(theme.spacing.sm), pad);
    layout()->setSpacing(int(theme.spacing.md));
    iconBox_->layout()->setContentsMargins(pad, pad, pad, pad);
    // iconBox_ is declared as a plain QWidget because TintedBox is known in this file alone. The
    // cast holds as long as the constructor is the one place that assigns it, with a TintedBox.
    auto* box = static_cast<TintedBox*>(iconBox_);
    box->fill = withOpacity(accent, 0.12);
    box->radius = theme.radius.sm;
    icon_->setIcon(attachmentClassIcon(kind_), 22, accent);
    applyLabelStyle(title_, themeFont(theme, theme.type.bodyMedium, 600), theme.onSurface);
    applyLabelStyle(subtitle_, themeFont(theme, theme.type.bodySmall), theme.subtle);
    alignToStartEdge(title_, this);
    alignToStartEdge(subtitle_, this);
    // Storing new colours does not ask for a repaint, so it is requested here.
    update();
}

void AttachmentTile::paintEvent(QPaintEvent*) { paintPanel(this, fill_, border_, radius_); }

AttachmentEmptyPanel::AttachmentEmptyPanel(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    label_ = makePlainLabel(text, this);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    layout->addWidget(label_);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

QString AttachmentEmptyPanel::text() const { return label_->text(); }

// Uses fainter values than the tile, 0.3 for the fill against 0.5 and a half-transparent border,
// so the panel stands back from real entries.
void AttachmentEmptyPanel::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    fill_ = withOpacity(theme.canvas, 0.3);
    border_ = withOpacity(theme.border, 0.5);
    radius_ = theme.radius.md;
    const int pad = int(theme.spacing.md);
    layout()->setContentsMargins(pad, pad, pad, pad);
    applyLabelStyle(label_, themeFont(theme, theme.type.bodySmall), theme.subtle);
    update();
}

void AttachmentEmptyPanel::paintEvent(QPaintEvent*) { paintPanel(this, fill_, border_, radius_); }

}  // namespace nuvra::design
