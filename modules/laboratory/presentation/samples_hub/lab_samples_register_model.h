#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSet>
#include <QString>

namespace nuvra::lab {

// What every row of a render shares.
struct LabSamplesRegisterContext {
    QSet<QString> capabilities;
    QSet<QString> selection;
    bool actionRunning = false;
    QString language;
};

// The sample rows of one request group in the grouped register. A new page
// updates the rows in place: rows are removed, inserted, moved and changed
// one by one, so a view keeps its scroll, current row and focus.
class LabSamplesRegisterModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { checkColumn, barcodeColumn, typeColumn, testColumn, receivedColumn, statusColumn, actionColumn, columns };
    enum Role {
        uuidRole = Qt::UserRole + 1,
        statusRole,  // the status wire value
        actionRole,  // the row action's name ("btn_accept_sample", ...); empty: none
        actionEnabledRole,
        chosenRole,  // the sample is in the selection
    };

    explicit LabSamplesRegisterModel(QObject* parent = nullptr);

    // Makes the rows those of `samples`; returns how many rows were inserted or changed.
    int update(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context);
    // Shows these samples' rows as they are now, under the context of the last
    // update; samples without a row are left out. Returns how many rows changed.
    int updateRows(const QList<LabSampleDTO>& samples, const LabSamplesRegisterContext& context);
    int rowOf(const QString& uuid) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A check asks for the toggle; the next update shows the outcome.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void toggleRequested(const QString& uuid);

private:
    struct Line {
        QString uuid, barcode, type, test, received, receivedBy, status, action;
        bool actionEnabled = false;
        bool checkable = false;
        bool checkEnabled = false;
        bool chosen = false;
        bool operator==(const Line&) const = default;
    };
    struct Row {
        LabSampleDTO source;
        Line line;
    };
    static Line lineOf(const LabSampleDTO& sample, const LabSamplesRegisterContext& context);
    // Puts `with` at `row`; tells the views when its line changed.
    bool replace(int row, Row with);

    QList<Row> rows_;
    // What the lines were made under, besides the selection.
    QString madeUnder_;
};

}  // namespace nuvra::lab
