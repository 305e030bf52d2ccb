#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace nuvra {

// Small persistent key/value settings. Values keep their type: a value read
// with another type's getter is absent. Setters return false when the value
// could not be stored.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::optional<QString> getString(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;
    std::optional<QByteArray> getBytes(const QString& key) const;

    bool setString(const QString& key, const QString& value);
    bool setInt(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setBool(const QString& key, bool value);
    bool setStringList(const QString& key, const QStringList& value);
    bool setBytes(const QString& key, const QByteArray& value);

    // The stored value as QString, qint64, double, bool, QStringList or
    // QByteArray; invalid QVariant when absent.
    virtual QVariant value(const QString& key) const = 0;
    // `value` must hold one of the types above.
    virtual bool setValue(const QString& key, const QVariant& value) = 0;
    virtual bool remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
    // Keys starting with `prefix` (all keys when empty), sorted.
    virtual QStringList keys(const QString& prefix = {}) const = 0;
    // Removes every key starting with `prefix` (everything when empty).
    bool removeAll(const QString& prefix = {});

protected:
    static bool isSupportedType(const QVariant& value);
};

// QSettings INI file in `folder` (default: the application data folder).
// Values whose encoded form is larger than `sideFileThreshold` bytes live in
// side files written atomically with QSaveFile, so the INI file stays small.
// Any character may appear in a key ("/" does not create groups).
class SettingsPreferenceStore final : public PreferenceStore {
public:
    static constexpr qsizetype kDefaultSideFileThreshold = 4096;

    explicit SettingsPreferenceStore(QString folder = {}, qsizetype sideFileThreshold = kDefaultSideFileThreshold);
    ~SettingsPreferenceStore() override;

    QVariant value(const QString& key) const override;
    bool setValue(const QString& key, const QVariant& value) override;
    bool remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QStringList keys(const QString& prefix = {}) const override;

    QString folder() const;
    QString iniFilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class MemoryPreferenceStore final : public PreferenceStore {
public:
    QVariant value(const QString& key) const override;
    bool setValue(const QString& key, const QVariant& value) override;
    bool remove(const QString& key) override;
    bool contains(const QString& key) const override;
    QStringList keys(const QString& prefix = {}) const override;

    // Makes every later write fail, as a full disk would.
    void setWritable(bool writable) { writable_ = writable; }

private:
    QMap<QString, QVariant> values_;
    bool writable_ = true;
};

}  // namespace nuvra
