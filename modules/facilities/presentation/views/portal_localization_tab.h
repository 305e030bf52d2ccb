#pragma once

#include "platform/design_system/design_forward.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QStackedWidget;

namespace nuvra::facilities {

class PortalStudioState;

// The portal's title and description in each portal language: a chip per
// language and the two fields of the language being edited. The eight
// fields are made once and follow the state's controllers.
class PortalLocalizationTab : public QWidget {
    Q_OBJECT
public:
    explicit PortalLocalizationTab(PortalStudioState& state, QWidget* parent = nullptr);

    void render();

    design::NuvraChip* chip(const QString& language) const { return chips_.value(language); }
    QLabel* heading() const { return heading_; }
    design::NuvraTextField* titleField(const QString& language) const { return titles_.value(language); }
    design::NuvraTextField* descriptionField(const QString& language) const { return descriptions_.value(language); }
    // The fields shown: those of the editing language.
    QWidget* shownFields() const;

private:
    void renderChips();

    PortalStudioState& state_;
    QHash<QString, design::NuvraChip*> chips_;
    QLabel* heading_;
    QStackedWidget* fields_;
    QHash<QString, design::NuvraTextField*> titles_;
    QHash<QString, design::NuvraTextField*> descriptions_;
};

// The chip text of a language: its code in capitals, and on the default
// language " (الافتراضية)".
QString portalLanguageChipText(const QString& language, const QString& defaultLanguage);

}  // namespace nuvra::facilities
