/*
 * Turns game events and player settings into calls on an audio output and a clock. The constructor
 * fills the sound table, from recordings first and synthesis for the gaps, then starts the output,
 * whose result returns to the main thread before any effect can sound. Effects pass through volume
 * curves, masking and a per-group gap before they get a voice. Music and hall ambience are file
 * players, brought in line with the settings by the two update methods. Delayed actions hold a
 * weak reference to the engine, so they do nothing once it is gone.
 */
#include "Suoni.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Registrazioni.h"

namespace {

Suoni* istanza = nullptr;

bool presente(const char* nome) { return std::getenv(nome) != nullptr; }

// The part of a name before its first digit: "palle3" → "palle", "buca0" → "buca".
std::string gruppo(const std::string& nome) {
    // The cast matters: `isdigit` is undefined for a negative `char`, which a non-ASCII byte may
    // be.
    auto it = std::find_if(nome.begin(), nome.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return std::string(nome.begin(), it);
}

// A number with `cifre` decimals and a decimal point, whatever the locale: a Qt
// application takes the user's, where the separator may be a comma.
std::string decimale(double v, int cifre) {
    // A double in fixed notation has up to 309 digits before the point, so 400 leaves room for the
    // sign, the point and the few decimals used here.
    char b[400];
    const auto [fine, errore] = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, cifre);
    return errore == std::errc() ? std::string(b, fine) : std::string("?");
}

std::vector<std::string> strati() {
    std::vector<std::string> nomi;
    for (const auto& b : Suoni::brani) nomi.emplace_back(b.file);
    nomi.emplace_back("sala");
    return nomi;
}

}  // namespace

// Lets the start callback reach the clock without touching the engine. The destructor clears the
// pointer under `m`, so a callback either finishes its handover while the clock exists or finds
// null.
struct Suoni::Recapito {
    std::mutex m;
    audio::Orologio* orologio = nullptr;  // none once the engine is gone
};

bool Suoni::muto() {
    static const bool m = presente("PV_PROVA") && !presente("PV_AUDIO") && !presente("PV_REGISTRA");
    return m;
}

const std::optional<std::string>& Suoni::registra() {
    static const std::optional<std::string> r = [] {
        const char* v = std::getenv("PV_REGISTRA");
        return v ? std::optional<std::string>(v) : std::nullopt;
    }();
    return r;
}

Suoni* Suoni::condiviso() { return istanza; }

Suoni::Suoni(std::unique_ptr<audio::Uscita> uscita, std::unique_ptr<audio::Orologio> orologio, Opzioni opzioni)
    : orologio_(std::move(orologio)), uscita_(std::move(uscita)), opzioni_(std::move(opzioni)),
      caso_(opzioni_.semeCaso) {
    // Zero of the times printed by the `PV_SUONI` trace.
    avvio_ = orologio_->ora();
    istanza = this;

    uscita_->volumeGenerale(0.85);
    // The tape has to be set up before `avvia`.
    if (opzioni_.registra) {
        if (!uscita_->nastro(*opzioni_.registra))
            std::fprintf(stderr, "registrazione impossibile: %s\n", opzioni_.registra->c_str());
        // Nothing is heard while a recording is asked for, made or not.
        uscita_->volumeGenerale(0);
    }

    audio::Tabella& tabella = *buffer_;
    caricaRegistrazioni(tabella);

    // Recordings are already loaded, so a built-in sound is made only for a name they left empty.
    // The table must be complete before `avvia`, since the audio thread reads it without a lock.
    auto manca = [&](const std::string& nome) { return !tabella.count(nome); };
    for (int v = 0; v < 5; ++v)
        if (manca("palle" + std::to_string(v))) tabella["palle" + std::to_string(v)] = Sintesi::palle(v);
    for (int v = 0; v < 3; ++v)
        if (manca("sponda" + std::to_string(v))) tabella["sponda" + std::to_string(v)] = Sintesi::sponda(v);
    if (manca("buca0")) tabella["buca0"] = Sintesi::buca(0);
    for (int v = 0; v < 4; ++v)
        if (manca("stecca" + std::to_string(v))) tabella["stecca" + std::to_string(v)] = Sintesi::stecca(v);
    if (manca("vinto")) tabella["vinto"] = Sintesi::vinto();
    if (manca("perso")) tabella["perso"] = Sintesi::perso();
    if (manca("moneta")) tabella["moneta"] = Sintesi::moneta();
    if (manca("scrigno")) tabella["scrigno"] = Sintesi::scrigno();

    // The output starts in the background; its outcome comes back to the main thread
    // through the clock while this engine lives, and is dropped after.
    std::weak_ptr<int> vivo = vivo_;
    recapito_ = std::make_shared<Recapito>();
    recapito_->orologio = orologio_.get();
    // May run on any thread, so it only hands the outcome on, holding the lock so that the clock
    // cannot go meanwhile. `this` is used only on the main thread, after the `vivo` check.
    uscita_->avvia(buffer_, [this, vivo, recapito = recapito_](bool riuscito, std::string motivo) {
        std::lock_guard l(recapito->m);
        if (!recapito->orologio) return;
        recapito->orologio->sulPrincipale([this, vivo, riuscito, motivo] {
            if (vivo.expired()) return;
            if (riuscito) {
                motorePronto_ = true;
            } else {
                std::fprintf(stderr, "suoni spenti: nessuna uscita audio (%s)\n", motivo.c_str());
                setAttivi(false);
            }
        });
    });
}

