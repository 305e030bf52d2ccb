/*
 * Runs one shared round trip against the memory store and the INI store, then checks what only the
 * INI store has: reopening from disk, flat keys, side files, failed writes and file modes. Tests
 * of the INI store work in a temporary folder that belongs to the fixture. Where persistence
 * matters, the first store is destroyed in an inner block and a second one opened on the same
 * folder, so the values must come from the files. Side files are counted by listing the
 * "preference-values" folder directly.
 */
#include "platform/common/preference_store.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace nuvra;

namespace {

// Writes a value of every kind, then reads them back.
void roundTripEveryKind(PreferenceStore& store) {
    // Quotes, commas, semicolons and equal signs have a meaning in INI syntax, and the Arabic word
    // needs UTF-8 to survive.
    EXPECT_TRUE(store.setString("text", QString::fromUtf8("قيمة, with \"quotes\", commas; and = signs")));
    // QSettings gives texts that start with "@" a meaning of its own; this one must come back as
    // plain text.
    EXPECT_TRUE(store.setString("at", "@Variant(looks special)"));
    EXPECT_TRUE(store.setString("emptyText", ""));
    // This is -(2^53 + 1), which a double cannot hold, so a detour through floating point would
    // change the last digit.
    EXPECT_TRUE(store.setInt("int", -9007199254740993LL));
    EXPECT_TRUE(store.setDouble("double", 0.1));
    // False is the telling case: it must come back as a present value and not be confused with an
    // absent key.
    EXPECT_TRUE(store.setBool("bool", false));
    EXPECT_TRUE(store.setStringList("list", {"one", "two, three", ""}));
    EXPECT_TRUE(store.setStringList("single", {"only"}));
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // literal at once.
    EXPECT_TRUE(store.setBytes("bytes", QByteArray("\x00\x01\xff", 3)));

    EXPECT_EQ(store.getString("text"), QString::fromUtf8("قيمة, with \"quotes\", commas; and = signs"));
    EXPECT_EQ(store.getString("at"), "@Variant(looks special)");
    EXPECT_EQ(store.getString("emptyText"), "");
    EXPECT_EQ(store.getInt("int"), -9007199254740993LL);
    EXPECT_EQ(store.getDouble("double"), 0.1);
    EXPECT_EQ(store.getBool("bool"), false);
    EXPECT_EQ(store.getStringList("list"), (QStringList{"one", "two, three", ""}));
    EXPECT_EQ(store.getStringList("single"), QStringList{"only"});
    EXPECT_EQ(store.getBytes("bytes"), QByteArray("\x00\x01\xff", 3));
    // Another type's getter sees nothing.
    EXPECT_EQ(store.getString("int"), std::nullopt);
    // Neither a conversion from text nor a default for a missing key is allowed.
    EXPECT_EQ(store.getBool("text"), std::nullopt);
    EXPECT_EQ(store.getInt("missing"), std::nullopt);
    EXPECT_FALSE(store.setValue("unsupported", QVariant(QSize(1, 2))));
    EXPECT_FALSE(store.setString("", "no key"));
}

}  // namespace

TEST(MemoryPreferenceStoreTest, RoundTripsEveryKind) {
    MemoryPreferenceStore store;
    roundTripEveryKind(store);
    // Goes round setInt() with a plain int, so getInt() finds it only if setValue() has widened it
    // to qint64.
    EXPECT_TRUE(store.setValue("plainInt", QVariant(5)));
    EXPECT_EQ(store.getInt("plainInt"), 5);
}

TEST(MemoryPreferenceStoreTest, KeysRemoveAndFailingWrites) {
    MemoryPreferenceStore store;
    store.setString("cache/a", "1");
    store.setString("cache/b", "2");
    store.setString("other", "3");
    EXPECT_EQ(store.keys("cache/"), (QStringList{"cache/a", "cache/b"}));
    // The prefix must spare "other", which the next check finds as the sole key left.
    EXPECT_TRUE(store.removeAll("cache/"));
    EXPECT_EQ(store.keys(), QStringList{"other"});
    store.setWritable(false);
    EXPECT_FALSE(store.setString("other", "4"));
    // A refused write must leave the old value in place.
    EXPECT_EQ(store.getString("other"), "3");
}

