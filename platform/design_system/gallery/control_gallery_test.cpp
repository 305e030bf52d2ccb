/*
 * Renders the gallery in a shown window in light and dark, each left to right and right to left,
 * and saves PNGs of the window, two menus and two dialogs. For each variant renderVariant sets the
 * shared design services and a theme on its own window, counts the controls, grabs the images and
 * resets the services. The test then compares the four returned window images for brightness and
 * mirroring. Windows must become exposed, so a working Qt platform plugin is required.
 */
#include "platform/design_system/gallery/control_gallery.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/cards/nuvra_skeleton.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

struct Variant {
    bool dark;
    Qt::LayoutDirection direction;
    // Used as a file name suffix, so it must differ between variants or their images would
    // overwrite each other. Dark with right to left gives "dark_rtl".
    QString name() const {
        return QStringLiteral("%1_%2").arg(dark ? "dark" : "light", direction == Qt::RightToLeft ? "rtl" : "ltr");
    }
};

// Averages the grey value, 0 to 255, of every fourth pixel in both directions, about one pixel in
// sixteen. An empty image has no samples and gives 0 instead of a division by zero.
double meanLuminance(const QImage& image) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            sum += qGray(image.pixel(x, y));
            ++n;
        }
    }
    return n ? sum / n : 0;
}

// Samples every third pixel both ways, so the result is a lower bound on the colours in the image.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// Grabbing renders the widget itself, so windows lying over it do not appear in the picture. A
// failed save marks the test as failed, but the image is still returned for the comparisons.
QImage save(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage();
    EXPECT_TRUE(
        image.save(QDir(nuvra::testing::artifactsDir(QStringLiteral("design_system"))).filePath(name + QStringLiteral(".png"))));
    return image;
}

// Renders the gallery and the dialogs under one theme and direction.
QImage renderVariant(const Variant& v) {
    // The direction is copied into the lambda because the shared services hold it beyond this
    // statement, until they are reset at the end.
    designServices().currentLanguage = [rtl = v.direction == Qt::RightToLeft] {
        return rtl ? QStringLiteral("ar") : QStringLiteral("en");
    };
    QWidget window;
    window.setLayoutDirection(v.direction);
    setControlThemeOverride(
        &window, std::make_shared<const ControlTheme>(v.dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight()));
    auto* layout = design::flushColumn(&window);
    // Built without a parent; the window's layout adopts it, so it is destroyed with the window
    // when this function returns.
    QWidget* gallery = buildControlGallery();
    layout->addWidget(gallery);
    new NuvraToastHost(&window);
    window.resize(1280, 1020);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Every control is present.
    EXPECT_FALSE(gallery->findChildren<NuvraButton*>().isEmpty());
    // The exact counts mirror what buildControlGallery creates and have to change together with
    // it.
    EXPECT_EQ(gallery->findChildren<NuvraCard*>().size(), 4);
    EXPECT_GE(gallery->findChildren<NuvraBadge*>().size(), 7);
    EXPECT_EQ(gallery->findChildren<NuvraSkeleton*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraEmptyState*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraOfflineStateBanner*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraGovernanceBanner*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraTextField*>().size(), 2);
    // NuvraDropdown is a template, and Qt's meta-object system does not support template classes
    // with Q_OBJECT, so the dropdowns are found as DropdownView.
    EXPECT_EQ(gallery->findChildren<DropdownView*>().size(), 2);
    EXPECT_EQ(gallery->findChildren<NuvraSearchBox*>().size(), 2);
    EXPECT_EQ(gallery->findChildren<NuvraUniversalTopBar*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraPagination*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraWizardDialog*>().size(), 1);
    EXPECT_EQ(gallery->findChildren<NuvraSidebarHomeItem*>().size(), 2);
    // The controls read the scoped theme.
    const ControlTheme expected = v.dark ? ControlTheme::builtInDark() : ControlTheme::builtInLight();
    EXPECT_EQ(gallery->findChildren<NuvraButton*>().first()->look().fill, expected.primary);

    NuvraSnackBar::show(gallery, NuvraSnackBarType::success, "Sample saved successfully.");
    // Lets posted layout and paint work run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage image = save(&window, QStringLiteral("gallery_") + v.name());

    auto* avatar = gallery->findChild<NuvraUserAvatarMenu*>();
    QMenu* menu = avatar->openMenu();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    save(menu, QStringLiteral("avatar_menu_") + v.name());
    menu->close();

    QMenu* sizes = gallery->findChild<NuvraPagination*>()->openSizeMenu();
    EXPECT_NE(sizes, nullptr);
    // The expectation above does not stop the function, and an ASSERT cannot be used in one that
    // returns a value, so a null menu is stepped over here.
    if (sizes) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sizes));
        save(sizes, QStringLiteral("page_size_menu_") + v.name());
        sizes->close();
    }

    auto* confirm = new NuvraConfirmationDialog("Delete sample?", "The sample and its results will be removed.", "Delete", "Keep",
                                                {.icon = "warning_amber_rounded", .isDanger = true}, &window);
    // Qt does not pass a parent's layout direction on to child windows, so the dialog needs it set
    // directly.
    confirm->setLayoutDirection(v.direction);
    // QWidget::show is not virtual, so the cast picks it whatever show the dialog class declares,
    // and the call returns without waiting for an answer.
    static_cast<QWidget*>(confirm)->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(confirm));
    save(confirm, QStringLiteral("confirmation_") + v.name());
    confirm->close();

    LanguageDialog languages("ku", v.direction, &window);
    languages.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&languages));
    save(&languages, QStringLiteral("language_dialog_") + v.name());
    languages.close();
    // The services are shared by the whole process; without the reset the language lambda of this
    // variant would stay behind for later tests.
    resetDesignServices();
    return image;
}

TEST(ControlGallery, RendersEveryControlInBothThemesAndDirections) {
    // The order matters: the checks after the loop use indexes 0 and 1 for light, 2 and 3 for
    // dark, with left to right first in each pair.
    const Variant variants[] = {
        {false, Qt::LeftToRight}, {false, Qt::RightToLeft}, {true, Qt::LeftToRight}, {true, Qt::RightToLeft}};
    QList<QImage> images;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name().toStdString());
        const QImage image = renderVariant(v);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(distinctColours(image), 50);  // not a blank page
        images << image;
    }
    // Dark pages are darker; mirrored pages differ.
    EXPECT_LT(meanLuminance(images[2]) + 60, meanLuminance(images[0]));
    EXPECT_LT(meanLuminance(images[3]) + 60, meanLuminance(images[1]));
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[2], images[3]);
}

}  // namespace
}  // namespace nuvra::design
