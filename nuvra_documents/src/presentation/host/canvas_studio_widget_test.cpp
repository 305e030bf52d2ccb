/*
 * Checks that a language event replaces the host view when the language really changed and keeps
 * it otherwise. The default locale is process-wide, so a guard puts it back for later tests.
 */
#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

// Restores the default locale on leaving the scope, also after a failed ASSERT.
class DefaultLocaleGuard {
public:
    DefaultLocaleGuard() : saved_(QLocale()) {}
    ~DefaultLocaleGuard() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST(CanvasStudioWidgetTest, ANewLanguageGivesANewHostViewOnTheSameBridge) {
    DefaultLocaleGuard guard;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    DocumentStudioController controller(true);
    CanvasStudioWidget widget(controller, CanvasStudioAssetLocator::canvas(),
                              [](QWidget* parent) { return new QLabel(QStringLiteral("fallback"), parent); });
    // Turns null when the view is deleted, which a plain pointer could not show.
    QPointer<DocumentStudioHostView> first = widget.hostView();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->locale(), QStringLiteral("en"));

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &change);
    EXPECT_EQ(widget.hostView(), first.data()) << "the same language keeps the view";

    struct Row {
        const char* locale;
        const char* language;
    };
    // Each language differs from the one before it, starting from "en"; a repeat would keep the
    // view and fail the check below.
    for (const Row& row : {Row{"ar_IQ", "ar"}, Row{"ckb_IQ", "ku"}, Row{"tr_TR", "tr"}}) {
        SCOPED_TRACE(row.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(row.locale)));
        QCoreApplication::sendEvent(&widget, &change);
        EXPECT_FALSE(first) << "the old view is gone";
        ASSERT_NE(widget.hostView(), nullptr);
        EXPECT_EQ(widget.hostView()->locale(), QString::fromLatin1(row.language));
        first = widget.hostView();
    }
}

}  // namespace
}  // namespace nuvra::documents
