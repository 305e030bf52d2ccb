/*
 * Checks the fade by what a grab of the host shows, using a window whose background colour stands
 * for its look. A test changes the look, pauses the animation at a chosen time and compares pixels
 * or whole images, then lets the fade run out. Holding the time by hand keeps the checks
 * independent of the machine's speed.
 */
#include "apps/common/scaffold/theme_cross_fade.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

const QColor kOldLook(0xE0, 0x40, 0x30);
const QColor kNewLook(0x20, 0x50, 0xC0);
const QPoint kBackground(5, 5);

// A window whose look is its background colour, with a line of text on it.
class CrossFade : public ::testing::Test {
protected:
    void SetUp() override { makeHost(); }

    // May be called again within a test. Replacing the host destroys the old one together with its
    // fade, which is its child, so `fade` must be set anew here.
    void makeHost() {
        host = std::make_unique<QWidget>();
        host->setAutoFillBackground(true);
        setLook(kOldLook);
        auto* layout = new QVBoxLayout(host.get());
        layout->addWidget(new QLabel(QStringLiteral("Before")));
        host->resize(240, 120);
        host->show();
        fade = new ThemeCrossFade(host.get());
    }

    void setLook(const QColor& color) {
        QPalette palette = host->palette();
        palette.setColor(QPalette::Window, color);
        host->setPalette(palette);
    }
    // A change of look as the scaffold makes one: fade first, then restyle
    // and make the contents again.
    void change(bool animated, const QColor& to) {
        fade->beginChange(animated);
        setLook(to);
        // Adding the label to the layout makes it a child of the host while the fade runs, which
        // is what could put it above the picture.
        auto* after = new QLabel(QStringLiteral("After"));
        host->layout()->addWidget(after);
        after->show();
        QCoreApplication::processEvents();
    }
    // Holds the fade at `ms` after its start.
    void holdAt(int ms) {
        // Without the pause the clock would move the opacity on between two grabs.
        fade->animation().pause();
        fade->animation().setCurrentTime(ms);
    }
    QImage onScreen() const { return host->grab().toImage(); }
    QColor backgroundOnScreen() const { return onScreen().pixelColor(kBackground); }

    std::unique_ptr<QWidget> host;
    ThemeCrossFade* fade = nullptr;
};

// How far along the way from the old colour to the new one `color` is, 0 to 1.
double shareOfNewLook(const QColor& color) {
    return double(color.blue() - kOldLook.blue()) / double(kNewLook.blue() - kOldLook.blue());
}

TEST_F(CrossFade, ThePictureOfTheOldLookFadesOutOverTheNewOne) {
    const QImage before = onScreen();
    change(true, kNewLook);
    ASSERT_TRUE(fade->isRunning());
    ASSERT_NE(fade->overlay(), nullptr);
    EXPECT_EQ(fade->animation().duration(), 200);

    holdAt(0);
    EXPECT_EQ(onScreen(), before) << "the contents made after the change stay under the picture";

    double lastOpacity = 1.0;
    double lastShare = 0.0;
    // The animation is linear over 200 ms, so the opacities are 0.75, 0.5 and 0.25 and the new
    // look's share grows by about as much. The checks ask for the direction alone, which leaves
    // room for colour rounding.
    for (int ms : {50, 100, 150}) {
        holdAt(ms);
        const double opacity = fade->animation().currentValue().toDouble();
        const double share = shareOfNewLook(backgroundOnScreen());
        EXPECT_LT(opacity, lastOpacity) << ms;
        EXPECT_GT(share, lastShare) << ms;
        EXPECT_LT(share, 1.0) << ms;
        lastOpacity = opacity;
        lastShare = share;
    }

    QSignalSpy finished(fade, &ThemeCrossFade::finished);
    fade->animation().resume();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(fade->isRunning());
    EXPECT_EQ(fade->overlay(), nullptr);
    // Carries out the overlay's deleteLater now, so the search below proves it is gone and not
    // merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->findChild<QWidget*>(QStringLiteral("nuvra_theme_cross_fade")), nullptr);
    EXPECT_EQ(backgroundOnScreen(), kNewLook);
}

TEST_F(CrossFade, WithoutAnimationTheNewLookShowsAtOnce) {
    struct Case {
        const char* name;
        bool fadeUnderWay;
        bool hostShown;
        bool animated;
    };
    // The hidden host asks for animation and still gets none, since there is nothing on screen to
    // fade from.
    for (const Case& c : {Case{"reduced motion", false, true, false}, Case{"reduced motion during a fade", true, true, false},
                          Case{"nothing on screen", false, false, true}}) {
        SCOPED_TRACE(c.name);
        makeHost();
        host->setVisible(c.hostShown);
        QSignalSpy finished(fade, &ThemeCrossFade::finished);
        if (c.fadeUnderWay) change(true, kNewLook);
        change(c.animated, kNewLook);
        EXPECT_FALSE(fade->isRunning());
        EXPECT_EQ(fade->overlay(), nullptr);
        // Ending a running fade reports once; a change that never had a fade reports nothing.
        EXPECT_EQ(finished.count(), c.fadeUnderWay ? 1 : 0);
        EXPECT_EQ(backgroundOnScreen(), kNewLook);
    }
}

TEST_F(CrossFade, AChangeDuringAFadeStartsFromWhatIsOnScreen) {
    change(true, kNewLook);
    holdAt(100);
    const QImage midway = onScreen();
    const QColor third(0x30, 0xA0, 0x40);
    change(true, third);
    ASSERT_TRUE(fade->isRunning());
    // The fade was paused by `holdAt`, so this shows that the second change started it again.
    EXPECT_EQ(fade->animation().state(), QAbstractAnimation::Running);
    holdAt(0);
    EXPECT_EQ(onScreen(), midway);

    // Attached after the restart, so the count covers the end of the second fade.
    QSignalSpy finished(fade, &ThemeCrossFade::finished);
    fade->animation().resume();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(backgroundOnScreen(), third);
}

TEST_F(CrossFade, ThePictureCoversTheHostWhenItIsResized) {
    change(true, kNewLook);
    holdAt(0);
    // The host is visible, so the resize event reaches the filter at once, without processing
    // events first.
    host->resize(320, 200);
    EXPECT_EQ(fade->overlay()->geometry(), host->rect());
}

}  // namespace
}  // namespace nuvra
