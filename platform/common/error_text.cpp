/*
 * Turns errors into display text and strips the standard prefix again. An exception_ptr is
 * rethrown to recover its type, then takes the same path as a direct reference.
 */
#include "platform/common/error_text.h"

namespace nuvra {

GenericError::GenericError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

QString GenericError::text() const { return QString(kExceptionPrefix) + message_; }

QString errorText(const std::exception& error) {
    if (const auto* described = dynamic_cast<const DescribedError*>(&error)) return described->text();
    return QString(kExceptionPrefix) + QString::fromUtf8(error.what());
}

QString errorText(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it is answered here.
    if (!error) return QString(kExceptionPrefix) + QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorText(e);
    } catch (const DescribedError& e) {
        // Reached only by described types not derived from std::exception; the others take the
        // handler above, where the dynamic_cast finds them.
        return e.text();
    } catch (...) {
        return QString(kExceptionPrefix) + QStringLiteral("Unknown error");
    }
}

QString withoutExceptionPrefix(const QString& text) {
    const QString prefix(kExceptionPrefix);
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

QString withoutAnyExceptionPrefix(const QString& text) {
    QString result = text;
    result.remove(QString(kExceptionPrefix));
    return result;
}

}  // namespace nuvra
