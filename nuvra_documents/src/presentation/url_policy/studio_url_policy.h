#pragma once

#include <QUrl>

namespace nuvra::documents {

// What the studio view does with a navigation of its page.
enum class StudioNavigation { allow, openExternally, refuse };

// Only this view's canvas page (any query) loads in the view; a clicked
// http(s) link goes to the browser; everything else is refused.
StudioNavigation studioNavigationFor(const QUrl& target, const QUrl& canvasPage, bool linkClicked, bool mainFrame);

// Requests of the page: its own loopback origin, data: and blob: only.
bool studioRequestAllowed(const QUrl& request, const QUrl& canvasPage);

// Whether a message posted by the page at `pageUrl` may reach the bridge.
bool studioPageMayTalk(const QUrl& pageUrl, const QUrl& canvasPage);

}  // namespace nuvra::documents
