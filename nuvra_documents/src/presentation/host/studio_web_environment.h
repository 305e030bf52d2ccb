#pragma once

namespace nuvra::documents {

// Whether studio views start at all: not in a test run (NUVRA_TEST_RUN) and
// not on the offscreen platform, where the web view cannot draw.
bool studioWebViewsEnabled();

}  // namespace nuvra::documents
