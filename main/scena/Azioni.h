#pragma once
// Timed changes of scene objects on the scene's own clock: waits, moves, scaling, fades,
// turns, custom steps and one-off steps, composed in sequences and groups. The scene
// advances the clock once a displayed frame (`Regista::avanza`), so the same calls give
// the same motion whatever the frame rate.
#include <QVector3D>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class Curva { lineare, entrata, uscita };

/// What actions can change: position, uniform scale, opacity and a turn about the
/// vertical. `rimosso` tells the clock the object is gone.
class Bersaglio {
public:
    virtual ~Bersaglio() = default;
    virtual QVector3D posizioneAz() const = 0;
    virtual void posizioneAz(QVector3D p) = 0;
    virtual float scalaAz() const = 0;
    virtual void scalaAz(float s) = 0;
    virtual float opacitaAz() const = 0;
    virtual void opacitaAz(float o) = 0;
    virtual float giroAz() const { return 0; }
    virtual void giroAz(float) {}
    /// Removal from the scene; the owner frees the object after the current step.
    virtual void rimuoviAz() {}
    virtual bool rimosso() const { return false; }
};

struct Azione {
    enum class Tipo { attesa, muoviA, muoviDi, scalaA, opacitaA, giraDi, personale, blocco, rimuovi, sequenza, gruppo };
    Tipo tipo = Tipo::attesa;
    double durata = 0;
    QVector3D vettore;
    float valore = 0;
    Curva curva = Curva::lineare;
    std::function<void(double)> personale;  // elapsed seconds
    std::function<void()> blocco;
    std::vector<Azione> figli;

    static Azione attesa(double s);
    static Azione muoviA(QVector3D p, double s);
    static Azione muoviDi(QVector3D d, double s);
    static Azione scalaA(float k, double s);
    static Azione opacitaA(float o, double s);
    static Azione appari(double s) { return opacitaA(1, s); }
    static Azione svanisci(double s) { return opacitaA(0, s); }
    static Azione giraDi(float radianti, double s);
    static Azione personalizzata(double s, std::function<void(double)> f);
    static Azione esegui(std::function<void()> f);
    static Azione rimuovi();
    static Azione sequenza(std::vector<Azione> a);
    static Azione gruppo(std::vector<Azione> a);
    Azione con(Curva c) const;
    /// Seconds from start to the end of the last step.
    double totale() const;
};

class Regista {
public:
    /// Runs `a` on `b` from now; a non-empty key first stops the action under that key
    /// unless `sostituisci` is false.
    void esegui(Bersaglio* b, const Azione& a, const std::string& chiave = {}, bool sostituisci = true);
    void ferma(Bersaglio* b, const std::string& chiave);
    void fermaTutto(Bersaglio* b);
    /// Advances the clock and applies every step due.
    void avanza(double dt);
    double ora() const { return m_ora; }
    int attive() const { return int(m_corse.size()); }
    bool haChiave(const Bersaglio* b, const std::string& chiave) const { return conta(b, chiave) > 0; }
    int conta(const Bersaglio* b, const std::string& chiave) const;

private:
    struct Passo {
        Azione::Tipo tipo;
        double inizio, durata;
        QVector3D vettore;
        float valore;
        Curva curva;
        std::function<void(double)> personale;
        std::function<void()> blocco;
        bool iniziato = false, finito = false;
        QVector3D da;
        float daF = 0;
        double fatto = 0;
    };
    struct Corsa {
        Bersaglio* bersaglio;
        std::string chiave;
        double t0;
        std::vector<Passo> passi;
        bool viva = true;
    };
    static void appiattisci(const Azione& a, double inizio, std::vector<Passo>& out);
    std::vector<std::unique_ptr<Corsa>> m_corse;
    double m_ora = 0;
};
