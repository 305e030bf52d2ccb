#include "platform/design_system/support/icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <cmath>
#include <functional>

namespace nuvra::design {

namespace {

// Every glyph is drawn on a 24 x 24 grid.
using Draw = std::function<void(QPainter&, const QColor&)>;

QPen strokePen(const QColor& color, double width = 2.0) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void polyline(QPainter& p, const QColor& c, std::initializer_list<QPointF> points, double width = 2.0) {
    p.setPen(strokePen(c, width));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    p.drawPath(path);
}

void ring(QPainter& p, const QColor& c, QPointF centre, double r, double width = 2.0) {
    p.setPen(strokePen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
}

void disc(QPainter& p, const QColor& c, QPointF centre, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, r, r);
}

// The area a stroke of `width` covers, so glyphs can cut gaps out of it.
QPainterPath strokeArea(const QPainterPath& path, double width = 2.0) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

QPainterPath linePath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath circlePath(QPointF centre, double r) {
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

void fill(QPainter& p, const QColor& c, const QPainterPath& path) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void outline(QPainter& p, const QColor& c, const QPainterPath& path, double width = 2.0) {
    p.setPen(strokePen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath envelopePath(const QRectF& box) {
    QPainterPath path;
    path.addRoundedRect(box, 2, 2);
    path.moveTo(box.left() + 0.5, box.top() + 1.5);
    path.lineTo(box.center().x(), box.top() + box.height() * 0.5);
    path.lineTo(box.right() - 0.5, box.top() + 1.5);
    return path;
}

QPainterPath shieldPath() {
    QPainterPath path;
    path.moveTo(12, 2.5);
    path.lineTo(19.5, 5.5);
    path.lineTo(19.5, 11);
    path.cubicTo(19.5, 15.8, 16.3, 19.6, 12, 21.5);
    path.cubicTo(7.7, 19.6, 4.5, 15.8, 4.5, 11);
    path.lineTo(4.5, 5.5);
    path.closeSubpath();
    return path;
}

// A map pin whose head is a circle at `centre`, pointing down to `tipY`.
QPainterPath pinPath(QPointF centre, double r, double tipY) {
    const double d = tipY - centre.y();
    const double spread = qRadiansToDegrees(std::acos(r / d));
    QPainterPath path;
    path.moveTo(centre.x(), tipY);
    const double start = 270 + spread;
    path.lineTo(centre.x() + r * std::cos(qDegreesToRadians(start)), centre.y() - r * std::sin(qDegreesToRadians(start)));
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), start, 360 - 2 * spread);
    path.closeSubpath();
    return path;
}

QPainterPath eyePath() {
    QPainterPath path;
    path.moveTo(2, 12);
    path.quadTo(12, 2.5, 22, 12);
    path.quadTo(12, 21.5, 2, 12);
    path.closeSubpath();
    return path;
}

void storefront(QPainter& p, const QColor& c, double width) {
    outline(p, c, linePath({{4.5, 4}, {19.5, 4}, {21, 9}, {3, 9}, {4.5, 4}}), width);
    polyline(p, c, {{9, 4}, {8.5, 9}}, width);
    polyline(p, c, {{15, 4}, {15.5, 9}}, width);
    polyline(p, c, {{4.5, 9}, {4.5, 20}, {19.5, 20}, {19.5, 9}}, width);
    polyline(p, c, {{10, 20}, {10, 14.5}, {14, 14.5}, {14, 20}}, width);
}

QPainterPath cloudPath() {
    QPainterPath cloud = circlePath({7.5, 14.5}, 3.8);
    cloud = cloud.united(circlePath({12.5, 10.5}, 5.2));
    cloud = cloud.united(circlePath({17.2, 14.8}, 3.5));
    QPainterPath base;
    base.addRect(QRectF(7.5, 12, 9.7, 6.3));
    return cloud.united(base).simplified();
}

const QHash<QString, Draw>& glyphs() {
    static const QHash<QString, Draw> table = [] {
        QHash<QString, Draw> t;
        auto chevronLeft = [](QPainter& p, const QColor& c) { polyline(p, c, {{15, 6}, {9, 12}, {15, 18}}); };
        auto chevronRight = [](QPainter& p, const QColor& c) { polyline(p, c, {{9, 6}, {15, 12}, {9, 18}}); };
        t["chevron_left"] = chevronLeft;
        t["chevron_left_rounded"] = chevronLeft;
        t["chevron_right"] = chevronRight;
        t["chevron_right_rounded"] = chevronRight;
        t["first_page"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{17, 6}, {11, 12}, {17, 18}});
            polyline(p, c, {{7, 6}, {7, 18}});
        };
        t["last_page"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{7, 6}, {13, 12}, {7, 18}});
            polyline(p, c, {{17, 6}, {17, 18}});
        };
        auto down = [](QPainter& p, const QColor& c) { polyline(p, c, {{6, 9}, {12, 15}, {18, 9}}); };
        t["keyboard_arrow_down"] = down;
        t["keyboard_arrow_down_rounded"] = down;
        t["arrow_drop_down_rounded"] = [](QPainter& p, const QColor& c) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(QPolygonF({{7, 10}, {17, 10}, {12, 15}}));
        };
        t["arrow_drop_up_rounded"] = [](QPainter& p, const QColor& c) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(QPolygonF({{7, 14}, {17, 14}, {12, 9}}));
        };
        t["arrow_back_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{19, 12}, {5, 12}});
            polyline(p, c, {{11, 6}, {5, 12}, {11, 18}});
        };
        t["arrow_forward_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{5, 12}, {19, 12}});
            polyline(p, c, {{13, 6}, {19, 12}, {13, 18}});
        };
        t["menu_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{4, 7}, {20, 7}});
            polyline(p, c, {{4, 12}, {20, 12}});
            polyline(p, c, {{4, 17}, {20, 17}});
        };
        auto close = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{6, 6}, {18, 18}});
            polyline(p, c, {{18, 6}, {6, 18}});
        };
        t["close"] = close;
        t["close_rounded"] = close;
        t["clear"] = close;
        t["refresh_rounded"] = [](QPainter& p, const QColor& c) {
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 290 * 16);
            polyline(p, c, {{15, 4}, {18.5, 6.5}, {15.5, 9.5}});
        };
        auto check = [](QPainter& p, const QColor& c) { polyline(p, c, {{5, 12.5}, {10, 17}, {19, 7}}); };
        t["check_rounded"] = check;
        t["check_circle_outline_rounded"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 12}, 9);
            polyline(p, c, {{8, 12.5}, {11, 15.5}, {16.5, 9}});
        };
        t["check_circle_rounded"] = [](QPainter& p, const QColor& c) {
            disc(p, c, {12, 12}, 10);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            polyline(p, Qt::black, {{8, 12.5}, {11, 15.5}, {16.5, 9}}, 2.2);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        };
        t["error_outline_rounded"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 12}, 9);
            polyline(p, c, {{12, 7.5}, {12, 13}});
            disc(p, c, {12, 16.5}, 1.2);
        };
        t["info_outline_rounded"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 12}, 9);
            polyline(p, c, {{12, 11}, {12, 16.5}});
            disc(p, c, {12, 7.5}, 1.2);
        };
        t["warning_amber_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{12, 3.5}, {21, 19.5}, {3, 19.5}, {12, 3.5}});
            polyline(p, c, {{12, 9.5}, {12, 14}});
            disc(p, c, {12, 17}, 1.1);
        };
        t["home_outlined"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{3, 11}, {12, 4}, {21, 11}});
            polyline(p, c, {{6, 9.5}, {6, 20}, {18, 20}, {18, 9.5}});
            polyline(p, c, {{10, 20}, {10, 14}, {14, 14}, {14, 20}});
        };
        t["search"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {10, 10}, 6);
            polyline(p, c, {{14.5, 14.5}, {20, 20}});
        };
        t["qr_code_scanner"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{3, 8}, {3, 3}, {8, 3}});
            polyline(p, c, {{16, 3}, {21, 3}, {21, 8}});
            polyline(p, c, {{21, 16}, {21, 21}, {16, 21}});
            polyline(p, c, {{8, 21}, {3, 21}, {3, 16}});
            polyline(p, c, {{6, 12}, {18, 12}});
        };
        t["wifi_off"] = [](QPainter& p, const QColor& c) {
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(2, 5, 20, 20), 45 * 16, 90 * 16);
            p.drawArc(QRectF(6, 9, 12, 12), 45 * 16, 90 * 16);
            disc(p, c, {12, 18.5}, 1.5);
            polyline(p, c, {{4, 4}, {20, 20}});
        };
        t["lock"] = [](QPainter& p, const QColor& c) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(5, 10, 14, 11), 2, 2);
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(8, 4, 8, 10), 0, 180 * 16);
            polyline(p, c, {{8, 9}, {8, 10}});
            polyline(p, c, {{16, 9}, {16, 10}});
        };
        t["inbox_outlined"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{4, 13}, {4, 19}, {20, 19}, {20, 13}, {17, 5}, {7, 5}, {4, 13}});
            polyline(p, c, {{4, 13}, {9, 13}, {10, 15.5}, {14, 15.5}, {15, 13}, {20, 13}});
        };
        t["dark_mode_outlined"] = [](QPainter& p, const QColor& c) {
            QPainterPath moon;
            moon.addEllipse(QPointF(12, 12), 8, 8);
            QPainterPath bite;
            bite.addEllipse(QPointF(16, 8.5), 7, 7);
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawPath(moon.subtracted(bite));
        };
        t["light_mode_outlined"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 12}, 4);
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.translate(12, 12);
                p.rotate(45.0 * i);
                polyline(p, c, {{0, -7.5}, {0, -9.5}});
                p.restore();
            }
        };
        t["language_rounded"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 12}, 9, 1.6);
            p.setPen(strokePen(c, 1.6));
            p.drawEllipse(QPointF(12, 12), 4, 9);
            polyline(p, c, {{3, 12}, {21, 12}}, 1.6);
        };
        t["person_rounded"] = [](QPainter& p, const QColor& c) {
            disc(p, c, {12, 8}, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(4, 14, 16, 7), 3.5, 3.5);
        };
        t["support_agent_rounded"] = [](QPainter& p, const QColor& c) {
            disc(p, c, {12, 11}, 4);
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(4, 3, 16, 16), 0, 180 * 16);
            polyline(p, c, {{4, 11}, {4, 14}});
            polyline(p, c, {{20, 11}, {20, 15}, {15, 18}});
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(6, 17.5, 12, 3.5), 1.7, 1.7);
        };
        t["admin_panel_settings_rounded"] = [](QPainter& p, const QColor& c) {
            // A shield guarding a person.
            outline(p, c, shieldPath(), 1.8);
            disc(p, c, {12, 9.3}, 2.3);
            QPainterPath shoulders;
            shoulders.moveTo(7.9, 16.2);
            shoulders.cubicTo(8.6, 13.4, 15.4, 13.4, 16.1, 16.2);
            shoulders.cubicTo(15, 17.8, 13.6, 18.9, 12, 19.6);
            shoulders.cubicTo(10.4, 18.9, 9, 17.8, 7.9, 16.2);
            fill(p, c, shoulders);
        };
        t["logout_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{10, 4}, {5, 4}, {5, 20}, {10, 20}});
            polyline(p, c, {{10, 12}, {20, 12}});
            polyline(p, c, {{16, 8}, {20, 12}, {16, 16}});
        };
        t["add"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{12, 5}, {12, 19}});
            polyline(p, c, {{5, 12}, {19, 12}});
        };
        t["delete_outline"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{4, 6}, {20, 6}});
            polyline(p, c, {{9, 6}, {9, 4}, {15, 4}, {15, 6}});
            polyline(p, c, {{6, 6}, {7, 20}, {17, 20}, {18, 6}});
        };
        t["edit"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{4, 20}, {5, 15}, {15, 5}, {19, 9}, {9, 19}, {4, 20}});
        };
        t["more_vert_rounded"] = [](QPainter& p, const QColor& c) {
            disc(p, c, {12, 5}, 1.8);
            disc(p, c, {12, 12}, 1.8);
            disc(p, c, {12, 19}, 1.8);
        };
        t.insert("refresh", t.value("refresh_rounded"));
        t.insert("admin_panel_settings_outlined", t.value("admin_panel_settings_rounded"));
        auto apps = [](QPainter& p, const QColor& c) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) p.drawRoundedRect(QRectF(4 + 6.5 * col, 4 + 6.5 * row, 3.5, 3.5), 0.8, 0.8);
            }
        };
        t["apps"] = apps;
        t["apps_rounded"] = apps;
        t["business"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{3.5, 20}, {3.5, 4}, {12, 4}, {12, 20}}, 1.8);
            polyline(p, c, {{12, 9}, {20.5, 9}, {20.5, 20}}, 1.8);
            polyline(p, c, {{2, 20}, {22, 20}}, 1.8);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            for (double y : {6.5, 10.5, 14.5}) {
                p.drawRect(QRectF(5.7, y, 2, 2));
                p.drawRect(QRectF(8.7, y, 2, 2));
            }
            for (double y : {12.0, 15.5}) {
                p.drawRect(QRectF(14.3, y, 2, 2));
                p.drawRect(QRectF(17.3, y, 2, 2));
            }
        };
        t["storefront"] = [](QPainter& p, const QColor& c) { storefront(p, c, 2.0); };
        t["add_business_outlined"] = [](QPainter& p, const QColor& c) {
            p.save();
            p.scale(0.72, 0.72);
            storefront(p, c, 2.0 / 0.72);
            p.restore();
            polyline(p, c, {{19, 13.5}, {19, 21.5}});
            polyline(p, c, {{15, 17.5}, {23, 17.5}});
        };
        t["add_location_alt_outlined"] = [](QPainter& p, const QColor& c) {
            outline(p, c, pinPath({10, 10.5}, 6.5, 21.5));
            ring(p, c, {10, 10.5}, 2.2, 1.8);
            polyline(p, c, {{19.5, 1.8}, {19.5, 8.2}});
            polyline(p, c, {{16.3, 5}, {22.7, 5}});
        };
        t["mail_outline"] = [](QPainter& p, const QColor& c) { outline(p, c, envelopePath(QRectF(3, 5.5, 18, 13))); };
        t["mark_email_unread_outlined"] = [](QPainter& p, const QColor& c) {
            const QPainterPath envelope = strokeArea(envelopePath(QRectF(2.5, 6, 17.5, 13)));
            fill(p, c, envelope.subtracted(circlePath({19, 6}, 4.6)));
            disc(p, c, {19, 6}, 3.1);
        };
        t["mark_email_read_outlined"] = [](QPainter& p, const QColor& c) {
            const QPainterPath check = linePath({{13.5, 18}, {16.3, 20.8}, {21.8, 15}});
            const QPainterPath envelope = strokeArea(envelopePath(QRectF(2.5, 4.5, 18, 13)));
            fill(p, c, envelope.subtracted(strokeArea(check, 6)));
            outline(p, c, check);
        };
        t["hub_outlined"] = [](QPainter& p, const QColor& c) {
            const QPointF centre(12, 12.5);
            ring(p, c, centre, 3, 1.8);
            for (const QPointF node : {QPointF(12, 4), QPointF(4.6, 18.5), QPointF(19.4, 18.5)}) {
                ring(p, c, node, 2.2, 1.8);
                const QPointF d = node - centre;
                const QPointF u = d / std::hypot(d.x(), d.y());
                polyline(p, c, {centre + u * 3, node - u * 2.2}, 1.8);
            }
        };
        t["skip_next_rounded"] = [](QPainter& p, const QColor& c) {
            p.setPen(strokePen(c, 1.5));
            p.setBrush(c);
            p.drawPolygon(QPolygonF({{6.5, 6.5}, {14.5, 12}, {6.5, 17.5}}));
            p.drawRoundedRect(QRectF(16, 6.5, 1.6, 11), 0.8, 0.8);
        };
        t["swap_horiz_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{4, 8}, {19, 8}});
            polyline(p, c, {{15.5, 4.5}, {19, 8}, {15.5, 11.5}});
            polyline(p, c, {{20, 16}, {5, 16}});
            polyline(p, c, {{8.5, 12.5}, {5, 16}, {8.5, 19.5}});
        };
        t["star_rounded"] = [](QPainter& p, const QColor& c) {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 ? 4.2 : 9.2;
                const double a = qDegreesToRadians(-90.0 + 36.0 * i);
                star << QPointF(12 + r * std::cos(a), 12.8 + r * std::sin(a));
            }
            p.setPen(strokePen(c, 1.5));
            p.setBrush(c);
            p.drawPolygon(star);
        };
        t["science_outlined"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{10, 3.5}, {10, 9.5}, {4.6, 18.8}, {5.6, 20.5}, {18.4, 20.5}, {19.4, 18.8}, {14, 9.5}, {14, 3.5}});
            polyline(p, c, {{8.5, 3.5}, {15.5, 3.5}});
            polyline(p, c, {{7.3, 14.5}, {16.7, 14.5}});
        };
        t["school_outlined"] = [](QPainter& p, const QColor& c) {
            outline(p, c, linePath({{12, 4}, {22, 9}, {12, 14}, {2, 9}, {12, 4}}), 1.8);
            QPainterPath gown;
            gown.moveTo(6, 11.2);
            gown.lineTo(6, 15.5);
            gown.quadTo(12, 20.5, 18, 15.5);
            gown.lineTo(18, 11.2);
            outline(p, c, gown, 1.8);
            polyline(p, c, {{22, 9}, {22, 15.5}}, 1.8);
        };
        t["local_hospital_outlined"] = [](QPainter& p, const QColor& c) {
            p.setPen(strokePen(c));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2.5, 2.5);
            polyline(p, c, {{12, 7.5}, {12, 16.5}}, 2.4);
            polyline(p, c, {{7.5, 12}, {16.5, 12}}, 2.4);
        };
        t["groups_outlined"] = [](QPainter& p, const QColor& c) {
            ring(p, c, {12, 8}, 2.8, 1.7);
            ring(p, c, {5, 10.5}, 2.1, 1.7);
            ring(p, c, {19, 10.5}, 2.1, 1.7);
            QPainterPath middle;
            middle.moveTo(6.5, 19.5);
            middle.lineTo(6.5, 18);
            middle.arcTo(QRectF(6.5, 13, 11, 10), 180, -180);
            middle.lineTo(17.5, 19.5);
            middle.closeSubpath();
            outline(p, c, middle, 1.7);
            QPainterPath sides;
            sides.moveTo(1.3, 19.5);
            sides.lineTo(1.3, 18);
            sides.arcTo(QRectF(1.3, 14.2, 7.4, 7.6), 180, -95);
            sides.moveTo(22.7, 19.5);
            sides.lineTo(22.7, 18);
            sides.arcTo(QRectF(15.3, 14.2, 7.4, 7.6), 0, 95);
            outline(p, c, sides, 1.7);
        };
        t["handshake_outlined"] = [](QPainter& p, const QColor& c) {
            // Two cuffs, the right hand's thumb hooked over the left hand's fingers.
            polyline(p, c, {{1.5, 6}, {1.5, 14}}, 1.8);
            polyline(p, c, {{22.5, 6}, {22.5, 14}}, 1.8);
            polyline(p, c, {{22.5, 7}, {17.5, 6.5}, {12.5, 9}, {9.5, 11.5}, {10.8, 13}, {15.5, 10.5}, {21, 15.5}, {17.5, 19}}, 1.8);
            polyline(p, c, {{1.5, 7}, {6, 6.5}, {11, 7.5}}, 1.8);
            polyline(p, c, {{1.5, 13}, {4, 14}, {11, 20.5}, {13, 20.5}}, 1.8);
            polyline(p, c, {{7, 15.5}, {10, 18.3}}, 1.6);
            polyline(p, c, {{13.2, 15.5}, {16, 18.3}}, 1.6);
            polyline(p, c, {{11.5, 17}, {14.5, 19.8}}, 1.6);
        };
        t["analytics_rounded"] = [](QPainter& p, const QColor& c) {
            p.setPen(strokePen(c, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2.5, 2.5);
            polyline(p, c, {{8, 16.5}, {8, 12.5}});
            polyline(p, c, {{12, 16.5}, {12, 7.5}});
            polyline(p, c, {{16, 16.5}, {16, 10.5}});
        };
        t["bug_report_rounded"] = [](QPainter& p, const QColor& c) {
            QPainterPath body;
            body.addEllipse(QPointF(12, 14.5), 5, 6.3);
            body.addEllipse(QPointF(12, 8), 3.3, 2.8);
            QPainterPath stripes;
            stripes.addRect(QRectF(6, 12.2, 12, 1.5));
            stripes.addRect(QRectF(6, 16, 12, 1.5));
            fill(p, c, body.simplified().subtracted(stripes));
            polyline(p, c, {{10, 5.8}, {8.5, 3.2}}, 1.7);
            polyline(p, c, {{14, 5.8}, {15.5, 3.2}}, 1.7);
            for (const auto& [from, to] : {std::pair{QPointF(7.2, 11), QPointF(3.5, 9.5)}, {QPointF(7, 14.8), QPointF(3, 14.8)},
                                           {QPointF(7.4, 18.3), QPointF(3.8, 20)}}) {
                polyline(p, c, {from, to}, 1.7);
                polyline(p, c, {QPointF(24 - from.x(), from.y()), QPointF(24 - to.x(), to.y())}, 1.7);
            }
        };
        t["login_rounded"] = [](QPainter& p, const QColor& c) {
            polyline(p, c, {{14, 4}, {19, 4}, {19, 20}, {14, 20}});
            polyline(p, c, {{4, 12}, {14, 12}});
            polyline(p, c, {{10, 8}, {14, 12}, {10, 16}});
        };
        t["person_add_rounded"] = [](QPainter& p, const QColor& c) {
            disc(p, c, {14.5, 8}, 3.8);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(7, 14, 15, 7), 3.5, 3.5);
            polyline(p, c, {{5, 6}, {5, 12}});
            polyline(p, c, {{2, 9}, {8, 9}});
        };
        t["verified_user_rounded"] = [](QPainter& p, const QColor& c) {
            fill(p, c, shieldPath().subtracted(strokeArea(linePath({{8.3, 12}, {11, 14.7}, {15.8, 9.5}}), 2.2)));
        };
        t["security_rounded"] = [](QPainter& p, const QColor& c) {
            const QPainterPath shield = shieldPath();
            outline(p, c, shield, 1.8);
            QPainterPath quarters;
            quarters.addRect(QRectF(0, 0, 12, 12));
            quarters.addRect(QRectF(12, 12, 12, 12));
            fill(p, c, shield.intersected(quarters));
        };
        t["visibility_rounded"] = [](QPainter& p, const QColor& c) {
            outline(p, c, eyePath());
            disc(p, c, {12, 12}, 3.3);
        };
        t["visibility_off_rounded"] = [](QPainter& p, const QColor& c) {
            const QPainterPath slash = linePath({{4, 3.5}, {20, 20.5}});
            const QPainterPath eye = strokeArea(eyePath()).united(circlePath({12, 12}, 3.3));
            fill(p, c, eye.subtracted(strokeArea(slash, 5.5)));
            outline(p, c, slash);
        };
        t["cloud_off"] = [](QPainter& p, const QColor& c) {
            const QPainterPath slash = linePath({{4, 3.5}, {20.5, 21}});
            fill(p, c, strokeArea(cloudPath(), 1.9).subtracted(strokeArea(slash, 5.5)));
            outline(p, c, slash);
        };
        return t;
    }();
    return table;
}

}  // namespace

bool isKnownIcon(const QString& name) { return glyphs().contains(name); }

QStringList knownIconNames() {
    QStringList names = glyphs().keys();
    names.sort();
    return names;
}

void paintIcon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 24.0, rect.height() / 24.0);
    const auto it = glyphs().constFind(name);
    if (it != glyphs().constEnd()) {
        (*it)(painter, color);
    } else {
        ring(painter, color, {12, 12}, 5);
    }
    painter.restore();
}

QPixmap iconPixmap(const QString& name, int size, const QColor& color, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintIcon(painter, QRectF(0, 0, size, size), name, color);
    return pixmap;
}

QIcon themedIcon(const QString& name, int size, const QColor& color) {
    QIcon icon;
    const QPixmap pixmap = iconPixmap(name, size, color);
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Active);
    icon.addPixmap(pixmap, QIcon::Selected);
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * 0.38f);
    icon.addPixmap(iconPixmap(name, size, faded), QIcon::Disabled);
    return icon;
}

}  // namespace nuvra::design