Suoni::~Suoni() {
    // The lock must be released before `uscita_` is destroyed: the OpenAL output reports while
    // holding its own mutex and then takes this one, so holding both here in the opposite order
    // could deadlock.
    if (recapito_) {
        std::lock_guard l(recapito_->m);
        recapito_->orologio = nullptr;
    }
    // A newer engine may have taken the shared place; it keeps it.
    if (istanza == this) istanza = nullptr;
    annullaColpoLontano();
    // Expires the timers still pending before the players they might use are destroyed. The clock,
    // a member, goes last.
    vivo_.reset();
    musica_.reset();
    sala_.reset();
    uscita_.reset();
}

void Suoni::caricaRegistrazioni(audio::Tabella& tabella) {
    if (!opzioni_.cartella) return;
    for (const auto& [nome, file] : audio::effetti(*opzioni_.cartella, strati())) {
        audio::Registrazione r = audio::leggi(file);
        switch (r.esito) {
            case audio::Lettura::letta: tabella[nome] = std::move(r.campioni); break;
            case audio::Lettura::mancante: std::fprintf(stderr, "suono mancante: %s\n", nome.c_str()); break;
            case audio::Lettura::nonConvertibile:
                std::fprintf(stderr, "suono non convertibile: %s\n", nome.c_str());
                break;
        }
    }
    // Counted before the built-in sounds are added, so it covers recordings only.
    if (opzioni_.prova) std::fprintf(stderr, "registrazioni caricate: %zu\n", tabella.size());

    caricaBrano();
    if (auto f = audio::strato(*opzioni_.cartella, "sala")) sala_ = uscita_->apri(*f);
}

uint64_t Suoni::dopo(double secondi, std::function<void()> azione) {
    std::weak_ptr<int> vivo = vivo_;
    return orologio_->dopo(secondi, [vivo, azione = std::move(azione)] {
        if (!vivo.expired()) azione();
    });
}

// ---- Effects -------------------------------------------------------------------------

