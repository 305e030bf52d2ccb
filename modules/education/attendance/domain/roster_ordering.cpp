#include "modules/education/attendance/domain/roster_ordering.h"

#include <QRegularExpression>

#include <charconv>

namespace nuvra::attendance {

namespace {

const QRegularExpression& marks() {
    static const QRegularExpression pattern(QStringLiteral("[\\x{064B}-\\x{065F}\\x{0670}\\x{0640}]"));
    return pattern;
}

const QRegularExpression& whitespaceRun() {
    static const QRegularExpression pattern(QStringLiteral("\\s+"));
    return pattern;
}

// Only ASCII digits form a digit run, so the pattern spells them out.
const QRegularExpression& naturalTokens() {
    static const QRegularExpression pattern(QStringLiteral("([0-9]+|[^0-9]+)"));
    return pattern;
}

// عبد at a word start, whitespace, then ال: the whitespace goes.
const QRegularExpression& compoundName() {
    static const QRegularExpression pattern(
        QStringLiteral("(^|[^\\p{L}\\p{N}_])(\\x{0639}\\x{0628}\\x{062F})\\s+(?=\\x{0627}\\x{0644})"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QChar mapped(QChar c) {
    switch (c.unicode()) {
    case 0x0623:
    case 0x0625:
    case 0x0622:
    case 0x0671: return QChar(0x0627);
    case 0x0624: return QChar(0x0648);
    case 0x0626:
    case 0x0649:
    case 0x06CC: return QChar(0x064A);
    case 0x0629: return QChar(0x0647);
    case 0x06A9: return QChar(0x0643);
    default: break;
    }
    if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) return QChar(u'0' + (c.unicode() - 0x0660));
    return c;
}

QStringList tokensOf(const QString& text) {
    QStringList tokens;
    auto it = naturalTokens().globalMatch(text);
    while (it.hasNext()) tokens.append(it.next().captured(1));
    return tokens;
}

std::optional<qint64> digitValue(const QString& token) {
    if (token.isEmpty() || !token.front().isDigit() || token.front().unicode() > 0x7F) return std::nullopt;
    const QByteArray digits = token.toLatin1();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (error != std::errc() || end != digits.constData() + digits.size()) return std::nullopt;
    return value;
}

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

QString normalizeArabicText(const QString& text) {
    if (text.isEmpty()) return text;
    QString out = text.trimmed().toLower();
    out.remove(marks());
    for (QChar& c : out) c = mapped(c);
    out.replace(whitespaceRun(), QStringLiteral(" "));
    out.replace(compoundName(), QStringLiteral("\\1\\2"));
    return out;
}

int compareNaturalId(const QString& a, const QString& b) {
    const QStringList x = tokensOf(normalizeArabicText(a));
    const QStringList y = tokensOf(normalizeArabicText(b));
    const qsizetype common = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < common; ++i) {
        const auto vx = digitValue(x[i]);
        const auto vy = digitValue(y[i]);
        if (vx && vy) {
            if (*vx != *vy) return *vx < *vy ? -1 : 1;
            continue;
        }
        const int byText = sign(QString::compare(x[i], y[i], Qt::CaseSensitive));
        if (byText != 0) return byText;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return 0;
}

int compareArabicAlpha(const QString& nameA, const QString& idA, const QString& nameB, const QString& idB) {
    const QString a = normalizeArabicText(nameA);
    const QString b = normalizeArabicText(nameB);
    if (a.isEmpty() != b.isEmpty()) return a.isEmpty() ? 1 : -1;
    const int byName = sign(QString::compare(a, b, Qt::CaseSensitive));
    return byName != 0 ? byName : compareNaturalId(idA, idB);
}

bool matchesNormalizedQuery(const QString& text, const QString& query) {
    const QString q = normalizeArabicText(query);
    if (q.isEmpty()) return true;
    return normalizeArabicText(text).contains(q);
}

}  // namespace nuvra::attendance
