// Music, hall ambience, distant shots and the end jingles, on the fake clock.
#include <gtest/gtest.h>

#include "Banco.h"

using banco::Banco;

namespace {

using Chiamate = std::vector<std::string>;

// A folder with every track and the ambience, and the engine on it.
struct Sala {
    // The constructor puts the files here before it builds the bench, because the engine looks at
    // its folder when it is created. The tracks are mere placeholders for the fake players; the
    // three jingles are real audio, since effects are decoded.
    std::filesystem::path cartella = banco::cartellaVuota();
    std::unique_ptr<Banco> b;

    explicit Sala(bool conSala = true, Suoni::Opzioni o = {}) {
        for (const auto& br : Suoni::brani) banco::tocca(cartella / (std::string(br.file) + ".ogg"));
        if (conSala) banco::tocca(cartella / "sala.ogg");
        for (const char* n : {"vittoria", "sconfitta", "fuochi"})
            banco::scrivi(cartella / (std::string(n) + ".caf"), SF_FORMAT_CAF | SF_FORMAT_FLOAT, 44100, 1, 4410);
        o.cartella = cartella;
        b = std::make_unique<Banco>(o);
    }
    Suoni& s() { return *b->suoni; }
    // The first player opened is the first track. Once a change of track has destroyed it, the
    // newest living track is returned instead, which may be null. At least one player must have
    // been opened.
    std::shared_ptr<finti::StatoLettore> musica() { return b->r->lettori.front()->distrutto ? ultimaMusica() : b->r->lettori.front(); }
    std::shared_ptr<finti::StatoLettore> ultimaMusica() {
        // Goes from the newest player back, skipping the ambience and the destroyed players; null
        // means that no track is loaded.
        for (auto it = b->r->lettori.rbegin(); it != b->r->lettori.rend(); ++it)
            if ((*it)->file != "sala.ogg" && !(*it)->distrutto) return *it;
        return nullptr;
    }
    std::shared_ptr<finti::StatoLettore> sala() { return b->r->lettore("sala.ogg"); }
};

}  // namespace

TEST(Musica, allAvvioSiAlzaSubitoSulMenu) {
    Sala t;
    // The first track is prepared before the ambience, and starts with a fade-in.
    ASSERT_EQ(t.b->r->lettori.size(), 2u);
    EXPECT_EQ(t.b->r->lettori[0]->file, "musica.ogg");
    EXPECT_EQ(t.b->r->lettori[1]->file, "sala.ogg");
    // The application assigns the preferences in order; the first one starts the music.
    t.s().setAttivi(true);
    t.s().setBrano(0);
    t.s().setBrusioAttivo(false);
    // The music is already playing here, so this adds one more 0.80 s ramp to the same level,
    // without a second start from silence.
    t.s().setMusicaAttiva(true);
    auto m = t.musica();
    ASSERT_TRUE(m->suonando);
    // brano 0 is the current value: it runs nothing.
    EXPECT_EQ(m->chiamate,
              (Chiamate{"rampa 0.22 0.80", "volume 0.00", "suona", "rampa 0.22 1.50", "rampa 0.22 0.80"}));
    EXPECT_FALSE(t.sala()->suonando);
}

TEST(Musica, sceltaDelBrano) {
    Sala t;
    t.s().setMusicaAttiva(true);
    // Numbers out of range go to the nearest end: 12 to the last track, 9, and −1 to the first, 0.
    // The order matters, because each case must differ from the track in force or nothing would be
    // reloaded.
    const std::pair<int, const char*> casi[] = {{12, "musica9.ogg"}, {-1, "musica.ogg"}, {3, "musica3.ogg"}};
    for (auto [brano, file] : casi) {
        // Holding the old player's state keeps it readable after the player is gone, so its
        // destruction can be checked.
        auto prima = t.ultimaMusica();
        t.s().setBrano(brano);
        auto m = t.ultimaMusica();
        EXPECT_TRUE(prima->distrutto);
        EXPECT_EQ(m->file, file);
        EXPECT_TRUE(m->suonando);
        EXPECT_EQ(m->chiamate, (Chiamate{"rampa 0.22 0.80", "volume 0.00", "suona", "rampa 0.22 1.50"}));
    }
    // The same value again: no reload, no restart.
    const size_t aperti = t.b->r->lettori.size();
    t.s().setBrano(3);
    EXPECT_EQ(t.b->r->lettori.size(), aperti);
    EXPECT_EQ(t.ultimaMusica()->chiamate.size(), 4u);
}

