#pragma once

#include <QStringList>

namespace nuvra {

// Whether Qt Multimedia's back end can play sound on this machine. Qt's
// GStreamer back end crashes instead of failing when an element it links is
// not installed (a desktop without the base or good plugins), so every media
// user asks here before it creates a player. Checked once per process; the
// first negative answer is logged once.
class MediaBackend {
public:
    static bool canPlay();

    // The elements a playback pipeline needs that are not installed; empty
    // when nothing is missing or the back end is not GStreamer.
    static QStringList missingPlaybackElements();
};

}  // namespace nuvra
