// The Google sign-in bridge: the page opened in the browser, the loopback request it accepts,
// the exact reply bytes, time-outs, cancel and the listener's limits.
#include "Banco.h"
#include "PonteGoogle.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {
// Tests PonteGoogle from the outside with real loopback sockets. chiedi opens a listener and
// passes a page address to the apri callback, with the port in p and a fresh token in s; the
// fixture keeps it in aperta. browser then plays the page's part: it sends /g with that token and
// a credential in c, and reads until the bridge closes the connection. A matching request ends the
// wait with the credential, while a time-out, annulla or a second chiedi ends it with annullato().
// The expected page is written out here, apart from the bridge's own, so a changed byte shows up.
const QByteArray testaPagina =
    R"(<!doctype html><html lang="it"><meta charset="utf-8"><meta name="viewport" content="width=device-width,initial-scale=1"><title>Brontavia</title>)"
    "\n"
    R"(<body style="margin:0;height:100vh;display:grid;place-items:center;background:#07140f;color:#f5f0e3;font:600 20px -apple-system,Helvetica,Arial,sans-serif;text-align:center">)"
    "\n"
    R"(<p style="max-width:22em;padding:0 20px">)";

// Builds the complete reply, head included, for a comparison byte by byte: an extra header or
// another order fails. The length is taken from the finished page, and size() counts bytes, so the
// accented letter written as two bytes counts twice.
QByteArray attesa(bool accettata) {
    const QByteArray pagina = testaPagina +
                              (accettata ? QByteArray("Fatto! Torna a Brontavia: puoi chiudere questa scheda.")
                                         : QByteArray("Questa pagina non serve pi\xc3\xb9: torna a Brontavia e riprova.")) +
                              "</p></body></html>";
    return QByteArray("HTTP/1.1 ") + (accettata ? "200 OK" : "404 Not Found") +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(pagina.size()) +
           "\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\nConnection: close\r\n\r\n" + pagina;
}

class Ponte : public Banco {
protected:
    PonteGoogle::Opzioni opzioniPonte() {
        PonteGoogle::Opzioni o;
        // Comes with a query that has a p of its own, so a test can see that the bridge replaces
        // the query and does not add to it.
        o.pagina = "https://vantello.it/giochi/brontavia/gioca/google.html?vecchia=1&p=9";
        // scadenza limits the whole sign-in, tempoRichiesta the time one connection has to deliver
        // its request. Tests shorten one of them to see it act alone.
        o.scadenza = 5000ms;
        o.tempoRichiesta = 2000ms;
        // Keeps the address instead of opening a browser and reports success.
        o.apri = [this](const QUrl& u) {
            aperta = u;
            return true;
        };
        o.primoPiano = [this] { ++inPrimoPiano; };
        return o;
    }
    void chiedi(PonteGoogle& p) {
        // Emptied for each new request, so the check inside the callback catches a second report
        // for the same one.
        esito.reset();
        p.chiedi([this](const Esito<QString>& e) {
            EXPECT_FALSE(esito.has_value()) << "ended once only";
            esito = e;
        });
    }
    // Read from the page opened last, so after a second chiedi this is the new token.
    QString segno() const { return QUrlQuery(aperta).queryItemValue("s"); }

    /// What the browser sends, and everything it gets back until the bridge closes.
    static QByteArray browser(quint16 porta, const QList<QByteArray>& pezzi, int pausaMs = 0) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, porta);
        // Cannot be mistaken for the bridge's behaviour: a reply starts with HTTP/1.1, and a
        // connection closed without a reply gives an empty text.
        if (!s.waitForConnected(2000)) return "non connesso";
        for (const auto& pezzo : pezzi) {
            s.write(pezzo);
            // Hands the piece to the system before the pause, so that the pieces can reach the
            // bridge as separate reads.
            s.flush();
            if (pausaMs) pausa(pausaMs);
        }
        QByteArray letto;
        // The event loop has to keep turning while this waits, or the bridge could not handle its
        // own sockets and timers.
        aspetta([&] {
            letto += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        }, 4000);
        return letto + s.readAll();
    }
    QByteArray richiesta(const QString& bersaglio, const char* metodo = "GET") const {
        // Ends with the blank line, which the bridge needs to see before it judges the request.
        return QByteArray(metodo) + " " + bersaglio.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
    }

    QUrl aperta;
    int inPrimoPiano = 0;
    std::optional<Esito<QString>> esito;
};
}  // namespace

