#pragma once

namespace nuvra::documents {

// Whether the web engine must run without its sandbox: Chromium refuses to
// start it for root (a container, a CI box) and then ends the whole process.
bool webEngineSandboxMustBeOff(unsigned effectiveUser);

// For root, turns the web engine's sandbox off (QTWEBENGINE_DISABLE_SANDBOX)
// and says so once in the log; call before the engine starts. True when the
// sandbox is off.
bool applyWebEngineSandboxRule(unsigned effectiveUser);

// The rule for this process's effective user.
bool applyWebEngineSandboxRule();

}  // namespace nuvra::documents
