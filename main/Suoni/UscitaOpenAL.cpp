#include "UscitaOpenAL.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace audio {

namespace {

constexpr int fc = 44100;
constexpr int bloccoNastro = 4096;     // frames per block written to the tape
constexpr int bloccoFlusso = 8192;     // frames per streamed buffer of a file player
constexpr int buffersFlusso = 4;
constexpr double bagnato = 0.14;       // the reverb's share of the mix

// Entry points of the extensions, looked up once the library is loaded.
struct Estensioni {
    LPALCLOOPBACKOPENDEVICESOFT loopbackApri = nullptr;
    LPALCRENDERSAMPLESSOFT rendi = nullptr;
    PFNALCSETTHREADCONTEXTPROC contestoDelFilo = nullptr;
    LPALGENEFFECTS genEffetti = nullptr;
    LPALDELETEEFFECTS cancellaEffetti = nullptr;
    LPALEFFECTI effettoi = nullptr;
    LPALEFFECTF effettof = nullptr;
    LPALEFFECTFV effettofv = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS genSlot = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS cancellaSlot = nullptr;
    LPALAUXILIARYEFFECTSLOTI sloti = nullptr;
    LPALAUXILIARYEFFECTSLOTF slotf = nullptr;
    LPALGENFILTERS genFiltri = nullptr;
    LPALDELETEFILTERS cancellaFiltri = nullptr;
    LPALFILTERI filtroi = nullptr;
    LPALFILTERF filtrof = nullptr;
};

// A machine with no sound card and no sound server (a CI runner, a server) gets
// OpenAL Soft's null output, so the engine runs silently instead of each backend
// probing in vain and printing its own complaints. An explicit ALSOFT_DRIVERS wins.
bool senzaUscitaAudio() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists("/dev/snd", ec)) return false;
    if (std::getenv("PULSE_SERVER")) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* presa : {"/pulse/native", "/pipewire-0"})
            if (fs::exists(std::string(run) + presa, ec)) return false;
    return true;
#else
    return false;
#endif
}

template <typename F>
void prendi(F& f, const char* nome, bool al) {
    f = reinterpret_cast<F>(al ? alGetProcAddress(nome) : alcGetProcAddress(nullptr, nome));
}

double adesso() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int formatoNastro(const std::string& percorso) {
    std::string est;
    if (auto p = percorso.rfind('.'); p != std::string::npos && percorso.find('/', p) == std::string::npos)
        est = percorso.substr(p + 1);
    for (char& c : est) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (est == "caf") return SF_FORMAT_CAF | SF_FORMAT_FLOAT;
    if (est == "aif" || est == "aiff") return SF_FORMAT_AIFF | SF_FORMAT_FLOAT;
    if (est == "flac") return SF_FORMAT_FLAC | SF_FORMAT_PCM_24;
    if (est == "ogg" || est == "oga") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    return SF_FORMAT_WAV | SF_FORMAT_FLOAT;  // ".wav" and anything unknown
}

// A ramp of a player's volume, linear from `da` to `a`.
struct Rampa {
    double da = 0, a = 0, inizio = 0, durata = 0;
    double valore(double t) const {
        if (durata <= 0 || t >= inizio + durata) return a;
        if (t <= inizio) return da;
        return da + (a - da) * ((t - inizio) / durata);
    }
};

}  // namespace

// A looped file player's stream: the file and its rendering state live on the audio
// thread once handed over.
struct Flusso {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    ALuint sorgente = 0;
    ALuint buffer[buffersFlusso] = {};
    bool suonando = false;
    bool chiuso = false;
    Rampa volume;
    std::vector<float> scratch;

    ~Flusso() {
        if (file) sf_close(file);
    }
    // Reads `n` stereo frames, looping at the end of the file.
    std::vector<float> leggi(int n) {
        std::vector<float> out(static_cast<size_t>(n) * 2);
        scratch.resize(static_cast<size_t>(n) * info.channels);
        int fatti = 0;
        int vuoti = 0;
        while (fatti < n && vuoti < 2) {
            const sf_count_t letti = sf_readf_float(file, scratch.data(), n - fatti);
            if (letti <= 0) {
                sf_seek(file, 0, SEEK_SET);
                ++vuoti;
                continue;
            }
            vuoti = 0;
            for (sf_count_t i = 0; i < letti; ++i) {
                const float* f = &scratch[i * info.channels];
                out[(fatti + i) * 2] = f[0];
                out[(fatti + i) * 2 + 1] = info.channels > 1 ? f[1] : f[0];
            }
            fatti += static_cast<int>(letti);
        }
        out.resize(static_cast<size_t>(fatti) * 2);
        return out;
    }
};

