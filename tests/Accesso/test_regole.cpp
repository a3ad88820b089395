// The sign-in screens' rules without a window: readiness of the forms, trimming and
// lengths as the player sees them, the cleaned code, the gate's choice, and the personal
// area's texts and figures, and the symbols of the input fields.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "Account.h"
#include "ErroreAccount.h"
#include "Glifo.h"
#include "Profilo.h"
#include "RegoleAccesso.h"

using namespace Accesso;

TEST(RegoleAccesso, SiTolgonoSoloSpaziETabulazioniAiLati) {
    EXPECT_EQ(spogliato(QStringLiteral(" \t Lia Rossi\t ")), QStringLiteral("Lia Rossi"));
    EXPECT_EQ(spogliato(QStringLiteral("\nLia\n")), QStringLiteral("\nLia\n"));
    EXPECT_EQ(spogliato(QStringLiteral("\u00a0Lia")), QStringLiteral("\u00a0Lia"));
    EXPECT_EQ(spogliato(QStringLiteral(" \t ")), QString());
}

TEST(RegoleAccesso, LeLunghezzeSonoQuelleCheIlGiocatoreVede) {
    EXPECT_EQ(caratteri(QString()), 0);
    EXPECT_EQ(caratteri(QStringLiteral("abc")), 3);
    // One emoji of two code units, one letter with a combining accent, one flag.
    EXPECT_EQ(caratteri(QStringLiteral("😀")), 1);
    EXPECT_EQ(caratteri(QStringLiteral("e\u0301")), 1);
    EXPECT_EQ(caratteri(QStringLiteral("🇮🇹")), 1);
}

