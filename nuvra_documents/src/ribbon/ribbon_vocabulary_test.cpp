#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"
#include "nuvra_documents/src/ribbon/document_studio_configuration.h"

#include <QSet>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

TEST(RibbonVocabulary, TextFormsNameTheEnumerationAndTheMember) {
    EXPECT_EQ(textForm(ContextualScope::table), QStringLiteral("ContextualScope.table"));
    EXPECT_EQ(textForm(ContextualScope::control), QStringLiteral("ContextualScope.control"));
    EXPECT_EQ(textForm(RibbonVisibilityPolicy::hideIfUnsupported), QStringLiteral("RibbonVisibilityPolicy.hideIfUnsupported"));
    EXPECT_EQ(textForm(RibbonVisibilityPolicy::disableIfUnsupported),
              QStringLiteral("RibbonVisibilityPolicy.disableIfUnsupported"));
    EXPECT_EQ(textForm(RibbonIcon::bold), QStringLiteral("RibbonIcon.bold"));
    EXPECT_EQ(textForm(RibbonIcon::tableVerticalAlignMiddle), QStringLiteral("RibbonIcon.tableVerticalAlignMiddle"));
    EXPECT_EQ(textForm(RibbonIcon::previewReport), QStringLiteral("RibbonIcon.previewReport"));
    // Each glyph has its own name: a name table out of step with the enumeration repeats or shifts one.
    QSet<QString> names;
    for (RibbonIcon icon : allRibbonIcons()) names.insert(textForm(icon));
    EXPECT_EQ(names.size(), kRibbonIconCount);
    EXPECT_EQ(kRibbonIconCount, 108);
}

TEST(DocumentStudioConfiguration, TheDefaultsHoldTheListsInOrder) {
    const DocumentStudioConfiguration& c = DocumentStudioConfiguration::defaults();
    EXPECT_EQ(c.fontFamilies.size(), 11);
    EXPECT_EQ(c.fontFamilies.front(), QStringLiteral("Arial"));
    EXPECT_EQ(c.fontFamilies.back(), QStringLiteral("Amiri"));
    EXPECT_EQ(c.fontSizes.size(), 16);
    EXPECT_EQ(c.fontSizes.at(3), 11.0);
    EXPECT_EQ(c.zoomLevels, (QList<double>{0.5, 0.75, 1.0, 1.25, 1.5, 2.0}));
    EXPECT_EQ(c.lineSpacings, (QList<double>{1.0, 1.15, 1.5, 2.0}));
    QStringList papers;
    for (const PaperDimension& paper : c.paperSizes) {
        papers.append(paper.id);
        EXPECT_LE(paper.width, paper.height) << paper.id.toStdString() << " is stored in portrait";
    }
    EXPECT_EQ(papers, (QStringList{"a4", "a3", "a5", "letter", "legal"}));
    EXPECT_EQ(c.paperSizes.front(), (PaperDimension{"a4", QStringLiteral("A4 (210 × 297 mm)"), 794, 1123}));
    QStringList margins;
    for (const MarginPreset& preset : c.marginPresets) margins.append(preset.id);
    EXPECT_EQ(margins, (QStringList{"normal", "narrow", "moderate", "wide"}));
    // The margin command takes top, right, bottom, left.
    EXPECT_EQ(c.marginPresets.at(2).toList(), (QList<double>{90, 68, 90, 68}));
    EXPECT_EQ(c.marginPresets.at(3).toList(), (QList<double>{90, 180, 90, 180}));
}

}  // namespace
}  // namespace nuvra::documents
