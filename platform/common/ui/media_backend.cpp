/*
 * Finds out whether sound can be played by asking GStreamer for the elements that playback needs.
 * canPlay() rests on missingPlaybackElements(), and both keep their first answer for the life of
 * the process, so plugins installed later count after a restart.
 */
#include "platform/common/ui/media_backend.h"

#include <QLoggingCategory>

#ifdef NUVRA_HAVE_GSTREAMER
#include <gst/gst.h>
#endif

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcMedia, "nuvra.media")

#ifdef NUVRA_HAVE_GSTREAMER
// What Qt's GStreamer player and audio output build their pipelines from.
constexpr const char* kPlaybackElements[] = {
    "uridecodebin", "input-selector", "queue",         "identity", "fakesink",      "videoconvert",
    "videoscale",   "audioconvert",   "audioresample", "volume",   "autoaudiosink",
};

// An unset or empty variable counts as GStreamer; another back end makes the element check
// pointless.
bool usesGStreamer() {
    const QByteArray chosen = qgetenv("QT_MEDIA_BACKEND");
    return chosen.isEmpty() || chosen == "gstreamer";
}
#endif

// In a build without NUVRA_HAVE_GSTREAMER the list stays empty, so canPlay() gives true.
QStringList findMissingElements() {
    QStringList missing;
#ifdef NUVRA_HAVE_GSTREAMER
    if (!usesGStreamer()) return missing;
    GError* error = nullptr;
    // Must come before the factory lookups. Unlike gst_init(), it reports a failure instead of
    // ending the program.
    if (!gst_init_check(nullptr, nullptr, &error)) {
        if (error != nullptr) g_error_free(error);
        return {QStringLiteral("gstreamer")};
    }
    for (const char* name : kPlaybackElements) {
        GstElementFactory* factory = gst_element_factory_find(name);
        if (factory == nullptr) {
            missing << QString::fromLatin1(name);
        } else {
            // The lookup returned a reference that belongs to the caller.
            gst_object_unref(factory);
        }
    }
#endif
    return missing;
}

}  // namespace

QStringList MediaBackend::missingPlaybackElements() {
    static const QStringList missing = findMissingElements();
    return missing;
}

bool MediaBackend::canPlay() {
    // The static initialiser runs once, so the warning is logged at most once.
    static const bool usable = [] {
        const QStringList missing = missingPlaybackElements();
        if (missing.isEmpty()) return true;
        qCWarning(lcMedia).noquote() << "Sound is off: the media back end lacks" << missing.join(QStringLiteral(", "))
                                     << "(install the GStreamer base and good plugins)";
        return false;
    }();
    return usable;
}

}  // namespace nuvra
