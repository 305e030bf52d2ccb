/*
 * Declares the texts that date pickers, selection menus and navigation controls show, and the
 * delegates that choose a set by locale. A caller asks a delegate whether it supports a locale,
 * then loads a shared, read-only set and uses it through the base class. Overrides are picked by
 * virtual dispatch, method by method, so a translation may be partial and the remaining texts stay
 * English. The sets hold no data members, which makes separately loaded instances interchangeable.
 */
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuvra {

// Iraqi Arabic month names, January to December.
const QStringList& iraqiMonthNames();
// day + " " + Iraqi month name + " " + year, with Western digits.
QString formatIraqiDate(const QDate& date);

// Labels and date texts of the standard controls (date picker, text
// selection menu, navigation tooltips); the base class holds the toolkit's
// English defaults.
class MaterialLocalizations {
public:
    // Virtual because the sets are handled through base pointers; destroying a derived set that
    // way needs it.
    virtual ~MaterialLocalizations() = default;

    // Overrides must keep seven entries in this order, as the letters repeat and carry no weekday
    // of their own.
    virtual QStringList narrowWeekdays() const;  // Sunday first
    virtual QString datePickerHelpText() const;
    virtual QString cancelButtonLabel() const;
    virtual QString okButtonLabel() const;
    virtual QString cutButtonLabel() const;
    virtual QString copyButtonLabel() const;
    virtual QString pasteButtonLabel() const;
    virtual QString selectAllButtonLabel() const;
    virtual QString moreButtonTooltip() const;
    virtual QString backButtonTooltip() const;
    virtual QString closeButtonTooltip() const;
    virtual QString deleteButtonTooltip() const;
    virtual QString openAppDrawerTooltip() const;
    virtual QString popupMenuLabel() const;
    virtual QString previousMonthTooltip() const;
    virtual QString nextMonthTooltip() const;

    // The formatters are independent of each other: overriding one does not change the rest, so a
    // language that replaces only some of them mixes its own month names and field order with
    // English ones.
    virtual QString formatFullDate(const QDate& date) const;
    virtual QString formatShortMonthDay(const QDate& date) const;
    virtual QString formatMonthYear(const QDate& date) const;
    virtual QString formatShortDate(const QDate& date) const;
    virtual QString formatCompactDate(const QDate& date) const;
    virtual QString formatYear(const QDate& date) const;
};

// The date picker in Iraqi Arabic.
class IraqiMaterialLocalizations final : public MaterialLocalizations {
public:
    // The clipboard labels, the tooltips and the popup menu label are not overridden, so they stay
    // English in this set.
    QStringList narrowWeekdays() const override;
    QString datePickerHelpText() const override;
    QString cancelButtonLabel() const override;
    QString okButtonLabel() const override;
    QString formatFullDate(const QDate& date) const override;
    QString formatShortMonthDay(const QDate& date) const override;
    QString formatMonthYear(const QDate& date) const override;
    QString formatShortDate(const QDate& date) const override;
    QString formatCompactDate(const QDate& date) const override;
    QString formatYear(const QDate& date) const override;
};

// Kurmanji (Latin script) labels; the toolkit ships none for Kurdish.
class KurdishMaterialLocalizations final : public MaterialLocalizations {
public:
    // Only labels and tooltips are replaced; weekday letters and date texts keep the base class's
    // English forms.
    QString cutButtonLabel() const override;
    QString copyButtonLabel() const override;
    QString pasteButtonLabel() const override;
    QString selectAllButtonLabel() const override;
    QString cancelButtonLabel() const override;
    QString okButtonLabel() const override;
    QString moreButtonTooltip() const override;
    QString backButtonTooltip() const override;
    QString closeButtonTooltip() const override;
    QString deleteButtonTooltip() const override;
    QString openAppDrawerTooltip() const override;
    QString popupMenuLabel() const override;
    QString previousMonthTooltip() const override;
    QString nextMonthTooltip() const override;
};

// Labels of the iOS-style controls: the English defaults, for Kurdish too.
class IosStyleLocalizations {
public:
    virtual ~IosStyleLocalizations() = default;
    virtual QString cutButtonLabel() const { return QStringLiteral("Cut"); }
    virtual QString copyButtonLabel() const { return QStringLiteral("Copy"); }
    virtual QString pasteButtonLabel() const { return QStringLiteral("Paste"); }
    // Capital "A", unlike the "Select all" of MaterialLocalizations; the two sets are separate and
    // share no texts.
    virtual QString selectAllButtonLabel() const { return QStringLiteral("Select All"); }
    virtual QString alertDialogLabel() const { return QStringLiteral("Alert"); }
};
using KurdishIosStyleLocalizations = IosStyleLocalizations;

// Says which locales a localization set serves and gives it at once.
template <typename T>
class LocalizationsDelegate {
public:
    virtual ~LocalizationsDelegate() = default;
    // The gate for load: the implementations below compare the language code alone and ignore the
    // country.
    virtual bool isSupported(const QLocale& locale) const = 0;
    // The caller shares ownership, so a set stays valid after its delegate is gone. The
    // implementations below return a set for whatever locale they are given.
    virtual std::shared_ptr<const T> load(const QLocale& locale) const = 0;
    // Not virtual, so a derived delegate cannot change this answer through the base class.
    bool shouldReload() const { return false; }
};

// The language code of a locale ("ku", "ar", ...).
QString localizationLanguageOf(const QLocale& locale);

// Serves locales whose language code is "ar".
class IraqiMaterialLocalizationsDelegate final : public LocalizationsDelegate<MaterialLocalizations> {
public:
    bool isSupported(const QLocale& locale) const override;
    std::shared_ptr<const MaterialLocalizations> load(const QLocale& locale) const override;
};

// Serves locales whose language code is "ku" with the Kurmanji labels.
class KurdishMaterialLocalizationsDelegate final : public LocalizationsDelegate<MaterialLocalizations> {
public:
    bool isSupported(const QLocale& locale) const override;
    std::shared_ptr<const MaterialLocalizations> load(const QLocale& locale) const override;
};

// Matches "ku" like the Material delegate, but is a separate type because it yields another base
// class; both are needed for a Kurdish locale to have both sets.
class KurdishIosStyleLocalizationsDelegate final : public LocalizationsDelegate<IosStyleLocalizations> {
public:
    bool isSupported(const QLocale& locale) const override;
    std::shared_ptr<const IosStyleLocalizations> load(const QLocale& locale) const override;
};

}  // namespace nuvra
