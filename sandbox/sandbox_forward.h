#pragma once

// The stand-in's types that headers name only by reference or pointer,
// declared once so a header need not pull in the server or its stores.
namespace nuvra::sandbox {
class ResourceStore;
class SandboxDatabase;
class SandboxServer;
class UserDirectory;
struct Caller;
struct ResourceRow;
struct SandboxRequest;
struct ScopeRule;
struct UserAccount;
}  // namespace nuvra::sandbox
