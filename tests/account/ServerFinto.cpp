/*
 * Runs an in-memory HTTP server for the tests, and on request a second TLS listener that plays the
 * payment pages. Bytes gather per socket until a request is complete; it is then recorded, matched
 * against the next scripted intervention for its path, and otherwise answered by the protocol
 * handler, which works on the account, token and code maps. The handler runs when the request
 * arrives, so a delayed or held answer has already changed the state. The payment pages share
 * those accounts: a purchase opens a session, and visiting its paid page credits the account. One
 * counter feeds tokens, codes and payment sessions, so their numbers do not repeat within a
 * server.
 */
#include "ServerFinto.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QUrlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "CassaPem.h"

using nlohmann::json;

namespace {
std::string u8(const QString& s) { return s.toStdString(); }
// A missing key and a value that is not a string both give an empty string, so handlers test for
// emptiness and never meet a type exception here.
QString qs(const json& o, const char* k) {
    const auto it = o.find(k);
    return (it != o.end() && it->is_string()) ? QString::fromStdString(it->get<std::string>()) : QString();
}
json errore(const char* codice, const char* messaggio) { return {{"errore", codice}, {"messaggio", messaggio}}; }
}  // namespace

ServerFinto::ServerFinto(QObject* parent) : QObject(parent), ascolto_(new QTcpServer(this)) {
    // Port 0 lets the system pick a free port, so several servers can run side by side; porta()
    // tells which one was given.
    ascolto_->listen(QHostAddress::LocalHost, 0);
    connect(ascolto_, &QTcpServer::newConnection, this, &ServerFinto::nuovaConnessione);
}

qint64 ServerFinto::adesso() {
    // The clock is a function static that starts at the first call. All instances share it, so
    // times are comparable between servers but mean nothing as absolute dates.
    static QElapsedTimer orologio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return orologio.elapsed();
}

quint16 ServerFinto::porta() const { return ascolto_->serverPort(); }

QUrl ServerFinto::base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(porta())); }

// Interventions queue up per path and each is used by one request, in the order they were added.
void ServerFinto::interviene(const QString& percorso, Intervento i) { interventi_[percorso].push_back(std::move(i)); }

std::vector<ServerFinto::Richiesta> ServerFinto::richiesteA(const QString& percorso) const {
    std::vector<Richiesta> v;
    for (const auto& r : richieste_)
        if (r.percorso == percorso) v.push_back(r);
    return v;
}

// Stores a confirmed account under its lower-case address and returns a reference into the map, so
// a test can go on setting fields such as rev. An account already at that address is replaced
// whole, with a new id. The reference stays valid until that account is erased, since std::map
// does not move its elements.
ServerFinto::Conto& ServerFinto::creaConto(const QString& nome, const QString& email, const QString& password) {
    Conto c;
    c.id = prossimoId_++;
    c.nome = nome;
    c.email = email.toLower();
    c.password = password;
    c.confermato = true;
    return conti_[c.email] = c;
}

ServerFinto::Conto* ServerFinto::conto(const QString& email) {
    const auto it = conti_.find(email.toLower());
    return it == conti_.end() ? nullptr : &it->second;
}

QString ServerFinto::nuovoGettone(const QString& email) {
    const QString g = QStringLiteral("gettone-%1-%2").arg(++contatore_).arg(email.toLower());
    gettoni_.insert(g, email.toLower());
    return g;
}

QString ServerFinto::gettonePer(const QString& email) { return nuovoGettone(email); }

void ServerFinto::aggiungiPromo(const QString& codice, std::int64_t monete, std::int64_t diamanti) {
    promo_.insert(codice, {monete, diamanti});
}

// Builds three parts joined by dots, with the address in base64url in the middle. The v1/google
// and v1/elimina handlers decode just that middle part, so the format here and there must change
// together.
QString ServerFinto::credenzialeGoogle(const QString& email) {
    return QStringLiteral("intestazione.") + QString::fromLatin1(email.toUtf8().toBase64(QByteArray::Base64UrlEncoding)) +
           QStringLiteral(".firma");
}

