/*
 * Registers the bundled font files with Qt and returns their family names in order of preference.
 */
#include "sandbox/pdf/report_fonts.h"

#include <QFontDatabase>

namespace nuvra::sandbox::pdf {

QStringList reportFontFamilies() {
    // Runs on the first call only, which needs a running QGuiApplication.
    static const QStringList families = [] {
        QStringList found;
        // Latin first, then the Arabic faces for the scripts Roboto lacks.
        for (const char* file :
             {"Roboto-Regular.ttf", "Roboto-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/sandbox_pdf/assets/fonts/") + QLatin1String(file));
            // Regular and bold files can report the same family, so repeats are dropped.
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!found.contains(family)) found << family;
        }
        return found;
    }();
    return families;
}

}  // namespace nuvra::sandbox::pdf
