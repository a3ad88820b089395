#pragma once
// A fake audio output and a fake clock: the engine's rules run against them with time
// moved by hand, and every call the engine makes is written down.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Uscita.h"

namespace finti {

class Orologio : public audio::Orologio {
public:
    double t = 100;  // any origin: the engine must only use differences

    double ora() override { return t; }
    uint64_t dopo(double secondi, std::function<void()> azione) override {
        attese.push_back({++ultimo, t + secondi, std::move(azione)});
        return ultimo;
    }
    void annulla(uint64_t id) override {
        std::erase_if(attese, [&](const Attesa& a) { return a.id == id; });
    }
    void sulPrincipale(std::function<void()> azione) override { principale.push_back(std::move(azione)); }

    /// Runs what was handed to the main thread.
    void esegui() {
        auto coda = std::move(principale);
        principale.clear();
        for (auto& a : coda) a();
    }
    /// Moves time on, running every timer that falls due, in time order.
    void avanza(double secondi) {
        const double fine = t + secondi;
        for (;;) {
            esegui();
            auto it = std::min_element(attese.begin(), attese.end(),
                                       [](const Attesa& a, const Attesa& b) { return a.quando < b.quando; });
            if (it == attese.end() || it->quando > fine) break;
            Attesa a = std::move(*it);
            attese.erase(it);
            t = std::max(t, a.quando);
            a.azione();
        }
        t = fine;
    }
    /// Times from now of the pending timers.
    std::vector<double> inAttesa() const {
        std::vector<double> v;
        for (const auto& a : attese) v.push_back(a.quando - t);
        return v;
    }

    struct Attesa {
        uint64_t id;
        double quando;
        std::function<void()> azione;
    };
    std::vector<Attesa> attese;
    std::vector<std::function<void()>> principale;
    uint64_t ultimo = 0;
};

/// What happened to one file player, kept after the player is gone.
struct StatoLettore {
    std::string file;
    bool suonando = false;
    bool distrutto = false;
    double volume = 0;
    std::vector<std::string> chiamate;  // "suona", "pausa", "volume 0.00", "rampa 0.22 1.50"
};

class Lettore : public audio::Lettore {
public:
    explicit Lettore(std::shared_ptr<StatoLettore> s) : s(std::move(s)) {}
    ~Lettore() override { s->distrutto = true; s->suonando = false; }
    void suona() override { s->suonando = true; s->chiamate.push_back("suona"); }
    void pausa() override { s->suonando = false; s->chiamate.push_back("pausa"); }
    bool staSuonando() const override { return s->suonando; }
    void volume(double v) override { s->volume = v; s->chiamate.push_back("volume " + testo(v)); }
    void rampa(double v, double secondi) override {
        s->volume = v;
        s->chiamate.push_back("rampa " + testo(v) + " " + testo(secondi));
    }
    static std::string testo(double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return b;
    }
    std::shared_ptr<StatoLettore> s;
};

struct Suonato {
    int voce;
    std::string nome;
    double volume;
    double quando;
};

/// Shared with the test: stays readable after the engine (and its output) are gone.
struct Registro {
    std::vector<Suonato> suonati;
    std::vector<std::pair<int, double>> fermati;  // voice, time
    std::vector<double> volumiGenerali;
    std::vector<std::string> nastri;
    std::vector<std::shared_ptr<StatoLettore>> lettori;
    std::function<void(bool, std::string)> esito;
    std::shared_ptr<const audio::Tabella> tabella;
    bool nastroRiesce = true;
    bool avvioAutomatico = true;  // the start succeeds at once
    audio::Orologio* orologio = nullptr;

    std::vector<std::string> nomi() const {
        std::vector<std::string> v;
        for (const auto& s : suonati) v.push_back(s.nome);
        return v;
    }
    /// The player of a file, the last one opened.
    std::shared_ptr<StatoLettore> lettore(const std::string& file) const {
        for (auto it = lettori.rbegin(); it != lettori.rend(); ++it)
            if ((*it)->file == file) return *it;
        return nullptr;
    }
};

class Uscita : public audio::Uscita {
public:
    explicit Uscita(std::shared_ptr<Registro> r) : r(std::move(r)) {}
    bool nastro(const std::string& percorso) override {
        r->nastri.push_back(percorso);
        return r->nastroRiesce;
    }
    void volumeGenerale(double v) override { r->volumiGenerali.push_back(v); }
    void avvia(std::shared_ptr<const audio::Tabella> tabella, std::function<void(bool, std::string)> esito) override {
        r->tabella = std::move(tabella);
        r->esito = std::move(esito);
        if (r->avvioAutomatico) r->esito(true, "");
    }
    void ferma(int voce) override { r->fermati.push_back({voce, r->orologio ? r->orologio->ora() : 0}); }
    void suona(int voce, const std::string& nome, double volume) override {
        r->suonati.push_back({voce, nome, volume, r->orologio ? r->orologio->ora() : 0});
    }
    std::unique_ptr<audio::Lettore> apri(const std::filesystem::path& file) override {
        auto s = std::make_shared<StatoLettore>();
        s->file = file.filename().string();
        r->lettori.push_back(s);
        return std::make_unique<Lettore>(s);
    }
    std::shared_ptr<Registro> r;
};

}  // namespace finti
