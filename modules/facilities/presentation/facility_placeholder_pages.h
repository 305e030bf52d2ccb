#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra::facilities {

// A page whose screens other workspaces provide: its title and the note
// that it is not available in this build yet.
class FacilityPlaceholderPage : public QWidget {
    Q_OBJECT
public:
    FacilityPlaceholderPage(const QString& titleKey, std::optional<QString> facilityId, QWidget* parent = nullptr);
    const std::optional<QString>& facilityId() const { return facilityId_; }

private:
    std::optional<QString> facilityId_;
};

// The entry to a facility's portal studio.
class FacilityPortalStudioEntryPage : public FacilityPlaceholderPage {
    Q_OBJECT
public:
    explicit FacilityPortalStudioEntryPage(std::optional<QString> facilityId, QWidget* parent = nullptr);
};

}  // namespace nuvra::facilities
