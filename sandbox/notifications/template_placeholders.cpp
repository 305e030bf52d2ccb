/*
 * Fills each {{ name }} marker in a text from a JSON object's members and copies the rest
 * unchanged.
 */
#include "sandbox/notifications/notification_administration.h"

#include <QRegularExpression>

namespace nuvra::sandbox::notifications {
namespace {

QString valueText(const Json& value) {
    // Taken bare, since dump() would put quotes around it.
    if (value.is_string()) return toQString(value.get<std::string>());
    return toQString(value.dump());
}

}  // namespace

QString substitutePlaceholders(const QString& text, const Json& data) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\}\\}"));
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        const Json* value = data.is_object() ? findMember(data, toStdString(match.captured(1))) : nullptr;
        // An unknown name leaves its marker as typed. Inserted values are not searched for
        // markers, as matching runs over text alone.
        out += value != nullptr ? valueText(*value) : match.captured(0);
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

}  // namespace nuvra::sandbox::notifications
