#pragma once
// The settings of one match: everything the controller needs before the match starts
// and that stays fixed while it is played.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Fase.h"
#include "Partita.h"

/// A seed uniform in 1 … 2^64 − 1 from the system's random source (never 0).
uint64_t semeDiSistema();

struct Impostazioni {
    Q_GADGET
    Q_PROPERTY(Controllo::Modo modo MEMBER modo)
    Q_PROPERTY(double livelloComputer MEMBER livelloComputer)
    Q_PROPERTY(int livelloMostrato READ livelloMostrato)
    Q_PROPERTY(QStringList nomi READ nomiLista)
    Q_PROPERTY(int tema MEMBER tema)
    Q_PROPERTY(double lunghezzaGuida MEMBER lunghezzaGuida)
    Q_PROPERTY(double moltForza MEMBER moltForza)
    Q_PROPERTY(double moltEffetto MEMBER moltEffetto)
    Q_PROPERTY(QVariantList coloriStecca READ coloriLista)
    Q_PROPERTY(bool palla9 READ palla9)
    Q_PROPERTY(QString sala MEMBER sala)
    Q_PROPERTY(int posta MEMBER posta)
    Q_PROPERTY(double tempoTiro MEMBER tempoTiro)
    Q_PROPERTY(bool senzaGuida MEMBER senzaGuida)
    Q_PROPERTY(bool automatico MEMBER automatico)
    Q_PROPERTY(QString voltoProfilo READ voltoTesto)
    Q_PROPERTY(int livelloProfilo MEMBER livelloProfilo)

public:
    Modo modo = Modo::computer;
    /// Skill of the computer opponent, 0 to 1.
    double livelloComputer = 0.3;
    /// Names of player 0 and player 1.
    std::array<QString, 2> nomi{QStringLiteral("Tu"), QStringLiteral("Computer")};
    /// Whom "Tocca a …" names when the turn passes to `giocatore`: "te" for the player
    /// against the computer, else the player's name.
    QString aChiTocca(int giocatore) const {
        return modo == Modo::computer && giocatore == 0 ? QStringLiteral("te") : nomi[size_t(giocatore & 1)];
    }
    /// The table theme: its position in the theme table (0 is the default theme).
    int tema = 0;
    double lunghezzaGuida = 1.0;
    double moltForza = 1.0;
    double moltEffetto = 1.0;
    /// The player's cue colours, each 0xRRGGBB.
    std::vector<uint32_t> coloriStecca{0x3a1c10, 0x111111, 0xdbbd85};
    Specialita specialita = Specialita::palla8;
    /// The title of the match (a hall, a tournament or an event).
    QString sala = QStringLiteral("Partita veloce");
    /// The prize in coins at stake, shown only; never charged.
    int posta = 0;
    /// Seconds per human shot; 0 or less runs no shot clock.
    double tempoTiro = 30;
    bool senzaGuida = false;
    /// The computer plays every turn, whatever the mode.
    bool automatico = false;
    /// Seed of the match's generator and rack; fresh for every record made.
    uint64_t seme = semeDiSistema();
    /// The player's chosen face (`Volto.id`), none for a face picked from the name.
    std::optional<QString> voltoProfilo;
    int livelloProfilo = 1;

    /// The computer's level as its card shows it: 40 × skill rounded half away from
    /// zero, at least 1.
    int livelloMostrato() const;
    QStringList nomiLista() const { return {nomi[0], nomi[1]}; }
    QVariantList coloriLista() const;
    bool palla9() const { return specialita == Specialita::palla9; }
    QString voltoTesto() const { return voltoProfilo.value_or(QString()); }

    bool operator==(const Impostazioni&) const = default;
};

Q_DECLARE_METATYPE(Impostazioni)
