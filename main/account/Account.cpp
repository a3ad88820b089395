/*
 * Holds the sign-in state in memory, mirrors it to the stored file and tells the views of changes.
 * The constructor restores a stored sign-in as unconfirmed; accogli takes over an accepted server
 * answer and dimentica clears everything, and both call ricorda to bring the file into line. The
 * setters emit only on a real change. The calls that return a number wrap the completion-based
 * ones, and annuncia reports their end through finito.
 */
#include "Account.h"

#include "AccountInterno.h"
#include "ArchivioAccesso.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>

Account::Opzioni Account::Opzioni::dallAmbiente() {
    Opzioni o;
    o.attivo = attivoDallAmbiente();
    o.server = ClienteServer::indirizzoDallAmbiente();
    return o;
}

bool Account::Opzioni::attivoDallAmbiente() {
    // Only the presence of PV_PROVA counts, so even an empty value makes PV_ACCOUNT decide.
    if (!qEnvironmentVariableIsSet("PV_PROVA")) return true;
    return qgetenv("PV_ACCOUNT") == "1";
}

int Account::richiesteInVolo() const { return cliente_ ? cliente_->inVolo() : 0; }

Account::Account(QObject* parent) : Account(Opzioni::dallAmbiente(), parent) {}

Account::Account(Opzioni opzioni, QObject* parent) : QObject(parent), opzioni_(std::move(opzioni)) {
    if (!opzioni_.applicazioneAttiva) {
        opzioni_.applicazioneAttiva = [] {
            auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
            // Without a GUI application there is no active state to ask for, so the program counts
            // as active.
            return !app || QGuiApplication::applicationState() == Qt::ApplicationActive;
        };
    }
    // Created even when the service is off, so chiama has a client to use; the state then stays
    // spento.
    cliente_ = new ClienteServer(opzioni_.server, opzioni_.tempi.inattivita, this);
    if (!opzioni_.attivo) return;
    const QString archivio = ArchivioAccesso::percorso();
    ArchivioAccesso::rimuoviAvanzi(archivio);
    const auto salvato = ArchivioAccesso::leggi(archivio);
    if (!salvato) {
        stato_ = Stato::fuori;
        return;
    }
    // The fields are set directly, not through the setters, since nobody can be connected to the
    // signals during construction.
    gettone_ = salvato->gettone;
    rev_ = salvato->rev;
    giocatore_ = salvato->giocatore;
    daSalvare_ = salvato->daSalvare;
    stato_ = Stato::controllo;
}

Account::~Account() {
    // The client goes first, so that no reply calls into a half-destroyed account.
    delete cliente_;
    // Lets richiesteInVolo answer 0 instead of reading a deleted client if it is asked during the
    // rest of the teardown.
    cliente_ = nullptr;
}

ErroreAccount Account::errore(const nlohmann::json& risposta) {
    const LetturaJson l(risposta);
    const auto base = ErroreAccount::richiesta();
    return {l.testo("errore").value_or(base.codice), l.testo("messaggio").value_or(base.messaggio)};
}

QString Account::dispositivo() {
    const QString nome = QSysInfo::machineHostName();
    return nome.isEmpty() ? QStringLiteral("PC") : nome;
}

void Account::chiama(const QByteArray& metodo, const QString& percorso, std::optional<QByteArray> corpo,
                     bool conGettone, Tempi::ms attesa, ClienteServer::Fine fine) {
    cliente_->chiama(metodo, percorso, std::move(corpo), conGettone ? gettone_ : std::nullopt, attesa,
                     std::move(fine));
}

Account::Accolto Account::accogli(const RispostaAccesso& r, bool nuovaSessione) {
    // An answer without a player is not accepted and leaves every field as it was.
    if (!r.giocatore) return {};
    if (nuovaSessione) ++sessione_;
    // A reply may omit the token or the revision; the held value then stays, so rev_ 7 remains 7.
    if (r.gettone) gettone_ = r.gettone;
    impostaGiocatore(r.giocatore);
    if (r.rev) rev_ = *r.rev;
    impostaDaSalvare(false);
    impostaUltimoSalvataggio(QDateTime::currentDateTime());
    impostaStato(Stato::dentro);
    // Comes after the setters because it stores the current token, revision, player and pending
    // flag; earlier, the file would keep old values.
    ricorda();
    avviaBattito();
    return {true, r.profilo};
}

void Account::ricorda() {
    const QString percorso = ArchivioAccesso::percorso();
    if (gettone_ && giocatore_) {
        const QByteArray dati = ArchivioAccesso::codifica({*gettone_, rev_, *giocatore_, daSalvare_});
        // When encoding yields nothing, the file already on disk is left alone instead of being
        // overwritten with empty data.
        if (!dati.isEmpty()) ArchivioAccesso::scrivi(percorso, dati);
    } else {
        ArchivioAccesso::rimuovi(percorso);
    }
}

