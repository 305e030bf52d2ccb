/*
 * Tests the channel card and the QR image as real widgets. The card tests pass inputs in and read
 * the result back through chips() and badges(), while the QR tests grab or paint pixels and then
 * decode or probe them. The last test shows both together in Arabic and English and saves a
 * screenshot of each.
 */
#include "modules/education/attendance/presentation/attendance_channel.h"
#include "modules/education/attendance/presentation/attendance_qr_image.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/live_channel_controls_card.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

const QString kArea = QStringLiteral("education");

class LiveChannelWidgets : public EducationWidgetTest {};

// Reads the method codes that the card stores as object names, so the expectations do not depend
// on the language.
QStringList namesOf(const QList<design::NuvraChip*>& chips) {
    QStringList names;
    for (const auto* chip : chips) names << chip->objectName();
    return names;
}

// The red fill exposes pixels the painter leaves alone: a margin that was skipped would stay red
// and fail a check for white.
QImage render(const QrPainter& painter, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    painter.paint(p, QSizeF(side, side));
    return image;
}

TEST_F(LiveChannelWidgets, ChipsInTableOrderAndTheBadgeRules) {
    struct Case {
        const char* name;
        QStringList allowed;
        QSet<QString> active;
        bool advertising;
        bool nfc;
        QStringList chips;
        QStringList badges;  // badge texts in order
    };
    // Expected labels go through the same translation lookup as the card, so the table holds in
    // whichever language is active.
    const Case cases[] = {
        {"empty allowed list shows all", {}, {"qr"}, false, false, {"qr", "code", "wifi_local", "ble", "nfc"}, {}},
        {"table order, not the list's", {"code", "qr"}, {"qr", "code"}, false, false, {"qr", "code"}, {}},
        {"ble without beacon",
         {},
         {"ble"},
         false,
         false,
         {"qr", "code", "wifi_local", "ble", "nfc"},
         {EducationText::et("edu_live_ble_off")}},
        {"all three, in order",
         {},
         {"nfc", "ble", "wifi_local"},
         true,
         true,
         {"qr", "code", "wifi_local", "ble", "nfc"},
         {"Wi-Fi · " + EducationText::et("edu_channel_active_students"), EducationText::et("edu_live_ble_on"),
          EducationText::et("edu_live_nfc_on")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs take the active set first and the allowed list second, the reverse of their
        // order in Case. The empty braces are the toggle callback.
        LiveChannelControlsCard card({c.active, c.allowed, {}, c.advertising, c.nfc, false});
        EXPECT_EQ(namesOf(card.chips()), c.chips);
        QStringList badges;
        for (const auto* badge : card.badges()) badges << badge->label();
        EXPECT_EQ(badges, c.badges);
        for (const auto* chip : card.chips()) EXPECT_EQ(chip->isSelected(), c.active.contains(chip->objectName()));
    }
    // The method nfc is active here but nfcActive is false, so the badge falls back to the text
    // with the student hint.
    LiveChannelControlsCard nfcIdle({{"nfc"}, {}, {}, false, false, false});
    EXPECT_EQ(nfcIdle.badges()[0]->label(), "NFC · " + EducationText::et("edu_channel_active_students"));
}

TEST_F(LiveChannelWidgets, PressingReportsTheMethodUnlessSwitching) {
    QStringList toggled;
    LiveChannelControlsCard card({{"qr"}, {}, [&](const QString& m) { toggled << m; }, false, false, false});
    card.chips()[0]->click();  // already active: still reported
    card.chips()[1]->click();
    EXPECT_EQ(toggled, (QStringList{"qr", "code"}));
    EXPECT_EQ(card.chips()[0]->leadingIcon(), "qr_code");

    // The last value sets switching. The chips are fetched again below because setInputs has built
    // new ones.
    card.setInputs({{"qr"}, {}, [&](const QString& m) { toggled << m; }, false, false, true});
    for (auto* chip : card.chips()) {
        EXPECT_FALSE(chip->isEnabled());
        chip->click();
    }
    // Still the two presses from before the switch; none of the disabled chips added a third.
    EXPECT_EQ(toggled.size(), 2);
}

TEST_F(LiveChannelWidgets, QrRoundTripWithItsQuietZone) {
    // The second token is long and mixes ASCII with a middle dot and Arabic letters, so it tests a
    // denser symbol and non-ASCII text.
    const QString tokens[] = {QStringLiteral("eyJzIjoieDEifQ.c2ln"), QString(300, u'A') + QStringLiteral("·سلام")};
    for (const QString& token : tokens) {
        AttendanceQrImage image;
        image.setToken(token);
        image.resize(400, 400);
        const QImage shot = image.grab().toImage();
        const auto decoded = identifications::readBarcodes(shot);
        // Must stop the test on failure, since the next line reads element 0.
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0].text, token);
    }

    // With all 21 by 21 modules dark, white pixels can only come from the margin around the
    // symbol.
    auto matrix = std::make_shared<const identifications::QrMatrix>(21, 21, std::vector<bool>(21 * 21, true));
    const QrPainter painter(matrix);
    const QImage all = render(painter, 290);  // 29 modules of 10 pixels
    for (int i = 0; i < 290; ++i) {
        // A margin of 4 modules on each side makes 21 + 8 = 29, so at 10 pixels a module the
        // symbol covers pixels 40 to 249. The probes follow the outer top, left and right edges,
        // then rows 39 and 250, the last white row above the symbol and the first one below.
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 39), QPoint(0, i), QPoint(289, i), QPoint(i, 250)}) {
            ASSERT_EQ(all.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
        }
    }
    // The first and last dark pixels on the diagonal; together with the white rows they pin the
    // symbol's exact place.
    EXPECT_EQ(all.pixelColor(40, 40), QColor(Qt::black));
    EXPECT_EQ(all.pixelColor(249, 249), QColor(Qt::black));

    // The same symbol in a new object still repaints; the same object does not.
    const QrPainter same(matrix);
    // Copies the matrix: equal modules behind a different pointer.
    const QrPainter rebuilt(std::make_shared<const identifications::QrMatrix>(*matrix));
    EXPECT_FALSE(same.shouldRepaint(painter));
    EXPECT_TRUE(rebuilt.shouldRepaint(painter));
}

TEST_F(LiveChannelWidgets, NeverMirroredAndScreenshots) {
    // Arabic is written right to left, which gives the layout direction check below its weight.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* card = new LiveChannelControlsCard({{"qr", "ble", "wifi_local"}, {}, {}, true, false, false});
        auto* qr = new AttendanceQrImage;
        qr->setToken(QStringLiteral("eyJzIjoieDEifQ.c2ln"));
        qr->setFixedSize(260, 260);
        layout->addWidget(card);
        layout->addWidget(qr, 0, Qt::AlignHCenter);
        screen.resize(560, 460);
        screen.show();
        // Lets the pending show and layout events run before the widgets are checked and captured.
        QCoreApplication::processEvents();
        EXPECT_EQ(qr->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(card->chips()[0]->text(), EducationText::et("edu_method_qr"));
        // The language suffix keeps the two pictures from sharing a name.
        const QImage shot = nuvra::testing::saveScreenshot(&screen, kArea, QStringLiteral("live_channels_") + language);
        EXPECT_FALSE(shot.isNull());
    }
}

}  // namespace
}  // namespace nuvra::attendance
