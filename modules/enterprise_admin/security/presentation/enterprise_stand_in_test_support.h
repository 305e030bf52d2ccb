#pragma once

// For the enterprise pages' tests against the stand-in in this process: the
// families of endpoints a test needs, the demo administrator signed in and
// the enterprise facade made afresh against it. Everything is put back when
// it ends.

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/screenshot_look.h"

#include <initializer_list>
#include <optional>

namespace nuvra::enterprise_test {

// The interface language with its direction, and the screenshots' font for it.
inline void useLanguage(const QString& language) {
    sandbox::testsupport::SignedInStandIn::useLanguage(language);
    testing::ScreenshotLook::useFontFor(language);
}

struct EnterpriseStandIn {
    using Family = void (*)(sandbox::SandboxServer&);

    explicit EnterpriseStandIn(std::initializer_list<Family> families) : server(sandbox::testsupport::quickSettings()) {
        for (const Family family : families) family(server);
        session.emplace(server);
        // The facade's clients are made after the origin points at the stand-in.
        EnterpriseAdminFacade::resetForTesting();
    }
    ~EnterpriseStandIn() {
        session.reset();
        EnterpriseAdminFacade::resetForTesting();
        // The catalogs loaded here must not translate later tests' texts.
        CatalogStore::instance().resetForTesting();
    }
    EnterpriseStandIn(const EnterpriseStandIn&) = delete;
    EnterpriseStandIn& operator=(const EnterpriseStandIn&) = delete;

    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
};

}  // namespace nuvra::enterprise_test
