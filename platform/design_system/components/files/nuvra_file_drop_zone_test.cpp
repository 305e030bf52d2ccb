/*
 * Parameterised tests that drive a drop zone with synthetic mouse presses and direct calls to its
 * paste coroutine, once per layout direction. Each zone is built by makeZone(), whose callbacks do
 * nothing but record into the fixture's counters and the pasted list. press() delivers an event
 * synchronously, so the menu can be inspected as soon as it returns, while paste results are
 * awaited. The records belong to the fixture and not to a zone, so they add up over all zones made
 * within one test.
 */
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"

#include "platform/design_system/components/files/files_test_fixture.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointingDevice>

namespace nuvra::design {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

class FileDropZoneTest : public testsupport::FilesFixture {
protected:
    // The label becomes the zone's child, so a press can be aimed at the content or at the zone
    // around it. Leaving withPaste false keeps onPasteText as an empty std::function, which is how
    // the optional callback is tested.
    NuvraFileDropZone* makeZone(bool enabled = true, bool withPaste = true) {
        auto* content = new QLabel(QStringLiteral("conversation"));
        content->setMinimumSize(300, 200);
        NuvraFileDropZoneParams params;
        params.onFilesDropped = [this](const std::vector<DroppedFile>&) { ++drops; };
        if (withPaste) params.onPasteText = [this](const QString& text) { pasted.push_back(text); };
        params.onAttach = [this] { ++attaches; };
        params.enabled = enabled;
        params.dropHint = QStringLiteral("Drop files here");
        params.pasteLabel = QStringLiteral("Paste");
        params.attachLabel = QStringLiteral("Attach file");
        return place(new NuvraFileDropZone(content, params));
    }

