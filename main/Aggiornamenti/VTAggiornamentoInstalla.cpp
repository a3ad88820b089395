// The install job: download, verification of the package and of the build in it, staging
// beside the install, the relaunch script, or the Downloads folder when the install cannot
// be replaced in place.
#include "VTAggiornamento.h"

#include "Estrazione.h"
#include "Manifesto.h"
#include "Pulizia.h"
#include "Script.h"
#include "VTScaricatore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QFutureWatcher>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

QString erroreSistema(int e) {
    switch (e) {
    case ENOSPC:
    case EDQUOT: return messaggi::spazioEsaurito;
    case EACCES:
    case EPERM: return messaggi::permessoNegato;
    case EROFS: return messaggi::solaLettura;
    default: return QString::fromLocal8Bit(std::strerror(e));
    }
}

namespace messaggi {
inline const QString nonSulServer = QStringLiteral("Il file dell'aggiornamento non è disponibile sul server.");
inline const QString improntaDiversa = QStringLiteral(
    "Il file scaricato non corrisponde a quello pubblicato (impronta diversa): non è stato installato.");
inline const QString nonApribile = QStringLiteral("Impossibile aprire il file dell'aggiornamento.");
inline const QString nessunaApp = QStringLiteral("Nel file scaricato non c'è nessuna app.");
inline const QString nonPreparabile = QStringLiteral("Impossibile preparare la nuova versione.");
}  // namespace messaggi

namespace {
fs::path percorso(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

// The system's failure in the player's words where a player can meet it, else its own text.
QString erroreFile(int e, const QString& altrimenti) {
    const QString italiano = erroreSistema(e);
    return italiano == QString::fromLocal8Bit(std::strerror(e)) ? altrimenti : italiano;
}

// The first folder of `disco`, by name, that holds an info.json.
std::optional<QString> trovaApp(const QString& disco) {
    const QStringList nomi = QDir(disco).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nomi) {
        const QString app = disco + u'/' + n;
        if (QFileInfo(app).isSymLink()) continue;
        if (QFileInfo(app + QStringLiteral("/info.json")).isFile()) return app;
    }
    return std::nullopt;
}
}  // namespace

void VTAggiornamento::installa() {
    if (stato_.caso != Stato::Caso::disponibile) return;
    const VTInfoAggiornamento info = stato_.info;
    infoInCorso_ = info;
    annullato_ = false;
    impostaInInstallazione(true);
    impostaByteScaricati(0);
    impostaByteTotali(info.dimensione);
    impostaStato(Stato::scarica(0));
    QTimer::singleShot(0, this, [this, info] { esegui(info); });
}

void VTAggiornamento::annullaScaricamento() {
    if (stato_.caso != Stato::Caso::scarica || !inInstallazione_) return;
    annullato_ = true;
    // A running transfer ends at once; before it starts and in the pause after it, the job's
    // next step sees the flag.
    if (scaricatore_) scaricatore_->interrompi();
}

void VTAggiornamento::concludiAnnullamento(const VTInfoAggiornamento& info) {
    annullato_ = false;
    if (pacchetto_) pacchetto_->close();
    if (blocco_ >= 0) rimuoviTutto(cartellaLavoro_);  // only this job's, under its lock
    rilasciaBlocco();
    impostaInInstallazione(false);
    impostaStato(Stato::disponibile(info));
}

void VTAggiornamento::fallisci(const QString& messaggio) {
    rilasciaBlocco();
    if (pacchetto_) pacchetto_->close();
    using C = Stato::Caso;
    if (stato_.caso == C::scarica) impostaFaseErrore(0);
    else if (stato_.caso == C::verifica) impostaFaseErrore(1);
    else if (stato_.caso == C::installa) impostaFaseErrore(2);
    impostaStato(Stato::errore(messaggio));
}

