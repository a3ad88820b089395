// The prepared-picture runs read their environment once: each executable fixes it before
// the first picture is asked for. BRONTAVIA_PROVA_ESPORTA selects the export run.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

QString cartellaProva;

int main(int argc, char** argv) {
#ifdef BRONTAVIA_RESA
    // Rendered pictures: OpenGL on the X server of scripts/test, else headless.
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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
#ifndef BRONTAVIA_RESA
    ::testing::InitGoogleTest(&argc, argv);
#endif
    return RUN_ALL_TESTS();
}
