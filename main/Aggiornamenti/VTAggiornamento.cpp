/*
 * Holds the updater's state and drives its checks, from the timers set up in avvia() or from the
 * menu. controlla() reads the signed list and turns the outcome into a state; the setters store a
 * value and signal it only when it changes, and the card's getters derive their texts from these
 * fields through `sovrapposizione`. `infoInCorso_` keeps the release being installed once the
 * state no longer carries it, which lets a failed install be retried or offered again. A failed
 * install's card outlives quiet checks until it is closed.
 */
#include "VTAggiornamento.h"

#include "Elenco.h"
#include "Pulizia.h"
#include "Sovrapposizione.h"
#include "VTScaricatore.h"

#include <QFile>
#include <QSettings>
#include <QTimer>

#include <thread>

#include <unistd.h>

namespace {
const QString chiaveDataElenco = QStringLiteral("vt.agg.dataElenco");
}  // namespace

// Compares just the field that belongs to the current case, ignoring leftovers in the others.
// impostaStato() relies on this: a new payload field missing here would change without a signal.
bool VTAggiornamento::Stato::operator==(const Stato& o) const {
    if (caso != o.caso) return false;
    switch (caso) {
    case Caso::disponibile: return info == o.info;
    case Caso::scarica: return frazione == o.frazione;
    case Caso::manuale: return file == o.file;
    case Caso::errore: return messaggio == o.messaggio;
    default: return true;
    }
}

VTAggiornamento::VTAggiornamento(Ambiente ambiente, QObject* parent)
    : QObject(parent), ambiente_(std::move(ambiente)) {
    // The card's getters mix several fields, so these signals all feed `cambiato`, one notice for
    // whatever is derived from them. A new field that a getter reads needs its signal in this
    // list.
    for (auto segnale : {&VTAggiornamento::statoChanged, &VTAggiornamento::byteScaricatiChanged,
                         &VTAggiornamento::byteTotaliChanged, &VTAggiornamento::inInstallazioneChanged,
                         &VTAggiornamento::faseErroreChanged, &VTAggiornamento::benvenutoChanged})
        connect(this, segnale, this, &VTAggiornamento::cambiato);
    if (ambiente_.preferenze) {
        const QVariant v = ambiente_.preferenze->value(QStringLiteral("vt.agg.controllo"));
        // A value of another type is ignored and the time of the last check stays unset.
        if (v.metaType() == QMetaType::fromType<QDateTime>()) ultimoControllo_ = v.toDateTime();
    }
}

VTAggiornamento::~VTAggiornamento() { rilasciaBlocco(); }

VTAggiornamento& VTAggiornamento::shared() {
    // Created on first use and not deleted here, so the destructor does not run at program exit;
    // the system then closes the lock's descriptor with the process.
    static VTAggiornamento* unico = new VTAggiornamento(Ambiente::predefinito());
    return *unico;
}

bool VTAggiornamento::attivo() const {
    // A build with no product has no list to ask for.
    if (!fatti().prodotto) return false;
    // Inside a sandbox or a Flatpak or Snap package the program is not a folder it can replace by
    // itself.
    for (const char* v : {"APP_SANDBOX_CONTAINER_ID", "FLATPAK_ID", "SNAP"})
        if (ambiente_.variabile(v)) return false;
    return true;
}

bool VTAggiornamento::occupato() const {
    using C = Stato::Caso;
    const C c = stato_.caso;
    // disponibile, manuale, errore, aggiornato and inattivo are resting states, from which a new
    // check may start.
    return c == C::scarica || c == C::controllo || c == C::verifica || c == C::installa || c == C::riavvio;
}

std::optional<VTInfoAggiornamento> VTAggiornamento::nuova() const {
    // The release travels inside the state only while it is on offer. Once an install runs, or its
    // error card is open, it comes from infoInCorso_.
    if (stato_.caso == Stato::Caso::disponibile) return stato_.info;
    if (inInstallazione_) return infoInCorso_;
    return std::nullopt;
}

QString VTAggiornamento::indirizzo() const {
    if (auto v = ambiente_.variabile("VT_AGGIORNAMENTI_MANIFEST")) return QString::fromUtf8(*v);
    return ambiente_.base + u'/' + fatti().prodotto.value_or(QString()) + QStringLiteral("/linux.json");
}

