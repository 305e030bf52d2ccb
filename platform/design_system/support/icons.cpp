/*
 * Turns an icon name into a glyph of the bundled font and draws it, straight onto a painter or
 * into pixmaps and icons. Both iconPixmap() and themedIcon() end in paintIcon(), which looks up
 * the codepoint, falls back for unknown names and loads the font on first use.
 */
#include "platform/design_system/support/icons.h"

#include "platform/design_system/support/material_icon_names.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPainter>
#include <QSet>

namespace nuvra::design {

namespace {

Q_LOGGING_CATEGORY(lcIcons, "nuvra.icons")

// Each unknown name is reported once per process, not on every paint.
void reportUnknown(const QString& name) {
    static QSet<QString> reported;
    if (reported.contains(name)) return;
    reported.insert(name);
    qCWarning(lcIcons) << "no icon named" << name << "- drawing" << kFallbackIconName;
}

}  // namespace

QString iconFontFamily() {
    // The static runs the load once per process. A failure is kept too: the family then stays
    // empty and paintIcon() draws nothing.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kMaterialIconFontResource));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qCCritical(lcIcons) << "the icon font could not be loaded from the program's resources";
            return QString();
        }
        return families.first();
    }();
    return family;
}

bool isKnownIcon(const QString& name) { return materialIconCodepoint(name).has_value(); }

QStringList knownIconNames() {
    QStringList names = materialIconTable().keys();
    names.sort();
    return names;
}

void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    std::optional<char32_t> codepoint = materialIconCodepoint(name);
    if (!codepoint) {
        reportUnknown(name);
        codepoint = materialIconCodepoint(QString::fromLatin1(kFallbackIconName));
    }
    const QString family = iconFontFamily();
    if (!codepoint || family.isEmpty() || rect.isEmpty()) return;

    QFont font(family);
    // setPixelSize() refuses sizes of zero or less, so a rect under half a pixel still asks for 1.
    font.setPixelSize(qMax(1, qRound(qMin(rect.width(), rect.height()))));
    // The glyphs sit in the font's private use area: no other font may stand in.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Save and restore give callers their own font, pen and hints back, so they can go on drawing
    // text.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString::fromUcs4(&*codepoint, 1));
    painter.restore();
}

QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
    // Size 24 at ratio 2.0 allocates 48 by 48 device pixels; once the ratio is set, painting uses
    // 24 by 24 logical units.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintIcon(painter, QRectF(0, 0, size, size), name, color);
    return pixmap;
}

QIcon themedIcon(const QString& name, int size, const QColor& color) {
    QIcon icon;
    const QPixmap pixmap = iconPixmap(name, size, color);
    // Giving Active and Selected the same pixmap keeps Qt from deriving a tinted one for them.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Active);
    icon.addPixmap(pixmap, QIcon::Selected);
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * 0.38f);
    icon.addPixmap(iconPixmap(name, size, faded), QIcon::Disabled);
    return icon;
}

}  // namespace nuvra::design
