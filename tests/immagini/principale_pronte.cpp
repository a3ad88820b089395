// The prepared-picture runs read their environment once: each executable fixes it before
// the first picture is asked for. BRONTAVIA_PROVA_ESPORTA selects the export run.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

QString cartellaProva;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cartella;
    cartellaProva = cartella.path();
#ifdef BRONTAVIA_PROVA_ESPORTA
    qputenv("PV_PROVA", "foto-immagini");
#else
    // Another self-test scenario: its folder must be ignored here.
    qputenv("PV_PROVA", "foto-stecche");
#endif
    qputenv("PV_CARTELLA", QFile::encodeName(cartellaProva));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
