// The overlay card's texts and marks, derived from the updater's state.
#include "Banco.h"
#include "Sovrapposizione.h"

#include <gtest/gtest.h>

namespace {
using Stato = VTAggiornamento::Stato;
using Caso = Stato::Caso;
}  // namespace

// The functions in sovrapposizione turn an updater state, plus a few values such as the phase of
// an error, into what the card shows. The tests call most of them directly with tables of states
// and expected texts, phases, marks and fractions. One test goes through a real VTAggiornamento,
// whose state is set through AccessoProva, to check the number format under another system
// language. The last checks the full text shown when the player has to install by hand.
TEST(Sovrapposizione, SchedaPerOgniStato) {
    // Passed explicitly, so the decimal comma in the expected texts doesn't depend on the machine.
    const QLocale it(QLocale::Italian, QLocale::Italy);
    VTInfoAggiornamento nuova;
    nuova.versione = "2.41";
    struct CasoScheda {
        Stato stato;
        bool inInstallazione;
        int faseErrore;
        bool attiva;
        int fase;
        QString titolo, sotto;
        double frazione;
    };
    // The four working states carry their own phase, 0 to 3. For an error, an available release or
    // an up-to-date program the phase comes from faseErrore: the available release with 1 shows
    // the texts of the check. Only the download has a fraction of its own; the rest give 1.
    const std::vector<CasoScheda> casi = {
        {Stato::scarica(0.25), true, 0, true, 0, "Scarico l'aggiornamento", "Brontavia 2.41 · 12,3 MB di 45,7 MB", 0.25},
        {Stato::di(Caso::verifica), true, 0, true, 1, "Controllo che sia sicuro", "Verifico firma digitale e impronta del file.", 1},
        {Stato::di(Caso::installa), true, 0, true, 2, "Installo la nuova versione",
         "Preparo la nuova versione: il programma si riapre da solo.", 1},
        {Stato::di(Caso::riavvio), true, 0, true, 3, "Aggiornamento completato", "Brontavia si riapre tra un attimo…", 1},
        {Stato::errore("Impossibile preparare la nuova versione."), true, 2, true, 2, "Aggiornamento non riuscito",
         "Impossibile preparare la nuova versione.", 1},
        {Stato::errore("Elenco degli aggiornamenti non leggibile."), false, 0, false, 0, "Aggiornamento non riuscito",
         "Elenco degli aggiornamenti non leggibile.", 1},
        {Stato::disponibile(nuova), false, 1, false, 1, "Controllo che sia sicuro", "Verifico firma digitale e impronta del file.", 1},
        {Stato::di(Caso::aggiornato), false, 0, false, 0, "Scarico l'aggiornamento", "Brontavia 2.41 · 12,3 MB di 45,7 MB", 1},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(sovrapposizione::attiva(c.stato, c.inInstallazione), c.attiva) << c.titolo.toStdString();
        EXPECT_EQ(sovrapposizione::fase(c.stato, c.faseErrore), c.fase) << c.titolo.toStdString();
        EXPECT_EQ(sovrapposizione::titolo(c.stato, c.faseErrore), c.titolo);
        // Sizes use decimal units: 12,345,678 bytes give 12,3 MB, where units of 1024 would give
        // 11,8.
        EXPECT_EQ(sovrapposizione::sotto(c.stato, c.faseErrore, nuova, "Brontavia", 12'345'678, 45'678'901, it), c.sotto);
        EXPECT_EQ(sovrapposizione::frazione(c.stato), c.frazione);
    }
    // Without a release in hand, or with no size known yet.
    EXPECT_EQ(sovrapposizione::sotto(Stato::scarica(0), 0, std::nullopt, "Brontavia", 0, 0, it), "Un attimo…");
    // A total of 0 means the size isn't known, so the amount is left out even though 500 bytes
    // have arrived.
    EXPECT_EQ(sovrapposizione::sotto(Stato::scarica(0), 0, nuova, "Brontavia", 500, 0, it), "Brontavia 2.41");
}

TEST(Sovrapposizione, PercentualeESegniDeiPassi) {
    // The percentage is cut, not rounded: 0.999 gives 99, so 100 appears only when the download is
    // complete.
    for (const auto& [f, p] : std::vector<std::pair<double, int>>{{0.0, 0}, {0.999, 99}, {1.0, 100}, {0.5, 50}})
        EXPECT_EQ(sovrapposizione::percentuale(Stato::scarica(f)), p) << f;
    EXPECT_EQ(sovrapposizione::percentuale(Stato::di(Caso::verifica)), 100);
    const auto segni = [](int fase, bool errore) {
        QStringList s;
        for (int i = 0; i < 4; ++i) s << sovrapposizione::segnoPasso(i, fase, errore);
        return s;
    };
    // Steps before the current phase are done, later ones are off, and an error marks the phase
    // where it happened.
    EXPECT_EQ(segni(1, true), (QStringList{"fatto", "errore", "spento", "spento"}));
    EXPECT_EQ(segni(0, false), (QStringList{"corrente", "spento", "spento", "spento"}));
    // The last phase counts as done as soon as it is reached, so no step is left marked as
    // current.
    EXPECT_EQ(segni(3, false), (QStringList{"fatto", "fatto", "fatto", "fatto"}));
}

TEST(Sovrapposizione, ByteInItalianoQualunqueSiaLaLinguaDelSistema) {
    // A default-constructed QLocale takes the current default. It is kept because the next line
    // changes it for the whole process, and the tests that follow need it back.
    const QLocale prima;
    QLocale::setDefault(QLocale::c());  // as on a build machine
    Banco b;
    b.creaInstallazione(b.percorso("opt/Brontavia"), 40);
    VTAggiornamento a(b.ambiente(b.percorso("opt/Brontavia")));
    VTInfoAggiornamento nuova;
    nuova.versione = "2.41";
    // The state is put in place directly, without a download: the release, the installing flag,
    // the download state and then the byte counts that sottoScheda reads.
    AccessoProva::inCorso(a, nuova);
    AccessoProva::inInstallazione(a, true);
    AccessoProva::imposta(a, Stato::scarica(0));
    AccessoProva::progresso(a, 12'300'000, 0, 45'700'000);
    // With the C locale as default, a format that followed it would write 12.3 with a point.
    EXPECT_EQ(a.sottoScheda(), "Brontavia 2.41 · 12,3 MB di 45,7 MB");
    QLocale::setDefault(prima);
}

TEST(Sovrapposizione, TestoDellInstallazioneLasciataAlGiocatore) {
    // The one file URL supplies two parts of the text: the folder, and the archive's name after
    // the colon.
    const QString t = sovrapposizione::testoManuale("Brontavia", "2.41", QUrl::fromLocalFile("/home/mario/Scaricati/Brontavia-2.41.tar.gz"));
    EXPECT_EQ(t, "Brontavia non può aggiornarsi da solo: la sua cartella non si può modificare da questo account.\n"
                 "Ho salvato la versione 2.41 in /home/mario/Scaricati: Brontavia-2.41.tar.gz.\n"
                 "Chiudi Brontavia, estrai l'archivio in una cartella tua e avvia la nuova versione da lì.");
}
