/*
 * Orders and searches rosters by comparing normalised text, so that spelling variants of an Arabic
 * name meet. Ids are normalised, split into digit and non-digit runs and compared run by run,
 * while names are compared whole. compareRosterKeys picks the leading criterion from the mode and
 * settles ties by name, then id. It expects names normalised beforehand, whereas
 * compareArabicAlpha and the query match normalise their own input.
 */
#include "modules/education/attendance/domain/roster_ordering.h"

#include <QRegularExpression>

#include <charconv>

namespace nuvra::attendance {

namespace {

// Arabic vowel signs, the superscript alef and the tatweel, which lengthens a word without
// changing it.
bool isMark(char16_t u) { return (u >= 0x064B && u <= 0x065F) || u == 0x0670 || u == 0x0640; }

// The whitespace a regular expression's \s means without Unicode properties.
bool isAsciiSpace(char16_t u) { return u == u' ' || (u >= 9 && u <= 13); }

// Only ASCII digits form a digit run, so the pattern spells them out.
const QRegularExpression& naturalTokens() {
    static const QRegularExpression pattern(QStringLiteral("([0-9]+|[^0-9]+)"));
    return pattern;
}

// Folds letter variants into one form: alef with hamza, madda or wasla to bare alef, hamza
// carriers to waw or yeh, teh marbuta to heh. Arabic-Indic digits become ASCII, which lets
// tokensOf see them as digit runs.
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

// Gives nothing for a non-digit run and for one too large for qint64, such as twenty nines; the
// caller then compares by text.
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

// One pass without regular expressions: rosters normalise every name on
// each sort and each search keystroke.
QString normalizeArabicText(const QString& text) {
    if (text.isEmpty()) return text;
    const QString lowered = text.trimmed().toLower();
    QString out;
    out.reserve(lowered.size());
    bool pendingSpace = false;
    for (const QChar c : lowered) {
        const char16_t u = c.unicode();
        // Dropped before the space logic, so a mark standing between two spaces still leaves a
        // single space.
        if (isMark(u)) continue;
        if (isAsciiSpace(u)) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace) out += u' ';
        pendingSpace = false;
        out += mapped(c);
    }
    // trimmed ran before marks were dropped, so a space followed only by marks at the end is still
    // pending here.
    if (pendingSpace) out += u' ';
    // عبد at a word start, a space, then ال: the space goes.
    static const QString compound = QStringLiteral("\u0639\u0628\u062F \u0627\u0644");
    // Works on mapped letters, so an alef with hamza matches too. "عبد الله" becomes "عبدالله",
    // making both spellings equal; the word-start test spares longer words that merely end in عبد.
    for (qsizetype at = out.indexOf(compound); at >= 0; at = out.indexOf(compound, at + 1)) {
        const bool wordStart = at == 0 || !(out[at - 1].isLetterOrNumber() || out[at - 1] == u'_');
        if (wordStart) out.remove(at + 3, 1);
    }
    return out;
}

// Digit runs compare by value: "s2" comes before "s10" because 2 < 10, and "007" equals "7". When
// all shared runs are equal, the id with fewer runs comes first.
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

namespace {

int compareNormalizedAlpha(const QString& a, const QString& idA, const QString& b, const QString& idB) {
    // Empty names sort last, whatever their ids.
    if (a.isEmpty() != b.isEmpty()) return a.isEmpty() ? 1 : -1;
    const int byName = sign(QString::compare(a, b, Qt::CaseSensitive));
    return byName != 0 ? byName : compareNaturalId(idA, idB);
}

}  // namespace

int compareArabicAlpha(const QString& nameA, const QString& idA, const QString& nameB, const QString& idB) {
    return compareNormalizedAlpha(normalizeArabicText(nameA), idA, normalizeArabicText(nameB), idB);
}

// normalizedName is used as it stands, which saves normalising both names on each comparison; ids
// are still normalised here.
int compareRosterKeys(const RosterSortKey& a, const RosterSortKey& b, RosterSortMode mode) {
    const auto alpha = [&] { return compareNormalizedAlpha(a.normalizedName, a.id, b.normalizedName, b.id); };
    switch (mode) {
    case RosterSortMode::alphabetical: return alpha();
    case RosterSortMode::universityId: {
        const int byId = compareNaturalId(a.id, b.id);
        // Ids such as "07" and "7" tie, and the name then decides.
        return byId != 0 ? byId : alpha();
    }
    case RosterSortMode::highestAbsence:
        // Reversed on purpose of the mode: the larger absence comes first.
        if (a.absence != b.absence) return b.absence < a.absence ? -1 : 1;
        return alpha();
    case RosterSortMode::statusFirst:
        if (a.statusRank != b.statusRank) return a.statusRank < b.statusRank ? -1 : 1;
        return alpha();
    }
    return 0;
}

bool matchesNormalizedQuery(const QString& text, const QString& query) {
    const QString q = normalizeArabicText(query);
    // Tested after normalising, so a query of blanks or marks alone matches every text.
    if (q.isEmpty()) return true;
    return normalizeArabicText(text).contains(q);
}

}  // namespace nuvra::attendance
