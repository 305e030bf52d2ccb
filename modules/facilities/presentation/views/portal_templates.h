#pragma once

#include "platform/common/json.h"

#include <QColor>
#include <QString>

#include <vector>

namespace nuvra::facilities {

// A ready-made portal page: its texts, theme and kinds of block in order.
struct PortalTemplate {
    QString title;
    QString category;
    QString description;
    QString themeCode;
    QString icon;
    std::vector<QString> blockKinds;
};

// The five templates, in display order.
const std::vector<PortalTemplate>& portalTemplates();
// A fresh block list for the template; ids are unique among its blocks.
std::vector<Json> buildPortalTemplateBlocks(const PortalTemplate& portalTemplate, qint64 ms);
QString portalTemplateConfirmText(const PortalTemplate& portalTemplate);
QString portalTemplateAppliedText(const PortalTemplate& portalTemplate);

struct PortalTheme {
    QString code;
    QColor colour;
    QString label;
};
// The six approved themes, in display order.
const std::vector<PortalTheme>& portalThemes();

}  // namespace nuvra::facilities