struct Comando {
    enum class Tipo { suona, ferma, generale, nuovo, avanti, pausa, volume, rampa, chiudi } tipo;
    int voce = 0;
    std::string nome;
    double valore = 0, durata = 0;
    std::shared_ptr<Flusso> flusso;
};

struct UscitaOpenAL::Stato : std::enable_shared_from_this<UscitaOpenAL::Stato> {
    enum class Modo { dispositivo, nastro, manuale } modo = Modo::dispositivo;

    // Shared between the main thread and the audio thread, under `m`.
    std::mutex m;
    std::condition_variable cv;       // wakes the audio thread
    std::condition_variable finito;   // `concluso` has been set
    std::deque<Comando> coda;
    bool fine = false;          // the audio thread should stop
    bool abbandonato = false;   // the owner is gone: report nothing more
    bool inCiclo = false;       // the device is open and the loop runs (or ran)
    bool concluso = false;      // the thread is done with OpenAL and with this state
    bool inApertura = false;    // the thread is inside the device's opening, which may hang
    bool tardi = false;         // the program ended without it: OpenAL is no longer to be touched
    std::function<void(bool, std::string)> esito;  // the start's outcome, until reported or dropped
    std::thread filo;

    // Set before the start, then the audio thread's.
    SNDFILE* nastro = nullptr;
    std::string percorsoNastro;

    // The audio thread's (or, in manual mode, the renderer's).
    Estensioni e;
    ALCdevice* dispositivo = nullptr;
    ALCcontext* contesto = nullptr;
    ALuint sorgenti[Uscita::voci] = {};
    double volumi[Uscita::voci] = {};  // each voice's own volume, before the master volume
    double generale = 0.85;            // the master volume of the voices
    std::map<std::string, ALuint> buffer;
    ALuint slot = 0, riverbero = 0, filtroDiretto = 0;
    std::vector<std::shared_ptr<Flusso>> flussi;
    double tempoManuale = 0;  // seconds rendered, the clock of a manual device

    ~Stato() { chiudiNastro(); }

    void chiudiNastro() {
        if (nastro) {
            sf_write_sync(nastro);
            sf_close(nastro);
            nastro = nullptr;
        }
    }

    double ora() const { return modo == Modo::manuale ? tempoManuale : adesso(); }

    void accoda(Comando c) {
        {
            std::lock_guard l(m);
            if (fine || (concluso && !inCiclo)) return;
            coda.push_back(std::move(c));
        }
        cv.notify_one();
    }

    bool lasciato() {
        std::lock_guard l(m);
        return abbandonato;
    }

