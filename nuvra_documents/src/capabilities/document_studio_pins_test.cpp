/*
 * Checks that the asset digest follows the content of a folder, that the pinned hash agrees with
 * the committed bundle, and that the compatibility check refuses a change in any single field. The
 * fixture and bundle tests read below the source directory, while the change test builds its own
 * temporary folder. The comparison test starts from one accepted feature set and alters one field
 * at a time.
 */
#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "nuvra_documents/src/capabilities/canvas_asset_digest.h"
#include "platform/common/error_kinds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::documents;

namespace {

// Without the environment variable the tests must be started from the source root, as the fixture
// and bundle paths are built on this folder.
QString sourceDir() { return qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath()); }

QByteArray readFile(const QString& path) {
    QFile file(path);
    // EXPECT is used because the fatal ASSERT form cannot return from a function with a result;
    // after a failed open the test goes on with whatever readAll gives.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Three values are written out again here, so changing one of those pins fails the test until this
// copy is changed too. The protocol and the asset hash are taken from the pins themselves.
CanvasEngineFeatureSet pinnedFeatures() {
    CanvasEngineFeatureSet features;
    features.protocolVersion = DocumentStudioPins::protocolVersion();
    features.engineVersion = QStringLiteral("0.9.137");
    features.engineBuildId = QStringLiteral("nuvra-ce-20260922-rtl01");
    features.assetHash = DocumentStudioPins::assetHash();
    features.registryVersion = QStringLiteral("1.0.0");
    return features;
}

}  // namespace

TEST(CanvasAssetDigestTest, ManifestAndDigestOfAKnownFolder) {
    const QString fixtures = sourceDir() + QStringLiteral("/testing/fixtures/document-studio/");
    const QString folder = fixtures + QStringLiteral("asset-bundle");
    // build-info.js at the top carries the digest and is left out; one below is an ordinary file.
    EXPECT_EQ(CanvasAssetDigest::manifest(folder), readFile(fixtures + QStringLiteral("asset-bundle.manifest")));
    // Trimming lets the digest fixture end in a newline; the manifest above is compared byte for
    // byte.
    EXPECT_EQ(CanvasAssetDigest::compute(folder).toLatin1(),
              readFile(fixtures + QStringLiteral("asset-bundle.digest")).trimmed());
}

TEST(CanvasAssetDigestTest, ChangesWithAFileAndIgnoresBuildInfo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString emptyDigest = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // An absent folder and an empty one give the same digest, so neither is reported as an error.
    EXPECT_EQ(CanvasAssetDigest::compute(dir.filePath(QStringLiteral("absent"))), emptyDigest);
    EXPECT_EQ(CanvasAssetDigest::compute(dir.path()), emptyDigest);
    // A failed ASSERT in here leaves only the lambda, not the test that calls it.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("index.html"), "<p>one</p>");
    const QString first = CanvasAssetDigest::compute(dir.path());
    write(QStringLiteral("build-info.js"), "window.__NUVRA_BUILD__ = {};");
    EXPECT_EQ(CanvasAssetDigest::compute(dir.path()), first);
    // WriteOnly truncates the existing file, so this replaces the content under the same name and
    // with the same length; only the bytes can make the digest differ.
    write(QStringLiteral("index.html"), "<p>two</p>");
    EXPECT_NE(CanvasAssetDigest::compute(dir.path()), first);
}

TEST(DocumentStudioPinsTest, AssetPinIsTheDigestOfTheCommittedBundle) {
    EXPECT_EQ(DocumentStudioPins::assetHash(),
              QStringLiteral("sha256:") + CanvasAssetDigest::compute(sourceDir() + QStringLiteral("/assets/document-studio")));
}

// The canvas reports the digest its build wrote into build-info.js; the host
// accepts the one the C++ build computed. All three must be the same value.
TEST(DocumentStudioPinsTest, BuildInfoOfTheCommittedBundleCarriesThePin) {
    const QString bundle = sourceDir() + QStringLiteral("/assets/document-studio");
    ASSERT_TRUE(QFile::exists(bundle + QStringLiteral("/index.html"))) << "the canvas bundle is not committed";
    const QString buildInfo = QString::fromUtf8(readFile(bundle + QStringLiteral("/build-info.js")));
    // The pattern wants exactly 64 lower-case hex digits between the prefix and the closing quote,
    // and captures the prefix with them, so the value can be compared directly with the pin.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"re("assetHash"\s*:\s*"(sha256:[0-9a-f]{64})")re")).match(buildInfo);
    ASSERT_TRUE(match.hasMatch()) << buildInfo.toStdString();
    const QString written = match.captured(1);
    EXPECT_EQ(written, QStringLiteral("sha256:") + CanvasAssetDigest::compute(bundle));
    EXPECT_EQ(written, DocumentStudioPins::assetHash());
}

TEST(DocumentStudioPinsTest, EveryPinIsComparedExactly) {
    EXPECT_NO_THROW(DocumentStudioPins::check(pinnedFeatures()));
    struct Row {
        QString CanvasEngineFeatureSet::*field;
        QString value;
    };
    // Each value is a near miss: another letter case, a higher last number, a trailing space,
    // upper-case hex, or a missing last part. A comparison that trimmed, ignored case or matched
    // prefixes would let one through.
    const Row rows[] = {
        {&CanvasEngineFeatureSet::protocolVersion, QStringLiteral("nuvra.document-studio.V1")},
        {&CanvasEngineFeatureSet::engineVersion, QStringLiteral("0.9.138")},
        {&CanvasEngineFeatureSet::engineBuildId, QStringLiteral("nuvra-ce-20260922-rtl01 ")},
        {&CanvasEngineFeatureSet::assetHash, DocumentStudioPins::assetHash().toUpper()},
        {&CanvasEngineFeatureSet::registryVersion, QStringLiteral("1.0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value.toStdString());
        CanvasEngineFeatureSet features = pinnedFeatures();
        // The features are rebuilt for each row, so exactly one field differs and an error can
        // come only from that field's comparison.
        features.*row.field = row.value;
        try {
            DocumentStudioPins::check(features);
            // Reached only when check returned normally; the failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const StateError& error) {
            EXPECT_EQ(error.text(), "Bad state: Document Studio compatibility mismatch: protocol=" + features.protocolVersion +
                                        ", engine=" + features.engineVersion + ", build=" + features.engineBuildId +
                                        ", asset=" + features.assetHash + ", registry=" + features.registryVersion);
        }
    }
    EXPECT_THROW(DocumentStudioPins::check(CanvasEngineFeatureSet{}), StateError);
}