TEST(Musica, branoMancanteNessunaMusica) {
    Sala t;
    // Removed after the engine was built, so the file is found missing only when the track is
    // chosen. The old track is dropped all the same, and choosing a track that exists brings the
    // music back.
    std::filesystem::remove(t.cartella / "musica5.ogg");
    t.s().setBrano(5);
    EXPECT_EQ(t.ultimaMusica(), nullptr);
    t.s().setMusicaAttiva(true);  // nothing to play, nothing breaks
    t.s().setBrano(6);
    EXPECT_EQ(t.ultimaMusica()->file, "musica6.ogg");
    EXPECT_TRUE(t.ultimaMusica()->suonando);
}

TEST(Sala, entrataEUscitaDallaPartita) {
    Sala t;
    t.s().setMusicaAttiva(true);
    t.s().setBrusioAttivo(true);
    EXPECT_FALSE(t.sala()->suonando);  // not in a match yet
    auto m = t.musica();
    m->chiamate.clear();

    t.s().setInPartita(true);
    // The ambience rises from silence while the music drops from 0.22 to 0.07 to leave it room.
    EXPECT_EQ(t.sala()->chiamate, (Chiamate{"volume 0.00", "suona", "rampa 0.16 1.50"}));
    EXPECT_EQ(m->chiamate, (Chiamate{"rampa 0.07 0.80"}));
    ASSERT_TRUE(t.s().colpoLontanoInAttesa());
    const auto attese = t.b->orologio->inAttesa();
    // The only pending timer is the distant shot, due 3 to 9 s from now.
    ASSERT_EQ(attese.size(), 1u);
    EXPECT_GE(attese[0], 3.0);
    EXPECT_LE(attese[0], 9.0);

    t.sala()->chiamate.clear();
    m->chiamate.clear();
    t.s().setInPartita(false);
    EXPECT_EQ(t.sala()->chiamate, (Chiamate{"rampa 0.00 0.60"}));
    EXPECT_EQ(m->chiamate, (Chiamate{"rampa 0.22 0.80"}));
    EXPECT_FALSE(t.s().colpoLontanoInAttesa());
    // The fade lasts 0.60 s and the pause follows at about 0.70 s, between the two steps, so the
    // ambience is not cut before it has faded.
    t.b->avanza(0.69);
    EXPECT_TRUE(t.sala()->suonando);
    t.b->avanza(0.02);
    EXPECT_FALSE(t.sala()->suonando);
    // Well beyond the longest wait of 9 s, so a shot left pending would have shown up.
    t.b->avanza(20);
    EXPECT_TRUE(t.b->r->suonati.empty());  // the cancelled shot never came
}

TEST(Sala, ritornoPrimaDellaPausaAnnullaLaPausa) {
    Sala t;
    t.s().setBrusioAttivo(true);
    t.s().setInPartita(true);
    t.s().setInPartita(false);
    // Still inside the fade out. If the pending pause survived the return, it would stop the
    // ambience about 0.4 s into the new match; the 1 s step below goes past that moment.
    t.b->avanza(0.3);
    t.s().setInPartita(true);
    t.b->avanza(1);
    EXPECT_TRUE(t.sala()->suonando);
    EXPECT_EQ(t.sala()->chiamate.back(), "rampa 0.16 1.50");
}

TEST(Sala, brusioSpentoInPartitaAnnullaIColpiLontani) {
    Sala t;
    t.s().setBrusioAttivo(true);
    t.s().setInPartita(true);
    auto m = t.musica();
    m->chiamate.clear();
    t.s().setBrusioAttivo(false);
    EXPECT_FALSE(t.s().colpoLontanoInAttesa());
    // The music's level depends on being in a match, not on the ambience, so it is left alone.
    EXPECT_TRUE(m->chiamate.empty());
    EXPECT_EQ(t.sala()->chiamate.back(), "rampa 0.00 0.60");
}

TEST(Sala, suoniSpentiPausaLaMusicaRiaccesiRiprende) {
    Sala t;
    t.s().setBrusioAttivo(true);
    t.s().setInPartita(true);
    auto m = t.musica();
    t.s().setAttivi(false);
    EXPECT_FALSE(m->suonando);
    // The music stops at once, with no fade, while the ambience fades first and is paused later by
    // a timer.
    EXPECT_EQ(m->chiamate.back(), "pausa");
    EXPECT_EQ(t.sala()->chiamate.back(), "rampa 0.00 0.60");
    EXPECT_FALSE(t.s().colpoLontanoInAttesa());
    t.b->avanza(1);
    EXPECT_FALSE(t.sala()->suonando);
    m->chiamate.clear();
    t.s().setAttivi(true);
    EXPECT_TRUE(m->suonando);
    EXPECT_FALSE(m->distrutto);  // the same player: it resumes where it stopped
    // Still in the match, so the music comes back to 0.07 and not to the menu's 0.22.
    EXPECT_EQ(m->chiamate, (Chiamate{"rampa 0.07 0.80", "volume 0.00", "suona", "rampa 0.07 1.50"}));
    EXPECT_TRUE(t.sala()->suonando);
}

