// A stand-in for the game in the updater's whole-chain test: the real updater over the real
// system (preferences, folders, nohup, the script, the helper, setsid), with the test's keys,
// time scale and certification authority read from "prova.txt" beside the install folder
// (four lines: the list's key, the build key, the scale, the authority's PEM file), since
// this is a test program and not the product. It notes its start and any welcome in files
// beside its install folder, and quits by itself after a few seconds when no install is
// under way.
#include "Crittografia.h"
#include "VTAggiornamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSslCertificate>
#include <QTimer>

namespace {
// Written whole or not at all: the test reads a mark as soon as it appears.
void nota(const QString& file, const QByteArray& testo) {
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(testo);
        f.commit();
    }
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brontavia"));
    QCoreApplication::setApplicationName(QStringLiteral("Brontavia"));
    Ambiente a = Ambiente::predefinito();
    QFile prova(QFileInfo(a.radice).absolutePath() + QStringLiteral("/prova.txt"));
    if (!prova.open(QIODevice::ReadOnly)) return 2;
    const QList<QByteArray> righe = prova.readAll().split('\n');
    if (righe.size() < 4) return 2;
    a.chiavePubblica = righe[0].trimmed();
    a.chiaviFirma = {righe[1].trimmed()};
    a.scalaTempi = righe[2].trimmed().toDouble();
    a.autorita = QSslCertificate::fromPath(QString::fromUtf8(righe[3].trimmed()));

    const FattiBuild fatti = FattiBuild::leggi(a.radice);
    const QString accanto = QFileInfo(a.radice).absolutePath() + QStringLiteral("/segni/");
    QDir().mkpath(accanto);
    nota(accanto + QStringLiteral("avviato-") + QString::number(fatti.build),
         QByteArray::number(QCoreApplication::applicationPid()));

    VTAggiornamento ag(a);
    ag.avvia();
    if (ag.benvenuto())
        nota(accanto + QStringLiteral("benvenuto-") + QString::number(fatti.build), ag.benvenuto()->versione.toUtf8());
    QTimer::singleShot(4000, &app, [&] {
        if (!ag.inInstallazione()) QCoreApplication::quit();
    });
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);  // never outlive the test
    return app.exec();
}
