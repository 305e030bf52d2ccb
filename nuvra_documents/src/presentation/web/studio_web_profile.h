#pragma once

#include <QString>

class QWebEngineProfile;

namespace nuvra::documents {

// The studio's own profile: off the record (nothing written to disk), one per
// process, with the clipboard open to script for the ribbon's cut, copy and
// paste and local content kept from remote addresses.
QWebEngineProfile* studioWebProfile();

// Whether the web view can run here: its helper program exists and the
// profile can be made. `reason` says why not.
bool studioWebRuntimeAvailable(QString* reason);

// qwebchannel.js and the shim that gives the page `window.nuvraStudioHost`:
// postMessage(text), and "message" events whose data is the host's text.
// Posts made before the channel is connected are queued.
QString studioChannelScriptSource();

// The name the host's channel object is registered under.
inline constexpr QLatin1String kStudioHostObjectName{"nuvraStudioHost"};

}  // namespace nuvra::documents
