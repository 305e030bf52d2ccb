#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace nuvra::identifications {

// A dialog whose body scrolls: as tall as its page, but at most 90 % of the
// screen, so the scroll bar appears only when the screen is too short.
inline QSize scrollPageSize(const QWidget* page, int width) {
    const QScreen* screen = page->screen() ? page->screen() : QGuiApplication::primaryScreen();
    const int limit = screen ? screen->availableGeometry().height() * 9 / 10 : 800;
    return {width, std::min(page->sizeHint().height() + 2, limit)};
}

}  // namespace nuvra::identifications
