#pragma once

#include "platform/localization/translation_text.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

namespace nuvra {

// The short forms screens use. Inside QObject classes write nuvra::tr, since
// QObject::tr would hide it.
QString tr(QStringView key, const TranslationArgs& args = {}, QStringView ns = u"platform");
QString trCode(const QString& code, const QString& fallback);

// Dates in the current language; `locale` overloads use a view's own locale.
QString formatDate(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatTime(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDateTime(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDate(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatTime(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDateTime(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
std::optional<QDateTime> tryParseDate(const QString& text);

}  // namespace nuvra
