#pragma once
// The player's profile: the one persistent record of progress, with every economy rule
// as an operation on it. A plain value: the caller passes the moment `ora` and the
// generator of every draw, runs an operation on its copy and saves the copy.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Carriera.h"
#include "Corsa.h"
#include "Data.h"
#include "Generatore.h"
#include "Missione.h"
#include "Negozio.h"
#include "Premio.h"
#include "Torneo.h"
#include "Trofeo.h"

struct Profilo {
    // The stored fields, in the order of the saved form.
    std::string nome = "Tu";
    int64_t monete = 300;
    int64_t esperienza = 0;
    std::vector<int64_t> stelle = std::vector<int64_t>(Carriera::totaleLivelli, 0);  // 0–3 per career level
    std::vector<std::string> stecche{"bar"};
    std::string steccaScelta = "bar";
    std::vector<int64_t> panni{0};
    std::optional<int64_t> pannoScelto;
    int64_t vinte = 0;
    int64_t perse = 0;
    std::optional<Data> ultimaRuota;
    std::optional<Data> ultimoPremioGiorno;
    int64_t giorniDiFila = 0;
    bool suoni = true;
    bool musica = true;
    int64_t brano = 6;
    bool brusio = false;
    int64_t diamanti = 0;
    std::map<std::string, int64_t> pezzi;
    std::vector<int64_t> premiRitirati;
    std::vector<Missione> missioni;
    int64_t giornoMissioni = 0;
    bool bonusMissioniRitirato = false;
    Statistiche statistiche;
    std::map<std::string, int64_t> trofeiRitirati;
    int64_t vittorieDiFila = 0;
    std::optional<Data> ultimoRegalo;
    std::optional<Torneo> torneo;
    int64_t torneiVinti = 0;
    int64_t eventoPeriodo = 0;
    int64_t eventoPunti = 0;
    std::vector<int64_t> eventoRitirati;
    int64_t recordCorsa = 0;
    int64_t diamantiComprati = 0;
    int64_t moneteComprate = 0;
    int64_t scrigniComprati = 0;
    bool offertaPresa = false;
    int64_t scrigniInSospeso = 0;
    std::vector<std::string> volti;
    std::string voltoScelto = "palla8";

    // Things won and not yet taken, so that quitting never loses them. Stored after the
    // keys above and only while something waits; absent means nothing waits.
    /// A wheel slice drawn by a spin and not yet credited.
    struct Spicchio {
        int64_t indice = 0;
        bool mega = false;
        bool operator==(const Spicchio&) const = default;
    };
    std::optional<Spicchio> spicchioInSospeso;
    /// Chests granted or paid for and not yet opened, oldest first.
    std::vector<TipoScrigno> scrigniDaAprire;

    bool operator==(const Profilo&) const = default;

    // ---- Saved form (JSON) ----

    /// The 40 keys in their saved order.
    static const std::array<std::string_view, 40>& chiavi();
    /// The keys of what waits to be taken, written after the 40 only while set:
    /// "spicchioInSospeso" ({"indice", "mega"}) and "scrigniDaAprire" (chest kinds 0–2).
    static const std::array<std::string_view, 2>& chiaviInSospeso();
    /// The profile as one JSON object, keys in the saved order, optional fields only when present.
    nlohmann::ordered_json aJson() const;
    /// The compact UTF-8 text of `aJson()`.
    std::string testoJson() const;
    /// The longest saved text that is read (a real profile is a few kilobytes) and the
    /// deepest nesting of arrays and objects in it (a real one has four levels).
    static constexpr size_t testoMassimo = 4 * 1024 * 1024;
    static constexpr int annidamentoMassimo = 128;
    /// Reads a profile; nothing (with the reason in `errore`) when the text is longer than
    /// `testoMassimo`, nests deeper than `annidamentoMassimo` (both refused before parsing),
    /// is not a JSON object or a field holds a value of the wrong type. Missing keys and
    /// nulls keep the new-profile values (a missing "brano" reads as 0); an unreadable
    /// tournament, face list or face choice and unreadable missions are dropped instead of
    /// failing, and so are the pending slice and chests when they cannot be read.
    static std::optional<Profilo> leggi(std::string_view testo, std::string* errore = nullptr);
    static std::optional<Profilo> daJson(const nlohmann::json& j, std::string* errore = nullptr);
    static std::optional<Profilo> daJson(const nlohmann::ordered_json& j, std::string* errore = nullptr);

    // ---- Prizes ----

    /// Credits one prize. A chest is not opened here; cloth numbers outside 0–9 credit nothing.
    void incassa(const Premio& premio);
    /// The chosen cue's catalogue record ("bar" for an unknown id).
    const Stecca& stecca() const { return Negozio::stecca(steccaScelta); }

    // ---- Levels and career ----

    struct Resoconto {
        bool vinta = false;
        int64_t stelle = 0;
        int64_t monete = 0;  // base coins, without the two bonuses
        int64_t esperienza = 0;
        std::optional<TipoScrigno> scrigno;
        bool nuovaSala = false;
        bool livelloSalito = false;
        int64_t bonusSerie = 0;
        int64_t bonusStecca = 0;
        int64_t fila = 0;
        std::optional<std::string> steccaVinta;
        bool operator==(const Resoconto&) const = default;
    };

