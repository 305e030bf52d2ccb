#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

namespace nuvra::facilities {

class PortalStudioState;

// The portal's address, default language, visibility and live status.
class PortalOverviewTab : public QWidget {
    Q_OBJECT
public:
    explicit PortalOverviewTab(PortalStudioState& state, QWidget* parent = nullptr);

    void render();

    design::NuvraTextField* slugField() const { return slug_; }
    QLabel* addressCaption() const { return address_; }
    QComboBox* languageBox() const { return language_; }
    QComboBox* visibilityBox() const { return visibility_; }
    QLabel* statusLine() const { return status_; }
    // Hidden until the portal has gone live.
    QLabel* activationLine() const { return activation_; }

private:
    void renderAddress();

    PortalStudioState& state_;
    design::NuvraTextField* slug_;
    QLabel* address_;
    QComboBox* language_;
    QComboBox* visibility_;
    QLabel* status_;
    QLabel* activation_;
};

// The host of the public portal site: NUVRA_PORTAL_HOST, else
// "portal.nuvra.local".
QString portalPublicHost();
// "https://" + the host + "/f/" + the slug.
QString portalPublicAddress(const QString& slug);

}  // namespace nuvra::facilities