    static void press(QWidget* target, Qt::MouseButton button, Qt::MouseButtons buttons, bool fromTouch = false) {
        // Static because the event keeps only a pointer to its device; one touch screen serves
        // every call and outlives each event.
        static const QPointingDevice touch(QStringLiteral("test touch screen"), 4242, QInputDevice::DeviceType::TouchScreen,
                                           QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
        const QPointF local(20, 20);
        // button is the one that changed and buttons is the full set held down. A right press with
        // the left button held therefore differs from a plain one only in the second value.
        QMouseEvent event(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier,
                          fromTouch ? &touch : QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(target, &event);
    }

    std::vector<QString> pasted;
    int attaches = 0;
    int drops = 0;
};

TEST_P(FileDropZoneTest, OnlyAPlainRightMouseClickOnAnEnabledZoneOpensTheMenu) {
    struct Case {
        const char* name;
        bool enabled;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        bool fromTouch;
        bool opens;
    };
    const Case cases[] = {
        {"right click", true, Qt::RightButton, Qt::RightButton, false, true},
        {"left click", true, Qt::LeftButton, Qt::LeftButton, false, false},
        {"right with left held", true, Qt::RightButton, Qt::RightButton | Qt::LeftButton, false, false},
        {"right from touch", true, Qt::RightButton, Qt::RightButton, true, false},
        {"disabled zone", false, Qt::RightButton, Qt::RightButton, false, false},
    };
    for (const Case& c : cases) {
        // The same press goes to the bare zone and to its child, since the child is a separate
        // widget that receives events of its own.
        for (bool onContent : {false, true}) {
            NuvraFileDropZone* zone = makeZone(c.enabled);
            press(onContent ? zone->child() : static_cast<QWidget*>(zone), c.button, c.buttons, c.fromTouch);
            EXPECT_EQ(zone->menu() != nullptr, c.opens) << c.name << (onContent ? " on the content" : " on the zone");
            // The open menu is closed while its zone still exists; the zone is then deleted so the
            // next case starts without it.
            if (zone->menu()) zone->menu()->close();
            delete zone;
        }
    }
}

TEST_P(FileDropZoneTest, TheMenuOffersPasteThenAttachAndAttachCallsTheOwnerOnce) {
    NuvraFileDropZone* zone = makeZone();
    press(zone, Qt::RightButton, Qt::RightButton);
    ASSERT_NE(zone->menu(), nullptr);
    const QList<QAction*> actions = zone->menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->objectName(), "file_drop_menu_paste");
    EXPECT_EQ(actions[0]->text(), "Paste");
    EXPECT_EQ(actions[1]->objectName(), "file_drop_menu_attach");
    EXPECT_EQ(actions[1]->text(), "Attach file");
    EXPECT_EQ(zone->menu()->layoutDirection(), GetParam());
    nuvra::testing::saveScreenshot(zone->menu(), QStringLiteral("design_system"),
                                   QStringLiteral("file_drop_zone_menu_") + directionName());
    actions[1]->trigger();
    EXPECT_EQ(attaches, 1);
    EXPECT_TRUE(pasted.empty());

    press(zone, Qt::RightButton, Qt::RightButton);
    ASSERT_NE(zone->menu(), nullptr);
    zone->menu()->close();  // dismissed
    // Still 1 from the trigger above, so closing the menu without a choice added no call.
    EXPECT_EQ(attaches, 1);
    EXPECT_TRUE(pasted.empty());
    EXPECT_EQ(drops, 0);
    EXPECT_FALSE(zone->isDragging());
    EXPECT_FALSE(zone->findChild<QWidget*>(QStringLiteral("file_drop_overlay"))->isVisible());
    EXPECT_EQ(zone->focusPolicy(), Qt::NoFocus);
}

TEST_P(FileDropZoneTest, PastePassesPlainTextUnchangedAndNothingElse) {
    struct Case {
        const char* name;
        std::optional<QString> text;
        bool image;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases{
        {"text", QStringLiteral("abc"), false, QStringLiteral("abc")},
        {"spaces only", QStringLiteral("  "), false, QStringLiteral("  ")},
        {"empty text", QString(), false, std::nullopt},
        {"nothing", std::nullopt, false, std::nullopt},
        {"an image only", std::nullopt, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Emptied for each case, because the wait below ends on the first recorded text and a
        // leftover entry would end it at once.
        pasted.clear();
        clipboard->text_ = c.text;
        clipboard->image_ = c.image ? std::optional<QImage>(QImage(2, 2, QImage::Format_ARGB32)) : std::nullopt;
        NuvraFileDropZone* zone = makeZone();
        press(zone, Qt::RightButton, Qt::RightButton);
        ASSERT_NE(zone->menu(), nullptr);
        zone->menu()->actions()[0]->trigger();
        // Pasting is a coroutine, so its text may arrive after trigger() returns. Cases that
        // expect nothing use up the full 100 ms before the list is checked.
        waitUntil([&] { return !pasted.empty(); }, std::chrono::milliseconds(100));
        if (c.expected) {
            // Asserts rather than expects, because the next line indexes the first element.
            ASSERT_EQ(pasted.size(), 1u) << c.name;
            EXPECT_EQ(pasted[0], *c.expected) << c.name;
        } else {
            EXPECT_TRUE(pasted.empty()) << c.name;
        }
        delete zone;
    }
}

TEST_P(FileDropZoneTest, PasteDoesNothingWhenDisabledWithoutCallbackOrOffScreen) {
    clipboard->text_ = QStringLiteral("abc");
    NuvraFileDropZone* disabled = makeZone(false);
    // paste() is called directly, as a disabled zone opens no menu to trigger it from.
    runTask(disabled->paste());
    NuvraFileDropZone* noCallback = makeZone(true, false);
    runTask(noCallback->paste());
    NuvraFileDropZone* hidden = makeZone();
    hidden->hide();
    runTask(hidden->paste());
    // One check covers all three zones, since they share the list and nothing clears it in
    // between.
    EXPECT_TRUE(pasted.empty());

    // Turning the zone off takes effect at once.
    NuvraFileDropZone* zone = makeZone();
    // A copy is edited and handed back, so the callbacks and labels stay as they were and enabled
    // is the one difference.
    NuvraFileDropZoneParams params = zone->params();
    params.enabled = false;
    zone->setParams(params);
    press(zone, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(zone->menu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Directions, FileDropZoneTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         testsupport::directionLabel);

}  // namespace
}  // namespace nuvra::design