// Scales the delays together: with scalaTempi 0.5, 15000 becomes 7500. Fractions of a millisecond
// are dropped.
int VTAggiornamento::durata(int ms) const { return static_cast<int>(ms * ambiente_.scalaTempi); }

void VTAggiornamento::controlla(bool silenzioso, std::function<void()> fatto) {
    // `fatto` is called even when no check starts, so a caller waiting for it is not left hanging.
    if (!attivo() || occupato()) {
        if (fatto) fatto();
        return;
    }
    // A quiet check shows nothing while it runs, and it leaves the state alone if it fails.
    if (!silenzioso) impostaStato(Stato::di(Stato::Caso::controllo));
    RegoleElenco regole;
    regole.prodotto = fatti().prodotto.value_or(QString());
    regole.versioneGlibc = ambiente_.versioneGlibc;
    regole.dominio = ambiente_.dominio;
    regole.chiavi = {ambiente_.chiavePubblica};
    regole.autorita = ambiente_.autorita;
    if (ambiente_.preferenze)
        regole.dataMinima = dataElenco(ambiente_.preferenze->value(chiaveDataElenco).toString());
    // The answer comes later, when this object may be gone. In that case nothing is touched and
    // `fatto` is not called.
    QPointer<VTAggiornamento> io(this);
    leggiElenco(&rete_, indirizzo(), ambiente_.tettoElenco, 15000, regole, [io, silenzioso, fatto](EsitoElenco esito) {
        if (!io) return;
        // Recorded before the outcome is looked at, so a failed check counts as the last check
        // too.
        io->ultimoControllo_ = io->ambiente_.adesso();
        emit io->ultimoControlloChanged();
        if (io->ambiente_.preferenze) io->ambiente_.preferenze->setValue(QStringLiteral("vt.agg.controllo"), io->ultimoControllo_);
        if (const QString* m = std::get_if<QString>(&esito)) {
            if (!silenzioso) io->impostaStato(Stato::errore(*m));
        } else {
            const auto& info = std::get<VTInfoAggiornamento>(esito);
            // The newest list's date, so that an older signed list is never taken again.
            if (QSettings* p = io->ambiente_.preferenze) {
                const QDateTime data = dataElenco(info.data);
                const QDateTime finora = dataElenco(p->value(chiaveDataElenco).toString());
                // The stored date moves forward only: an equal or older one is not written, and an
                // unreadable stored one gives way to any valid date. It returns as dataMinima at
                // the next check.
                if (data.isValid() && (!finora.isValid() || data > finora)) {
                    p->setValue(chiaveDataElenco, info.data.trimmed());
                    p->sync();
                }
            }
            // A failed install's card stays until it is closed; a quiet check that replaced it
            // would also leave the install marked as running.
            const bool schedaAperta = io->stato_.caso == Stato::Caso::errore && io->inInstallazione_;
            if (silenzioso && schedaAperta) {
                // nothing: the card and the release it names stay as they are
            } else if (io->fatti().build < info.build) {
                io->impostaStato(Stato::disponibile(info));
                // With this variable set to 1 the install starts without asking. The state is set
                // to disponibile first, as in riprova().
                if (io->ambiente_.variabile("VT_AGGIORNA_AUTO") == QByteArray("1")) io->installa();
            } else {
                // The same build lands here, and so does a lower one: running 120 against a listed
                // 120 or 119.
                io->impostaStato(Stato::di(Stato::Caso::aggiornato));
            }
        }
        // Last, so that avvisoDopoControllo(), called from it, sees the final state.
        if (fatto) fatto();
    });
}

void VTAggiornamento::chiudiErrore() {
    impostaInInstallazione(false);
    // The release that failed is offered again, so closing the card does not lose the update; with
    // none known the updater goes idle.
    impostaStato(infoInCorso_ ? Stato::disponibile(*infoInCorso_) : Stato::di(Stato::Caso::inattivo));
}

void VTAggiornamento::chiudiManuale() {
    if (stato_.caso == Stato::Caso::manuale) impostaStato(Stato::di(Stato::Caso::inattivo));
}

void VTAggiornamento::riprova() {
    // Without a release from an earlier attempt there is nothing to install.
    if (!infoInCorso_) return;
    impostaStato(Stato::disponibile(*infoInCorso_));
    installa();
}

// The field is written before the signal, so a slot that reads it back sees the new value. The
// equality test keeps repeated progress values from redrawing the card; the setters below work the
// same way.
void VTAggiornamento::impostaStato(Stato s) {
    if (stato_ == s) return;
    stato_ = std::move(s);
    emit statoChanged();
}