void Suoni::suona(const std::string& richiesto, double volume, double /*tono*/) {
    // The conditional yields a temporary string, kept alive by the const reference until the
    // method returns.
    const std::string& nome = richiesto == "moneta" && buffer_->count("tintinnio") ? std::string("tintinnio") : richiesto;
    const double ora = orologio_->ora();
    // Traced before the checks below, so sounds that end up silent are listed too.
    if (presente("PV_SUONI"))
        std::fprintf(stderr, "SUONO %s %s %s\n", decimale(ora - avvio_, 3).c_str(), nome.c_str(),
                     decimale(volume, 2).c_str());
    if (!attivi_ || !motorePronto_ || opzioni_.muto) return;
    if (!buffer_->count(nome)) return;

    // Variants share one gap of 12 ms: after "palle0" at 1.000 s, "palle3" at 1.010 s is dropped
    // and one at 1.013 s plays. A dropped sound does not restart the gap.
    const std::string g = gruppo(nome);
    auto u = ultimo_.find(g);
    if (u != ultimo_.end() && ora - u->second < 0.012) return;
    ultimo_[g] = ora;

    if (libero_.size() != static_cast<size_t>(audio::Uscita::voci)) libero_.assign(audio::Uscita::voci, 0.0);
    // Takes the voice due to be free first. If even that one is busy, all twelve are, and the one
    // nearest its end is cut.
    const int voce = static_cast<int>(std::min_element(libero_.begin(), libero_.end()) - libero_.begin());
    if (ora < libero_[voce]) uscita_->ferma(voce);
    // 5292 samples last 0.12 s and hold the voice for 0.17 s.
    libero_[voce] = ora + buffer_->at(nome).size() / Sintesi::fc + 0.05;
    uscita_->suona(voce, nome, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

// A 64-bit linear congruential step that wraps on overflow. The high bits are used because the low
// ones repeat with short periods. `quante` must be positive; the result runs from 0 to `quante` −
// 1.
int Suoni::variante(int quante) {
    varianteCasuale_ = varianteCasuale_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((varianteCasuale_ >> 33) % static_cast<uint64_t>(quante));
}

// A sound passes if it is at least as loud as what remains of the last one that passed, fading
// with a time constant of 70 ms. After a 0.8, the bar 0.07 s later is about 0.29: 0.2 is dropped,
// 0.3 passes and becomes the new reference.
bool Suoni::passaMaschera(Soglia& soglia, double volume, double ora) {
    if (soglia.volume * std::exp(-(ora - soglia.quando) / 0.07) > volume) return false;
    soglia = {volume, ora};
    return true;
}

void Suoni::suona(const Rumore& r) {
    const double ora = orologio_->ora();
    switch (r.tipo) {
        case TipoRumore::palle: {
            const double base = std::min(r.forza * 0.25, 1.0);
            // Written as a negation so that NaN is rejected too. Strength 1 gives a volume of
            // about 0.45; 4 or more gives 1.
            if (!(base > 0.01)) return;
            const double volume = std::pow(base, 0.7) * 0.88 + 0.12;
            if (!passaMaschera(sogliaPalle_, volume, ora)) return;
            suona("palle" + std::to_string(variante(5)), volume);
            break;
        }
        case TipoRumore::sponda: {
            if (!(r.forza > 0.12)) return;
            const double volume = std::min(r.forza / 3.5, 1.0) * 0.75;
            if (!passaMaschera(sogliaSponda_, volume, ora)) return;
            suona("sponda" + std::to_string(variante(3)), volume);
            break;
        }
        case TipoRumore::buca:
            suona("buca0", 0.9);
            dopo(0.35, [this] { suona("rotola", 0.45); });
            break;
        case TipoRumore::stecca:
            suona("stecca" + std::to_string(variante(4)), r.forza * 0.75 + 0.25);
            break;
    }
}

void Suoni::clic(Tasto t) {
    switch (t) {
        // These names have no built-in version: without a recording they are silent.
        case Tasto::normale: suona("tocco", 0.85); break;
        case Tasto::avanti: suona("avanti", 0.95); break;
        case Tasto::indietro: suona("indietro", 0.85); break;
        case Tasto::scheda: suona("scheda", 0.9); break;
    }
}

void Suoni::tasto(Tasto t) {
    if (istanza) istanza->clic(t);
}

// ---- Music, ambience, distant shots, jingles -----------------------------------------

bool Suoni::musicaVoluta() const { return musicaAttiva_ && attivi_ && !opzioni_.muto && !opzioni_.registra; }

bool Suoni::salaVoluta() const {
    return attivi_ && brusioAttivo_ && inPartita_ && !opzioni_.muto && !opzioni_.registra;
}

void Suoni::setAttivi(bool v) {
    attivi_ = v;
    aggiornaMusica();
}

void Suoni::setMusicaAttiva(bool v) {
    musicaAttiva_ = v;
    aggiornaMusica();
}

void Suoni::setInPartita(bool v) {
    inPartita_ = v;
    aggiornaMusica();
}

void Suoni::setBrano(int v) {
    if (v == brano_) return;
    // Stored as given; only the lookup in `caricaBrano` is clamped, so 12 loads track 9 while
    // `brano()` returns 12.
    brano_ = v;
    caricaBrano();
    aggiornaMusica();
}

void Suoni::setBrusioAttivo(bool v) {
    brusioAttivo_ = v;
    aggiornaSala();
}

void Suoni::caricaBrano() {
    // Destroying the old player stops it. The new one starts paused, so the caller must follow
    // with `aggiornaMusica`.
    musica_.reset();
    const int indice = std::clamp(brano_, 0, static_cast<int>(brani.size()) - 1);
    if (!opzioni_.cartella) return;
    if (auto f = audio::strato(*opzioni_.cartella, std::string(brani[indice].file))) musica_ = uscita_->apri(*f);
}

void Suoni::aggiornaMusica() {
    aggiornaSala();
    if (!musica_) return;
    if (musicaVoluta()) {
        const double obiettivo = inPartita_ ? 0.07 : 0.22;
        musica_->rampa(obiettivo, 0.8);
        // From a pause, the music restarts at zero and this slower fade replaces the ramp just
        // set.
        if (!musica_->staSuonando()) {
            musica_->volume(0);
            musica_->suona();
            musica_->rampa(obiettivo, 1.5);
        }
    } else if (musica_->staSuonando()) {
        musica_->pausa();
    }
}

// The branches that want ambience return early; every other path reaches the end and cancels the
// pending distant shot. Without a hall recording the shots still run.
void Suoni::aggiornaSala() {
    if (sala_) {
        if (salaVoluta()) {
            if (!sala_->staSuonando()) {
                sala_->volume(0);
                sala_->suona();
            }
            sala_->rampa(0.16, 1.5);
            if (!altriTavoli_) programmaColpoLontano();
            return;
        }
        if (sala_->staSuonando()) {
            sala_->rampa(0, 0.6);
            // Pauses only after the 0.6 s fade has ended, and checks again because the ambience
            // may have been wanted back meanwhile.
            dopo(0.7, [this] {
                if (!(attivi_ && brusioAttivo_ && inPartita_)) sala_->pausa();
            });
        }
    } else if (salaVoluta()) {
        if (!altriTavoli_) programmaColpoLontano();
        return;
    }
    annullaColpoLontano();
}

void Suoni::annullaColpoLontano() {
    if (altriTavoli_) orologio_->annulla(*altriTavoli_);
    altriTavoli_.reset();
}

// Each shot schedules the next, 3 to 9 s later, until the ambience is no longer wanted. Callers
// check `altriTavoli_` first, which keeps a single chain running.
void Suoni::programmaColpoLontano() {
    const double ritardo = caso_.intervallo(3, 9);
    altriTavoli_ = dopo(ritardo, [this] {
        // The timer is spent: clearing its number first lets `aggiornaSala` start a new chain if
        // this one stops below.
        altriTavoli_.reset();
        if (!(attivi_ && brusioAttivo_ && inPartita_)) return;
        suona("palle" + std::to_string(variante(5)), caso_.intervallo(0.025, 0.06));
        // The top bit acts as a coin toss for a second, quieter shot.
        if (caso_.prossimo() >> 63) {
            dopo(caso_.intervallo(0.15, 0.5),
                 [this] { suona("palle" + std::to_string(variante(5)), caso_.intervallo(0.015, 0.04)); });
        }
        programmaColpoLontano();
    });
}

void Suoni::fine(bool vinto) {
    if (!vinto) {
        suona("sconfitta", 0.85);
        return;
    }
    suona("vittoria", 0.85);
    dopo(0.15, [this] { suona("fuochi", 0.6, 1.0); });
    dopo(0.75, [this] { suona("fuochi", 0.45, 1.12); });
    dopo(1.3, [this] { suona("fuochi", 0.55, 0.92); });
}