void Account::dimentica() {
    ++sessione_;
    gettone_.reset();
    impostaGiocatore(std::nullopt);
    rev_ = 0;
    impostaDaSalvare(false);
    prossimo_.reset();
    // The upload timer is only stopped and stays available, while the heartbeat timer is dropped
    // altogether.
    if (timer_) timer_->stop();
    if (battito_) {
        battito_->stop();
        // Deferred deletion allows this to run from inside the timer's own signal.
        battito_->deleteLater();
        battito_ = nullptr;
    }
    // Token and player are gone by now, so this call removes the stored file.
    ricorda();
    // Set last, so that listeners to statoChanged find the fields and the file already cleared.
    impostaStato(Stato::fuori);
}

// An empty QVariant reaches QML as undefined, which lets a view test whether there is a value.
QVariant Account::giocatoreQml() const { return giocatore_ ? QVariant::fromValue(*giocatore_) : QVariant(); }
QVariant Account::attesaCodiceQml() const { return attesaCodice_ ? QVariant(*attesaCodice_) : QVariant(); }
QVariant Account::attesaGoogleQml() const { return attesaGoogle_ ? QVariant::fromValue(*attesaGoogle_) : QVariant(); }

void Account::impostaStato(Stato s) {
    if (stato_ == s) return;
    // Assigned before the signal, so a slot that reads the property back gets the new value.
    stato_ = s;
    emit statoChanged();
}

void Account::impostaGiocatore(const std::optional<SchedaAccount>& g) {
    // Two empty optionals compare equal, so clearing an absent player emits nothing.
    if (giocatore_ == g) return;
    giocatore_ = g;
    emit giocatoreChanged();
}

void Account::impostaDaSalvare(bool v) {
    if (daSalvare_ == v) return;
    daSalvare_ = v;
    emit daSalvareChanged();
}

void Account::impostaUltimoSalvataggio(const std::optional<QDateTime>& t) {
    if (ultimoSalvataggio_ == t) return;
    ultimoSalvataggio_ = t;
    emit ultimoSalvataggioChanged();
}

void Account::impostaAttesaCodice(const std::optional<QString>& e) {
    if (attesaCodice_ == e) return;
    attesaCodice_ = e;
    emit attesaCodiceChanged();
}

void Account::impostaMinutiCodice(qint64 m) {
    if (minutiCodice_ == m) return;
    minutiCodice_ = m;
    emit minutiCodiceChanged();
}

void Account::impostaAttesaGoogle(const std::optional<AttesaGoogle>& a) {
    if (attesaGoogle_ == a) return;
    attesaGoogle_ = a;
    emit attesaGoogleChanged();
}

void Account::impostaIdGoogle(const QString& id) {
    if (idGoogle_ == id) return;
    idGoogle_ = id;
    emit idGoogleChanged();
}

// ---- the views' form of the calls --------------------------------------------------

Fatto Account::annuncia(int richiesta) {
    QPointer<Account> io(this);
    // Always later than the call's return, even for a refusal that completes at once:
    // the view must know its request number before the answer comes.
    return [io, richiesta](const std::optional<ErroreAccount>& e) {
        if (!io) return;
        // The error is copied now, because the reference is good only during this call while the
        // signal goes out later.
        const QVariant errore = e ? QVariant::fromValue(*e) : QVariant();
        QMetaObject::invokeMethod(
            io.data(), [io, richiesta, errore] { if (io) emit io->finito(richiesta, errore); }, Qt::QueuedConnection);
    };
}

int Account::registra(const QString& nome, const QString& email, const QString& password) {
    // Taken before the call starts, so the completion can carry it. Numbers begin at 1.
    const int r = ++richieste_;
    registra(nome, email, password, profiloPerLeViste(), annuncia(r));
    return r;
}

int Account::conferma(const QString& codice) {
    const int r = ++richieste_;
    conferma(codice, annuncia(r));
    return r;
}

int Account::reinviaCodice() {
    const int r = ++richieste_;
    reinviaCodice(annuncia(r));
    return r;
}

int Account::entra(const QString& email, const QString& password) {
    const int r = ++richieste_;
    entra(email, password, annuncia(r));
    return r;
}

int Account::google(const QString& credenziale, const QVariant& nome) {
    const int r = ++richieste_;
    // QML null arrives as a null variant and undefined as an invalid one; both mean no name was
    // chosen. The local profile is sent only along with a name.
    if (nome.isNull() || !nome.isValid())
        google(credenziale, std::nullopt, std::nullopt, annuncia(r));
    else
        google(credenziale, nome.toString(), profiloPerLeViste(), annuncia(r));
    return r;
}
