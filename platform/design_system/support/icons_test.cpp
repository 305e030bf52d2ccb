#include "platform/design_system/support/icons.h"

#include <QDir>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Icon names the screens and controls ask for.
const QStringList kNamesInUse = {
    // controls
    "add", "arrow_back_rounded", "arrow_drop_down_rounded", "arrow_drop_up_rounded", "arrow_forward_rounded",
    "check_circle_outline_rounded", "check_circle_rounded", "check_rounded", "chevron_left", "chevron_right", "clear",
    "close_rounded", "dark_mode_outlined", "delete_outline", "edit", "error_outline_rounded", "first_page",
    "home_outlined", "inbox_outlined", "info_outline_rounded", "keyboard_arrow_down", "language_rounded", "last_page",
    "light_mode_outlined", "lock", "logout_rounded", "menu_rounded", "more_vert_rounded", "person_rounded",
    "qr_code_scanner", "refresh_rounded", "search", "support_agent_rounded", "admin_panel_settings_rounded",
    "warning_amber_rounded", "wifi_off",
    // application scaffold
    "cloud_off", "refresh",
    // home, facility switcher and invitations
    "add_business_outlined", "add_location_alt_outlined", "apps", "business", "hub_outlined", "mail_outline",
    "mark_email_read_outlined", "mark_email_unread_outlined", "skip_next_rounded", "star_rounded", "storefront",
    "swap_horiz_rounded",
    // application icons of the home cards
    "admin_panel_settings_outlined", "apps_rounded", "groups_outlined", "handshake_outlined", "local_hospital_outlined",
    "school_outlined", "science_outlined",
    // sign-in screen
    "analytics_rounded", "bug_report_rounded", "login_rounded", "person_add_rounded", "security_rounded",
    "verified_user_rounded", "visibility_off_rounded", "visibility_rounded",
};

QImage render(const QString& name, int size = 48, const QColor& color = Qt::black) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, QRectF(0, 0, size, size), name, color);
    return image;
}

int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 96;
    }
    return n;
}

QString artifactsDir() {
    QString dir = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("nuvra-artifacts"));
    dir = QDir(dir).filePath(QStringLiteral("design_system"));
    QDir().mkpath(dir);
    return dir;
}

TEST(Icons, EveryNameInUseHasItsOwnGlyph) {
    const QImage fallback = render(QStringLiteral("no_such_icon"));
    for (const QString& name : kNamesInUse) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(isKnownIcon(name));
        EXPECT_TRUE(knownIconNames().contains(name));
        const QImage glyph = render(name);
        EXPECT_NE(glyph, fallback);
        EXPECT_GT(inkedPixels(glyph), 40);
    }
}

TEST(Icons, UnknownNameDrawsASmallRing) {
    for (const QString& name : {QStringLiteral("no_such_icon"), QString(), QStringLiteral("Search")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(isKnownIcon(name));
        const QImage image = render(name);
        EXPECT_EQ(qAlpha(image.pixel(24, 24)), 0);  // hollow centre
        EXPECT_GT(qAlpha(image.pixel(24, 14)), 128);  // radius 5 of 24
        EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    }
}

// Two names share a drawing only where they are meant to be the same icon.
TEST(Icons, OnlyAliasesShareADrawing) {
    QHash<QByteArray, QStringList> byDrawing;
    for (const QString& name : knownIconNames()) {
        const QImage image = render(name);
        byDrawing[QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()))] << name;
    }
    QSet<QStringList> shared;
    for (const QStringList& names : byDrawing) {
        if (names.size() > 1) shared.insert(names);
    }
    const QSet<QStringList> aliases = {
        {"admin_panel_settings_outlined", "admin_panel_settings_rounded"},
        {"apps", "apps_rounded"},
        {"chevron_left", "chevron_left_rounded"},
        {"chevron_right", "chevron_right_rounded"},
        {"clear", "close", "close_rounded"},
        {"keyboard_arrow_down", "keyboard_arrow_down_rounded"},
        {"refresh", "refresh_rounded"},
    };
    EXPECT_EQ(shared, aliases);
}

TEST(Icons, GlyphsTakeTheCallersColourAndStayInTheirBox) {
    const QColor red(200, 20, 30);
    for (const QString& name : knownIconNames()) {
        SCOPED_TRACE(name.toStdString());
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paintIcon(painter, QRectF(8, 8, 24, 24), name, red);
        }
        int offColour = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor px = image.pixelColor(x, y);
                if (px.alpha() < 128) continue;
                if (qAbs(px.red() - red.red()) > 6 || qAbs(px.green() - red.green()) > 6) ++offColour;
                if (x < 7 || y < 7 || x > 32 || y > 32) ++outside;
            }
        }
        EXPECT_EQ(offColour, 0);
        EXPECT_EQ(outside, 0);
    }
}

// The sheet of every glyph at 16, 24 and 48 pixels, for a look by eye.
TEST(Icons, SheetOfEveryGlyph) {
    const QStringList names = knownIconNames();
    const int columns = 6;
    const QSize cell(180, 86);
    const int rows = int((names.size() + columns - 1) / columns);
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(10);
        painter.setFont(font);
        for (int i = 0; i < names.size(); ++i) {
            const QPointF origin((i % columns) * cell.width(), (i / columns) * cell.height());
            double x = origin.x() + 8;
            for (int size : {16, 24, 48}) {
                paintIcon(painter, QRectF(x, origin.y() + 8 + (48 - size), size, size), names[i], QColor(30, 60, 120));
                x += size + 12;
            }
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(origin.x() + 4, origin.y() + 62, cell.width() - 8, 20), Qt::AlignLeft, names[i]);
        }
    }
    const QString path = QDir(artifactsDir()).filePath(QStringLiteral("icons.png"));
    ASSERT_TRUE(sheet.save(path));
    const QImage saved(path);
    ASSERT_EQ(saved.size(), sheet.size());
    // Every cell holds ink where its 48-pixel glyph sits.
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QRect glyph(int((i % columns) * cell.width()) + 8 + 16 + 12 + 24 + 12, (i / columns) * cell.height() + 8, 48, 48);
        int ink = 0;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            for (int x = glyph.left(); x <= glyph.right(); ++x) ink += qGray(saved.pixel(x, y)) < 160;
        }
        EXPECT_GT(ink, 40);
    }
}

}  // namespace
}  // namespace nuvra::design
