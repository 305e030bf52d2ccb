/*
 * Turns typed settings into tagged text kept in an INI file, or holds them in a map in memory. The
 * typed getters and setters go through the virtual value() and setValue(), so both stores share
 * one set of type rules. The INI store's setValue() encodes a value and picks its place by encoded
 * size: the INI entry itself, or a side file that the entry names after an "f:" tag; value()
 * follows the same path backwards. A side file is written before the entry that names it and
 * deleted only after that entry has been changed and synced.
 */
#include "platform/common/preference_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/common/numbers.h"

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcPrefs, "nuvra.preferences")

// The files hold who is signed in and what waits to be synced: readable by
// their owner only. QSaveFile gives a replacement the permissions of the file
// it replaces, so a file made private once stays private across renames.
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// mkpath() also succeeds for a folder that already exists, so a folder left open to others is
// narrowed here too.
bool makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path)) return false;
    return QFile::setPermissions(path, kPrivateFolder);
}

// Creates the file empty when missing, so its first real write already
// replaces a private file.
void makePrivateFile(const QString& path) {
    // Opening with WriteOnly truncates, so an existing file must not be opened here or its
    // settings would be lost.
    if (!QFile::exists(path)) {
        QFile file(path);
        // The mode is given at creation, so the file is not readable by others even for the moment
        // before setPermissions(). A failure is not reported here; it shows when the later write
        // fails.
        if (!file.open(QIODevice::WriteOnly, kPrivateFile)) return;
    }
    QFile::setPermissions(path, kPrivateFile);
}

// Int and friends are stored as qint64 so a value reads back with one type.
QVariant normalised(const QVariant& value) {
    // The largest UInt, 4294967295, still fits in a qint64. A 64-bit unsigned value might not, so
    // it falls to the default branch unchanged and isSupportedType() then refuses it.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort: return QVariant::fromValue<qint64>(value.toLongLong());
    case QMetaType::Float: return QVariant::fromValue<double>(value.toDouble());
    default: return value;
    }
}

}  // namespace

// Judges the type after normalising, so a plain int or float is accepted although neither is
// stored in that form.
bool PreferenceStore::isSupportedType(const QVariant& value) {
    switch (normalised(value).typeId()) {
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QStringList:
    case QMetaType::QByteArray: return true;
    default: return false;
    }
}

namespace {

// Compares the exact type and never converts: a stored integer 1 is absent for getBool(), not
// true. An absent key arrives as an invalid QVariant, whose type matches none of the getters.
template <typename T>
std::optional<T> typed(const QVariant& value, QMetaType::Type type) {
    if (value.typeId() != type) return std::nullopt;
    return value.value<T>();
}

}  // namespace

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    return typed<QString>(value(key), QMetaType::QString);
}
std::optional<qint64> PreferenceStore::getInt(const QString& key) const { return typed<qint64>(value(key), QMetaType::LongLong); }
std::optional<double> PreferenceStore::getDouble(const QString& key) const {
    return typed<double>(value(key), QMetaType::Double);
}
std::optional<bool> PreferenceStore::getBool(const QString& key) const { return typed<bool>(value(key), QMetaType::Bool); }
std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const {
    return typed<QStringList>(value(key), QMetaType::QStringList);
}
std::optional<QByteArray> PreferenceStore::getBytes(const QString& key) const {
    return typed<QByteArray>(value(key), QMetaType::QByteArray);
}

bool PreferenceStore::setString(const QString& key, const QString& v) { return setValue(key, QVariant(v)); }
bool PreferenceStore::setInt(const QString& key, qint64 v) { return setValue(key, QVariant::fromValue(v)); }
bool PreferenceStore::setDouble(const QString& key, double v) { return setValue(key, QVariant(v)); }
bool PreferenceStore::setBool(const QString& key, bool v) { return setValue(key, QVariant(v)); }
bool PreferenceStore::setStringList(const QString& key, const QStringList& v) { return setValue(key, QVariant(v)); }
bool PreferenceStore::setBytes(const QString& key, const QByteArray& v) { return setValue(key, QVariant(v)); }