void VTAggiornamento::progresso(qint64 ricevuti, qint64 annunciati, qint64 dimensione) {
    // A report that arrives once the download is over must not take the state back.
    if (stato_.caso != Stato::Caso::scarica) return;
    impostaByteScaricati(ricevuti);
    const qint64 totale = dimensione > 0 ? dimensione : (annunciati >= 2 ? annunciati : 1);
    if (byteTotali_ == 0) impostaByteTotali(totale);
    impostaStato(Stato::scarica(std::min(1.0, static_cast<double>(ricevuti) / static_cast<double>(totale))));
}

void VTAggiornamento::esegui(VTInfoAggiornamento info) {
    if (annullato_) return concludiAnnullamento(info);
    // The lock keeps the clean-up of a start and a relaunch script away from the folder.
    if (!QDir().mkpath(ambiente_.cartella)) return fallisci(erroreSistema(errno));
    rilasciaBlocco();
    blocco_ = ::open(QFile::encodeName(ambiente_.cartella + QStringLiteral("/.blocco")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (blocco_ < 0) return fallisci(erroreSistema(errno));
    if (flock(blocco_, LOCK_EX | LOCK_NB) != 0)
        return fallisci(errno == EWOULDBLOCK ? messaggi::bloccoOccupato : erroreSistema(errno));

    cartellaLavoro_ = ambiente_.cartella + QStringLiteral("/lavoro-") + QString::number(info.build);
    rimuoviTutto(cartellaLavoro_);
    std::error_code ec;
    fs::create_directories(percorso(cartellaLavoro_), ec);
    if (!ec) fs::permissions(percorso(cartellaLavoro_), fs::perms::owner_all, ec);
    if (ec) return fallisci(erroreSistema(ec.value()));

    filePacchetto_ = cartellaLavoro_ + u'/' + fatti().nomeApp + u'-' + sanificaVersione(info.versione) +
                     QStringLiteral(".tar.gz");
    pacchetto_ = std::make_unique<QFile>(filePacchetto_);
    errno = 0;
    if (!pacchetto_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fallisci(erroreFile(errno, pacchetto_->errorString()));

    const qint64 tetto = info.dimensione > 0 ? info.dimensione : ambiente_.tettoPacchetto;
    const qint64 dimensione = info.dimensione;
    QPointer<VTAggiornamento> io(this);
    scaricatore_ = new VTScaricatore(pacchetto_.get(), tetto, [io, dimensione](qint64 r, qint64 a) {
        if (io) io->progresso(r, a, dimensione);
    }, this);
    // A host that trickles a byte now and then never trips the 60 s of silence; the whole
    // transfer has its own deadline.
    const qint64 scadenza = scadenzaScaricamento(tetto, ambiente_.scadenzaBase);
    scaricatore_->scarica(&rete_, info.url, 60000, [io, info](EsitoScaricamento e) {
        if (io) io->dopoScaricamento(info, e.errore, e.digest, e.codice, e.byte);
    }, ambiente_.autorita, scadenza);
}

void VTAggiornamento::dopoScaricamento(VTInfoAggiornamento info, QString errore, QByteArray digest, int codice,
                                       qint64 byte) {
    if (scaricatore_) scaricatore_->deleteLater();
    if (annullato_) return concludiAnnullamento(info);
    if (!errore.isEmpty()) return fallisci(errore);
    if (!info.url.isLocalFile() && codice != 200) return fallisci(messaggi::nonSulServer);
    errno = 0;
    if (!pacchetto_->flush()) return fallisci(erroreFile(errno, pacchetto_->errorString()));
    pacchetto_->close();
    impostaByteScaricati(byte);
    impostaStato(Stato::scarica(1));
    QTimer::singleShot(durata(450), this, [this, info, digest] { verificaPacchetto(info, digest); });
}

namespace {
// What a step run off the main thread hands back: an error message, or the app's path.
struct EsitoLavoro {
    std::optional<QString> errore;
    QString app;
};

// Extracts the package, finds the app in it and checks it. Touches files only.
EsitoLavoro apriPacchetto(QString pacchetto, QString disco, qint64 tettoVoci, qint64 tettoByte, FattiBuild attuale,
                          QByteArray dominioBuild, QList<QByteArray> chiaviFirma) {
    if (!QDir().mkpath(disco)) return {erroreSistema(errno), {}};
    if (!estraiPacchetto(pacchetto, disco, tettoVoci, tettoByte)) {
        rimuoviTutto(disco);
        return {messaggi::nonApribile, {}};
    }
    const auto app = trovaApp(disco);
    if (!app) {
        rimuoviTutto(disco);
        return {messaggi::nessunaApp, {}};
    }
    if (auto m = controllaApp(*app, attuale, dominioBuild, chiaviFirma)) {
        rimuoviTutto(disco);
        return {*m, {}};
    }
    return {std::nullopt, *app};
}

// Copies the checked app beside the install and checks the copy again.
// The copy makes files and folders through the player's umask (027, 077…); the modes the
// manifest signs are set again here. Links are never followed: the check that comes next
// judges the result.
bool modiDalManifesto(const QString& radice) {
    QFile f(radice + QStringLiteral("/FIRMA/manifest.json"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const nlohmann::json m = nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
    if (!m.is_object() || !m.contains("voci") || !m["voci"].is_array()) return false;
    for (const auto& v : m["voci"]) {
        if (!v.is_object() || !v.contains("tipo") || !v.contains("percorso") || !v.contains("modo") ||
            !v["tipo"].is_string() || !v["percorso"].is_string() || !v["modo"].is_number_integer())
            continue;
        const std::string tipo = v["tipo"];
        const int modo = v["modo"];
        if ((tipo != "file" && tipo != "cartella") || (modo != 0755 && modo != 0644)) continue;
        const QByteArray p = QFile::encodeName(radice + u'/' + QString::fromStdString(v["percorso"]));
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0) continue;
        if (!(tipo == "file" ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode))) continue;
        if (::chmod(p.constData(), static_cast<mode_t>(modo)) != 0) return false;
    }
    return true;
}

EsitoLavoro preparaCopia(QString app, QString staging, FattiBuild attuale, QByteArray dominioBuild,
                         QList<QByteArray> chiaviFirma) {
    rimuoviTutto(staging);
    std::error_code ec;
    fs::copy(percorso(app), percorso(staging), fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec || !modiDalManifesto(staging)) {
        rimuoviTutto(staging);
        return {messaggi::nonPreparabile, {}};
    }
    if (auto m = controllaApp(staging, attuale, dominioBuild, chiaviFirma)) return {*m, {}};  // the copy stays
    return {std::nullopt, staging};
}
}  // namespace

template <typename Lavoro, typename Poi>
void VTAggiornamento::altrove(Lavoro lavoro, Poi poi) {
    // The watcher belongs to this object, so the answer never reaches a destroyed updater.
    auto* osservatore = new QFutureWatcher<EsitoLavoro>(this);
    connect(osservatore, &QFutureWatcher<EsitoLavoro>::finished, this, [osservatore, poi] {
        osservatore->deleteLater();
        poi(osservatore->result());
    });
    osservatore->setFuture(QtConcurrent::run(std::move(lavoro)));
}

void VTAggiornamento::verificaPacchetto(VTInfoAggiornamento info, QByteArray digest) {
    if (annullato_) return concludiAnnullamento(info);
    impostaStato(Stato::di(Stato::Caso::verifica));
    if (digest != info.sha256.toLatin1()) {
        rimuoviTutto(cartellaLavoro_);
        return fallisci(messaggi::improntaDiversa);
    }
    const QString disco = cartellaLavoro_ + QStringLiteral("/disco");
    const FattiBuild attuale = fatti();
    const Ambiente& a = ambiente_;
    altrove([=, pacchetto = filePacchetto_, tv = a.tettoVoci, tb = a.tettoEstratto, db = a.dominioBuild,
             cf = a.chiaviFirma] { return apriPacchetto(pacchetto, disco, tv, tb, attuale, db, cf); },
            [this, info, disco, attuale](EsitoLavoro e) {
                if (e.errore) return fallisci(*e.errore);
                if (!ambiente_.sostituibile(ambiente_.radice)) return manuale(disco);
                impostaStato(Stato::di(Stato::Caso::installa));
                const QString staging = ambiente_.radice + QStringLiteral(".aggiornamento");
                altrove([=, db = ambiente_.dominioBuild, cf = ambiente_.chiaviFirma, app = e.app] {
                    return preparaCopia(app, staging, attuale, db, cf);
                }, [this, info, disco, staging](EsitoLavoro c) {
                    // The extracted tree goes in any case; a staging copy that failed its
                    // check stays for the next install to replace.
                    rimuoviTutto(disco);
                    if (c.errore) return fallisci(*c.errore);
                    rimuoviTutto(cartellaLavoro_);
                    affidaAlloScript(info, staging);
                });
            });
}

void VTAggiornamento::manuale(const QString& disco) {
    // Cannot replace itself: the package goes to the Downloads folder for the player.
    rimuoviTutto(disco);
    const QString copia = ambiente_.scaricamenti + u'/' + QFileInfo(filePacchetto_).fileName();
    if (ambiente_.scaricamenti.isEmpty()) return fallisci(erroreSistema(ENOENT));
    // The folder the system names may not have been made yet on a fresh account.
    if (!QDir().mkpath(ambiente_.scaricamenti)) return fallisci(erroreSistema(errno));
    if (QFileInfo(copia).isFile() || QFileInfo(copia).isSymLink()) QFile::remove(copia);
    QFile origine(filePacchetto_);
    errno = 0;
    if (!origine.copy(copia)) return fallisci(erroreFile(errno, origine.errorString()));
    rimuoviTutto(cartellaLavoro_);
    rilasciaBlocco();
    impostaInInstallazione(false);
    const QUrl url = QUrl::fromLocalFile(copia);
    impostaStato(Stato::manuale(url));
    ambiente_.apri(url);
}

void VTAggiornamento::affidaAlloScript(const VTInfoAggiornamento& info, const QString& staging) {
    const QString prec = ambiente_.cartella + QStringLiteral("/Versione precedente");
    rimuoviTutto(prec);
    if (!QDir().mkpath(prec)) return fallisci(erroreSistema(errno));
    const QString script = ambiente_.cartella + QStringLiteral("/installa.sh");
    QSaveFile testo(script);
    errno = 0;
    if (!testo.open(QIODevice::WriteOnly) || testo.write(testoScript()) < 0 || !testo.commit())
        return fallisci(erroreFile(errno, testo.errorString()));
    if (::chmod(QFile::encodeName(script).constData(), 0700) != 0) return fallisci(erroreSistema(errno));
    // The helper comes from the running, trusted install, never from the download.
    const QString aiutante = ambiente_.cartella + QStringLiteral("/scambia");
    QFile::remove(aiutante);
    QFile origineAiutante(ambiente_.radice + QStringLiteral("/libexec/scambia"));
    errno = 0;
    if (!origineAiutante.copy(aiutante)) return fallisci(erroreFile(errno, origineAiutante.errorString()));
    if (::chmod(QFile::encodeName(aiutante).constData(), 0700) != 0) return fallisci(erroreSistema(errno));

    if (auto e = ambiente_.avviaStaccato(QStringLiteral("/usr/bin/nohup"),
                                         {QStringLiteral("/bin/sh"), script, QString::number(ambiente_.pid), staging,
                                          ambiente_.radice, prec}))
        return fallisci(*e);

    if (ambiente_.preferenze) {
        ambiente_.preferenze->setValue(QStringLiteral("vt.agg.benvenuto"),
                                       QVariantMap{{QStringLiteral("versione"), info.versione},
                                                   {QStringLiteral("build"), static_cast<qlonglong>(info.build)},
                                                   {QStringLiteral("note"), info.note}});
        ambiente_.preferenze->sync();
    }
    rilasciaBlocco();
    QTimer::singleShot(durata(700), this, [this] {
        impostaStato(Stato::di(Stato::Caso::riavvio));
        QTimer::singleShot(durata(2400), this, [this] { ambiente_.esci(); });
    });
}
