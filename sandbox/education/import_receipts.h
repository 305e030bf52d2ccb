#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace nuvra::sandbox::education {

// The answers of the imports made lately, so that the same workbook sent
// again into the same group (a retry after a lost answer) changes nothing
// and answers the codes it handed out. Kept in memory only: plain codes
// never reach the database.
class ImportReceipts {
public:
    static QByteArray keyOf(const QString& facility, const QString& groupId, const QString& sheet, const QByteArray& workbook);

    void keep(const QByteArray& key, const Json& answer, const QDateTime& at);
    // The earlier answer marked "repeated", each code as it stands now: a
    // code claimed or replaced since is no longer shown.
    std::optional<Json> repeat(SandboxDatabase& db, const QString& facility, const QByteArray& key);

private:
    struct Receipt {
        Json answer;
        QDateTime at;
    };
    QHash<QByteArray, Receipt> receipts_;
};

}  // namespace nuvra::sandbox::education
