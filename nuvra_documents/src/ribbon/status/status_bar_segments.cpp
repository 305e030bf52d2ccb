/*
 * Turns document counts and the current selection into the ordered texts of the strip. Page,
 * words, characters and zone are always present, while table, image and paper follow only when
 * they apply, so the list has four to seven entries and callers cannot rely on a fixed index after
 * the zone.
 */
#include "nuvra_documents/src/ribbon/status/status_bar_segments.h"

namespace nuvra::documents {

QStringList statusBarSegments(const DocumentStats& stats, const EditorSelectionState& selection,
                              const DocumentStudioLocalizations& texts) {
    const auto t = [&texts](const char* key) { return texts.text(QString::fromLatin1(key)); };
    // One flag drives both suffixes: with 0 words and 3 characters selected, the words still get
    // their (0 …) part.
    const bool anySelected = stats.selectedWords > 0 || stats.selectedCharacters > 0;
    QString words = t("sb_words") + QStringLiteral(": ") + QString::number(stats.words);
    QString characters = t("sb_chars") + QStringLiteral(": ") + QString::number(stats.characters);
    if (anySelected) {
        words += QStringLiteral(" (%1 %2)").arg(QString::number(stats.selectedWords), t("sb_selected"));
        characters += QStringLiteral(" (%1)").arg(stats.selectedCharacters);
    }
    QStringList segments{
        QStringLiteral("%1 %2 %3 %4").arg(t("sb_page"), QString::number(stats.page), t("sb_of"), QString::number(stats.pages)),
        words,
        characters,
        selection.activeZone == QLatin1String("header")   ? t("sb_zone_header")
        : selection.activeZone == QLatin1String("footer") ? t("sb_zone_footer")
                                                          : t("sb_zone_main"),
    };
    if (selection.isTable) segments.append(t("sb_table"));
    if (selection.isImage) segments.append(t("sb_image"));
    const QString paper = stats.paperLabel();
    if (!paper.isEmpty()) segments.append(paper);
    return segments;
}

}  // namespace nuvra::documents