TEST(RegoleAccesso, QuandoIlModuloSiPuoInviare) {
    struct Caso {
        bool nuovo;
        const char* nome;
        const char* email;
        const char* password;
        bool privacy;
        bool pronto;
    };
    const Caso casi[] = {
        {false, "", "lia@prova.it", "12345678", false, true},
        {false, "", "lia@provait", "12345678", false, false},       // no dot
        {false, "", "lia.prova.it", "12345678", false, false},      // no at sign
        {false, "", "  LIA@Prova.it\t", "12345678", false, true},   // spaces around are fine
        {false, "", "lia@prova.it", "1234567", false, false},       // 7 characters
        {false, "", "lia@prova.it", "       1", false, true},       // spaces count in a password
        {false, "", "lia@prova.it", "😀😀😀😀😀😀😀", false, false},  // 7 as seen, 14 code units
        {true, "Lia", "lia@prova.it", "12345678", true, true},
        {true, "Lia", "lia@prova.it", "12345678", false, false},   // no privacy tick
        {true, " L ", "lia@prova.it", "12345678", true, false},    // one letter between spaces
        {true, "Lo", "lia@prova.it", "12345678", true, true},
        {true, "😀😀", "lia@prova.it", "12345678", true, true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(pronto(c.nuovo, QString::fromUtf8(c.nome), QString::fromUtf8(c.email), QString::fromUtf8(c.password),
                         c.privacy),
                  c.pronto)
            << c.nuovo << " '" << c.nome << "' '" << c.email << "' '" << c.password << "'";
    EXPECT_EQ(emailDaInviare(QStringLiteral(" \tLia@Prova.IT ")), QStringLiteral("lia@prova.it"));
    EXPECT_FALSE(prontoNome(QStringLiteral(" a "), true));
    EXPECT_TRUE(prontoNome(QStringLiteral(" ab "), true));
    EXPECT_FALSE(prontoNome(QStringLiteral("ab"), false));
}

// Only decimal digits reach the server, each as its ASCII digit, at most six: signs
// with a numeric value that are not digits ("①", "½", "²") are dropped.
TEST(RegoleAccesso, IlCodiceTieneSoloCifreDecimali) {
    const std::pair<const char*, const char*> casi[] = {
        {"123456", "123456"},
        {"12 34-56", "123456"},
        {"1234567890", "123456"},
        {"abc", ""},
        {"①②③", ""},
        {"½²³4", "4"},
        {"٣٤٥", "345"},           // Arabic-Indic digits
        {"１２３", "123"},         // full-width digits
        {"12\u00a03", "123"},
        {"", ""},
    };
    for (const auto& [dentro, fuori] : casi)
        EXPECT_EQ(codicePulito(QString::fromUtf8(dentro)), QString::fromUtf8(fuori)) << dentro;
}

TEST(RegoleAccesso, LaPortaSceglieDalloStato) {
    using S = Account::Stato;
    struct Caso {
        S stato;
        bool giocatore;
        bool giaDentro;
        const char* mostrato;
    };
    const Caso casi[] = {
        {S::controllo, false, false, "attesa"},   {S::senzaRete, true, false, "senzaRete"},
        {S::senzaRete, false, false, ""},         {S::senzaRete, true, true, ""},
        {S::fuori, false, false, "accesso"},      {S::fuori, true, true, "accesso"},
        {S::spento, true, false, ""},             {S::dentro, true, false, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(porta(static_cast<int>(c.stato), c.giocatore, c.giaDentro), QString::fromLatin1(c.mostrato))
            << static_cast<int>(c.stato) << c.giocatore << c.giaDentro;
}

TEST(RegoleAccesso, PercentualeDiVittorieArrotondataLontanoDaZero) {
    EXPECT_EQ(percentualeVittorie(0, 0), QStringLiteral("–"));
    EXPECT_EQ(percentualeVittorie(2, 1), QStringLiteral("67%"));
    EXPECT_EQ(percentualeVittorie(1, 7), QStringLiteral("13%"));  // 12.5
    EXPECT_EQ(percentualeVittorie(1, 199), QStringLiteral("1%"));  // 0.5
    EXPECT_EQ(percentualeVittorie(1, 200), QStringLiteral("0%"));
    EXPECT_EQ(percentualeVittorie(5, 0), QStringLiteral("100%"));
}

TEST(RegoleAccesso, DataDiIscrizioneInItaliano) {
    // 5 March 2024, 00:30 in Rome is still 4 March in UTC.
    const qint64 t = QDateTime(QDate(2024, 3, 5), QTime(0, 30), QTimeZone("Europe/Rome")).toSecsSinceEpoch();
    EXPECT_EQ(dataIscrizione(t), QStringLiteral("Giocatore dal 5 marzo 2024"));
    EXPECT_EQ(dataIscrizione(1'700'000'000), QStringLiteral("Giocatore dal 14 novembre 2023"));
}

TEST(RegoleAccesso, RiempimentoDellaBarraDiLivello) {
    const std::tuple<double, double, double, double> casi[] = {
        {0, 200, 12, 12},   {0.03, 200, 12, 12}, {0.06, 200, 12, 12}, {0.07, 200, 12, 14},
        {0.5, 200, 12, 100}, {1, 200, 12, 200},  {1.7, 200, 12, 200}, {-0.4, 200, 12, 12},
        {0.5, 300, 20, 150}, {0, 300, 20, 20},
    };
    for (const auto& [p, w, h, atteso] : casi) EXPECT_DOUBLE_EQ(riempimentoBarra(p, w, h), atteso) << p << " " << w;
    EXPECT_DOUBLE_EQ(riempimentoBarra(std::nan(""), 200, 12), 12);
}

TEST(RegoleAccesso, LaStoriaRaggruppaSoloPalleEMonete) {
    Profilo p;
    p.vinte = 2;
    p.perse = 1;
    p.vittorieDiFila = 12000;
    p.statistiche.palle = 12000;
    p.statistiche.serieMassima = 7;
    p.statistiche.scrigniAperti = 12000;
    p.stelle = {3, 2, 1};
    p.stecche = {"bar", "oro"};
    p.monete = 1234567;
    p.diamanti = 1500;
    const auto s = storia(p);
    ASSERT_EQ(s.size(), 9u);
    QStringList valori, etichette;
    for (const auto& c : s) {
        valori << c.valore;
        etichette << c.etichetta;
    }
    EXPECT_EQ(valori, QStringList({"2", "1", "67%", "12000", "12.000", "7", "6", "2", "12000"}));
    EXPECT_EQ(etichette, QStringList({"PARTITE VINTE", "PARTITE PERSE", "VITTORIE", "VITTORIE DI FILA", "PALLE IMBUCATE",
                                      "SERIE PIÙ LUNGA", "STELLE IN CARRIERA", "STECCHE", "SCRIGNI APERTI"}));
    const auto t = tesori(p);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].valore, QStringLiteral("1.234.567"));
    EXPECT_EQ(t[1].valore, QStringLiteral("1.500"));
    EXPECT_EQ(t[0].etichetta, QStringLiteral("MONETE"));
}

TEST(RegoleAccesso, MessaggiDegliErrori) {
    const QVariant server = QVariant::fromValue(ErroreAccount{QStringLiteral("codice_errato"), QStringLiteral("Il codice non è giusto.")});
    EXPECT_EQ(messaggio(server), QStringLiteral("Il codice non è giusto."));
    EXPECT_EQ(codice(server), QStringLiteral("codice_errato"));
    // Anything that is not an account error reads as the network's sentence.
    EXPECT_EQ(messaggio(QVariant(QStringLiteral("strano"))), ErroreAccount::rete().messaggio);
    EXPECT_EQ(codice(QVariant(42)), QString());
    // An expired Google sign-in in the name step has its own sentence.
    const QVariant scaduto = QVariant::fromValue(ErroreAccount{QStringLiteral("google"), QStringLiteral("Google no.")});
    EXPECT_EQ(messaggioNome(scaduto), QStringLiteral("È passato troppo tempo: torna indietro ed entra di nuovo con Google."));
    EXPECT_EQ(messaggioNome(server), QStringLiteral("Il codice non è giusto."));
}

// Every symbol the screens give an input field is one the field can draw, inside its frame:
// an unknown name leaves the field without a symbol.
TEST(GlifiDeiCampi, OgniSimboloSiDisegnaNelSuoQuadrato) {
    for (const char* nome : {"person.fill", "envelope.fill", "lock.fill", "calendar", "ticket"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(Glifo::nomi().contains(QString::fromLatin1(nome)));
        const QPainterPath s = Glifo::percorso(QString::fromLatin1(nome), QPointF(10, 20), 15);
        ASSERT_FALSE(s.isEmpty());
        EXPECT_TRUE(QRectF(9.5, 19.5, 16, 16).contains(s.boundingRect()));
    }
}