void VTAggiornamento::impostaByteScaricati(qint64 v) {
    if (byteScaricati_ == v) return;
    byteScaricati_ = v;
    emit byteScaricatiChanged();
}

void VTAggiornamento::impostaByteTotali(qint64 v) {
    if (byteTotali_ == v) return;
    byteTotali_ = v;
    emit byteTotaliChanged();
}

void VTAggiornamento::impostaInInstallazione(bool v) {
    if (inInstallazione_ == v) return;
    inInstallazione_ = v;
    emit inInstallazioneChanged();
}

void VTAggiornamento::impostaFaseErrore(int v) {
    if (faseErrore_ == v) return;
    faseErrore_ = v;
    emit faseErroreChanged();
}

void VTAggiornamento::rilasciaBlocco() {
    if (blocco_ >= 0) ::close(blocco_);  // closing drops the flock
    // Reset so that a second call does nothing: the system may already have given the old number
    // to another file.
    blocco_ = -1;
}

void VTAggiornamento::avvia() {
    if (!attivo() || avviato_) return;
    // Set before anything else, so a second call cannot double the timers or the clean-up thread.
    avviato_ = true;
    const FattiBuild f = fatti();

    if (QSettings* p = ambiente_.preferenze) {
        const QVariant v = p->value(QStringLiteral("vt.agg.benvenuto"));
        const QVariantMap m = v.toMap();
        const QVariant build = m.value(QStringLiteral("build"));
        const QVariant versione = m.value(QStringLiteral("versione"));
        // The record is read strictly by type: an integer build and a string version. A record of
        // another shape is neither shown nor removed.
        const auto tipo = build.metaType().id();
        const bool intero = tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::UInt ||
                            tipo == QMetaType::ULongLong;
        if (v.metaType().id() == QMetaType::QVariantMap && intero && versione.metaType().id() == QMetaType::QString) {
            // The welcome appears only if the build that was announced is the one now running.
            // After an install that did not take, say 121 recorded and 120 running, the record is
            // dropped in silence.
            if (build.toLongLong() == f.build) {
                VTInfoAggiornamento i;
                i.versione = versione.toString();
                i.build = build.toLongLong();
                i.url = QUrl(ambiente_.base);
                const QVariant note = m.value(QStringLiteral("note"));
                if (note.metaType().id() == QMetaType::QStringList) i.note = note.toStringList();
                benvenuto_ = i;
                emit benvenutoChanged();
                // primoPiano is emitted four times, not once, so its receivers must bear repeats.
                // The timers belong to this object and end with it.
                for (int ms : {200, 800, 2000, 4000})
                    QTimer::singleShot(durata(ms), this, [this] { emit primoPiano(); });
            }
            // Removed and written out at once, so the welcome does not return at the next start.
            p->remove(QStringLiteral("vt.agg.benvenuto"));
            p->sync();
        }
    }

    // Packing an old build can take long, so it runs off the main thread. The lambda copies both
    // paths and does not capture this, since the detached thread may outlive the object.
    std::thread([cartella = ambiente_.cartella, radice = ambiente_.radice] { pulisciLavori(cartella, radice); }).detach();

    auto* periodico = new QTimer(this);
    // 21600 seconds make six hours. The timer's first tick comes after a whole interval, hence the
    // separate check 15 seconds after the start.
    periodico->setInterval(durata(21600 * 1000));
    connect(periodico, &QTimer::timeout, this, [this] { controlla(true); });
    periodico->start();
    QTimer::singleShot(durata(15000), this, [this] { controlla(true); });
}

std::optional<VTAggiornamento::Avviso> VTAggiornamento::avvisoDopoControllo() const {
    // An install that the check started has its own overlay, and its error card stays until
    // it is closed: the alert would only contradict it.
    if (inInstallazione_ || occupato()) return std::nullopt;
    const FattiBuild f = fatti();
    if (stato_.caso == Stato::Caso::errore) return Avviso{QStringLiteral("Controllo non riuscito"), stato_.messaggio};
    if (stato_.caso == Stato::Caso::disponibile) {
        QString testo;
        // The blank line before the question is added only when there are notes above it.
        if (!stato_.info.note.isEmpty()) {
            QStringList righe;
            for (const QString& n : stato_.info.note) righe.append(QStringLiteral("• ") + n);
            testo = righe.join(u'\n') + QStringLiteral("\n\n");
        }
        testo += QStringLiteral("Vuoi installarla ora? ") + f.nomeApp + QStringLiteral(" si riaprirà da solo.");
        // The true becomes offreInstallazione in avvisoMenu, which marks this notice as one that
        // can start the install.
        return Avviso{QStringLiteral("È disponibile la versione ") + stato_.info.versione, testo, true};
    }
    return Avviso{f.nomeApp + QStringLiteral(" è aggiornato"),
                  QStringLiteral("Stai usando la versione ") + f.versione + QStringLiteral(", la più recente.")};
}