bool PreferenceStore::removeAll(const QString& prefix) {
    bool ok = true;
    // keys() returns its own list, so entries can be removed while looping over it. remove()
    // stands before "&& ok" so that it still runs for the remaining keys after one has failed.
    for (const auto& key : keys(prefix)) ok = remove(key) && ok;
    return ok;
}

// ---------------------------------------------------------------------------

namespace {

// Every stored text starts with a type tag, so values read back with their
// type (INI files keep only text) and never look like QSettings' "@" forms.
QString encodeValue(const QVariant& value) {
    // Examples: the integer 5 gives "i:5", the list {"one", ""} gives l:["one",""], and the bytes
    // 00 01 ff give "x:AAH/". JSON keeps a one-item list a list and an empty item an item; base64
    // lets bytes that are not valid text pass through a text file.
    switch (value.typeId()) {
    case QMetaType::QString: return QStringLiteral("s:") + value.toString();
    case QMetaType::LongLong: return QStringLiteral("i:") + QString::number(value.toLongLong());
    case QMetaType::Double: return QStringLiteral("d:") + jsNumberToString(value.toDouble());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("b:true") : QStringLiteral("b:false");
    case QMetaType::QStringList: {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value.toStringList()) array.push_back(item.toStdString());
        return QStringLiteral("l:") + QString::fromStdString(array.dump());
    }
    case QMetaType::QByteArray: return QStringLiteral("x:") + QString::fromLatin1(value.toByteArray().toBase64());
    // store() takes a null text as an order to remove the key. setValue() checks isSupportedType()
    // first, so this branch is not reached from there; a newly supported type needs its case here
    // and in decodeValue().
    default: return {};
    }
}

// Reverses encodeValue(). Text with no tag, an unknown tag or a malformed payload gives an invalid
// QVariant, which callers see as an absent key. "s:" alone is a present, empty string.
QVariant decodeValue(const QString& text) {
    if (text.size() < 2 || text[1] != u':') return {};
    const QString payload = text.mid(2);
    switch (text[0].unicode()) {
    case 's': return payload;
    case 'i':
        if (auto v = parseStrictInteger(payload)) return QVariant::fromValue<qint64>(*v);
        return {};
    case 'd':
        // These three are not finite decimals, so they are matched by name before the number
        // parser is tried.
        if (payload == u"NaN") return std::numeric_limits<double>::quiet_NaN();
        if (payload == u"Infinity") return std::numeric_limits<double>::infinity();
        if (payload == u"-Infinity") return -std::numeric_limits<double>::infinity();
        if (auto v = parseFiniteDecimal(payload)) return *v;
        return {};
    case 'b':
        if (payload == u"true") return true;
        if (payload == u"false") return false;
        return {};
    case 'l': {
        // The last argument turns exceptions off: broken JSON yields a discarded value, which
        // fails the is_array() test.
        auto array = nlohmann::json::parse(payload.toStdString(), nullptr, false);
        if (!array.is_array()) return {};
        QStringList list;
        for (const auto& item : array) {
            // One item of another type rejects the whole list instead of returning it with a gap.
            if (!item.is_string()) return {};
            list.append(QString::fromStdString(item.get<std::string>()));
        }
        return list;
    }
    case 'x': return QByteArray::fromBase64(payload.toLatin1());
    default: return {};
    }
}

// Marks an entry as a pointer to a side file. It cannot clash with a user's text, because the
// string "f:x" is stored as "s:f:x".
const QString kSideFileTag = QStringLiteral("f:");

// QSettings treats "/" and "\" as group separators.
QString escapeKey(const QString& key) {
    QString escaped = key;
    // The percent sign goes first. Done after the slash, it would turn the new "%2F" into "%252F".
    // In this order "100%/x" becomes "100%25%2Fx".
    escaped.replace(u'%', QStringLiteral("%25"));
    escaped.replace(u'/', QStringLiteral("%2F"));
    escaped.replace(u'\\', QStringLiteral("%5C"));
    return escaped;
}

