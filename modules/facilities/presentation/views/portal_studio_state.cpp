/*
 * Keeps the edited values of a portal apart from portal_, the profile last loaded, saved or
 * fetched after a conflict. Loading copies the profile into the editors, the setters change only
 * the editors, and buildCurrentDraft() lays the editors over portal_. Saving and rebasing replace
 * portal_ but leave the editors alone.
 */
#include "modules/facilities/presentation/views/portal_studio_state.h"

#include "modules/facilities/presentation/views/portal_blocks.h"

namespace nuvra::facilities {

PortalStudioState::PortalStudioState(QString facilityId, QObject* parent)
    : QObject(parent), facilityId_(std::move(facilityId)), slug_(std::make_shared<TextController>()) {
    // The controllers are made once and later only their text changes, so a pointer handed out by
    // title() or description() stays the one in use.
    for (const QString& language : portalLanguages()) {
        titles_.insert(language, std::make_shared<TextController>());
        descriptions_.insert(language, std::make_shared<TextController>());
    }
}

QString servicesLoadErrorText() { return QStringLiteral("تعذر تحميل الخدمات. يمكنك متابعة تحرير بقية البوابة."); }

void PortalStudioState::startLoading() {
    isLoading_ = true;
    loadError_.reset();
    emit changed();
}

void PortalStudioState::failLoading(const QString& error) {
    loadError_ = error;
    isLoading_ = false;
    emit changed();
}

void PortalStudioState::applyLoadedPortal(const PortalProfileDTO& profile) {
    portal_ = profile;
    slug_->setText(profile.slug);
    selectedTheme_ = profile.themeCode;
    visibility_ = profile.visibility;
    defaultLocale_ = profile.defaultLocale;
    blocks_ = profile.blocks;
    for (const QString& language : portalLanguages()) {
        // A language missing from the profile gets empty texts, which also clears what an earlier
        // load left there.
        const Json meta = readObject(profile.localizedMeta, toStdString(language));
        titles_[language]->setText(readText(meta, "title"));
        descriptions_[language]->setText(readText(meta, "description"));
    }
    // The flag and the signal come last, so a listener never renders a half-filled profile.
    isLoading_ = false;
    emit changed();
}

void PortalStudioState::setServices(std::vector<PortalServicePlacementDTO> services) {
    services_ = std::move(services);
    servicesError_.reset();
    emit changed();
}

void PortalStudioState::failServices() {
    services_.clear();
    // With the list emptied, only this error tells a failed load from a facility without services.
    servicesError_ = servicesLoadErrorText();
    emit changed();
}

void PortalStudioState::setPlacementVisible(std::size_t index, bool visible) {
    if (index >= services_.size()) return;
    services_[index] = services_[index].copyWith(visible);
    emit changed();
}

void PortalStudioState::setEditingLocale(const QString& language) {
    if (language == editingLocale_) return;
    editingLocale_ = language;
    emit changed();
}

void PortalStudioState::setDefaultLocale(const QString& language) {
    if (language.isEmpty()) return;
    defaultLocale_ = language;
    emit changed();
}

void PortalStudioState::setVisibility(const QString& visibility) {
    if (visibility.isEmpty()) return;
    visibility_ = visibility;
    emit changed();
}

void PortalStudioState::setSelectedTheme(const QString& code) {
    selectedTheme_ = code;
    emit changed();
}

void PortalStudioState::applyTemplate(std::vector<Json> blocks, const QString& themeCode) {
    // The copy must be taken before the two lines below overwrite its sources. There is one undo
    // step: a second template replaces what the first one stored.
    templateUndo_ = TemplateUndo{copyPortalBlocks(blocks_), selectedTheme_};
    selectedTheme_ = themeCode;
    blocks_ = std::move(blocks);
    emit changed();
}

void PortalStudioState::undoTemplate() {
    if (!templateUndo_) return;
    blocks_ = std::move(templateUndo_->first);
    selectedTheme_ = std::move(templateUndo_->second);
    // Moving the values out leaves the optional set, so without the reset a second undo would put
    // moved-from values into the editors.
    templateUndo_.reset();
    emit changed();
}

void PortalStudioState::setSaving(bool saving) {
    isSaving_ = saving;
    emit changed();
}

void PortalStudioState::applySavedPortal(const PortalProfileDTO& saved) {
    portal_ = saved;
    isSaving_ = false;
    // The undo ends with a save, whereas rebaseOnServerCopy() keeps it, as the user's edits are
    // still unsaved there.
    templateUndo_.reset();
    emit changed();
}

void PortalStudioState::rebaseOnServerCopy(const PortalProfileDTO& server) {
    portal_ = server;
    isSaving_ = false;
    emit changed();
}

QString PortalStudioState::defaultTitle() const {
    // A language outside the portal's own, such as "fr", has no controller, hence the null check.
    const auto field = title(defaultLocale_);
    return field ? field->text().trimmed() : QString();
}

PortalProfileDTO PortalStudioState::buildCurrentDraft() const {
    // Built from nothing rather than merged, so entries of other languages in the loaded profile
    // do not reach the draft.
    Json meta = Json::object();
    for (const QString& language : portalLanguages()) {
        meta[toStdString(language)] = Json{{"title", toStdString(titles_[language]->text().trimmed())},
                                           {"description", toStdString(descriptions_[language]->text().trimmed())}};
    }
    std::vector<Json> blocks;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // Works on a copy, so the editors' block keeps its old numbers. The position decides the
        // order: a first block stored with order 7 goes out with 0.
        Json block = blocks_[i];
        block["schemaVersion"] = 1;
        block["order"] = qint64(i);
        blocks.push_back(std::move(block));
    }
    return portal_->copyWith(
        {std::move(blocks), defaultLocale_, std::move(meta), slug_->text().trimmed(), selectedTheme_, visibility_});
}

}  // namespace nuvra::facilities