    // Opens the device and builds the voices, the reverb and the buffers. Empty on
    // success, else the reason. Gives up early once the owner is gone.
    std::string apri(const Tabella& tabella) {
        prendi(e.loopbackApri, "alcLoopbackOpenDeviceSOFT", false);
        prendi(e.rendi, "alcRenderSamplesSOFT", false);
        prendi(e.contestoDelFilo, "alcSetThreadContext", false);

        ALCint attributi[] = {ALC_FREQUENCY, fc, ALC_MAX_AUXILIARY_SENDS, 1, 0, 0, 0, 0, 0};
        if (modo == Modo::dispositivo) {
            if (!std::getenv("ALSOFT_DRIVERS") && senzaUscitaAudio()) {
                setenv("ALSOFT_DRIVERS", "null", 0);
                std::fprintf(stderr, "suoni: nessuna uscita audio su questo computer, il gioco resta in silenzio\n");
            }
            {
                std::lock_guard l(m);
                inApertura = true;
            }
            finito.notify_all();
            ALCdevice* aperto = alcOpenDevice(nullptr);
            {
                std::lock_guard l(m);
                inApertura = false;
                // Too late: the program is ending and OpenAL with it; the device is let go.
                if (tardi) return "tardi";
                dispositivo = aperto;
            }
            finito.notify_all();
            if (!dispositivo) return "nessun dispositivo";
            if (lasciato()) return "chiuso";
        } else {
            if (!e.loopbackApri || !e.rendi) return "OpenAL senza loopback";
            dispositivo = e.loopbackApri(nullptr);
            if (!dispositivo) return "loopback non disponibile";
            attributi[4] = ALC_FORMAT_CHANNELS_SOFT;
            attributi[5] = ALC_STEREO_SOFT;
            attributi[6] = ALC_FORMAT_TYPE_SOFT;
            attributi[7] = ALC_FLOAT_SOFT;
        }
        contesto = alcCreateContext(dispositivo, attributi);
        if (!contesto) return "contesto non creato";
        const bool proprio = e.contestoDelFilo && e.contestoDelFilo(contesto);
        if (!proprio && !alcMakeContextCurrent(contesto)) return "contesto non attivabile";

        alGenSources(Uscita::voci, sorgenti);
        if (alGetError() != AL_NO_ERROR) return "voci non create";
        for (ALuint s : sorgenti) {
            alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(s, AL_POSITION, 0, 0, 0);
            alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        }
        preparaRiverbero();

        for (const auto& [nome, campioni] : tabella) {
            if (modo != Modo::manuale && lasciato()) return "chiuso";
            ALuint b = 0;
            alGenBuffers(1, &b);
            alBufferData(b, AL_FORMAT_MONO_FLOAT32, campioni.data(),
                         static_cast<ALsizei>(campioni.size() * sizeof(float)), fc);
            if (alGetError() != AL_NO_ERROR) {
                alDeleteBuffers(1, &b);
                continue;
            }
            buffer[nome] = b;
        }
        // The master volume scales the voices only: the file players (music, ambience)
        // play beside the effects' mix, at their own volume.
        generale = nastro ? 1.0 : 0.85;
        return {};
    }