// Each test gets a fresh fixture, so no files carry over; QTemporaryDir deletes the folder when
// the fixture is destroyed.
class SettingsPreferenceStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(SettingsPreferenceStoreTest, RoundTripsEveryKindAcrossInstances) {
    {
        // The block ends the first store's life before the folder is opened again.
        SettingsPreferenceStore store(dir.path());
        roundTripEveryKind(store);
    }
    SettingsPreferenceStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("int"), -9007199254740993LL);
    EXPECT_EQ(reopened.getStringList("single"), QStringList{"only"});
    EXPECT_EQ(reopened.getBytes("bytes"), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reopened.getDouble("double"), 0.1);

    // A subfolder that does not exist yet, so the constructor has to create it.
    SettingsPreferenceStore special(dir.path() + "/special");
    ASSERT_TRUE(special.setDouble("nan", std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(special.setDouble("inf", -std::numeric_limits<double>::infinity()));
    // NaN is unequal to itself, so an equality check would fail even for a correct result.
    EXPECT_TRUE(std::isnan(*special.getDouble("nan")));
    EXPECT_EQ(special.getDouble("inf"), -std::numeric_limits<double>::infinity());
}

TEST_F(SettingsPreferenceStoreTest, KeysWithSlashesStayFlat) {
    // Holds each character that escapeKey() replaces: slash, backslash and percent sign. "100%/x"
    // has two of them side by side, which catches a wrong order of replacement.
    const QStringList keys = {"i18n/bundle/ar", "theme\\cache", "100%/x", "plain", QString::fromUtf8("مفتاح/عربي")};
    {
        SettingsPreferenceStore store(dir.path());
        for (const auto& key : keys) ASSERT_TRUE(store.setString(key, key + "=value"));
    }
    SettingsPreferenceStore store(dir.path());
    for (const auto& key : keys) EXPECT_EQ(store.getString(key), key + "=value") << key.toStdString();
    QStringList sorted = keys;
    // keys() promises the order of the real keys, not of their escaped forms.
    sorted.sort();
    EXPECT_EQ(store.keys(), sorted);
    EXPECT_EQ(store.keys("i18n/"), QStringList{"i18n/bundle/ar"});
    // No key became a group.
    QFile ini(store.iniFilePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // A section header of this form is how QSettings would write a group made from the slash.
    EXPECT_FALSE(text.contains("[i18n]")) << text.toStdString();
    EXPECT_TRUE(store.remove("i18n/bundle/ar"));
    EXPECT_FALSE(store.contains("i18n/bundle/ar"));
    EXPECT_TRUE(store.contains("plain"));
}

TEST_F(SettingsPreferenceStoreTest, LargeValuesLiveInSideFiles) {
    // Encoded, this takes 10012 bytes: 2 for the tag, 10000 for the letters x and 10 for five
    // Arabic letters of two bytes each. That is well over the threshold of 4096.
    const QString large = QString(10000, u'x') + QString::fromUtf8("نهاية");
    QString sideFolder;
    {
        SettingsPreferenceStore store(dir.path(), 4096);
        ASSERT_TRUE(store.setString("i18n/catalog", large));
        ASSERT_TRUE(store.setString("small", "tiny"));
        sideFolder = store.folder() + "/preference-values";
        QFile ini(store.iniFilePath());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        // The entry for the large value is only a 72-character pointer: "f:", 64 hex digits and
        // ".value".
        EXPECT_LT(ini.size(), 1024);
        EXPECT_EQ(QDir(sideFolder).entryList(QDir::Files).size(), 1);
    }
    SettingsPreferenceStore store(dir.path(), 4096);
    EXPECT_EQ(store.getString("i18n/catalog"), large);
    EXPECT_EQ(store.keys(), (QStringList{"i18n/catalog", "small"}));

    // Shrinking the value brings it back into the INI file; removing cleans up.
    ASSERT_TRUE(store.setString("i18n/catalog", "short"));
    EXPECT_EQ(store.getString("i18n/catalog"), "short");
    // The side file must go once the INI entry holds the value itself.
    EXPECT_TRUE(QDir(sideFolder).entryList(QDir::Files).isEmpty());
    // 8000 bytes grow to 10668 characters in base64, plus the tag, so this value needs a side file
    // again.
    ASSERT_TRUE(store.setBytes("blob", QByteArray(8000, '\x7f')));
    EXPECT_EQ(QDir(sideFolder).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(store.getBytes("blob"), QByteArray(8000, '\x7f'));
    ASSERT_TRUE(store.remove("blob"));
    EXPECT_TRUE(QDir(sideFolder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(store.getBytes("blob"), std::nullopt);
}

TEST_F(SettingsPreferenceStoreTest, MissingSideFileReadsAsAbsent) {
    // With a threshold of 16 bytes, the 102 encoded bytes of the next value go to a side file.
    SettingsPreferenceStore store(dir.path(), 16);
    ASSERT_TRUE(store.setString("big", QString(100, u'y')));
    for (const auto& name : QDir(store.folder() + "/preference-values").entryList(QDir::Files)) {
        QFile::remove(store.folder() + "/preference-values/" + name);
    }
    // The INI entry still names the deleted file; the read must report an absent value and not an
    // empty string.
    EXPECT_EQ(store.getString("big"), std::nullopt);
}

TEST_F(SettingsPreferenceStoreTest, WritesFailWhereNothingCanBeStored) {
    // A file where the folder should be: nothing can be created below it.
    QFile blocker(dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Construction must succeed even though the folder cannot be made; the failure shows in the
    // setters' results.
    SettingsPreferenceStore store(dir.path() + "/blocked/prefs");
    EXPECT_FALSE(store.setString("small", "1"));
    // The large value fails by another route than the small one: its side folder cannot be
    // created, so the INI entry is not touched.
    EXPECT_FALSE(store.setString("big", QString(10000, u'z')));
    // The failed sync must also have undone the change in memory, or the store would return a
    // value that is not on disk.
    EXPECT_EQ(store.getString("small"), std::nullopt);
}

namespace {

// Bits for the group and for others are left in, so comparing with an owner-only mode also fails
// when a file is open to them.
QFileDevice::Permissions ownerBits(const QString& path) {
    // Qt reports the owner's bits twice (ReadOwner and ReadUser); keep one set.
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderMode = kFileMode | QFileDevice::ExeOwner;

}  // namespace

// A umask that lets everyone read must not reach the files: the folder is
// 0700 and every file 0600, after the first write and after each
// replacement by a rename, also for files an older version left at 0644.
TEST_F(SettingsPreferenceStoreTest, FilesStayPrivateAcrossWritesAndRenames) {
    // The mask applies to the whole process, so the old one is kept to be put back at the end.
    // With 022, a file created with default modes would be readable by everyone.
    const mode_t previousMask = umask(022);
    const QString folder = dir.path() + "/app-data";
    const QString sideFolder = folder + "/preference-values";
    {
        // At 64 bytes, the short user value stays in the INI file and the 500-letter queue gets a
        // side file, so both kinds of file are covered.
        SettingsPreferenceStore store(folder, 64);
        ASSERT_TRUE(store.setString("identity/active_user", "u-1"));
        ASSERT_TRUE(store.setString("sync/queue", QString(500, u'q')));
        const QStringList sideFiles = QDir(sideFolder).entryList(QDir::Files);
        ASSERT_EQ(sideFiles.size(), 1);
        const QString sideFile = sideFolder + u'/' + sideFiles.first();
        const auto inodeOf = [](const QString& path) {
            struct stat info {};
            // A failed stat() gives 0, which stands for no file.
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        const auto sideInode = inodeOf(sideFile);
        // Held open so the file system cannot hand the replaced file's inode to a new file.
        QFile original(sideFile);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));

        // The first round checks the modes after the first write, the second after a replacement;
        // the checks below the loop cover the last one. The user value ends as "u-3", which the
        // reopened store must return.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(ownerBits(folder), kFolderMode);
            EXPECT_EQ(ownerBits(sideFolder), kFolderMode);
            EXPECT_EQ(ownerBits(store.iniFilePath()), kFileMode);
            EXPECT_EQ(ownerBits(sideFile), kFileMode);
            ASSERT_TRUE(store.setString("identity/active_user", QStringLiteral("u-") + QString::number(round + 2)));
            ASSERT_TRUE(store.setString("sync/queue", QString(600 + round, u'r')));
        }
        // The value file was replaced by a rename (a new inode), and the modes held.
        EXPECT_NE(inodeOf(sideFile), sideInode);
        EXPECT_EQ(ownerBits(store.iniFilePath()), kFileMode);
        EXPECT_EQ(ownerBits(sideFile), kFileMode);

        // Files left readable by an older version are made private again.
        const auto everyone = kFileMode | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(store.iniFilePath(), everyone));
        ASSERT_TRUE(QFile::setPermissions(sideFile, everyone));
        ASSERT_TRUE(QFile::setPermissions(folder, kFolderMode | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    // Opening narrows the folder and the INI file. A side file is narrowed when its key is next
    // written, hence the write before the last check.
    SettingsPreferenceStore reopened(folder, 64);
    EXPECT_EQ(ownerBits(folder), kFolderMode);
    EXPECT_EQ(ownerBits(reopened.iniFilePath()), kFileMode);
    EXPECT_EQ(reopened.getString("identity/active_user"), "u-3");
    ASSERT_TRUE(reopened.setString("sync/queue", QString(700, u's')));
    for (const QString& name : QDir(sideFolder).entryList(QDir::Files)) {
        EXPECT_EQ(ownerBits(sideFolder + u'/' + name), kFileMode) << name.toStdString();
    }
    umask(previousMask);
}
