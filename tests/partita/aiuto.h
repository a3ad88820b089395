#pragma once
// Recording stand-ins for the table scene and the sound engine, a door into the
// controller's working fields, and small drivers for whole matches.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Gioco.h"

/// The table scene as a log plus the state a player would see.
class ScenaFinta : public ScenaGioco {
public:
    std::vector<std::string> registro;  // method names in call order
    bool steccaVisibile = false;
    double opacita = 1;
    bool guidaVisibile = false;
    std::optional<int> guidaChiamata;
    double guidaLunghezza = 0;
    bool manoVisibile = false;
    V2 manoPunto;
    QColor manoColore;
    int preparazioni = 0;
    int feste = 0;
    int colpi = 0;
    struct Effetto {
        std::string tipo;
        double forza;
    };
    std::vector<Effetto> effetti;
    std::function<void(int)> allaBuca;
    std::set<int> viste;  // balls already shown potted
    int tema = -1;
    std::vector<uint32_t> colori;

    int conta(const std::string& nome) const {
        int n = 0;
        for (auto& r : registro) n += r == nome;
        return n;
    }

    void preparaPalle(const Mondo& m) override {
        registro.push_back("preparaPalle");
        ++preparazioni;
        viste.clear();
        for (auto& p : m.palle)
            if (p.inBuca) viste.insert(p.numero);
    }
    void aggiorna(const Mondo& m, double) override {
        registro.push_back("aggiorna");
        for (auto& p : m.palle)
            if (p.inBuca && viste.insert(p.numero).second && allaBuca) allaBuca(p.numero);
    }
    void cambiaTema(int t) override { registro.push_back("cambiaTema"); tema = t; }
    void coloraStecca(const std::vector<uint32_t>& c) override { registro.push_back("coloraStecca"); colori = c; }
    void mostraGuida(const Previsione&, V2, double l, std::optional<int> ch) override {
        registro.push_back("mostraGuida");
        guidaVisibile = true;
        guidaLunghezza = l;
        guidaChiamata = ch;
    }
    void nascondiGuida() override { registro.push_back("nascondiGuida"); guidaVisibile = false; }
    void mostraStecca(V2, double, double, double) override { registro.push_back("mostraStecca"); steccaVisibile = true; }
    void nascondiStecca() override { registro.push_back("nascondiStecca"); steccaVisibile = false; }
    void opacitaStecca(double o) override { registro.push_back("opacitaStecca"); opacita = o; }
    void mostraManoBianca(V2 p, const QColor& c) override {
        registro.push_back("mostraManoBianca");
        manoVisibile = true;
        manoPunto = p;
        manoColore = c;
    }
    void nascondiManoBianca() override { registro.push_back("nascondiManoBianca"); manoVisibile = false; }
    void effettoColpo(V2, double, double f) override { registro.push_back("effettoColpo"); ++colpi; effetti.push_back({"colpo", f}); }
    void effettoSpaccata(V2, double f) override { registro.push_back("effettoSpaccata"); effetti.push_back({"spaccata", f}); }
    void scintillaUrto(V2, double f) override { registro.push_back("scintillaUrto"); effetti.push_back({"scintilla", f}); }
    void scossa(double f) override { registro.push_back("scossa"); effetti.push_back({"scossa", f}); }
    void festaVittoria() override { registro.push_back("festaVittoria"); ++feste; }
    void togliEffetti() override { registro.push_back("togliEffetti"); }
    void impostaAllaBuca(std::function<void(int)> f) override { allaBuca = std::move(f); }
    void rendiPrincipale() override { registro.push_back("rendiPrincipale"); }
};

/// The sound engine as a log.
class SuoniFinti : public SuoniGioco {
public:
    struct Nome {
        std::string nome;
        double volume;
    };
    std::vector<Nome> nomi;
    std::vector<Rumore> rumori;
    std::vector<bool> finali;  // end jingles: true for victory

    int conta(const std::string& n) const {
        int k = 0;
        for (auto& x : nomi) k += x.nome == n;
        return k;
    }
    void suona(const Rumore& r) override { rumori.push_back(r); }
    void suona(const std::string& n, double v, double) override { nomi.push_back({n, v}); }
    void fine(bool v) override { finali.push_back(v); }
};

