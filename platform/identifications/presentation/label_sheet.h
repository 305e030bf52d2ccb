#pragma once

#include "platform/identifications/codecs/qr_matrix.h"
#include "platform/identifications/services/label_template_dto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace nuvra::identifications {

// What one token's labels carry, made once per token.
struct LabelArtwork {
    QString token;
    std::shared_ptr<const QrMatrix> qr;  // of the "NUVRA-IDV:1:" payload
    std::vector<int> barWidths;          // Code 128 of the bare token
};

struct LabelBlock {
    std::shared_ptr<const LabelArtwork> artwork;
    QString code;  // human-readable code printed on the label
};

// A checked label sheet: one block per printed label, the copies of a token
// together, every block able to carry both codes.
struct LabelSheet {
    QString title;
    double widthMm = 50;
    double heightMm = 25;
    QString stamp;  // one time stamp for the whole sheet
    std::vector<LabelBlock> labels;
};

// Builds and checks the sheet. Throws IdentificationArgumentError without
// tokens, and the codecs' errors for a token a code cannot carry.
LabelSheet planLabelSheet(int copies, const QStringList& displayCodes, const QString& title,
                          const LabelTemplateDTO& labelTemplate, const QStringList& tokens, const QDateTime& now);

// "yyyy-MM-dd HH:mm" with the year unpadded.
QString labelTimeStamp(const QDateTime& moment);

}  // namespace nuvra::identifications
