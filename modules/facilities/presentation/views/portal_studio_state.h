#pragma once

#include "modules/facilities/contracts/facility_portal_contracts.h"
#include "platform/design_system/support/text_controller.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nuvra::facilities {

// Every editable value of one facility's portal in the studio. Choices
// emit changed() so the tabs render again; typing only changes the field's
// controller, and the texts are read, trimmed, when the draft is built.
class PortalStudioState : public QObject {
    Q_OBJECT
public:
    using TextController = design::NuvraTextController;
    // What applying a template replaced: the blocks and the theme.
    using TemplateUndo = std::pair<std::vector<Json>, QString>;

    explicit PortalStudioState(QString facilityId, QObject* parent = nullptr);

    const QString& facilityId() const { return facilityId_; }

    bool isLoading() const { return isLoading_; }
    bool isSaving() const { return isSaving_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    const std::optional<PortalProfileDTO>& portal() const { return portal_; }
    const std::vector<PortalServicePlacementDTO>& services() const { return services_; }
    const std::optional<QString>& servicesError() const { return servicesError_; }
    const QString& selectedTheme() const { return selectedTheme_; }
    const QString& visibility() const { return visibility_; }
    const QString& defaultLocale() const { return defaultLocale_; }
    const QString& editingLocale() const { return editingLocale_; }
    const std::vector<Json>& blocks() const { return blocks_; }
    const std::optional<TemplateUndo>& templateUndo() const { return templateUndo_; }

    std::shared_ptr<TextController> slug() const { return slug_; }
    // Null for a code outside the four portal languages.
    std::shared_ptr<TextController> title(const QString& language) const { return titles_.value(language); }
    std::shared_ptr<TextController> description(const QString& language) const { return descriptions_.value(language); }

    void startLoading();
    void failLoading(const QString& error);
    // Fills every editor from the profile; the editing language, the
    // template undo and the services stay.
    void applyLoadedPortal(const PortalProfileDTO& profile);
    void setServices(std::vector<PortalServicePlacementDTO> services);
    void failServices();
    void setPlacementVisible(std::size_t index, bool visible);
    void setEditingLocale(const QString& language);
    // Empty choices are ignored.
    void setDefaultLocale(const QString& language);
    void setVisibility(const QString& visibility);
    void setSelectedTheme(const QString& code);
    // The blocks, edited in place; a change that should redraw ends with
    // notifyChanged().
    std::vector<Json>& editableBlocks() { return blocks_; }
    void notifyChanged() { emit changed(); }
    // Replaces blocks and theme, keeping a deep copy of what they were.
    void applyTemplate(std::vector<Json> blocks, const QString& themeCode);
    // Gives back what the last template replaced.
    void undoTemplate();
    void setSaving(bool saving);
    // Takes over the saved profile; the editors keep what they show.
    void applySavedPortal(const PortalProfileDTO& saved);
    // After a save conflict: the server's copy becomes the loaded profile
    // (its content hash included) while the editors keep the user's edits,
    // which the next save re-applies over it.
    void rebaseOnServerCopy(const PortalProfileDTO& server);

    // The trimmed title of the default language; empty when there is none.
    QString defaultTitle() const;
    // The loaded profile with the six edited fields; requires a portal.
    PortalProfileDTO buildCurrentDraft() const;

signals:
    void changed();

private:
    QString facilityId_;
    bool isLoading_ = true;
    bool isSaving_ = false;
    std::optional<QString> loadError_;
    std::optional<PortalProfileDTO> portal_;
    std::vector<PortalServicePlacementDTO> services_;
    std::optional<QString> servicesError_;
    QString selectedTheme_ = QStringLiteral("nuvra-blue");
    std::optional<TemplateUndo> templateUndo_;
    QString visibility_ = QStringLiteral("PUBLIC");
    QString defaultLocale_ = QStringLiteral("ar");
    QString editingLocale_ = QStringLiteral("ar");
    std::shared_ptr<TextController> slug_;
    QHash<QString, std::shared_ptr<TextController>> titles_;
    QHash<QString, std::shared_ptr<TextController>> descriptions_;
    std::vector<Json> blocks_;
};

// The message of a services load that failed.
QString servicesLoadErrorText();

}  // namespace nuvra::facilities