TEST_F(Ponte, CredenzialeAccettata) {
    PonteGoogle p(opzioniPonte());
    chiedi(p);
    // The port is 0 while nothing listens, so this shows that the listener is up when chiedi
    // returns.
    ASSERT_NE(p.porta(), 0);
    EXPECT_EQ(aperta.scheme(), "https");
    EXPECT_EQ(aperta.host(), "vantello.it");
    EXPECT_EQ(aperta.path(), "/giochi/brontavia/gioca/google.html");
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(segno()).hasMatch()) << segno().toStdString();
    EXPECT_EQ(aperta.query(), QStringLiteral("p=%1&s=%2").arg(p.porta()).arg(segno())) << "its own query is replaced";

    // Kept aside because porta() goes back to 0 once the credential is in, and the closed port is
    // tried again below.
    const quint16 porta = p.porta();
    const QByteArray risposta = browser(porta, {richiesta("/g?s=" + segno() + "&c=aaa.bbb.ccc")});
    EXPECT_EQ(risposta, attesa(true));
    // The line above fixes the bytes; this one ties the public function to what really went over
    // the socket.
    EXPECT_EQ(risposta, PonteGoogle::risposta(true));
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    ASSERT_TRUE(esito->ok());
    EXPECT_EQ(esito->valore(), "aaa.bbb.ccc");
    // Exactly one call, for the accepted credential; refused requests do not bring the application
    // forward.
    EXPECT_EQ(inPrimoPiano, 1);
    EXPECT_EQ(p.porta(), 0);
    EXPECT_EQ(browser(porta, {richiesta("/g")}), "non connesso") << "the listener is closed";
}

TEST_F(Ponte, RichiesteRifiutateLasciamoAttendere) {
    PonteGoogle p(opzioniPonte());
    chiedi(p);
    const QString s = segno();
    QString altro = s;
    // Differs from the real token in the last of its 32 characters only, so a comparison that
    // stops early would let it pass. Choosing between 0 and 1 makes sure the character changes.
    altro[31] = altro[31] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    // The path has to be exactly /g, the method GET, the token right, and the credential made of
    // three pieces: a.b has two and a.b.c.d four. If s appears twice the first one counts, so the
    // row with the wrong token first is refused although the right one follows.
    const QList<QByteArray> rifiutate = {
        richiesta("/g?s=" + s + "&c=a.b"),
        richiesta("/g?s=" + s + "&c=a.b.c.d"),
        richiesta("/g?s=" + s + "&c="),
        richiesta("/g?s=" + s),
        richiesta("/g?c=a.b.c"),
        richiesta("/g?s=" + altro + "&c=a.b.c"),
        richiesta("/g?s=" + altro + "&s=" + s + "&c=a.b.c"),
        richiesta("/favicon.ico"),
        richiesta("/g/?s=" + s + "&c=a.b.c"),
        richiesta("/gg?s=" + s + "&c=a.b.c"),
        richiesta("/g?s=" + s + "&c=a.b.c", "POST"),
        "GET\r\n\r\n",
        "\r\n\r\n",
    };
    // They all go to the same bridge: a refusal answers 404 but leaves the port and the token
    // valid, so the good request after the loop still succeeds.
    for (const auto& r : rifiutate) {
        EXPECT_EQ(browser(p.porta(), {r}), attesa(false)) << r.toStdString();
        EXPECT_FALSE(esito.has_value()) << r.toStdString();
    }
    EXPECT_EQ(inPrimoPiano, 0);
    // Two full stops in a row leave three pieces; escapes are decoded first.
    EXPECT_EQ(browser(p.porta(), {richiesta("/g?s=" + s + "&c=a..b%2Ec&c=x")}), attesa(true));
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    // a..b%2Ec is decoded to a..b.c, whose pieces are a, b and c when the empty one is left out;
    // undecoded it would have just two. The second c is ignored, and the value is passed on with
    // its double stop.
    EXPECT_EQ(esito->valore(), "a..b.c");
}

