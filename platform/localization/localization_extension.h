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
// For UTF-8 literals: tr("homeTitle").
QString tr(const char* key, const TranslationArgs& args = {}, const char* ns = "platform");
QString trCode(const QString& code, const QString& fallback);

// Dates in the current language; the "In" forms use a view's own locale.
QString formatDate(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatTime(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDateTime(const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDateIn(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatTimeIn(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
QString formatDateTimeIn(const QLocale& locale, const QVariant& value, const QString& fallback = QStringLiteral("-"));
std::optional<QDateTime> tryParseDate(const QString& text);

}  // namespace nuvra
