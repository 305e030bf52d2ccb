#pragma once

#include <QString>

#include <functional>

namespace nuvra {

// Display texts of the task back end's upper snake-case codes. Each family
// matches exactly (case-sensitive, untrimmed); any other code takes the
// family's fallback key, except a status, which an unknown code shows raw.
class TaskUiLabels {
public:
    using Translate = std::function<QString(const QString& key)>;

    static QString status(const Translate& tr, const QString& code);
    static QString priority(const Translate& tr, const QString& code);
    static QString kind(const Translate& tr, const QString& code);
    static QString frequency(const Translate& tr, const QString& code);
    static QString escalationTrigger(const Translate& tr, const QString& code);
    static QString escalationAction(const Translate& tr, const QString& code);
    static QString routingStrategy(const Translate& tr, const QString& code);
    static QString assigneeType(const Translate& tr, const QString& code);
    static QString scope(const Translate& tr, const QString& code);
    static QString provider(const Translate& tr, const QString& code);
    static QString relationType(const Translate& tr, const QString& code);
};

}  // namespace nuvra
