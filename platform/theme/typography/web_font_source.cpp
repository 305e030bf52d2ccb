/*
 * Reads the base address for downloadable fonts from the environment, accepts or rejects it, and
 * builds the file names and addresses of a family under it.
 */
#include "platform/theme/typography/web_font_source.h"

#include "platform/common/url_safety.h"

namespace nuvra::theme {

QUrl configuredFontBase() {
    QString text = qEnvironmentVariable(kFontBaseVariable).trimmed();
    while (text.endsWith(u'/')) text.chop(1);
    const QUrl base(text, QUrl::StrictMode);
    return isAllowedFontBase(base) ? base : QUrl();
}

bool isAllowedFontBase(const QUrl& base) {
    if (!base.isValid() || !isHttpUrl(base)) return false;
    if (!base.userInfo().isEmpty() || base.hasQuery() || base.hasFragment()) return false;
    return base.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 || isLoopbackHost(base.host());
}

QStringList webFontFileNames(const QString& family) {
    // Family "Noto Sans" gives the id noto-sans, so its first file is
    // noto-sans-arabic-400-normal.woff.
    const QString id = family.toLower().replace(u' ', u'-');
    QStringList files;
    for (const char* subset : {"arabic", "latin"}) {
        for (const char* weight : {"400", "700"}) {
            files << QStringLiteral("%1-%2-%3-normal.woff").arg(id, QLatin1String(subset), QLatin1String(weight));
        }
    }
    return files;
}

QUrl webFontFileUrl(const QUrl& base, const QString& family, const QString& file) {
    // A base passed in by a caller may still end in a slash, and trimming it keeps the join from
    // giving a double one. An empty base gives a relative address.
    QString text = base.toString(QUrl::FullyEncoded);
    while (text.endsWith(u'/')) text.chop(1);
    return QUrl(text + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(family)) + u'/' +
                    QString::fromLatin1(QUrl::toPercentEncoding(file)),
                QUrl::StrictMode);
}

}  // namespace nuvra::theme
