/*
 * Builds a real host view for each interface language on the offscreen platform and expects it to
 * go straight to the failed phase with the caller's fallback showing. The remaining checks cover
 * what must not have happened: no port taken, no web view made, no sender given to the bridge.
 * Each language ends with a screenshot under its own name.
 */
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"

#include "platform/design_system/support/label_style.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

// The fallback the workspace gives: an empty state in the interface language.
QWidget* emptyState(QWidget* parent, const QString& title, const QString& description) {
    auto* panel = new QWidget(parent);
    // The test looks the panel up by this name, so both strings must change together.
    panel->setObjectName(QStringLiteral("studioFallback"));
    auto* layout = new QVBoxLayout(panel);
    // Stretches above and below hold the two labels in the vertical middle.
    layout->addStretch();
    for (const QString& text : {title, description}) {
        auto* label = design::makePlainLabel(text, panel);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch();
    return panel;
}

// Tests run offscreen, where the web view cannot run: the view never starts
// anything and shows the fallback from the beginning.
TEST(DocumentStudioHostViewTest, OffscreenShowsTheFallbackAndStartsNothing) {
    struct Row {
        QString locale;
        Qt::LayoutDirection direction;
        QString title;
        QString description;
    };
    const std::vector<Row> rows = {
        {QStringLiteral("ar"), Qt::RightToLeft, QStringLiteral("محرر المستندات متاح في نسخة الويب"),
         QStringLiteral("تعذر تشغيل محرر المستندات على هذا الجهاز.")},
        {QStringLiteral("en"), Qt::LeftToRight, QStringLiteral("The document studio is available on the web"),
         QStringLiteral("The document editor could not start on this device.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale.toStdString());
        // Declared before the view, which takes it by reference, so that it is destroyed after the
        // view.
        DocumentStudioBridge bridge;
        int built = 0;
        DocumentStudioHostView view(bridge, CanvasStudioAssetLocator::canvas(), row.locale, [&](QWidget* parent) {
            ++built;
            return emptyState(parent, row.title, row.description);
        });
        view.setLayoutDirection(row.direction);
        view.resize(900, 600);
        // A child's isVisible() is true only once its window is shown, so this must come before
        // the visibility checks.
        view.show();
        EXPECT_EQ(view.phase(), DocumentStudioHostView::Phase::failed);
        EXPECT_EQ(built, 1);
        QWidget* fallback = view.findChild<QWidget*>(QStringLiteral("studioFallback"));
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(fallback->isVisible());
        EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("documentStudioHostSpinner"))->isVisible());
        EXPECT_EQ(view.port(), 0);
        EXPECT_EQ(view.webView(), nullptr);
        EXPECT_FALSE(bridge.hasSender());
        testing::saveScreenshot(&view, QStringLiteral("document_studio"), QStringLiteral("host_fallback_") + row.locale);
    }
}

}  // namespace
}  // namespace nuvra::documents