TEST(Sala, mutoORegistrazioneNienteMusicaNeSala) {
    // First the muted engine, then one that records to a file. In both the players are opened but
    // not started.
    for (int caso = 0; caso < 2; ++caso) {
        Suoni::Opzioni o;
        if (caso == 0) o.muto = true;
        else o.registra = (banco::cartellaVuota() / "nastro.wav").string();
        Sala t(true, o);
        t.s().setMusicaAttiva(true);
        t.s().setBrusioAttivo(true);
        t.s().setInPartita(true);
        EXPECT_FALSE(t.musica()->suonando);
        EXPECT_FALSE(t.sala()->suonando);
        EXPECT_FALSE(t.s().colpoLontanoInAttesa());
    }
}

TEST(ColpiLontani, tenuiEPoiDiNuovo) {
    Sala t;
    t.s().setBrusioAttivo(true);
    t.s().setInPartita(true);
    t.b->avanza(600);
    const auto& s = t.b->r->suonati;
    // Over ten minutes, one shot every 3 to 9 s, half of them followed by a fainter one.
    int primi = 0, secondi = 0;
    double ultimoPrimo = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(s[i].nome.rfind("palle", 0), 0u);
        // First shots are at least 3 s apart, so a gap of at most 0.5 s can only be the fainter
        // follow-up. The 1e-9 absorbs rounding in the summed times.
        const bool secondo = i > 0 && s[i].quando - s[i - 1].quando <= 0.5 + 1e-9;
        if (secondo) {
            ++secondi;
            EXPECT_GE(s[i].quando - s[i - 1].quando, 0.15 - 1e-9);
            EXPECT_GE(s[i].volume, 0.015);
            EXPECT_LE(s[i].volume, 0.04);
        } else {
            if (primi > 0) {
                // Measured from one first shot to the next; a follow-up in between does not
                // restart the wait.
                EXPECT_GE(s[i].quando - ultimoPrimo, 3 - 1e-9);
                EXPECT_LE(s[i].quando - ultimoPrimo, 9 + 1e-9);
            }
            ultimoPrimo = s[i].quando;
            ++primi;
            EXPECT_GE(s[i].volume, 0.025);
            EXPECT_LE(s[i].volume, 0.06);
        }
    }
    // Gaps of 3 to 9 s over 600 s bound the count: more than 66, by integer division, and fewer
    // than 201. Follow-ups are expected for half of them, and the band from a quarter to three
    // quarters leaves room for chance.
    EXPECT_GT(primi, 600 / 9);
    EXPECT_LT(primi, 600 / 3 + 1);
    EXPECT_GT(secondi, primi / 4);
    EXPECT_LT(secondi, primi * 3 / 4);
    EXPECT_TRUE(t.s().colpoLontanoInAttesa());
}

TEST(ColpiLontani, senzaRegistrazioneDiSalaSuonanoLoStesso) {
    Sala t(false);
    t.s().setBrusioAttivo(true);
    t.s().setInPartita(true);
    EXPECT_TRUE(t.s().colpoLontanoInAttesa());
    // Just past the longest wait of 9 s, so at least one shot must have come whatever was drawn.
    t.b->avanza(9.01);
    EXPECT_FALSE(t.b->r->suonati.empty());
    t.s().setInPartita(false);
    EXPECT_FALSE(t.s().colpoLontanoInAttesa());
}

TEST(Fine, vittoriaConFuochiSconfittaSola) {
    {
        Sala t;
        t.s().fine(true);
        // Ends exactly when the last firework is due; the fake clock also runs timers that fall on
        // the end of the step.
        t.b->avanza(1.3);
        const auto& s = t.b->r->suonati;
        ASSERT_EQ(t.b->r->nomi(), (std::vector<std::string>{"vittoria", "fuochi", "fuochi", "fuochi"}));
        const double quando[] = {0, 0.15, 0.75, 1.3};
        const double volume[] = {0.85, 0.6, 0.45, 0.55};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(s[i].quando - s[0].quando, quando[i], 1e-9);
            EXPECT_NEAR(s[i].volume, volume[i], 1e-6);
        }
    }
    {
        Sala t;
        t.s().fine(false);
        // More than twice the 1.3 s that the fireworks take, so any wrongly scheduled after a
        // defeat would have been heard.
        t.b->avanza(3);
        EXPECT_EQ(t.b->r->nomi(), std::vector<std::string>{"sconfitta"});
        EXPECT_NEAR(t.b->r->suonati[0].volume, 0.85, 1e-6);
    }
}
