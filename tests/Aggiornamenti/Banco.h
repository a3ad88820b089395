#pragma once
// Shared fixture: a temporary tree, keys made for the run, fake install folders
// signed by the publishing code, a signed list, and an environment for the updater.
#include "Ambiente.h"
#include "Pubblica.h"
#include "VTAggiornamento.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <ostream>

// Readable values in the tests' failure reports.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const VTAggiornamento::Stato& s, std::ostream* os) {
    *os << "caso " << static_cast<int>(s.caso);
    if (!s.messaggio.isEmpty()) *os << " \"" << s.messaggio.toStdString() << '"';
    if (!s.file.isEmpty()) *os << ' ' << s.file.toString().toStdString();
}

/// Runs the event loop until `condizione` holds or `ms` pass; answers the condition.
inline bool aspetta(const std::function<bool()>& condizione, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!condizione()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QByteArray leggiFile(const QString& percorso);
void scriviFile(const QString& percorso, const QByteArray& dati);

/// Reaches the updater's private state for the cases no public path leads to quickly.
struct AccessoProva {
    static void imposta(VTAggiornamento& a, VTAggiornamento::Stato s) { a.impostaStato(std::move(s)); }
    static void progresso(VTAggiornamento& a, qint64 r, qint64 n, qint64 d) { a.progresso(r, n, d); }
    static void benvenuto(VTAggiornamento& a, VTInfoAggiornamento i) {
        a.benvenuto_ = std::move(i);
        emit a.benvenutoChanged();
    }
    static void inCorso(VTAggiornamento& a, VTInfoAggiornamento i) { a.infoInCorso_ = std::move(i); }
    static void fase(VTAggiornamento& a, int f) { a.impostaFaseErrore(f); }
    static void inInstallazione(VTAggiornamento& a, bool v) { a.impostaInInstallazione(v); }
};

struct Banco {
    QTemporaryDir tmp;
    CoppiaChiavi chiaviElenco = generaChiavi();
    CoppiaChiavi chiaviBuild = generaChiavi();
    QByteArray dominio, dominioBuild;

    QMap<QByteArray, QByteArray> variabili;
    std::unique_ptr<QSettings> preferenze;
    QList<QStringList> avviati;   // program then arguments
    QList<QUrl> aperti;
    int uscite = 0;
    bool sostituibile = true;
    qint64 tettoPacchetto = 4LL << 30;
    qint64 scadenzaBase = 300'000;
    std::optional<QString> erroreAvvio;

    Banco();
    QString percorso(const QString& rel) const { return tmp.path() + u'/' + rel; }

    /// An install folder: info.json, bin/brontavia (a real x86-64 program), libexec/scambia,
    /// a library with its link and a resource.
    void creaInstallazione(const QString& radice, qint64 build, const QString& identificatore = "it.brontavia.gioco");
    /// Signs a tree's manifest with the test build key (or another secret key).
    void firma(const QString& radice, const QByteArray& segreta = {});
    /// Packs `radice` as `<uscita>` with one top-level folder `nome`.
    void impacchetta(const QString& radice, const QString& nome, const QString& uscita);
    /// Writes a list and its signature; answers the list's path.
    QString scriviElenco(const QString& nome, const QByteArray& testo);

    /// The updater's environment with the running install at `radice`.
    Ambiente ambiente(const QString& radice);
};

/// A running install of build 40 at opt/Brontavia and a signed package of build 41.
struct BancoInstalla : Banco {
    QString radice = percorso("opt/Brontavia");
    QString pacchetto = percorso("rilascio/Brontavia-2.41-linux-x86_64.tar.gz");

    BancoInstalla();
    /// Packs build 41 again, with `cambia` applied to its tree before it is signed.
    void ripubblica(const std::function<void(const QString& albero)>& cambia);
    /// The release of the package at `url`, with the package's digest and size.
    VTInfoAggiornamento info(const QUrl& url) const;
    /// Offers `i` and installs it; false when the job has not settled in time.
    bool installa(VTAggiornamento& a, const VTInfoAggiornamento& i);
    QString lavoro() const { return percorso("dati/Brontavia/Aggiornamenti/lavoro-41"); }
};