TEST_F(Ponte, TestaAPezziETroppoGrande) {
    PonteGoogle p(opzioniPonte());
    chiedi(p);
    // Too long without the blank line: closed without a reply, the sign-in keeps waiting.
    EXPECT_EQ(browser(p.porta(), {"GET /g?s=" + QByteArray(40'000, 'x')}), "");
    // Ended before the blank line: nothing either.
    {
        // A bare socket instead of browser(), because here the client has to hang up first, while
        // browser() waits for the bridge to do so.
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, p.porta());
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write("GET /g?s=");
        s.flush();
        pausa(30);
        s.close();
    }
    // Gives the bridge time to notice the hang-up before the result is checked.
    pausa(30);
    EXPECT_FALSE(esito.has_value());

    const QByteArray intera = richiesta("/g?s=" + segno() + "&c=h.p.f");
    // "GET /g?s=" is 9 bytes long, so the cuts after 10 and 40 bytes both fall inside the
    // 32-character token. The bridge has to join what it reads before it looks at it.
    const QByteArray risposta = browser(p.porta(), {intera.left(10), intera.mid(10, 30), intera.mid(40)}, 40);
    EXPECT_EQ(risposta, attesa(true));
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    EXPECT_EQ(esito->valore(), "h.p.f");
}

TEST_F(Ponte, ScadenzaAnnullamentoESecondaRichiesta) {
    auto o = opzioniPonte();
    o.scadenza = 200ms;
    PonteGoogle p(o);
    chiedi(p);
    const quint16 porta = p.porta();
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    ASSERT_FALSE(esito->ok());
    // The outer parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(esito->errore(), (ErroreAccount{"google_annullato", "Accesso con Google non completato. Riprova."}));
    EXPECT_EQ(esito->errore(), PonteGoogle::annullato());
    EXPECT_EQ(browser(porta, {richiesta("/g")}), "non connesso");

    PonteGoogle q(opzioniPonte());
    q.annulla();  // nothing waits: nothing happens
    EXPECT_EQ(q.porta(), 0);
    chiedi(q);
    ASSERT_NE(q.porta(), 0);
    q.annulla();
    // Checked without a wait: annulla reports the outcome before it returns.
    ASSERT_TRUE(esito.has_value());
    EXPECT_EQ(esito->errore(), PonteGoogle::annullato());
    EXPECT_EQ(q.porta(), 0);
}

TEST_F(Ponte, UnaSecondaRichiestaAnnullaLaPrima) {
    PonteGoogle p(opzioniPonte());
    // Two requests overlap here, so the outcomes go into a list; the fixture's chiedi keeps only
    // one.
    std::vector<Esito<QString>> esiti;
    p.chiedi([&](const Esito<QString>& e) { esiti.push_back(e); });
    const QString primo = QUrlQuery(aperta).queryItemValue("s");
    const quint16 primaPorta = p.porta();
    p.chiedi([&](const Esito<QString>& e) { esiti.push_back(e); });
    // The first request has been reported as cancelled by the time the second chiedi returns.
    ASSERT_EQ(esiti.size(), 1u);
    EXPECT_EQ(esiti[0].errore(), PonteGoogle::annullato());
    EXPECT_NE(segno(), primo);
    EXPECT_EQ(browser(primaPorta, {richiesta("/g?s=" + primo + "&c=a.b.c")}), "non connesso");
    // A page left open from the first attempt gets a 404 and cannot complete the second one.
    EXPECT_EQ(browser(p.porta(), {richiesta("/g?s=" + primo + "&c=a.b.c")}), attesa(false)) << "the old token is void";
    EXPECT_EQ(browser(p.porta(), {richiesta("/g?s=" + segno() + "&c=a.b.c")}), attesa(true));
    ASSERT_TRUE(aspetta([&] { return esiti.size() == 2; }));
    EXPECT_EQ(esiti[1].valore(), "a.b.c");
}

TEST_F(Ponte, ConnessioniLimitateEChiuseAllaFine) {
    auto o = opzioniPonte();
    o.tempoRichiesta = 250ms;
    PonteGoogle p(o);
    chiedi(p);
    // A connection that sends nothing is closed when its time for the request is over.
    QTcpSocket muta;
    muta.connectToHost(QHostAddress::LocalHost, p.porta());
    ASSERT_TRUE(muta.waitForConnected(2000));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(aspetta([&] { return muta.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // Less than the 250 ms limit, to allow for coarse timers and for a limit that started before
    // this clock did.
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_FALSE(esito.has_value());

    // This bridge allows the normal 2000 ms for a request, so in the checks that follow a silent
    // connection is closed by the limit on their number, not by time.
    PonteGoogle q(opzioniPonte());
    chiedi(q);
    std::vector<std::unique_ptr<QTcpSocket>> aperte;
    for (int i = 0; i < 16; ++i) {
        aperte.push_back(std::make_unique<QTcpSocket>());
        aperte.back()->connectToHost(QHostAddress::LocalHost, q.porta());
        ASSERT_TRUE(aperte.back()->waitForConnected(2000));
    }
    // A connected client only means that the system took the connection; the bridge holds it once
    // it has accepted it. With all 16 counted, the next one has to push one out.
    ASSERT_TRUE(aspetta([&] { return q.connessioni() == 16; }));
    // A seventeenth pushes out the oldest, which has brought no request.
    auto diciassettesima = std::make_unique<QTcpSocket>();
    diciassettesima->connectToHost(QHostAddress::LocalHost, q.porta());
    ASSERT_TRUE(diciassettesima->waitForConnected(2000));
    ASSERT_TRUE(aspetta([&] { return aperte[0]->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(q.connessioni(), 16);
    // Starts at 1, because the first connection is the one that was pushed out.
    for (size_t i = 1; i < aperte.size(); ++i) EXPECT_EQ(aperte[i]->state(), QAbstractSocket::ConnectedState) << i;
    EXPECT_EQ(diciassettesima->state(), QAbstractSocket::ConnectedState);
    aperte.push_back(std::move(diciassettesima));

    // Ends the connections along with the listener, including those that never sent anything.
    q.annulla();
    EXPECT_TRUE(aspetta([&] {
        return std::all_of(aperte.begin(), aperte.end(),
                           [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    }));
    EXPECT_TRUE(aspetta([&] { return q.connessioni() == 0; }));
}

TEST_F(Ponte, ChiTrattieneIlListenerNonTieneFuoriIlBrowser) {
    // Connections that send one byte now and then, each well within any idle time-out.
    std::vector<std::unique_ptr<QTcpSocket>> lente;
    // Declared after lente and therefore destroyed before it, so no tick can reach a list that is
    // gone.
    QTimer goccia;
    QObject::connect(&goccia, &QTimer::timeout, [&] {
        for (const auto& s : lente)
            if (s->state() == QAbstractSocket::ConnectedState) s->write("G");
    });
    goccia.start(50);
    const auto apri = [&](quint16 porta, int quante) {
        for (int i = 0; i < quante; ++i) {
            lente.push_back(std::make_unique<QTcpSocket>());
            lente.back()->connectToHost(QHostAddress::LocalHost, porta);
            ASSERT_TRUE(lente.back()->waitForConnected(2000));
        }
    };
    // True for an empty list as well, so it says something only after apri has filled it.
    const auto tutteChiuse = [&] {
        return std::all_of(lente.begin(), lente.end(),
                           [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; });
    };

    // Their trickle does not keep them: the whole request has its own time.
    auto o = opzioniPonte();
    // A byte every 50 ms would keep restarting an idle timer. Only a limit on the whole request
    // closes these connections after 300 ms, as the sign-in's own limit is a minute away.
    o.tempoRichiesta = 300ms;
    o.scadenza = 60'000ms;
    PonteGoogle p(o);
    chiedi(p);
    apri(p.porta(), 20);
    EXPECT_TRUE(aspetta(tutteChiuse, 5000));
    EXPECT_FALSE(esito.has_value()) << "the sign-in still waits";
    p.annulla();
    // Removes the sockets of the first part, so the timer and tutteChiuse deal only with those
    // opened next.
    lente.clear();

    // Every slot taken by them, with a time far away: the browser's callback still arrives.
    auto lungo = opzioniPonte();
    lungo.tempoRichiesta = 60'000ms;
    lungo.scadenza = 60'000ms;
    PonteGoogle q(lungo);
    chiedi(q);
    apri(q.porta(), 20);
    // Of the 20 opened, 16 are held; the four others were already pushed out.
    ASSERT_TRUE(aspetta([&] { return q.connessioni() == 16; }));
    // The browser's connection takes the place of an older one and sends its request whole, so it
    // is answered although the slots were full.
    EXPECT_EQ(browser(q.porta(), {richiesta("/g?s=" + segno() + "&c=a.b.c")}), attesa(true));
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    ASSERT_TRUE(esito->ok());
    EXPECT_EQ(esito->valore(), "a.b.c");
    // Both limits are a minute away, so only the accepted credential can have closed them.
    EXPECT_TRUE(aspetta(tutteChiuse)) << "the end of the sign-in closes them all";
}

TEST_F(Ponte, PaginaDaAmbienteEPaginaIllegibile) {
    // Holds only while PV_GOOGLE_PAGINA is unset, so it comes before the qputenv below.
    EXPECT_EQ(PonteGoogle::Opzioni::dallAmbiente().pagina, PonteGoogle::paginaPredefinita());
    EXPECT_TRUE(PonteGoogle::paginaPredefinita().startsWith("https://"));
    EXPECT_TRUE(PonteGoogle::paginaPredefinita().endsWith("/giochi/brontavia/gioca/google.html"));
    qputenv("PV_GOOGLE_PAGINA", "http://127.0.0.1:9/g.html?a=b");
    EXPECT_EQ(PonteGoogle::Opzioni::dallAmbiente().pagina, "http://127.0.0.1:9/g.html?a=b");
    qunsetenv("PV_GOOGLE_PAGINA");

    // Neither text gives a page that can be opened: chiedi reports annullato() before it returns,
    // never calls apri and holds no port.
    for (const char* pagina : {"", "http://[rotta"}) {
        auto o = opzioniPonte();
        o.pagina = pagina;
        PonteGoogle p(o);
        aperta = QUrl();
        chiedi(p);
        ASSERT_TRUE(esito.has_value()) << pagina;
        EXPECT_EQ(esito->errore(), PonteGoogle::annullato());
        EXPECT_TRUE(aperta.isEmpty());
        EXPECT_EQ(p.porta(), 0);
    }

    // A browser that cannot be opened: the sign-in waits for its time-out.
    auto o = opzioniPonte();
    o.apri = [](const QUrl&) { return false; };
    o.scadenza = 150ms;
    PonteGoogle p(o);
    chiedi(p);
    // The false returned by apri has no effect at once; the limit of 150 ms is what ends this
    // sign-in.
    EXPECT_FALSE(esito.has_value());
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    EXPECT_EQ(esito->errore(), PonteGoogle::annullato());
}

TEST_F(Ponte, RigheDiagnosticheSenzaSegno) {
    qputenv("PV_DEBUG_RETE", "1");
    // Starts before the bridge exists, so the line printed when it begins to listen is caught too.
    testing::internal::CaptureStderr();
    {
        PonteGoogle p(opzioniPonte());
        chiedi(p);
        browser(p.porta(), {richiesta("/g?s=" + segno() + "&c=a.b.c")});
        aspetta([&] { return esito.has_value(); });
        const std::string righe = testing::internal::GetCapturedStderr();
        // The port is taken from the opened page, because porta() is 0 again once the sign-in has
        // ended.
        EXPECT_EQ(righe.rfind(QStringLiteral("GOOGLE ascolto pronto porta %1\n").arg(QUrlQuery(aperta).queryItemValue("p")).toStdString(), 0), 0u)
            << righe;
        // The port may appear in these lines but the token may not, since the token is what the
        // bridge accepts a request by.
        EXPECT_EQ(righe.find(segno().toStdString()), std::string::npos);
    }
    qunsetenv("PV_DEBUG_RETE");
}