QString unescapeKey(const QString& escaped) {
    QString key;
    key.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // Needs two more characters after the percent sign. Only the three codes written by
        // escapeKey() are decoded; any other percent sign is copied as it stands.
        if (escaped[i] == u'%' && i + 2 < escaped.size()) {
            const QStringView code = QStringView(escaped).mid(i + 1, 2);
            if (code == u"25") {
                key += u'%';
                i += 2;
                continue;
            }
            if (code == u"2F") {
                key += u'/';
                i += 2;
                continue;
            }
            if (code == u"5C") {
                key += u'\\';
                i += 2;
                continue;
            }
        }
        key += escaped[i];
    }
    return key;
}

}  // namespace

// State and file handling behind the INI store. `folder`, `threshold` and `settings` are filled in
// by the store's constructor, in that order, since the INI path depends on `folder`.
struct SettingsPreferenceStore::Impl {
    QString folder;
    qsizetype threshold;
    std::unique_ptr<QSettings> settings;

    QString sideFolder() const { return folder + QStringLiteral("/preference-values"); }

    QString sideFileName(const QString& key) const {
        // The hash gives 64 hex digits whatever the key contains, so slashes, long keys and
        // non-Latin letters all make a valid file name. The same key maps to the same file, so a
        // new large value replaces the old one.
        return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex()) +
               QStringLiteral(".value");
    }

    QString sideFilePath(const QString& name) const { return sideFolder() + u'/' + name; }

    bool flush() {
        // setValue() and remove() on QSettings change only its memory. The sync does the writing,
        // and its outcome can be read only from status().
        settings->sync();
        if (settings->status() != QSettings::NoError) {
            qCWarning(lcPrefs) << "Could not write" << settings->fileName();
            return false;
        }
        return true;
    }

    // Writes `text` (or removes the key when null) and syncs; on failure the
    // previous entry is put back so reads keep matching what is on disk.
    bool store(const QString& key, const QString& text) {
        const QString escaped = escapeKey(key);
        const QVariant previous = settings->value(escaped);
        if (text.isNull()) {
            settings->remove(escaped);
        } else {
            settings->setValue(escaped, text);
        }
        if (flush()) return true;
        if (previous.isValid()) {
            settings->setValue(escaped, previous);
        } else {
            settings->remove(escaped);
        }
        return false;
    }

    QString storedText(const QString& key) const { return settings->value(escapeKey(key)).toString(); }

    // The side file a stored text points at, if any.
    QString sideFileOf(const QString& stored) const {
        // Empty means the value sits in the INI entry itself, or that the name was refused;
        // callers then have no file to delete.
        if (!stored.startsWith(kSideFileTag)) return {};
        const QString name = stored.mid(kSideFileTag.size());
        // Only names we wrote: hex digest plus suffix, no folders.
        if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) return {};
        return sideFilePath(name);
    }
};

SettingsPreferenceStore::SettingsPreferenceStore(QString folder, qsizetype sideFileThreshold) : impl_(std::make_unique<Impl>()) {
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    impl_->folder = QDir::cleanPath(folder);
    impl_->threshold = sideFileThreshold;
    // Must come before QSettings is created, so that its first write finds a file that is already
    // private. If the folder cannot be made, the object is still built and its writes return
    // false.
    if (makePrivateFolder(impl_->folder)) makePrivateFile(iniFilePath());
    impl_->settings = std::make_unique<QSettings>(iniFilePath(), QSettings::IniFormat);
}

SettingsPreferenceStore::~SettingsPreferenceStore() {
    // setValue() and remove() have synced already; what may still be pending is an entry that
    // store() put back after a failure.
    if (impl_ && impl_->settings) impl_->settings->sync();
}

QString SettingsPreferenceStore::folder() const { return impl_->folder; }

QString SettingsPreferenceStore::iniFilePath() const { return impl_->folder + QStringLiteral("/preferences.ini"); }