    // A medium room: about one second of decay, a little damped in the highs, mixed
    // 86 % dry and 14 % wet. Without EFX the voices simply play dry.
    void preparaRiverbero() {
        if (!alcIsExtensionPresent(dispositivo, "ALC_EXT_EFX")) return;
        prendi(e.genEffetti, "alGenEffects", true);
        prendi(e.cancellaEffetti, "alDeleteEffects", true);
        prendi(e.effettoi, "alEffecti", true);
        prendi(e.effettof, "alEffectf", true);
        prendi(e.effettofv, "alEffectfv", true);
        prendi(e.genSlot, "alGenAuxiliaryEffectSlots", true);
        prendi(e.cancellaSlot, "alDeleteAuxiliaryEffectSlots", true);
        prendi(e.sloti, "alAuxiliaryEffectSloti", true);
        prendi(e.slotf, "alAuxiliaryEffectSlotf", true);
        prendi(e.genFiltri, "alGenFilters", true);
        prendi(e.cancellaFiltri, "alDeleteFilters", true);
        prendi(e.filtroi, "alFilteri", true);
        prendi(e.filtrof, "alFilterf", true);
        if (!e.genEffetti || !e.genSlot || !e.genFiltri || !e.effettoi || !e.effettof || !e.sloti || !e.slotf ||
            !e.filtroi || !e.filtrof)
            return;
        alGetError();
        e.genEffetti(1, &riverbero);
        e.effettoi(riverbero, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        e.effettof(riverbero, AL_REVERB_DENSITY, 1.0f);
        e.effettof(riverbero, AL_REVERB_DIFFUSION, 1.0f);
        e.effettof(riverbero, AL_REVERB_GAIN, 1.0f);
        e.effettof(riverbero, AL_REVERB_GAINHF, 0.84f);
        e.effettof(riverbero, AL_REVERB_DECAY_TIME, 1.05f);
        e.effettof(riverbero, AL_REVERB_DECAY_HFRATIO, 0.8f);
        e.effettof(riverbero, AL_REVERB_REFLECTIONS_GAIN, 0.9f);
        e.effettof(riverbero, AL_REVERB_REFLECTIONS_DELAY, 0.011f);
        e.effettof(riverbero, AL_REVERB_LATE_REVERB_GAIN, 1.4f);
        e.effettof(riverbero, AL_REVERB_LATE_REVERB_DELAY, 0.016f);
        e.genSlot(1, &slot);
        e.sloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(riverbero));
        e.slotf(slot, AL_EFFECTSLOT_GAIN, static_cast<float>(bagnato));
        e.genFiltri(1, &filtroDiretto);
        e.filtroi(filtroDiretto, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        e.filtrof(filtroDiretto, AL_LOWPASS_GAIN, static_cast<float>(1 - bagnato));
        e.filtrof(filtroDiretto, AL_LOWPASS_GAINHF, 1.0f);
        if (alGetError() != AL_NO_ERROR) return;
        for (ALuint s : sorgenti) {
            alSourcei(s, AL_DIRECT_FILTER, static_cast<ALint>(filtroDiretto));
            alSource3i(s, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
        }
        alGetError();
    }

    void chiudiDispositivo() {
        if (!dispositivo) return;
        if (contesto) {
            if (e.contestoDelFilo) e.contestoDelFilo(contesto);
            for (auto& f : flussi) liberaFlusso(*f);
            flussi.clear();
            alSourceStopv(Uscita::voci, sorgenti);
            alDeleteSources(Uscita::voci, sorgenti);
            for (auto& [nome, b] : buffer) alDeleteBuffers(1, &b);
            buffer.clear();
            if (slot && e.cancellaSlot) e.cancellaSlot(1, &slot);
            if (riverbero && e.cancellaEffetti) e.cancellaEffetti(1, &riverbero);
            if (filtroDiretto && e.cancellaFiltri) e.cancellaFiltri(1, &filtroDiretto);
            if (e.contestoDelFilo) e.contestoDelFilo(nullptr);
            if (alcGetCurrentContext() == contesto) alcMakeContextCurrent(nullptr);
            alcDestroyContext(contesto);
            contesto = nullptr;
        }
        alcCloseDevice(dispositivo);
        dispositivo = nullptr;
    }

    void liberaFlusso(Flusso& f) {
        if (!f.sorgente) return;
        alSourceStop(f.sorgente);
        alSourcei(f.sorgente, AL_BUFFER, 0);
        alDeleteSources(1, &f.sorgente);
        alDeleteBuffers(buffersFlusso, f.buffer);
        f.sorgente = 0;
    }

    void esegui(Comando& c) {
        switch (c.tipo) {
            case Comando::Tipo::suona: {
                auto b = buffer.find(c.nome);
                if (b == buffer.end() || c.voce < 0 || c.voce >= Uscita::voci) return;
                const ALuint s = sorgenti[c.voce];
                alSourceStop(s);
                alSourcei(s, AL_BUFFER, static_cast<ALint>(b->second));
                volumi[c.voce] = c.valore;
                alSourcef(s, AL_GAIN, static_cast<float>(c.valore * generale));
                alSourcePlay(s);
                break;
            }
            case Comando::Tipo::ferma:
                if (c.voce >= 0 && c.voce < Uscita::voci) alSourceStop(sorgenti[c.voce]);
                break;
            case Comando::Tipo::generale:
                // The tape takes the mix before the master volume: nothing is heard
                // while recording, and the recording keeps its level.
                if (nastro) break;
                generale = c.valore;
                for (int v = 0; v < Uscita::voci; ++v)
                    alSourcef(sorgenti[v], AL_GAIN, static_cast<float>(volumi[v] * generale));
                break;
            case Comando::Tipo::nuovo: flussi.push_back(c.flusso); break;
            case Comando::Tipo::avanti: c.flusso->suonando = true; break;
            case Comando::Tipo::pausa: c.flusso->suonando = false; break;
            case Comando::Tipo::volume: c.flusso->volume = {c.valore, c.valore, 0, 0}; break;
            case Comando::Tipo::rampa: {
                const double t = ora();
                c.flusso->volume = {c.flusso->volume.valore(t), c.valore, t, c.durata};
                break;
            }
            case Comando::Tipo::chiudi:
                liberaFlusso(*c.flusso);
                std::erase(flussi, c.flusso);
                break;
        }
    }

    void aggiornaFlussi() {
        const double t = ora();
        for (auto& fp : flussi) {
            Flusso& f = *fp;
            if (!f.sorgente) {
                alGetError();
                alGenSources(1, &f.sorgente);
                alGenBuffers(buffersFlusso, f.buffer);
                if (alGetError() != AL_NO_ERROR) {
                    f.sorgente = 0;
                    continue;
                }
                alSourcei(f.sorgente, AL_SOURCE_RELATIVE, AL_TRUE);
                alSourcef(f.sorgente, AL_ROLLOFF_FACTOR, 0);
                for (ALuint b : f.buffer) riempi(f, b);
            }
            alSourcef(f.sorgente, AL_GAIN, static_cast<float>(std::clamp(f.volume.valore(t), 0.0, 1.0)));
            ALint stato = 0, fatti = 0;
            alGetSourcei(f.sorgente, AL_SOURCE_STATE, &stato);
            if (!f.suonando) {
                if (stato == AL_PLAYING) alSourcePause(f.sorgente);
                continue;
            }
            alGetSourcei(f.sorgente, AL_BUFFERS_PROCESSED, &fatti);
            while (fatti-- > 0) {
                ALuint b = 0;
                alSourceUnqueueBuffers(f.sorgente, 1, &b);
                riempi(f, b);
            }
            if (stato != AL_PLAYING) alSourcePlay(f.sorgente);
        }
    }

    void riempi(Flusso& f, ALuint b) {
        const std::vector<float> dati = f.leggi(bloccoFlusso);
        if (dati.empty()) return;
        alBufferData(b, AL_FORMAT_STEREO_FLOAT32, dati.data(), static_cast<ALsizei>(dati.size() * sizeof(float)),
                     f.info.samplerate);
        alSourceQueueBuffers(f.sorgente, 1, &b);
    }

    void eseguiCoda() {
        std::deque<Comando> da;
        {
            std::lock_guard l(m);
            da.swap(coda);
        }
        for (auto& c : da) esegui(c);
    }

    // The audio thread: open, report, then serve commands and streams until told to stop.
    // The outcome is reported under the lock, so that an owner going away waits for a
    // report in progress and never gets one afterwards.
    void ciclo(std::shared_ptr<const Tabella> tabella) {
        const std::string errore = apri(*tabella);
        tabella.reset();
        {
            std::lock_guard l(m);
            if (errore.empty()) inCiclo = true;
            if (!abbandonato && esito) esito(errore.empty(), errore);
        }
        if (!errore.empty()) {
            chiudiDispositivo();
            {
                std::lock_guard l(m);
                concluso = true;
                coda.clear();
            }
            finito.notify_all();
            return;
        }
        double prossimo = adesso();
        std::vector<float> blocco(static_cast<size_t>(bloccoNastro) * 2);
        for (;;) {
            {
                std::unique_lock l(m);
                const double attesa = modo == Modo::nastro ? std::clamp(prossimo - adesso(), 0.0, 0.01) : 0.01;
                cv.wait_for(l, std::chrono::duration<double>(attesa), [&] { return fine || !coda.empty(); });
                if (fine) break;
            }
            eseguiCoda();
            aggiornaFlussi();
            if (modo == Modo::nastro) {
                // Real time: one block each time the clock has moved on by its length.
                while (adesso() >= prossimo) {
                    e.rendi(dispositivo, blocco.data(), bloccoNastro);
                    if (nastro) sf_writef_float(nastro, blocco.data(), bloccoNastro);
                    prossimo += static_cast<double>(bloccoNastro) / fc;
                }
            }
        }
        chiudiDispositivo();
        chiudiNastro();
        {
            std::lock_guard l(m);
            concluso = true;
        }
        finito.notify_all();
    }

    void ferma();
};

namespace {

using Stato = UscitaOpenAL::Stato;

// The audio threads of outputs that went away while their device was still opening:
// an opening may hang, and nobody waits for it. Each thread keeps its own state alive
// and stops as soon as the device is open; it is joined later, at the latest when the
// program ends (before OpenAL Soft tears down its devices, which it does last).
// Outputs started on a device, and tapes, are listed too, to be stopped at the end.
// Made once and never destroyed, since it serves while the program ends.
struct Registro {
    std::mutex m;
    std::vector<std::shared_ptr<Stato>> ritardatari;  // each owns its thread in `filo`
    std::vector<std::weak_ptr<Stato>> attivi;
};

Registro& registro() {
    static auto* r = new Registro;
    return *r;
}

// How long the program's end waits for a device still opening.
constexpr double attesaAllaFine = 1.0;

// The late threads at the program's end: each is waited for until it is done, except
// one still inside a device's opening after `attesaAllaFine`, which is told that it is
// too late and left behind.
void attendiAllaFine() {
    std::vector<std::shared_ptr<Stato>> fili;
    {
        std::lock_guard l(registro().m);
        fili.swap(registro().ritardatari);
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                               std::chrono::duration<double>(attesaAllaFine));
    for (auto& s : fili) {
        bool fatto = false;
        {
            std::unique_lock l(s->m);
            while (!s->concluso) {
                if (!s->inApertura) {
                    s->finito.wait(l);
                } else if (s->finito.wait_until(l, limite) == std::cv_status::timeout && s->inApertura) {
                    s->tardi = true;
                    break;
                }
            }
            fatto = s->concluso;
        }
        // One left behind keeps its state alive and no longer touches OpenAL.
        if (fatto) s->filo.join();
        else s->filo.detach();
    }
}

void allaFine() {
    std::vector<std::shared_ptr<Stato>> vivi;
    {
        std::lock_guard l(registro().m);
        for (auto& w : registro().attivi)
            if (auto s = w.lock()) vivi.push_back(s);
        registro().attivi.clear();
    }
    // Tapes get their last block and are closed; loops are joined.
    for (auto& s : vivi) s->ferma();
    attendiAllaFine();
}

void iscrivi(const std::shared_ptr<Stato>& s) {
    static std::once_flag una;
    std::call_once(una, [] { std::atexit(allaFine); });
    std::lock_guard l(registro().m);
    std::erase_if(registro().attivi, [](const std::weak_ptr<Stato>& w) { return w.expired(); });
    registro().attivi.push_back(s);
}

}  // namespace

// Stops the audio thread: joined when it runs its loop (or has ended), handed to the
// late threads when it is still opening a device. Either way the start's outcome is
// dropped here, on the owner's side, and never reported. A second call does nothing.
void Stato::ferma() {
    bool aspetta;
    std::function<void(bool, std::string)> lasciata;
    {
        std::lock_guard l(m);
        if (abbandonato) return;
        fine = true;
        abbandonato = true;
        aspetta = inCiclo || concluso;
        lasciata = std::move(esito);
        esito = nullptr;
    }
    cv.notify_all();
    lasciata = nullptr;
    if (!filo.joinable()) return;
    if (aspetta) {
        filo.join();
        return;
    }
    UscitaOpenAL::attendiChiusure(0);
    std::lock_guard l(registro().m);
    registro().ritardatari.push_back(shared_from_this());
}

bool UscitaOpenAL::attendiChiusure(double secondi) {
    std::vector<std::shared_ptr<Stato>> fili;
    {
        std::lock_guard l(registro().m);
        fili.swap(registro().ritardatari);
    }
    const auto limite = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(std::max(0.0, secondi)));
    std::vector<std::shared_ptr<Stato>> restano;
    for (auto& s : fili) {
        bool fatto;
        {
            std::unique_lock l(s->m);
            fatto = s->finito.wait_until(l, limite, [&] { return s->concluso; });
        }
        if (fatto) s->filo.join();
        else restano.push_back(std::move(s));
    }
    std::lock_guard l(registro().m);
    const bool nessuno = restano.empty() && registro().ritardatari.empty();
    registro().ritardatari.insert(registro().ritardatari.end(), std::make_move_iterator(restano.begin()),
                                  std::make_move_iterator(restano.end()));
    return nessuno;
}

namespace {

class LettoreOpenAL : public Lettore {
public:
    LettoreOpenAL(std::shared_ptr<UscitaOpenAL::Stato> s, std::shared_ptr<Flusso> f) : s_(s), f_(std::move(f)) {
        s->accoda({Comando::Tipo::nuovo, 0, {}, 0, 0, f_});
    }
    ~LettoreOpenAL() override {
        if (auto s = s_.lock()) s->accoda({Comando::Tipo::chiudi, 0, {}, 0, 0, f_});
    }
    void suona() override {
        suonando_ = true;
        manda(Comando::Tipo::avanti);
    }
    void pausa() override {
        suonando_ = false;
        manda(Comando::Tipo::pausa);
    }
    bool staSuonando() const override { return suonando_; }
    void volume(double v) override { manda(Comando::Tipo::volume, v); }
    void rampa(double v, double secondi) override { manda(Comando::Tipo::rampa, v, secondi); }

private:
    void manda(Comando::Tipo t, double valore = 0, double durata = 0) {
        if (auto s = s_.lock()) s->accoda({t, 0, {}, valore, durata, f_});
    }
    std::weak_ptr<UscitaOpenAL::Stato> s_;
    std::shared_ptr<Flusso> f_;
    bool suonando_ = false;
};

}  // namespace

UscitaOpenAL::UscitaOpenAL() : UscitaOpenAL(false) {}

UscitaOpenAL::UscitaOpenAL(bool manuale) : s_(std::make_shared<Stato>()) {
    if (manuale) s_->modo = Stato::Modo::manuale;
}

std::unique_ptr<UscitaOpenAL> UscitaOpenAL::senzaDispositivo() {
    return std::unique_ptr<UscitaOpenAL>(new UscitaOpenAL(true));
}

UscitaOpenAL::~UscitaOpenAL() {
    if (s_->modo == Stato::Modo::manuale) {
        s_->chiudiDispositivo();
        s_->chiudiNastro();
    } else {
        s_->ferma();
    }
}

bool UscitaOpenAL::nastro(const std::string& percorso) {
    SF_INFO info{};
    info.samplerate = fc;
    info.channels = 2;
    info.format = formatoNastro(percorso);
    SNDFILE* f = sf_open(percorso.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    // Every block rewrites the header, so the file is valid even if the program dies.
    sf_command(f, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    s_->chiudiNastro();
    s_->nastro = f;
    s_->percorsoNastro = percorso;
    if (s_->modo == Stato::Modo::dispositivo) s_->modo = Stato::Modo::nastro;
    iscrivi(s_);
    return true;
}

void UscitaOpenAL::volumeGenerale(double v) { s_->accoda({Comando::Tipo::generale, 0, {}, v, 0, nullptr}); }

void UscitaOpenAL::avvia(std::shared_ptr<const Tabella> tabella, std::function<void(bool, std::string)> esito) {
    if (s_->modo == Stato::Modo::manuale) {
        const std::string errore = s_->apri(*tabella);
        s_->inCiclo = errore.empty();
        if (!errore.empty()) s_->chiudiDispositivo();
        esito(errore.empty(), errore);
        return;
    }
    if (s_->filo.joinable()) return;
    iscrivi(s_);
    s_->esito = std::move(esito);
    auto s = s_;
    s_->filo = std::thread([s, tabella = std::move(tabella)]() mutable { s->ciclo(std::move(tabella)); });
}

void UscitaOpenAL::ferma(int voce) { s_->accoda({Comando::Tipo::ferma, voce, {}, 0, 0, nullptr}); }

void UscitaOpenAL::suona(int voce, const std::string& nome, double volume) {
    s_->accoda({Comando::Tipo::suona, voce, nome, volume, 0, nullptr});
}

std::unique_ptr<Lettore> UscitaOpenAL::apri(const std::filesystem::path& file) {
    auto f = std::make_shared<Flusso>();
    f->file = sf_open(file.c_str(), SFM_READ, &f->info);
    if (!f->file || f->info.frames <= 0 || f->info.channels <= 0 || f->info.samplerate <= 0) return nullptr;
    return std::make_unique<LettoreOpenAL>(s_, f);
}

std::vector<float> UscitaOpenAL::rendi(int fotogrammi) {
    Stato& s = *s_;
    if (s.modo != Stato::Modo::manuale || !s.dispositivo || fotogrammi <= 0) return {};
    if (s.e.contestoDelFilo) s.e.contestoDelFilo(s.contesto);
    else alcMakeContextCurrent(s.contesto);
    s.eseguiCoda();
    s.aggiornaFlussi();
    std::vector<float> out(static_cast<size_t>(fotogrammi) * 2);
    s.e.rendi(s.dispositivo, out.data(), fotogrammi);
    s.tempoManuale += static_cast<double>(fotogrammi) / fc;
    if (s.nastro) sf_writef_float(s.nastro, out.data(), fotogrammi);
    return out;
}

}  // namespace audio
