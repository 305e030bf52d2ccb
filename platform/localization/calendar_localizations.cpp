/*
 * Supplies the label texts and date formats of the standard controls in English, Iraqi Arabic and
 * Kurmanji. The base class formats dates through a fixed US English locale, while the Iraqi class
 * builds its strings by hand from a month table and plain numbers. The Kurdish class replaces
 * labels only, so whatever it leaves alone comes from the base. The delegates at the end compare a
 * locale's language code with their own and hand out a new set on each load.
 */
#include "platform/localization/calendar_localizations.h"

namespace nuvra {

namespace {

// A fixed locale keeps the English texts the same whatever the system or the application default
// is; being static, it is built once, on first use.
const QLocale& englishLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Pads to at least two digits and does not cut longer numbers: 7 gives "07" and 12 gives "12".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Months count from 1 and the list from 0. An invalid QDate has month 0, so the index becomes -1,
// for which value() returns an empty string where operator[] would be out of range.
QString iraqiMonth(const QDate& date) { return iraqiMonthNames().value(date.month() - 1); }

}  // namespace

const QStringList& iraqiMonthNames() {
    // The position is the meaning: iraqiMonth looks names up by month number minus one, so the
    // order must stay January to December.
    static const QStringList names{
        QStringLiteral("كانون الثاني"), QStringLiteral("شباط"),         QStringLiteral("آذار"),
        QStringLiteral("نيسان"),        QStringLiteral("أيار"),         QStringLiteral("حزيران"),
        QStringLiteral("تموز"),         QStringLiteral("آب"),           QStringLiteral("أيلول"),
        QStringLiteral("تشرين الأول"),  QStringLiteral("تشرين الثاني"), QStringLiteral("كانون الأول"),
    };
    return names;
}

QString formatIraqiDate(const QDate& date) {
    // QString::number ignores the locale, which keeps the digits Western. 5 March 2024 gives "5
    // آذار 2024", with no padding of the day.
    return QString::number(date.day()) + QLatin1Char(' ') + iraqiMonth(date) + QLatin1Char(' ') + QString::number(date.year());
}

QStringList MaterialLocalizations::narrowWeekdays() const {
    // Tuesday and Thursday share "T", and Saturday and Sunday share "S", so a day must be
    // identified by its position and not by its letter.
    return {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
            QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S")};
}
QString MaterialLocalizations::datePickerHelpText() const { return QStringLiteral("Select date"); }
QString MaterialLocalizations::cancelButtonLabel() const { return QStringLiteral("Cancel"); }
QString MaterialLocalizations::okButtonLabel() const { return QStringLiteral("OK"); }
QString MaterialLocalizations::cutButtonLabel() const { return QStringLiteral("Cut"); }
QString MaterialLocalizations::copyButtonLabel() const { return QStringLiteral("Copy"); }
QString MaterialLocalizations::pasteButtonLabel() const { return QStringLiteral("Paste"); }
QString MaterialLocalizations::selectAllButtonLabel() const { return QStringLiteral("Select all"); }
QString MaterialLocalizations::moreButtonTooltip() const { return QStringLiteral("More"); }
QString MaterialLocalizations::backButtonTooltip() const { return QStringLiteral("Back"); }
QString MaterialLocalizations::closeButtonTooltip() const { return QStringLiteral("Close"); }
QString MaterialLocalizations::deleteButtonTooltip() const { return QStringLiteral("Delete"); }
QString MaterialLocalizations::openAppDrawerTooltip() const { return QStringLiteral("Open navigation menu"); }
QString MaterialLocalizations::popupMenuLabel() const { return QStringLiteral("Popup menu"); }
QString MaterialLocalizations::previousMonthTooltip() const { return QStringLiteral("Previous month"); }
QString MaterialLocalizations::nextMonthTooltip() const { return QStringLiteral("Next month"); }

QString MaterialLocalizations::formatFullDate(const QDate& date) const {
    // 5 March 2024 gives "Tuesday, March 5, 2024"; the weekday and month names come from the fixed
    // locale.
    return englishLocale().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}
QString MaterialLocalizations::formatShortMonthDay(const QDate& date) const {
    // "MMM" is the abbreviated month name and "d" an unpadded day: "Mar 5".
    return englishLocale().toString(date, QStringLiteral("MMM d"));
}
QString MaterialLocalizations::formatMonthYear(const QDate& date) const {
    return englishLocale().toString(date, QStringLiteral("MMMM yyyy"));
}
QString MaterialLocalizations::formatShortDate(const QDate& date) const {
    return englishLocale().toString(date, QStringLiteral("MMM d, yyyy"));
}
QString MaterialLocalizations::formatCompactDate(const QDate& date) const {
    // Month first and padded: 5 March 2024 gives "03/05/2024". The Iraqi override uses another
    // order, so the two texts are not interchangeable.
    return englishLocale().toString(date, QStringLiteral("MM/dd/yyyy"));
}
QString MaterialLocalizations::formatYear(const QDate& date) const { return QString::number(date.year()); }

QStringList IraqiMaterialLocalizations::narrowWeekdays() const {
    // Runs from Sunday to Saturday like the base list, so a position stands for the same weekday
    // in both.
    return {QStringLiteral("ح"), QStringLiteral("ن"), QStringLiteral("ث"), QStringLiteral("ر"),
            QStringLiteral("خ"), QStringLiteral("ج"), QStringLiteral("س")};
}
QString IraqiMaterialLocalizations::datePickerHelpText() const { return QStringLiteral("اختر التاريخ"); }
QString IraqiMaterialLocalizations::cancelButtonLabel() const { return QStringLiteral("إلغاء"); }
QString IraqiMaterialLocalizations::okButtonLabel() const { return QStringLiteral("موافق"); }
// Unlike the English full date, this one carries no weekday.
QString IraqiMaterialLocalizations::formatFullDate(const QDate& date) const { return formatIraqiDate(date); }
QString IraqiMaterialLocalizations::formatShortMonthDay(const QDate& date) const {
    return QString::number(date.day()) + QLatin1Char(' ') + iraqiMonth(date);
}
QString IraqiMaterialLocalizations::formatMonthYear(const QDate& date) const {
    return iraqiMonth(date) + QLatin1Char(' ') + QString::number(date.year());
}
QString IraqiMaterialLocalizations::formatShortDate(const QDate& date) const {
    // Day first: 5 March 2024 gives "05/03/2024", the same digits that the English compact form
    // reads as 3 May.
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') + QString::number(date.year());
}
QString IraqiMaterialLocalizations::formatCompactDate(const QDate& date) const {
    // Year first, "2024/03/05", so for four-digit years these texts sort by date.
    return QString::number(date.year()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') + twoDigits(date.day());
}
QString IraqiMaterialLocalizations::formatYear(const QDate& date) const { return QString::number(date.year()); }

// The weekday letters, the date picker title and the date formats have no Kurdish override, so a
// Kurdish picker shows "Select date" and "March 2024" beside a Kurmanji cancel button.
QString KurdishMaterialLocalizations::cutButtonLabel() const { return QStringLiteral("Jêbike"); }
QString KurdishMaterialLocalizations::copyButtonLabel() const { return QStringLiteral("Kopî bike"); }
QString KurdishMaterialLocalizations::pasteButtonLabel() const { return QStringLiteral("Bizeliqîne"); }
QString KurdishMaterialLocalizations::selectAllButtonLabel() const { return QStringLiteral("Hemûyan hilbijêre"); }
QString KurdishMaterialLocalizations::cancelButtonLabel() const { return QStringLiteral("Betal bike"); }
QString KurdishMaterialLocalizations::okButtonLabel() const { return QStringLiteral("Baş e"); }
QString KurdishMaterialLocalizations::moreButtonTooltip() const { return QStringLiteral("Bêhtir"); }
QString KurdishMaterialLocalizations::backButtonTooltip() const { return QStringLiteral("Vegere"); }
QString KurdishMaterialLocalizations::closeButtonTooltip() const { return QStringLiteral("Bigire"); }
QString KurdishMaterialLocalizations::deleteButtonTooltip() const { return QStringLiteral("Jêbibe"); }
QString KurdishMaterialLocalizations::openAppDrawerTooltip() const { return QStringLiteral("Menuya gerokê veke"); }
QString KurdishMaterialLocalizations::popupMenuLabel() const { return QStringLiteral("Menuya Popup"); }
QString KurdishMaterialLocalizations::previousMonthTooltip() const { return QStringLiteral("Meha berê"); }
QString KurdishMaterialLocalizations::nextMonthTooltip() const { return QStringLiteral("Meha pêş"); }

// Drops the country and script, so ar_IQ and ar_EG both give "ar".
QString localizationLanguageOf(const QLocale& locale) { return QLocale::languageToCode(locale.language()); }

bool IraqiMaterialLocalizationsDelegate::isSupported(const QLocale& locale) const {
    // Accepts Arabic for every country, so Iraqi month names also serve an Egyptian or Saudi
    // locale.
    return localizationLanguageOf(locale) == QLatin1String("ar");
}
std::shared_ptr<const MaterialLocalizations> IraqiMaterialLocalizationsDelegate::load(const QLocale&) const {
    // The locale is ignored and not checked again; isSupported has to be asked first.
    return std::make_shared<IraqiMaterialLocalizations>();
}

bool KurdishMaterialLocalizationsDelegate::isSupported(const QLocale& locale) const {
    return localizationLanguageOf(locale) == QLatin1String("ku");
}
std::shared_ptr<const MaterialLocalizations> KurdishMaterialLocalizationsDelegate::load(const QLocale&) const {
    return std::make_shared<KurdishMaterialLocalizations>();
}

bool KurdishIosStyleLocalizationsDelegate::isSupported(const QLocale& locale) const {
    return localizationLanguageOf(locale) == QLatin1String("ku");
}
std::shared_ptr<const IosStyleLocalizations> KurdishIosStyleLocalizationsDelegate::load(const QLocale&) const {
    // The Kurdish name is an alias of the base class, so a Kurdish locale gets a usable set of
    // English labels here.
    return std::make_shared<KurdishIosStyleLocalizations>();
}

}  // namespace nuvra
