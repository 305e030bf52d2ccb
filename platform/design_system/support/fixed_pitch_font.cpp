#include "platform/design_system/support/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QStringList>

namespace nuvra::design {

namespace {

Q_LOGGING_CATEGORY(lcFixedFont, "nuvra.design.fonts")

// Faces Debian ships, the first one installed by scripts/setup.sh.
const QStringList& knownFixedFamilies() {
    static const QStringList families = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                         QStringLiteral("Liberation Mono")};
    return families;
}

QFont inFamily(QFont font, const QString& family) {
    font.setFamilies({family});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

QFont fixedPitchFontFrom(const QFont& platform) {
    if (QFontInfo(platform).fixedPitch()) return platform;
    const QStringList installed = QFontDatabase::families();
    QStringList candidates;
    for (const QString& family : knownFixedFamilies())
        if (installed.contains(family)) candidates << family;
    // Any other fixed face with Latin letters; icon and emoji fonts also
    // report one width, but have no letters.
    for (const QString& family : installed)
        if (QFontDatabase::isFixedPitch(family) && QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
            candidates << family;
    for (const QString& family : candidates) {
        const QFont font = inFamily(platform, family);
        if (QFontInfo(font).fixedPitch()) return font;
    }
    qCWarning(lcFixedFont) << "No fixed-pitch font is installed; codes are drawn in" << QFontInfo(platform).family();
    return platform;
}

QFont fixedPitchFont() {
    static const QFont chosen = fixedPitchFontFrom(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return chosen;
}

QString fixedPitchFamily() {
    // The face the choice resolved to, not an alias such as "monospace".
    static const QString family = QFontInfo(fixedPitchFont()).family();
    return family;
}

QFont fixedPitchFont(const QFont& base) { return inFamily(base, fixedPitchFamily()); }

}  // namespace nuvra::design