// Flags that are false and a profile that is null are left out of the reply rather than sent as
// false or null, so the client also has to cope with their absence.
json ServerFinto::rispostaAccesso(const Conto& c, const QString& gettone) const {
    json g = {{"id", c.id}, {"nome", u8(c.nome)}, {"email", u8(c.email)}, {"creato", c.creato}};
    if (c.google) g["google"] = true;
    if (c.senzaPassword) g["senzaPassword"] = true;
    json r = {{"gettone", u8(gettone)}, {"rev", c.rev}, {"giocatore", g}};
    if (!c.profilo.is_null()) r["profilo"] = c.profilo;
    return r;
}

void ServerFinto::nuovaConnessione() {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* s = ascolto_->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { leggi(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

// Called for every arriving chunk. The bytes so far are kept in the socket's "dati" property, and
// the request is parsed from the start each time until head and body are both complete.
void ServerFinto::leggi(QTcpSocket* s) {
    QByteArray dati = s->property("dati").toByteArray() + s->readAll();
    const qsizetype fineTesta = dati.indexOf("\r\n\r\n");
    if (fineTesta < 0) {
        s->setProperty("dati", dati);
        return;
    }
    const QList<QByteArray> righe = dati.left(fineTesta).split('\n');
    Richiesta r;
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    r.metodo = prima.value(0);
    QByteArray bersaglio = prima.value(1);
    if (bersaglio.startsWith('/')) bersaglio.remove(0, 1);
    // The query is cut off: "/v1/entra?x=1" is recorded, and matched with interventions, as
    // "v1/entra".
    r.percorso = QString::fromUtf8(bersaglio.left(bersaglio.indexOf('?') < 0 ? bersaglio.size() : bersaglio.indexOf('?')));
    for (int i = 1; i < righe.size(); ++i) {
        // Splitting on '\n' leaves a '\r' at the end of each line, which trimmed() removes. Lines
        // without a colon, or starting with one, are skipped; a repeated header keeps its last
        // value.
        const qsizetype due = righe[i].indexOf(':');
        if (due > 0) r.intestazioni.insert(righe[i].left(due).trimmed().toLower(), righe[i].mid(due + 1).trimmed());
    }
    const qsizetype lunghezza = r.intestazioni.value("content-length", "0").toLongLong();
    // The 4 is the length of the blank line that ends the head. With a head end at 100 and a
    // length of 20, at least 124 bytes must have come before the request is served.
    if (dati.size() - fineTesta - 4 < lunghezza) {
        s->setProperty("dati", dati);
        return;
    }
    // Emptied before serving, so that later bytes on this socket do not bring the same request
    // back.
    s->setProperty("dati", QByteArray());
    r.corpo = dati.mid(fineTesta + 4, lunghezza);
    // Parsing without exceptions marks bad input as discarded; that becomes null, as does an empty
    // body. The raw bytes remain in corpo for tests that need them.
    r.oggetto = json::parse(r.corpo.begin(), r.corpo.end(), nullptr, false);
    if (r.oggetto.is_discarded()) r.oggetto = nullptr;
    servi(s, std::move(r));
}

void ServerFinto::scrivi(QTcpSocket* s, int stato, const QByteArray& corpo, const QByteArray& posizione) {
    static const QMap<int, QByteArray> frasi = {{200, "OK"},           {302, "Found"},         {400, "Bad Request"},
                                                {401, "Unauthorized"}, {403, "Forbidden"},     {404, "Not Found"},
                                                {409, "Conflict"},     {500, "Server Error"},  {503, "Service Unavailable"}};
    QByteArray testa = "HTTP/1.1 " + QByteArray::number(stato) + ' ' + frasi.value(stato, "Stato") +
                       "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                       "\r\nConnection: close\r\n";
    if (!posizione.isEmpty()) testa += "Location: " + posizione + "\r\n";
    s->write(testa + "\r\n" + corpo);
    // disconnectFromHost() lets pending bytes go out before it closes, so the answer is not cut
    // short.
    s->disconnectFromHost();
}

void ServerFinto::scriviEnorme(QTcpSocket* s, int stato, qint64 quanti, bool conLunghezza) {
    QByteArray testa = "HTTP/1.1 " + QByteArray::number(stato) + " OK\r\nContent-Type: application/json\r\n";
    if (conLunghezza) testa += "Content-Length: " + QByteArray::number(quanti) + "\r\n";
    s->write(testa + "Connection: close\r\n\r\n");
    // Written a piece at a time as the connection drains, so that only what the other end
    // takes in is ever produced.
    auto resto = std::make_shared<qint64>(quanti);
    // Writes pieces of up to 64 KiB while fewer than 256 KiB wait in the socket, then returns;
    // bytesWritten calls it again as the connection drains. The counter is shared because the
    // lambda is copied into the signal connection.
    auto pompa = [this, s, resto] {
        static const QByteArray pezzo(64 * 1024, ' ');
        while (*resto > 0 && s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
            QByteArray dati = pezzo.left(static_cast<qsizetype>(std::min<qint64>(*resto, pezzo.size())));
            // Only the last piece gets its final two blanks replaced by "{}". For 100000 bytes,
            // the first piece is 65536 blanks and the second is 34462 blanks plus "{}", which
            // keeps the whole body valid JSON.
            if (*resto <= dati.size()) dati.replace(dati.size() - std::min<qsizetype>(2, dati.size()), 2, "{}");
            *resto -= dati.size();
            // Counts bytes handed to the socket, which may be ahead of what the other end has
            // read.
            inviatiEnormi_ += dati.size();
            s->write(dati);
        }
        // Setting the counter to -1 makes this branch run once, although bytesWritten goes on
        // firing while the last bytes drain.
        if (*resto == 0 && s->state() == QAbstractSocket::ConnectedState) {
            *resto = -1;
            s->disconnectFromHost();
        }
    };
    ++enormiInCorso_;
    auto finita = std::make_shared<bool>(false);
    // Both the disconnection and the destruction of the socket lead here, and usually both happen.
    // The shared flag makes the count of bodies in progress go down only once.
    auto fine = [this, finita] {
        if (*finita) return;
        *finita = true;
        --enormiInCorso_;
    };
    connect(s, &QTcpSocket::disconnected, this, fine);
    connect(s, &QObject::destroyed, this, fine);
    connect(s, &QTcpSocket::bytesWritten, this, pompa);
    // Fills the socket at once instead of waiting for the first bytesWritten signal.
    pompa();
}

// Picks the answer in a fixed order: huge body, bare announcement, dropped connection, scripted
// status or body, and last the real handler. The first two return before `ritardo` and `trattieni`
// are looked at, so those settings have no effect on them.
void ServerFinto::servi(QTcpSocket* s, Richiesta r) {
    r.quando = adesso();
    // Recorded before any intervention applies, so dropped, held and scripted requests count in
    // richiesteA() too.
    richieste_.push_back(r);
    Intervento i;
    if (auto it = interventi_.find(r.percorso); it != interventi_.end() && !it->second.empty()) {
        i = it->second.front();
        it->second.pop_front();
    }
    if (i.enorme > 0) return scriviEnorme(s, i.stato.value_or(200), i.enorme, !i.senzaLunghezza);
    if (i.annuncia > 0) {
        s->write("HTTP/1.1 " + QByteArray::number(i.stato.value_or(200)) +
                 " OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(i.annuncia) +
                 "\r\nConnection: close\r\n\r\n");
        return;
    }
    int stato = 200;
    QByteArray corpo, posizione = i.posizione;
    if (i.chiudi) {
        // Status 0 is an internal mark that makes rispondi abort the connection; it is never
        // written out.
        stato = 0;
    } else if (i.corpo || i.stato) {
        // One of the two is enough: a body alone goes out with 200, a status alone with "{}". The
        // handler is not called, so accounts and tokens stay as they were.
        stato = i.stato.value_or(200);
        corpo = i.corpo.value_or(QByteArray("{}"));
    } else {
        // Also reached by an intervention that only delays or holds. The state changes now, and
        // only the sending waits.
        auto [st, o] = gestisci(r, &posizione);
        stato = st;
        corpo = QByteArray::fromStdString(o.dump());
    }
    // The client may hang up while the answer waits, and the socket then deletes itself. The
    // guarded pointer turns null and the answer is dropped.
    QPointer<QTcpSocket> presa(s);
    auto rispondi = [presa, stato, corpo, posizione] {
        if (!presa) return;
        if (stato == 0) presa->abort();
        else scrivi(presa, stato, corpo, posizione);
    };
    auto avvia = [this, rispondi, ritardo = i.ritardo] {
        if (ritardo > 0) QTimer::singleShot(ritardo, this, rispondi);
        else rispondi();
    };
    // A held answer keeps its own delay, which begins to run only when it is released.
    if (i.trattieni) trattenute_[r.percorso].push_back(avvia);
    else avvia();
}

int ServerFinto::rilascia(const QString& percorso) {
    // The list is taken out before anything runs, so an answer is released once and a second call
    // returns 0 unless new requests were held meanwhile.
    const auto lista = std::exchange(trattenute_[percorso], {});
    for (const auto& f : lista) f();
    return int(lista.size());
}

// Gives null when the header has another scheme, the token is unknown, or its account is gone. The
// 7 is the length of "Bearer ".
ServerFinto::Conto* ServerFinto::autorizzato(const Richiesta& r) {
    const QByteArray a = r.intestazione("authorization");
    if (!a.startsWith("Bearer ")) return nullptr;
    const QString g = QString::fromUtf8(a.mid(7));
    if (!gettoni_.contains(g)) return nullptr;
    return conto(gettoni_.value(g));
}

std::pair<int, json> ServerFinto::gestisci(const Richiesta& r, QByteArray*) {
    // A body that is not an object is treated as an empty one, so the lookups below find nothing
    // instead of throwing. The const reference keeps the temporary alive for the whole call.
    const json& b = r.oggetto.is_object() ? r.oggetto : json::object();
    // With no secret set on the server the codes are never put in replies, whatever the header
    // says.
    const bool collaudo = !segretoCollaudo.isEmpty() && r.intestazione("x-collaudo") == segretoCollaudo.toUtf8();
    const QString p = r.percorso;
    const QString gettone = QString::fromUtf8(r.intestazione("authorization").mid(7));

    if (p == "v1/stato" && r.metodo == "GET") return {200, {{"google", u8(idGoogle)}}};

    if (p == "v1/registra") {
        const QString email = qs(b, "email").toLower();
        if (email.isEmpty() || qs(b, "nome").isEmpty() || qs(b, "password").isEmpty())
            return {400, errore("dati", "Mancano dei dati.")};
        // Only a confirmed account blocks the address. One still waiting for its code is replaced
        // by the new registration, with a new id and code.
        if (auto* c = conto(email); c && c->confermato)
            return {409, errore("email_usata", "Esiste già un account con questa email.")};
        Conto& c = creaConto(qs(b, "nome"), email, qs(b, "password"));
        // creaConto() makes confirmed accounts, as tests usually want them, so registration has to
        // take that back.
        c.confermato = false;
        if (b.contains("profilo") && b["profilo"].is_object()) {
            c.profilo = b["profilo"];
            c.rev = 1;
        }
        // Starts from 100000 to get six digits: the first code of a new server is 100001. The
        // shared counter makes a resent code differ from the one before, which stops working
        // because the map holds one per address.
        const QString codice = QStringLiteral("%1").arg(100000 + ++contatore_);
        codici_.insert(email, codice);
        json o = {{"email", u8(email)}, {"minuti", 15}};
        if (collaudo) o["codice"] = u8(codice);
        return {200, o};
    }
    if (p == "v1/reinvia") {
        const QString email = qs(b, "email").toLower();
        if (!codici_.contains(email)) return {404, errore("codice", "Nessun codice in attesa.")};
        const QString codice = QStringLiteral("%1").arg(100000 + ++contatore_);
        codici_.insert(email, codice);
        json o = json::object();
        if (collaudo) o["codice"] = u8(codice);
        return {200, o};
    }
    if (p == "v1/conferma") {
        const QString email = qs(b, "email").toLower();
        auto* c = conto(email);
        // The contains() check matters: without it, an account with no pending code would match a
        // request with no "codice", since both sides would be empty strings.
        if (!c || !codici_.contains(email) || codici_.value(email) != qs(b, "codice"))
            return {400, errore("codice_errato", "Il codice non è giusto.")};
        // A code works once; confirming again with it gives codice_errato.
        codici_.remove(email);
        c->confermato = true;
        return {200, rispostaAccesso(*c, nuovoGettone(email))};
    }
    if (p == "v1/entra") {
        auto* c = conto(qs(b, "email"));
        // Unknown address, unconfirmed account, missing password and wrong password all get the
        // same reply, so a client cannot tell them apart.
        if (!c || !c->confermato || c->senzaPassword || c->password != qs(b, "password"))
            return {401, errore("credenziali", "Email o password sbagliate.")};
        return {200, rispostaAccesso(*c, nuovoGettone(c->email))};
    }
    if (p == "v1/google") {
        const QStringList pezzi = qs(b, "credenziale").split('.');
        if (pezzi.size() != 3) return {401, errore("google", "Google non ha confermato l'accesso.")};
        const QString email =
            QString::fromUtf8(QByteArray::fromBase64(pezzi[1].toLatin1(), QByteArray::Base64UrlEncoding)).toLower();
        auto* c = conto(email);
        if (!c) {
            // An unknown address without a name creates nothing. The client is asked for the name
            // and sends the credential again along with it.
            if (!b.contains("nome")) return {200, {{"serveNome", true}, {"email", u8(email)}}};
            Conto& nuovo = creaConto(qs(b, "nome"), email, QString());
            nuovo.google = true;
            nuovo.senzaPassword = true;
            if (b.contains("profilo") && b["profilo"].is_object()) {
                nuovo.profilo = b["profilo"];
                nuovo.rev = 1;
            }
            c = &nuovo;
        }
        // An existing account is linked to Google here and keeps its password, since senzaPassword
        // is set only on accounts created by this path.
        c->google = true;
        return {200, rispostaAccesso(*c, nuovoGettone(email))};
    }

    // Everything below needs a signed-in player.
    Conto* c = autorizzato(r);
    if (!c) return {401, errore("accesso", "Accedi di nuovo.")};

    if (p == "v1/io" && r.metodo == "GET") return {200, rispostaAccesso(*c, gettone)};
    if (p == "v1/salva") {
        // A missing or non-integer rev becomes -1, which does not match an account counted up from
        // 0, so the save is refused as a conflict.
        const auto rev = b.value("rev", json()).is_number_integer() ? b["rev"].get<std::int64_t>() : -1;
        // Saves must name the current revision. At rev 3, a save with 3 is stored and answers 4;
        // another one still carrying 3 gets 409 with the stored profile and rev, from which the
        // client can catch up.
        if (rev != c->rev) return {409, rispostaAccesso(*c, gettone)};
        c->profilo = b.value("profilo", json());
        ++c->rev;
        return {200, {{"rev", c->rev}}};
    }
    if (p == "v1/presente") return {200, json::object()};
    if (p == "v1/esci") {
        gettoni_.remove(gettone);
        return {200, json::object()};
    }
    if (p == "v1/elimina") {
        bool ok = false;
        // A request with a credential is judged on that alone; the password counts only without
        // one, and never for an account that has none.
        if (b.contains("credenziale")) {
            const QStringList pezzi = qs(b, "credenziale").split('.');
            ok = pezzi.size() == 3 &&
                 QString::fromUtf8(QByteArray::fromBase64(pezzi[1].toLatin1(), QByteArray::Base64UrlEncoding)).toLower() ==
                     c->email;
        } else {
            ok = !c->senzaPassword && qs(b, "password") == c->password;
        }
        if (!ok) return {403, errore("password", "La password non è giusta.")};
        // Copied because erasing the account destroys the string that c points to. Every token of
        // the address goes too, so other devices are signed out as well.
        const QString email = c->email;
        for (auto it = gettoni_.begin(); it != gettoni_.end();)
            it = it.value() == email ? gettoni_.erase(it) : std::next(it);
        conti_.erase(email);
        return {200, json::object()};
    }
    if (p == "v1/promo") {
        const QString codice = qs(b, "codice");
        if (!promo_.contains(codice)) return {404, errore("promo", "Questo codice non esiste.")};
        // Use is noted per account, so the same code still works for another player.
        if (c->promoUsati.contains(codice)) return {409, errore("promo_usato", "Hai già usato questo codice.")};
        c->promoUsati.insert(codice);
        const auto [monete, diamanti] = promo_.value(codice);
        return {200, {{"monete", monete}, {"diamanti", diamanti}}};
    }
    if (p == "v1/acquisto") {
        if (!b.value("accetto", false) || !b.value("pacco", json()).is_number_integer())
            return {400, errore("acquisto", "Acquisto non valido.")};
        // Stays true until the session's paid page is visited; cancelling does not clear it.
        c->attesa = true;
        const std::string sessione = "segreta" + std::to_string(++contatore_);
        if (cassa_) {
            // Only with the payment pages running is the session remembered; otherwise the address
            // has no port and the session cannot be paid here.
            sessioni_[sessione] = {c->email, b["pacco"].get<int>()};
            return {200, {{"url", "https://pagamenti.prova:" + std::to_string(cassa_->serverPort()) + "/paga?sessione=" + sessione}}};
        }
        return {200, {{"url", "https://pagamenti.prova/paga?sessione=" + sessione}}};
    }
    if (p == "v1/acquisti" && r.metodo == "GET") {
        return {200,
                {{"comprati", c->diamanti},
                 {"monete", c->monete},
                 {"scrigni", c->scrigni},
                 {"unici", c->unici},
                 {"attesa", c->attesa}}};
    }
    return {404, errore("percorso", "Non esiste.")};
}

// Can be called again: once started, it just returns the same port. The PEM text must hold both
// the certificate and its RSA key, as both are read from it.
quint16 ServerFinto::avviaCassa() {
    if (cassa_) return cassa_->serverPort();
    if (!QSslSocket::supportsSsl()) return 0;
    const QByteArray pem(cassaPem);
    const auto certificati = QSslCertificate::fromData(pem);
    const QSslKey chiave(pem, QSsl::Rsa);
    if (certificati.isEmpty() || chiave.isNull()) return 0;
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(certificati.first());
    conf.setPrivateKey(chiave);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    cassa_ = new QSslServer(this);
    cassa_->setSslConfiguration(conf);
    if (!cassa_->listen(QHostAddress::LocalHost, 0)) return 0;
    // QSslServer queues a socket only after its handshake, and this signal fires at that point.
    // newConnection can come earlier, when there is nothing to take yet.
    connect(cassa_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* s = cassa_->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serviCassa(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return cassa_->serverPort();
}

// Waits for the end of the head only, as the pages are plain links without a body.
void ServerFinto::serviCassa(QTcpSocket* s) {
    const QByteArray dati = s->property("dati").toByteArray() + s->readAll();
    if (dati.indexOf("\r\n\r\n") < 0) {
        s->setProperty("dati", dati);
        return;
    }
    s->setProperty("dati", QByteArray());
    const QByteArray bersaglio = dati.left(dati.indexOf("\r\n")).split(' ').value(1);
    // The target is only a path and query, so a scheme and host are put in front to let QUrl split
    // it.
    const QUrl u(QStringLiteral("https://pagamenti.prova") + QString::fromUtf8(bersaglio));
    const QString sessione = QUrlQuery(u).queryItemValue(QStringLiteral("sessione"));
    Richiesta r;
    r.metodo = dati.left(dati.indexOf(' '));
    // The path keeps its slash, so a visit is found with richiesteA("cassa/paga").
    r.percorso = QStringLiteral("cassa") + u.path();
    r.quando = adesso();
    richieste_.push_back(r);
    auto rispondi = [s](int stato, const QByteArray& tipo, const QByteArray& corpo, const QByteArray& posizione) {
        QByteArray testa = "HTTP/1.1 " + QByteArray::number(stato) + (stato == 302 ? " Found" : stato == 200 ? " OK" : " Not Found") +
                           "\r\nContent-Type: " + tipo + "\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                           "\r\nCache-Control: no-store\r\nConnection: close\r\n";
        if (!posizione.isEmpty()) testa += "Location: " + posizione + "\r\n";
        s->write(testa + "\r\n" + corpo);
        s->disconnectFromHost();
    };
    if (u.path() == QLatin1String("/paga")) {
        const QByteArray q = QUrl::toPercentEncoding(sessione);
        rispondi(200, "text/html; charset=utf-8",
                 "<!doctype html><html><head><meta charset='utf-8'><title>Pagamento</title><style>"
                 "body{font-family:sans-serif;background:#f6f8fb;color:#1a2433;margin:0;padding:48px}"
                 ".carta{max-width:420px;margin:auto;background:white;border-radius:12px;padding:32px;"
                 "box-shadow:0 4px 20px rgba(0,0,0,.12)}a{display:block;text-align:center;padding:14px;"
                 "margin-top:16px;border-radius:8px;text-decoration:none;font-weight:bold}"
                 "#paga{background:#635bff;color:white}#annulla{color:#635bff}</style></head><body>"
                 "<div class='carta'><h2>Pagamento di prova</h2><p>Carta 4242 4242 4242 4242</p>"
                 "<a id='paga' href='/pagato?sessione=" + q + "'>Paga</a>"
                 "<a id='annulla' href='/annullato?sessione=" + q + "'>Annulla</a></div></body></html>",
                 {});
        return;
    }
    if (u.path() == QLatin1String("/pagato")) {
        const auto it = sessioni_.find(sessione.toStdString());
        if (it != sessioni_.end()) {
            if (Conto* c = conto(it->second.first)) {
                const auto d = diamantiDiPacco.find(it->second.second);
                // A pack missing from diamantiDiPacco adds 0 diamonds, yet the payment still
                // counts and ends the wait.
                c->diamanti += d == diamantiDiPacco.end() ? 0 : d->second;
                c->attesa = false;
                ++pagati_;
            }
            // Erasing the session means that reloading the page does not credit twice; the
            // redirect below is sent all the same.
            sessioni_.erase(it);
        }
        rispondi(302, "text/html", {}, ritorno + "pagato?sessione=" + QUrl::toPercentEncoding(sessione));
        return;
    }
    if (u.path() == QLatin1String("/annullato")) {
        rispondi(302, "text/html", {}, ritorno + "annullato");
        return;
    }
    rispondi(404, "text/plain", "Non esiste.", {});
}
