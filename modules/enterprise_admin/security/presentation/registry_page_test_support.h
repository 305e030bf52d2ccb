#pragma once

// For tests of the security registry pages: one page a language.

#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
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

// Runs `check` on a new `Page` of `size`, shown and `ready`, in Arabic and
// then in English.
template <typename Page>
void inBothLanguages(QSize size, const std::function<bool(const Page&)>& ready,
                     const std::function<void(Page& page, const QString& language)>& check) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        enterprise_test::useLanguage(language);
        Page page;
        page.resize(size);
        page.show();
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return ready(page); }, std::chrono::seconds(10)));
        check(page, language);
    }
}

}  // namespace nuvra::registry_test