void VTAggiornamento::verificaDalMenu() {
    // While an install or its error card is open, the menu entry does nothing.
    if (!attivo() || inInstallazione_) return;
    QPointer<VTAggiornamento> io(this);
    controlla(false, [io] {
        if (!io) return;
        if (auto a = io->avvisoDopoControllo()) emit io->avvisoMenu(a->titolo, a->testo, a->offreInstallazione);
    });
}

void VTAggiornamento::chiudiBenvenuto() {
    if (!benvenuto_) return;
    benvenuto_.reset();
    emit benvenutoChanged();
}

// The keys are the names by which a reader finds the fields, so renaming one breaks that reader
// without a compile error.
QVariantMap mappaInfo(const VTInfoAggiornamento& info) {
    return {{QStringLiteral("versione"), info.versione}, {QStringLiteral("build"), info.build},
            {QStringLiteral("url"), info.url},           {QStringLiteral("sha256"), info.sha256},
            {QStringLiteral("dimensione"), info.dimensione}, {QStringLiteral("note"), info.note},
            {QStringLiteral("data"), info.data}};
}

QString VTAggiornamento::nomeCaso() const {
    switch (stato_.caso) {
    case Stato::Caso::inattivo: return QStringLiteral("inattivo");
    case Stato::Caso::disponibile: return QStringLiteral("disponibile");
    case Stato::Caso::scarica: return QStringLiteral("scarica");
    case Stato::Caso::manuale: return QStringLiteral("manuale");
    case Stato::Caso::errore: return QStringLiteral("errore");
    case Stato::Caso::controllo: return QStringLiteral("controllo");
    case Stato::Caso::aggiornato: return QStringLiteral("aggiornato");
    case Stato::Caso::verifica: return QStringLiteral("verifica");
    case Stato::Caso::installa: return QStringLiteral("installa");
    case Stato::Caso::riavvio: return QStringLiteral("riavvio");
    }
    // The switch has no default, so a compiler can warn when a new case lacks its name.
    return {};
}

QVariantMap VTAggiornamento::nuovaMappa() const {
    const auto n = nuova();
    // An empty map stands for no release.
    return n ? mappaInfo(*n) : QVariantMap{};
}

QVariantMap VTAggiornamento::benvenutoMappa() const { return benvenuto_ ? mappaInfo(*benvenuto_) : QVariantMap{}; }

bool VTAggiornamento::attivaScheda() const { return sovrapposizione::attiva(stato_, inInstallazione_); }
int VTAggiornamento::faseScheda() const { return sovrapposizione::fase(stato_, faseErrore_); }
QString VTAggiornamento::titoloScheda() const { return sovrapposizione::titolo(stato_, faseErrore_); }
QString VTAggiornamento::sottoScheda() const {
    // The interface speaks Italian whatever the system locale says.
    return sovrapposizione::sotto(stato_, faseErrore_, nuova(), nomeApp(), byteScaricati_, byteTotali_,
                                  QLocale(QLocale::Italian, QLocale::Italy));
}
QString VTAggiornamento::testoManuale() const {
    // stato_.file has a meaning in the manuale state alone.
    if (stato_.caso != Stato::Caso::manuale) return {};
    return sovrapposizione::testoManuale(nomeApp(), infoInCorso_ ? infoInCorso_->versione : QString(), stato_.file);
}
double VTAggiornamento::frazioneAnello() const { return sovrapposizione::frazione(stato_); }
int VTAggiornamento::percentualeAnello() const { return sovrapposizione::percentuale(stato_); }
QString VTAggiornamento::segnoPasso(int i) const {
    // The failure is passed apart from the step: faseScheda() then gives the failed step, whose
    // number alone would look like one in progress.
    return sovrapposizione::segnoPasso(i, faseScheda(), stato_.caso == Stato::Caso::errore);
}
