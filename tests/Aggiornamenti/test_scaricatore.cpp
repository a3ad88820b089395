// The download: running digest, progress rule, ceiling, full disk.
#include "Banco.h"
#include "ServerProva.h"
#include "VTScaricatore.h"
#include "Elenco.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

// The tests drive VTScaricatore in two ways: by handing it blocks directly, and by real transfers
// from a local server or a file. For transfers the helper scarica turns the callback into a
// returned result, which is then compared with the bytes on disk, the digest and the status. The
// later tests use a server whose body doesn't end and keep this thread busy while it pushes, to
// show that resident memory stays bounded. The last one checks that an announced length over the
// ceiling stops the transfer before any byte is taken in.
TEST(Scaricatore, RegolaDelProgresso) {
    struct Caso {
        std::vector<int> blocchi;
        std::vector<qint64> segnalati;
    };
    // A report is due once at least 65536 bytes have come since the last one, counted from the
    // reported total. With four blocks of 40000, the totals 40000 and 120000 stay silent, while
    // 80000 and 160000 are reported, each 80000 past the one before. A remainder below the
    // threshold isn't reported here.
    const std::vector<Caso> casi = {
        {{}, {}},
        {{65536}, {65536}},
        {{65535}, {}},
        {{40000, 40000, 40000, 40000}, {80000, 160000}},
        {{65535, 1, 65535, 1}, {65536, 131072}},
    };
    Banco b;
    for (const auto& c : casi) {
        // The same file serves each case, so Truncate has to clear the blocks of the one before.
        QFile f(b.percorso("blocchi"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        std::vector<qint64> segnalati;
        VTScaricatore s(&f, 1 << 30, [&](qint64 r, qint64) { segnalati.push_back(r); });
        QByteArray tutto;
        for (int n : c.blocchi) {
            const QByteArray blocco(n, 'x');
            ASSERT_TRUE(s.ricevi(blocco));
            tutto += blocco;
        }
        EXPECT_EQ(segnalati, c.segnalati);
        // QFile buffers its writes; without closing, the read below could miss the last bytes.
        f.close();
        EXPECT_EQ(leggiFile(b.percorso("blocchi")), tutto);
    }
}

namespace {
// Runs one transfer to its end and returns its result. The manager is declared first and so is
// destroyed last, after the downloader that uses it. EXPECT is used because gtest's ASSERT macros
// can't return from a function with a result.
EsitoScaricamento scarica(const QString& destinazione, const QUrl& url, qint64 tetto,
                          std::vector<std::pair<qint64, qint64>>* segnalati = nullptr) {
    QNetworkAccessManager rete;
    QFile f(destinazione);
    // Unbuffered makes each write reach the device at once, so an error such as a full disk shows
    // up in the write itself and not at a later flush.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    VTScaricatore s(&f, tetto, [&](qint64 r, qint64 a) { if (segnalati) segnalati->push_back({r, a}); });
    std::optional<EsitoScaricamento> esito;
    s.scarica(&rete, url, 5000, [&](EsitoScaricamento e) { esito = e; });
    EXPECT_TRUE(aspetta([&] { return esito.has_value(); }));
    // If the callback hasn't come, a result with a text is returned, so that the caller's
    // comparisons fail instead of an empty optional being read.
    return esito.value_or(EsitoScaricamento{"nessuna risposta"});
}
}  // namespace

TEST(Scaricatore, DalServerEDaFile) {
    Banco b;
    ServerProva server;
    QByteArray corpo(300000, '\0');
    // 7 is odd, so i * 7 cut to a byte goes through all 256 values before repeating. Zeros and
    // high bytes are therefore in the body, and any treatment as text would change the digest.
    for (int i = 0; i < corpo.size(); ++i) corpo[i] = static_cast<char>(i * 7);
    server.imposta("/con", {200, corpo});
    server.imposta("/senza", {200, corpo, true});
    server.imposta("/vuoto", {200, {}});
    server.imposta("/errore", {404, "pagina"});

    std::vector<std::pair<qint64, qint64>> segnalati;
    EsitoScaricamento e = scarica(b.percorso("a"), server.url("/con"), 1 << 30, &segnalati);
    EXPECT_TRUE(e.errore.isEmpty());
    EXPECT_EQ(e.codice, 200);
    EXPECT_EQ(e.byte, corpo.size());
    EXPECT_EQ(e.digest, sha256Esadecimale(corpo));
    EXPECT_EQ(leggiFile(b.percorso("a")), corpo);
    ASSERT_FALSE(segnalati.empty());
    // The second number of a report is the announced total, here 300000.
    EXPECT_EQ(segnalati.front().second, corpo.size());

    // The helper appends, so the reports of the previous transfer must go first.
    segnalati.clear();
    e = scarica(b.percorso("b"), server.url("/senza"), 1 << 30, &segnalati);
    EXPECT_EQ(e.digest, sha256Esadecimale(corpo));
    ASSERT_FALSE(segnalati.empty());
    EXPECT_EQ(segnalati.front().second, 0) << "no announced length";

    e = scarica(b.percorso("c"), server.url("/vuoto"), 1 << 30);
    // An empty body still has a digest, that of zero bytes, even though no block was ever
    // received.
    EXPECT_EQ(e.digest, sha256Esadecimale({}));
    EXPECT_EQ(e.byte, 0);

    e = scarica(b.percorso("d"), server.url("/errore"), 1 << 30);
    EXPECT_TRUE(e.errore.isEmpty()) << "an error status is the caller's to judge";
    EXPECT_EQ(e.codice, 404);

    scriviFile(b.percorso("origine"), corpo);
    e = scarica(b.percorso("e"), QUrl::fromLocalFile(b.percorso("origine")), 1 << 30);
    // A local file has no HTTP status; the result gives 200 so that callers can judge both sources
    // alike.
    EXPECT_EQ(e.codice, 200);
    EXPECT_EQ(e.digest, sha256Esadecimale(corpo));
}

TEST(Scaricatore, TettoEDiscoPieno) {
    Banco b;
    ServerProva server;
    server.imposta("/grande", {200, QByteArray(200000, 'g'), true});
    // This server path announces no length, so the excess over 100000 can only be found by
    // counting the bytes as they come.
    EXPECT_EQ(scarica(b.percorso("a"), server.url("/grande"), 100000).errore, messaggi::scaricamentoInterrotto);
    EXPECT_TRUE(scarica(b.percorso("b"), server.url("/grande"), 200000).errore.isEmpty()) << "exactly the ceiling";
    // On Linux, writes to /dev/full fail for lack of space, which tests the full disk without
    // filling one.
    if (QFile::exists("/dev/full")) {
        EXPECT_EQ(scarica("/dev/full", server.url("/grande"), 1 << 30).errore, messaggi::discoPieno);
    }
    // Nothing is expected to listen on this loopback port, so the connection itself fails; it
    // shares its message with a transfer over the ceiling.
    EXPECT_EQ(scarica(b.percorso("c"), QUrl("http://127.0.0.1:1/x"), 1 << 30).errore, messaggi::scaricamentoInterrotto);
}

namespace {
// Keeps this thread off its event loop, as a busy game frame would, until the server has
// pushed `byte` or plainly cannot push more; answers the highest resident memory seen.
qint64 occupaIlFilo(const ServerSenzaFine& server, qint64 byte) {
    qint64 massimo = memoriaResidente();
    QElapsedTimer t;
    t.start();
    // No real count is negative, so the first round registers as a change and starts the stall
    // timer.
    qint64 visti = -1;
    QElapsedTimer fermo;
    fermo.start();
    // This loop handles no events, so whatever arrives meanwhile can pile up only in buffers. It
    // ends at the wanted count, after a second without movement once something was sent, or after
    // 20 seconds.
    while (server.inviati() < byte) {
        // The server stands still once the reader stops taking bytes in.
        if (server.inviati() != visti) {
            visti = server.inviati();
            fermo.restart();
        } else if (fermo.elapsed() > 1000 && visti > 0) {
            break;
        }
        if (t.elapsed() > 20000) break;
        massimo = std::max(massimo, memoriaResidente());
        QThread::msleep(5);
    }
    return std::max(massimo, memoriaResidente());
}
// Half of the 200,000,000 bytes the busy phase lets the server push, so holding the whole body in
// memory would exceed it.
constexpr qint64 centoMB = 100'000'000;
}  // namespace

TEST(Scaricatore, MemoriaFermaControUnServerSenzaFine) {
    // Download: the body goes to /dev/null, so only the memory can grow.
    {
        ServerSenzaFine server;
        // Paired with via() below: the baseline is measured and the request is set up between the
        // two calls.
        server.trattieni();
        QNetworkAccessManager rete;
        QFile nulla("/dev/null");
        ASSERT_TRUE(nulla.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const qint64 dimensione = 256LL << 20;
        const qint64 prima = memoriaResidente();
        qint64 massimo = prima;
        // The callback samples memory during the transfer too, since a peak could pass between the
        // busy phase and the end.
        VTScaricatore s(&nulla, dimensione, [&](qint64, qint64) { massimo = std::max(massimo, memoriaResidente()); });
        std::optional<EsitoScaricamento> esito;
        s.scarica(&rete, server.url("/pacchetto"), 30000, [&](EsitoScaricamento e) { esito = e; });
        server.via();
        // 200,000,000 is below the ceiling of 268,435,456 (256 << 20), so the limit is reached
        // only after the busy phase, in the wait below.
        massimo = std::max(massimo, occupaIlFilo(server, 200'000'000));
        ASSERT_TRUE(aspetta([&] { return esito.has_value(); }, 120000));
        EXPECT_EQ(esito->errore, messaggi::scaricamentoInterrotto) << "more than the signed size arrived";
        EXPECT_LE(s.ricevuti(), dimensione);
        // Together with the line above this bounds the count from both sides: never past the size,
        // and less than one read buffer short of it.
        EXPECT_GT(s.ricevuti(), dimensione - bufferLettura) << "the transfer ran up to the size";
        EXPECT_LT(massimo - prima, centoMB) << "resident memory grew by " << (massimo - prima) / 1'000'000 << " MB";
    }
    // The list and its signature.
    {
        Banco b;
        ServerSenzaFine server;
        server.trattieni();
        QNetworkAccessManager rete;
        RegoleElenco regole;
        regole.prodotto = "brontavia";
        regole.versioneGlibc = "2.36";
        regole.dominio = b.dominio;
        regole.chiavi = {b.chiaviElenco.pubblica};
        const qint64 prima = memoriaResidente();
        std::optional<EsitoElenco> esito;
        // The ceiling is 1 MiB here, so an endless list must end in an error text, the QString
        // side of the result, and not in a parsed list.
        leggiElenco(&rete, server.url("/linux.json"), 1 << 20, 30000, regole, [&](EsitoElenco e) { esito = e; });
        server.via();
        const qint64 massimo = occupaIlFilo(server, 200'000'000);
        ASSERT_TRUE(aspetta([&] { return esito.has_value(); }, 60000));
        ASSERT_TRUE(std::holds_alternative<QString>(*esito));
        EXPECT_EQ(std::get<QString>(*esito), messaggi::nonLeggibile);
        EXPECT_LT(massimo - prima, centoMB) << "resident memory grew by " << (massimo - prima) / 1'000'000 << " MB";
    }
}

TEST(Scaricatore, LunghezzaAnnunciataOltreIlTettoFermaSubito) {
    Banco b;
    ServerSenzaFine server(10'000'000'000LL);
    QNetworkAccessManager rete;
    QFile f(b.percorso("p"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The progress callback is empty, so a transfer has to work without one.
    VTScaricatore s(&f, 1 << 20, {});
    std::optional<EsitoScaricamento> esito;
    s.scarica(&rete, server.url("/pacchetto"), 30000, [&](EsitoScaricamento e) { esito = e; });
    ASSERT_TRUE(aspetta([&] { return esito.has_value(); }));
    EXPECT_EQ(esito->errore, messaggi::scaricamentoInterrotto);
    EXPECT_EQ(s.ricevuti(), 0) << "nothing taken in once the announced length is over the size";

    Risposta lista;
    bool arrivata = false;
    // The plain fetch keeps the same rule but reports it through a flag. A separate bool marks the
    // arrival, because a default Risposta can't be told from one not yet filled in.
    prendi(&rete, server.url("/linux.json"), 1 << 20, 30000, [&](Risposta r) { lista = r; arrivata = true; });
    ASSERT_TRUE(aspetta([&] { return arrivata; }));
    EXPECT_TRUE(lista.troppoGrande);
}