/// A controller with recording fakes, and what its published texts were.
struct Banco {
    ScenaFinta* scena;
    SuoniFinti* suoni;
    std::unique_ptr<Gioco> gioco;
    std::vector<QString> messaggi;  // one entry per change of messaggioID
    std::vector<QString> fiammate;  // one entry per change of fiammataID
    struct Fine {
        int vincitore;
        Partita partita;
    };
    std::vector<Fine> fini;

    Banco() {
        auto s = std::make_unique<ScenaFinta>();
        auto u = std::make_unique<SuoniFinti>();
        scena = s.get();
        suoni = u.get();
        gioco = std::make_unique<Gioco>(std::move(s), std::move(u));
        gioco->impostaPensieroMinimo(0);
        QObject::connect(gioco.get(), &Gioco::messaggioIDChanged, [this] { messaggi.push_back(gioco->messaggio()); });
        QObject::connect(gioco.get(), &Gioco::fiammataIDChanged, [this] { fiammate.push_back(gioco->fiammata()); });
        gioco->impostaAllaFine([this](int w, const Partita& p) { fini.push_back({w, p}); });
    }
    Gioco& g() { return *gioco; }
    Gioco* operator->() { return gioco.get(); }

    void fotogrammi(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) gioco->fotogramma(dt);
    }
    /// Frames until `fatto` holds (true) or `massimo` frames pass (false).
    bool finche(const std::function<bool()>& fatto, int massimo = 100000, double dt = 1.0 / 30) {
        for (int i = 0; i < massimo; ++i) {
            if (fatto()) return true;
            gioco->fotogramma(dt);
        }
        return fatto();
    }
};

/// The door into the controller's working fields, for positions no script can reach
/// quickly.
struct GiocoProva {
    static Partita& partita(Gioco& g) { return g.m_partita; }
    static EsitoColpo& esito(Gioco& g) { return g.m_esito; }
    static void fase(Gioco& g, Fase f) { g.setFase(f); }
    static void colpoUmano(Gioco& g, bool v) { g.m_colpoUmano = v; }
    static void potenza(Gioco& g, double v) { g.m_potenza = v; }
    static void serie(Gioco& g, int v) { g.m_serie = v; }
    static Corsa& corsaViva(Gioco& g) { return g.m_corsaViva; }
    static void colpoFinito(Gioco& g) { g.colpoFinito(); }
    static void direzione(Gioco& g, double v) { g.setDirezione(v); }
};

/// Lets queued calls and timers run until `fatto` holds or `ms` pass.
inline bool aspetta(const std::function<bool()>& fatto, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!fatto()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

/// Settings with a fixed seed.
inline Impostazioni impostazioni(Modo modo, uint64_t seme) {
    Impostazioni i;
    i.modo = modo;
    i.seme = seme;
    return i;
}

/// A seed whose first uniform draw makes the computer break (or not). Seeds are walked
/// in a scrambled order: small seeds all draw a small first number.
inline uint64_t semeCheSpacca(bool computer, uint64_t da = 1) {
    for (uint64_t k = da;; ++k) {
        const uint64_t s = k * 0x9E3779B97F4A7C15ull;
        if (s == 0) continue;
        Generatore g(s);
        if ((g.uniforme() >= 0.5) == computer) return s;
    }
}

/// Plays one human turn with the shot the computer opponent would choose, through
/// the player's own operations: place the ball in hand, turn the cue, set the spin and
/// power, release. Returns false when it is not a human's turn to act.
inline bool giocaTurnoUmano(Gioco& g, Generatore& gen, double bravura = 0.9) {
    if (g.fase() != Fase::pallaInMano && g.fase() != Fase::mira) return false;
    const Colpo c = Computer::scegli(g.partita(), Bravura(bravura), gen);
    if (g.fase() == Fase::pallaInMano) {
        if (c.posizioneBianca) g.muoviBiancaInMano(*c.posizioneBianca);
        g.posaBianca();
        if (g.fase() != Fase::mira) return false;
    }
    g.ruota((c.direzione - g.direzione()) * 180 / 3.141592653589793);
    g.setLato(c.lato);
    g.setAlto(c.alto);
    g.caricando(std::max(c.forza, 0.03));
    g.rilascia();
    return true;
}
