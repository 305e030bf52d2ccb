/*
 * Collects the calculations and texts that the intake views share, as free functions without state
 * of their own. Widths map to tile arrangements, typed text maps to counts and option codes, and
 * counts or request items map to display strings. The results depend on the arguments, apart from
 * the functions that read translations or the current language and locale.
 */
#include "modules/laboratory/presentation/intake/lab_intake_rules.h"

#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLocale>
#include <QRegularExpression>

namespace nuvra::lab {

namespace {

// An absent value and one made of blanks both give an empty string, so the fallback below treats
// them alike.
QString textOf(const std::optional<QString>& value) { return value ? value->trimmed() : QString(); }

QString firstNonBlank(const std::optional<QString>& preferred, const std::optional<QString>& other) {
    const QString first = textOf(preferred);
    return first.isEmpty() ? textOf(other) : first;
}

}  // namespace

int intakeTilesPerRow(int width) {
    if (width >= kIntakeTilesRowFrom) return 4;
    if (width >= kIntakeTilesPairsFrom) return 2;
    return 1;
}

// The gaps between tiles are taken off before dividing. At width 500 and gap 8, four tiles get
// (500 - 24) / 4 = 119. At width 400, two tiles get 392 / 2 - 1 = 195, which leaves two pixels of
// the row spare.
int intakeTileWidth(int width, int gap) {
    switch (intakeTilesPerRow(width)) {
    case 4: return (width - 3 * gap) / 4;
    case 2: return (width - gap) / 2 - 1;
    default: return width;
    }
}

// toLongLong clears ok for empty text, for letters and for numbers beyond 64 bits, so these give
// no count, just as "0" and "-3" do.
std::optional<qint64> intakeCountFromText(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 1) return std::nullopt;
    return value;
}

QString intakeCountDifference(qint64 count, qint64 expected) {
    const qint64 difference = count - expected;
    if (difference == 0) return {};
    // QString::number already writes the minus sign, so a plus is added for positive differences
    // alone.
    return (difference > 0 ? QStringLiteral("+") : QString()) + QString::number(difference);
}

QString intakeExpectationHint(qint64 count, qint64 expected) {
    QString hint = intakeText(QStringLiteral("lbl_expected_count")) + QStringLiteral(": ") + QString::number(expected);
    const QString difference = intakeCountDifference(count, expected);
    if (!difference.isEmpty()) {
        hint += QStringLiteral("  •  ") + intakeText(QStringLiteral("lbl_count_diff")) + QStringLiteral(": ") + difference;
    }
    return hint;
}

// Count 5 against 3 expected gives "3  (+2)"; equal counts give a bare "3".
QString intakeReviewExpectedValue(qint64 count, qint64 expected) {
    const QString difference = intakeCountDifference(count, expected);
    if (difference.isEmpty()) return QString::number(expected);
    return QString::number(expected) + QStringLiteral("  (") + difference + QLatin1Char(')');
}

QString intakeAllocationHint(qint64 count, qint64 selected) {
    return QStringLiteral("%1 × %2 = %3 ").arg(count).arg(selected).arg(count * selected) +
           intakeText(QStringLiteral("lbl_allocation_links"));
}

// A blank name in the wanted language falls back to the other language. Code and name are joined
// when both exist, and the position is used when neither does, as in "#3".
QString intakeAllocationLabel(const LabRequestItemDTO& item, int position, bool arabic) {
    const QString name =
        arabic ? firstNonBlank(item.testNameAr, item.testNameEn) : firstNonBlank(item.testNameEn, item.testNameAr);
    const QString code = item.laboratoryTestCode.value_or(QString());
    if (!name.isEmpty()) return code.isEmpty() ? name : code + QStringLiteral(" • ") + name;
    if (!code.isEmpty()) return code;
    return intakeText(QStringLiteral("lbl_test_generic")) + QStringLiteral(" #") + QString::number(position);
}

// Either source is enough: with another interface language, an Arabic default QLocale still gives
// Arabic rows.
bool intakeAllocationIsArabic() {
    if (PlatformLocalizationEngine::currentLanguage() == QLatin1String("ar")) return true;
    return QLocale().language() == QLocale::Arabic;
}

// Chooses the name as the allocation label does, but uses the code just as a substitute and ends
// in a dash instead of a numbered text.
QString intakeSelectedItemName(const LabRequestItemDTO& item, const QString& languageCode) {
    const bool arabic = languageCode == QLatin1String("ar");
    const QString name =
        arabic ? firstNonBlank(item.testNameAr, item.testNameEn) : firstNonBlank(item.testNameEn, item.testNameAr);
    if (!name.isEmpty()) return name;
    const QString code = item.laboratoryTestCode.value_or(QString());
    return code.isEmpty() ? QStringLiteral("—") : code;
}

// Trimming comes first, as blanks at the ends would otherwise turn into underscores. A run of
// blanks becomes one underscore, so "fine   sand" and "fine sand" share a code.
QString intakeOptionCode(const QString& typed) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return typed.trimmed().toUpper().replace(blanks, QStringLiteral("_"));
}

QString intakeText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

}  // namespace nuvra::lab