QVariant SettingsPreferenceStore::value(const QString& key) const {
    const QString stored = impl_->storedText(key);
    // Encoded text has at least its two-character tag, so empty text means there is no entry.
    if (stored.isEmpty()) return {};
    if (stored.startsWith(kSideFileTag)) {
        QFile file(impl_->sideFileOf(stored));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPrefs) << "Missing value file for a preference";
            return {};
        }
        return decodeValue(QString::fromUtf8(file.readAll()));
    }
    return decodeValue(stored);
}

bool SettingsPreferenceStore::setValue(const QString& key, const QVariant& rawValue) {
    if (key.isEmpty() || !isSupportedType(rawValue)) return false;
    const QString encoded = encodeValue(normalised(rawValue));
    // Read before store() replaces the entry, as the old side file's name is known only from it.
    const QString previousSideFile = impl_->sideFileOf(impl_->storedText(key));
    const QByteArray utf8 = encoded.toUtf8();

    // Counts UTF-8 bytes with the tag included. At the default of 4096, a string of 4094 ASCII
    // letters stays in the INI file and one of 4095 moves to a side file.
    if (utf8.size() > impl_->threshold) {
        if (!makePrivateFolder(impl_->sideFolder())) return false;
        const QString name = impl_->sideFileName(key);
        makePrivateFile(impl_->sideFilePath(name));
        QSaveFile file(impl_->sideFilePath(name));
        // The new content replaces the old file only at commit(), so a failed write leaves the
        // previous value readable.
        if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size() || !file.commit()) {
            qCWarning(lcPrefs) << "Could not write a preference value file";
            return false;
        }
        // The side file name depends only on the key, so a failed INI write
        // leaves the old entry pointing at the new content at worst.
        return impl_->store(key, kSideFileTag + name);
    }

    const bool ok = impl_->store(key, encoded);
    // Deleted only after the INI file has stopped naming it. The other way round, a failed sync
    // would leave an entry whose value is gone.
    if (ok && !previousSideFile.isEmpty()) QFile::remove(previousSideFile);
    return ok;
}

bool SettingsPreferenceStore::remove(const QString& key) {
    const QString sideFile = impl_->sideFileOf(impl_->storedText(key));
    const bool ok = impl_->store(key, QString());
    if (ok && !sideFile.isEmpty()) QFile::remove(sideFile);
    return ok;
}

// Reads and decodes the value, so an entry whose side file is missing counts as absent here, while
// keys() still lists its name.
bool SettingsPreferenceStore::contains(const QString& key) const { return value(key).isValid(); }

QStringList SettingsPreferenceStore::keys(const QString& prefix) const {
    QStringList result;
    for (const auto& escaped : impl_->settings->allKeys()) {
        const QString key = unescapeKey(escaped);
        if (key.startsWith(prefix)) result.append(key);
    }
    // QSettings lists the escaped names, whose order can differ: "a/b" is held as "a%2Fb" and
    // comes before "a-b", but unescaped it comes after it.
    result.sort();
    return result;
}

// ---------------------------------------------------------------------------

QVariant MemoryPreferenceStore::value(const QString& key) const { return values_.value(key); }

bool MemoryPreferenceStore::setValue(const QString& key, const QVariant& value) {
    if (!writable_ || key.isEmpty() || !isSupportedType(value)) return false;
    // Normalised as in the INI store, so getInt() also finds a value that was given as a plain
    // int.
    values_.insert(key, normalised(value));
    return true;
}

bool MemoryPreferenceStore::remove(const QString& key) {
    // Removing a missing key from a writable store still returns true.
    if (!writable_) return false;
    values_.remove(key);
    return true;
}

bool MemoryPreferenceStore::contains(const QString& key) const { return values_.contains(key); }

QStringList MemoryPreferenceStore::keys(const QString& prefix) const {
    QStringList result;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
        if (it.key().startsWith(prefix)) result.append(it.key());
    }
    // Already sorted, since QMap iterates in key order.
    return result;
}

}  // namespace nuvra
