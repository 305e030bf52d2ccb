/*
 * Keeps one image entry per organization for the whole process: request() answers at once from the
 * hash, and load() fills the entry later and announces it through changed().
 */
#include "modules/enterprise_admin/shell/enterprise_branding_images.h"

#include "platform/common/async.h"
#include "platform/design_system/support/image_loader.h"

#include <QUrl>

namespace nuvra {

EnterpriseBrandingImages& EnterpriseBrandingImages::instance() {
    static auto* images = new EnterpriseBrandingImages;
    return *images;
}

EnterpriseBrandingImages::Entry EnterpriseBrandingImages::request(const QString& organizationId, const QString& url) {
    const auto found = entries_.constFind(organizationId);
    // A failed entry matches too, so the same address is not tried again until clear() or a
    // different address.
    if (found != entries_.constEnd() && found->url == url) return *found;
    Entry entry;
    entry.url = url;
    // Stored before the load starts, because load() looks its entry up again when it finishes.
    entries_.insert(organizationId, entry);
    fireAndForget(load(organizationId, url), QStringLiteral("enterprise branding image"));
    return entry;
}

void EnterpriseBrandingImages::clear() { entries_.clear(); }

QCoro::Task<> EnterpriseBrandingImages::load(QString organizationId, QString url) {
    auto loading = design::ImageLoader::shared().loadWithin(QUrl(url), kMaxBytes);
    std::optional<QImage> image = co_await std::move(loading);
    const auto found = entries_.find(organizationId);
    // A newer address (or a cleared cache) replaced this load meanwhile.
    if (found == entries_.end() || found->url != url || found->status != Status::loading) co_return;
    found->status = image ? Status::loaded : Status::failed;
    if (image) found->image = *image;
    emit changed(organizationId);
}

}  // namespace nuvra
