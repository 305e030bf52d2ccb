#pragma once

#include <QHash>
#include <QString>

#include <exception>

namespace nuvra::attendance {

// Translation namespace of every education text (also the engine code).
inline constexpr char16_t kEducationNamespace[] = u"education";

struct EducationText {
    // The key's text in the education namespace, each "{name}" replaced by
    // its argument; a missing translation gives the key's readable form.
    static QString et(const QString& key, const QHash<QString, QString>& args = {});
};

// Short forms the education screens call their texts by.
namespace edutext {
inline QString et(const QString& key, const QHash<QString, QString>& args = {}) { return EducationText::et(key, args); }
inline QString et(const char* key, const QHash<QString, QString>& args = {}) {
    return EducationText::et(QString::fromLatin1(key), args);
}
}  // namespace edutext

// The translation key of an error code: the education table, else "edu_err_generic".
QString educationErrorKey(const QString& code);
// The translated message for whatever an education operation raised. Never fails.
QString educationErrorText(std::exception_ptr error);
QString educationErrorText(const std::exception& error);

}  // namespace nuvra::attendance
