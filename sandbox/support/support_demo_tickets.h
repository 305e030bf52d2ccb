#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::support {

class SupportTicketStore;

// Tickets of several demo accounts in every status and type, filed through
// the store's own checks; one carries a picture, a PDF and a voice note.
// Once per database, and only when the store holds no ticket yet.
void seedDemoTickets(SandboxServer& server, SupportTicketStore& store);

}  // namespace nuvra::sandbox::support
