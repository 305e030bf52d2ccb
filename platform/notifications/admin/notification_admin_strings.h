#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace nuvra {

// The administration console's own texts in Arabic, English, Kurdish and Turkish.
class NotificationAdminStrings {
public:
    // The language is the locale text before its first "-"; a missing text
    // falls back to English, then to the key itself.
    static QString get(QStringView locale, QStringView key);

    // The keys of one language's table in order (empty for an unknown language).
    static QStringList keys(QStringView language);
    // The text of `key` in exactly that language, or a null text.
    static QString text(QStringView language, QStringView key);
};

// Maps a text key to the text in the caller's language.
using NotificationAdminText = std::function<QString(const QString& key)>;

// Wire values to their translated labels; an unknown value gets the last row's label.
namespace NotificationAdminLabels {

QString status(const QString& value, const NotificationAdminText& t);
QString provider(const QString& value, const NotificationAdminText& t);
QString channel(const QString& value, const NotificationAdminText& t);
QString category(const QString& value, const NotificationAdminText& t);
// Compared lower-cased.
QString language(const QString& value, const NotificationAdminText& t);

// The choices the dialogs offer, in order.
const QStringList& channels();
const QStringList& providers();
const QStringList& categories();
const QStringList& languages();

}  // namespace NotificationAdminLabels
}  // namespace nuvra
