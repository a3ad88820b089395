#pragma once
// The one sound object of the game: table noises, named effect sounds and interface
// clicks through twelve voices and a room reverb; the music track, the hall ambience,
// the distant shots of other tables and the end-of-match jingles. Main thread only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Generatore.h"
#include "Mondo.h"
#include "Uscita.h"

class Suoni {
public:
    /// The kinds of interface click.
    enum class Tasto { normale, avanti, indietro, scheda };

    /// A music track: the title the player sees and its recording's name in "Suoni".
    struct Brano {
        std::string_view nome;
        std::string_view file;
    };
    static constexpr std::array<Brano, 10> brani{{{"Jazz da sala", "musica"},
                                                  {"Lobby", "musica1"},
                                                  {"Bossa nova", "musica2"},
                                                  {"Lounge", "musica3"},
                                                  {"Swing", "musica4"},
                                                  {"Jazz notturno", "musica5"},
                                                  {"Funky", "musica6"},
                                                  {"Allegra", "musica7"},
                                                  {"Ritmo da club", "musica8"},
                                                  {"Elettronica", "musica9"}}};

    /// Where the engine looks and what the environment asks of it.
    struct Opzioni {
        /// The "Suoni" resource folder; none: no recordings, no music, no ambience.
        std::optional<std::filesystem::path> cartella;
        /// A self-test run that asked for no sound.
        bool muto = false;
        /// The output recording's path.
        std::optional<std::string> registra;
        /// A self-test run: report how many sounds the table holds after loading.
        bool prova = false;
        /// Seed of the random source of the distant shots.
        uint64_t semeCaso = 1;

        /// From the environment (`PV_PROVA`, `PV_AUDIO`, `PV_REGISTRA`), the bundle's
        /// "Suoni" folder and a seed from the system.
        static Opzioni dallAmbiente();
    };

    /// The engine on the computer's audio output (OpenAL) with the Qt event loop's
    /// timers, configured from the environment. Needs a running Qt application for its
    /// timers; starts the output in the background.
    Suoni();
    /// The engine on a given output and clock (the clock outlives the output).
    Suoni(std::unique_ptr<audio::Uscita> uscita, std::unique_ptr<audio::Orologio> orologio, Opzioni opzioni);
    ~Suoni();
    Suoni(const Suoni&) = delete;
    Suoni& operator=(const Suoni&) = delete;

    /// The live instance (the last one made), or null.
    static Suoni* condiviso();
    /// `PV_PROVA` set without `PV_AUDIO` and `PV_REGISTRA`; read once.
    static bool muto();
    /// `PV_REGISTRA`, read once.
    static const std::optional<std::string>& registra();

    /// Plays a named sound at `volume` (clamped to 0–1). `tono` is accepted and does not
    /// change playback. Never fails: a missing name or sound off is silence.
    void suona(const std::string& nome, double volume = 1, double tono = 1);
    /// Plays a noise record of the physics world by its kind and strength.
    void suona(const Rumore& r);
    /// Plays an interface click on this instance.
    void clic(Tasto t);
    /// Plays an interface click on the shared instance; nothing when there is none.
    static void tasto(Tasto t = Tasto::normale);
    /// The end-of-match jingle: a win with fireworks, or a loss.
    void fine(bool vinto);

    /// Sound allowed at all (the player's preference); every assignment updates the music.
    bool attivi() const { return attivi_; }
    void setAttivi(bool v);
    /// The chosen track's index in `brani`; a new value loads that track.
    int brano() const { return brano_; }
    void setBrano(int v);
    /// The player wants the hall ambience and distant shots during a match.
    bool brusioAttivo() const { return brusioAttivo_; }
    void setBrusioAttivo(bool v);
    /// The player wants music.
    bool musicaAttiva() const { return musicaAttiva_; }
    void setMusicaAttiva(bool v);
    /// The match screen is shown.
    bool inPartita() const { return inPartita_; }
    void setInPartita(bool v);

    /// The output has started.
    bool motorePronto() const { return motorePronto_; }
    /// The table of named sounds.
    const audio::Tabella& tabella() const { return *buffer_; }
    /// A distant shot is pending.
    bool colpoLontanoInAttesa() const { return altriTavoli_.has_value(); }

private:
    struct Soglia {
        double volume = 0;
        double quando = 0;
    };

    void caricaRegistrazioni(audio::Tabella& tabella);
    void caricaBrano();
    void aggiornaMusica();
    void aggiornaSala();
    void programmaColpoLontano();
    void annullaColpoLontano();
    int variante(int quante);
    bool passaMaschera(Soglia& soglia, double volume, double ora);
    bool musicaVoluta() const;
    bool salaVoluta() const;
    /// Runs `azione` after `secondi` on the main thread if this instance still lives.
    uint64_t dopo(double secondi, std::function<void()> azione);

    // The output's start reports through it, from any thread, until the engine goes.
    struct Recapito;

    std::unique_ptr<audio::Orologio> orologio_;
    std::unique_ptr<audio::Uscita> uscita_;
    Opzioni opzioni_;
    std::shared_ptr<int> vivo_ = std::make_shared<int>(0);
    std::shared_ptr<Recapito> recapito_;

    std::shared_ptr<audio::Tabella> buffer_ = std::make_shared<audio::Tabella>();
    bool attivi_ = true;
    std::map<std::string, double> ultimo_;  // group → start of its last sound
    uint64_t varianteCasuale_ = 7;
    bool motorePronto_ = false;
    int brano_ = 0;
    bool brusioAttivo_ = false;
    std::unique_ptr<audio::Lettore> sala_;
    std::optional<uint64_t> altriTavoli_;
    std::unique_ptr<audio::Lettore> musica_;
    bool musicaAttiva_ = true;
    bool inPartita_ = false;
    std::vector<double> libero_;
    double avvio_ = 0;
    Soglia sogliaPalle_;
    Soglia sogliaSponda_;
    Generatore caso_;  // the "system" random source of the distant shots
};
