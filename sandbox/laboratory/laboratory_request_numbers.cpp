/*
 * Issues request numbers from a per-year counter kept in the database's meta values. Stored
 * requests are scanned only while that year has no counter yet.
 */
#include "sandbox/laboratory/laboratory_request_numbers.h"

#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra::sandbox::laboratory {
namespace {

// The highest sequence number stored under `prefix`, over every tenant.
int highestStored(SandboxServer& server, const QString& prefix) {
    ListQuery all;
    all.collection = QLatin1String(kRequests);
    all.limit = 100000;
    // Anchored at both ends, so a number of another year or with trailing text does not count.
    const QRegularExpression digits(QStringLiteral("^") + QRegularExpression::escape(prefix) + QStringLiteral("(\\d+)$"));
    int highest = 0;
    for (const ResourceRow& row : server.resources().list(all).rows) {
        const QRegularExpressionMatch match = digits.match(readString(row.document, "request_number"));
        if (match.hasMatch()) highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

}  // namespace

QString nextRequestNumber(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    const QString year = QString::number(db.now().date().year());
    const QString prefix = QStringLiteral("LAB-") + year + QLatin1Char('-');
    const QString key = QStringLiteral("laboratory_request_sequence_") + year;
    const QString last = db.meta(key);
    // With 0132 the highest stored, the first call gives 133 and stores it; the next reads 133 and
    // gives 134, whatever was deleted meanwhile.
    const int next = (last.isEmpty() ? highestStored(server, prefix) : last.toInt()) + 1;
    db.setMeta(key, QString::number(next));
    // Four is a minimum width: 133 becomes "0133", 10000 keeps five digits.
    return prefix + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

}  // namespace nuvra::sandbox::laboratory
