#pragma once

// For tests of the security registry pages: one page a language.

#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace nuvra::registry_test {

// A screenshot of `widget` as "<page>_<name>_<language>" among the security ones.
inline void shootRegistry(const char* page, QWidget* widget, const QString& name, const QString& language) {
    QCoreApplication::processEvents();
    const QImage image = nuvra::testing::saveScreenshot(widget, QStringLiteral("enterprise_security"),
                                                        QString::fromLatin1(page) + u'_' + name + u'_' + language);
    EXPECT_FALSE(image.isNull()) << name.toStdString();
}

// A facility registry page whose first load has ended and that loads nothing now.
template <typename Page>
bool loadSettled(const Page& page) {
    return !page.controller().isLoading() && !page.controller().isFirstLoad();
}

// Shows `page` at `size`; false when it is not `ready` within ten seconds.
inline bool showUntil(QWidget& page, QSize size, const std::function<bool()>& ready) {
    page.resize(size);
    page.show();
    return nuvra::testing::waitUntil(ready, std::chrono::seconds(10));
}

// Runs `check` on a new `Page` of `size`, shown and `ready`, in Arabic and
// then in English.
template <typename Page>
void inBothLanguages(QSize size, const std::function<bool(const Page&)>& ready,
                     const std::function<void(Page& page, const QString& language)>& check) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        enterprise_test::useLanguage(language);
        Page page;
        ASSERT_TRUE(showUntil(page, size, [&] { return ready(page); }));
        check(page, language);
    }
}

// Shoots the open drawer of `host` beside the content, then narrows `page`
// to 1000 so that it lies over the content, and shoots that.
inline void shootDrawerBesideThenOver(const char* name, QWidget& page, const registry_kit::RegistryDrawerHost& host,
                                      const QString& language) {
    shootRegistry(name, &page, QStringLiteral("drawer_beside"), language);
    page.resize(1000, page.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(host.content()->width(), host.width());
    shootRegistry(name, &page, QStringLiteral("drawer_over"), language);
}

}  // namespace nuvra::registry_test
