#pragma once

#include <QCoro/QCoroTask>

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

namespace nuvra {

// The sidebar's branding tile images, one per organization: kept while the
// organization's address stays the same, so rebuilds and frames reuse it.
class EnterpriseBrandingImages final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

    enum class Status { loading, loaded, failed };
    struct Entry {
        QString url;
        Status status = Status::loading;
        QImage image;
    };

    static EnterpriseBrandingImages& instance();

    // What is known of the organization's image at `url`; starts its load
    // through the shared image loader when the address is new.
    Entry request(const QString& organizationId, const QString& url);
    void clear();

signals:
    void changed(const QString& organizationId);

private:
    QCoro::Task<> load(QString organizationId, QString url);

    QHash<QString, Entry> entries_;
};

}  // namespace nuvra
