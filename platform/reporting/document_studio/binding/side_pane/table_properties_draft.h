#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::reporting {

// The data pane's working copy of one table's presentation and columns,
// kept by the table's id so typed values survive rebuilds.
struct TablePropertiesDraft {
    std::optional<QString> loadedTableId;
    // The binding spec as JSON text when the copy was taken.
    QString loadedSpecText;
    Json presentation = Json::object();
    Json columns = Json::array();

    // Takes a copy of `table` unless it is the loaded one; true when it did.
    bool prepare(const documents::DocumentStudioReportBinding& table);
    void load(const documents::DocumentStudioReportBinding& table);
    // The binding's spec changed since the copy was taken.
    bool isStale(const documents::DocumentStudioReportBinding& current) const;
    // kTableColourWarning when any of the four colours is no "#RRGGBB" after trimming.
    std::optional<QString> colourProblem() const;
    // The current spec with presentation and columns replaced by the copy.
    Json appliedSpec(const documents::DocumentStudioReportBinding& current) const;

    double number(const char* key) const;
    // A typed number that parses is clamped and stored.
    bool storeTypedNumber(const char* key, const QString& text, double lower, double upper);
    bool storeTypedColumnWidth(int column, const QString& text);
    double columnWidth(int column) const;
    QString columnAlignment(int column) const;
    bool columnWraps(int column) const;
    QString columnName(int column) const;
};

// The spec as the freshness check compares it.
QString specText(const documents::DocumentStudioReportBinding& binding);

}  // namespace nuvra::reporting