    /// Experience needed to reach level L: 60 k + 12 k², k = L − 1 (0 for L ≤ 1); held
    /// at the largest 64-bit value where it would not fit.
    static int64_t esperienzaPerLivello(int64_t livello);
    /// The player's level (at least 1) for any experience, negative included.
    int64_t livelloGiocatore() const;
    /// Progress from the current level towards the next, [0, 1) (negative for negative experience).
    double progressoLivello() const;
    /// The highest open career level.
    int64_t livelloSbloccato() const;
    bool sbloccato(int64_t livello) const { return livelloSbloccato() >= livello; }
    int64_t stelleTotali() const;
    /// Adds coins; positive amounts also count as coins earned.
    void guadagna(int64_t n);
    /// Pays the stake of a career level; false (profile unchanged) when coins are short.
    bool pagaPosta(int64_t livello);
    /// Settles a career match. A level outside 0–49 changes nothing and reports a loss
    /// with nothing earned.
    Resoconto fineCarriera(int64_t livello, bool vinta, int64_t falli, int64_t colpi);

    // ---- Wheel and daily prize ----

    static constexpr int64_t prezzoGiroRuota = 5;
    static constexpr int64_t prezzoRuotaMega = 20;
    static const std::array<Premio, 8>& spicchiRuota();
    static const std::array<Premio, 8>& spicchiMega();
    static double pesoSpicchio(int64_t i);
    static double pesoMega(int64_t i);
    /// Slice index 0–7 of the normal wheel; one uniform draw.
    static int64_t giraRuota(Generatore& casuale);
    static int64_t giraRuotaMega(Generatore& casuale);

    bool ruotaDisponibile(Data ora) const;
    bool giroRuotaPossibile(Data ora) const;
    bool prendiGiroRuota(Data ora);
    bool prendiGiroMega();
    /// The coins of today's daily prize, or nothing when already taken today.
    std::optional<int64_t> premioGiornaliero(Data ora);

    // ---- Chests, shop, gift, purchases ----

    /// The prizes of a chest of kind `tipo`; changes nothing.
    std::vector<Premio> apri(TipoScrigno tipo, Generatore& casuale) const;
    bool compraStecca(std::string_view id);
    /// Refuses cloth numbers outside 0–9.
    bool compraPanno(int64_t n);
    bool compraVolto(std::string_view id);
    bool compraScrigno(TipoScrigno tipo);
    bool compraPacco(const Negozio::PaccoMonete& pacco);
    /// Seconds until the free shop gift, 0 when it is due.
    double attesaRegalo(Data ora) const;
    std::optional<int64_t> prendiRegalo(Data ora, Generatore& casuale);

    struct Acquisti {
        int64_t diamanti = 0;
        int64_t monete = 0;
        int64_t scrigni = 0;  // never below 0
        bool operator==(const Acquisti&) const = default;
    };
    /// Takes in the server's running totals of real-money purchases and returns the
    /// differences credited. Nothing (profile unchanged) for a negative total or a sum
    /// that would not fit in 64 bits.
    std::optional<Acquisti> incassaAcquisti(int64_t diamanti, int64_t monete, int64_t scrigni, bool offerta);
    /// Pieces still missing to assemble a cue: 0 when owned.
    int64_t pezziMancanti(std::string_view id) const;

    // ---- Daily missions and statistics ----

    /// The day number of a moment: grows by one at each local midnight.
    static int64_t giorno(Data d);
    bool aggiornaMissioni(Data ora);
    void avanza(TipoMissione tipo, int64_t n = 1);
    void registra(const Conteggi& conteggi, bool vinta, int64_t falli, int64_t stelle, Data ora);
    void registraRuota(Data ora);
    void registraScrigno(Data ora);
    int64_t missioniDaRitirare() const;
    bool bonusMissioniPronto() const;
    /// The coins of the claimed mission, or nothing.
    std::optional<int64_t> ritiraMissione(std::string_view id);
    std::optional<TipoScrigno> ritiraBonusMissioni();

    // ---- Trophies and prize road ----

    int64_t valore(const Trofeo& t) const;
    int64_t grado(const Trofeo& t) const;
    int64_t gradoRitirato(const Trofeo& t) const;
    int64_t trofeiDaRitirare() const;
    std::optional<Premio> ritiraTrofeo(std::string_view id);
    int64_t saleConquistate() const;
    /// Road levels that can be claimed now, ascending, at most `massimoStradaDaRitirare`.
    std::vector<int64_t> premiStradaDaRitirare() const;
    static constexpr size_t massimoStradaDaRitirare = 10000;
    std::optional<Premio> ritiraStrada(int64_t livello);

    // ---- Tournaments ----

    struct Chiusura {
        int64_t monete = 0;
        std::optional<TipoScrigno> scrigno;
        bool operator==(const Chiusura&) const = default;
    };
    bool iscrivi(const TipoTorneo& tipo, Specialita specialita, Generatore& casuale);
    /// Records the player's tournament match; returns the experience given.
    int64_t partitaTorneo(bool vinta, Generatore& casuale);
    Chiusura chiudiTorneo();

    // ---- Timed events ----

    void aggiornaEvento(Data ora);
    void segnaEvento(bool vittoria, std::optional<int64_t> punteggio = std::nullopt,
                     std::optional<int64_t> periodo = std::nullopt, Data ora = Data::adesso());
    std::vector<int64_t> traguardiEventoPronti(Data ora) const;
    std::optional<Premio> ritiraEvento(int64_t indice, Data ora);

    // ---- Faces and rank ----

    bool haVolto(std::string_view id) const;
    /// The face shown: the chosen one when had, else the default face.
    const Volto& volto() const;
    bool scegliVolto(std::string_view id);
    const std::string& gradoGiocatore() const { return Negozio::grado(livelloGiocatore()); }
};
