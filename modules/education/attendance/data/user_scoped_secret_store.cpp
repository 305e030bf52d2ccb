#include "modules/education/attendance/data/user_scoped_secret_store.h"

#include "modules/education/attendance/data/device_registration.h"
#include "platform/common/crypto.h"

namespace nuvra::attendance {

QString educationUserScope(const QString& tenantId, const QString& userId) {
    return QString::fromLatin1(crypto::sha256((tenantId + u'\n' + userId).toUtf8()).toHex().left(16));
}

QString UserScopedSecretStore::scopedKey(const QString& key) const {
    static const QString prefix = QStringLiteral("education.");
    if (key == kInstallationIdKey || !key.startsWith(prefix)) return key;
    return prefix + scope_ + u'.' + key.mid(prefix.size());
}

}  // namespace nuvra::attendance
