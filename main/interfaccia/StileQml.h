#pragma once
// The kit's values for QML: the palette and fonts (`Stile`), the rarity colours
// (`ColoriRarita`), the derived numbers of the views (`Conti`) and the interface clicks
// (`Suoni.tasto`). All singletons of the module.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class StileQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Stile)
    QML_SINGLETON
    Q_PROPERTY(QColor inchiostro READ inchiostro CONSTANT)
    Q_PROPERTY(QColor pannello READ pannello CONSTANT)
    Q_PROPERTY(QColor pannelloChiaro READ pannelloChiaro CONSTANT)
    Q_PROPERTY(QColor oro READ oro CONSTANT)
    Q_PROPERTY(QColor oroScuro READ oroScuro CONSTANT)
    Q_PROPERTY(QColor crema READ crema CONSTANT)
    Q_PROPERTY(QColor grigio READ grigio CONSTANT)
    Q_PROPERTY(QColor rosso READ rosso CONSTANT)
    Q_PROPERTY(QColor verde READ verde CONSTANT)
public:
    using QObject::QObject;
    QColor inchiostro() const;
    QColor pannello() const;
    QColor pannelloChiaro() const;
    QColor oro() const;
    QColor oroScuro() const;
    QColor crema() const;
    QColor grigio() const;
    QColor rosso() const;
    QColor verde() const;

    Q_INVOKABLE QFont titolo(qreal punti) const;
    Q_INVOKABLE QFont inPixel(const QFont& f) const;
    Q_INVOKABLE QFont testo(qreal punti, const QString& peso = QStringLiteral("DemiBold")) const;
    /// 0xRRGGBB (the top byte ignored) to a colour.
    Q_INVOKABLE QColor colore(double rrggbb) const;
    /// The cloth colour of table theme `indice` (0 to 9).
    Q_INVOKABLE QColor coloreTema(int indice) const;
    Q_INVOKABLE QColor colorePalla(int numero) const;
    /// `n` with Italian grouping.
    Q_INVOKABLE QString numero(double n) const;
    /// `c` with `delta` added to red, green and blue.
    Q_INVOKABLE QColor luminosita(const QColor& c, qreal delta) const;
    /// `c` at opacity `a`.
    Q_INVOKABLE QColor alfa(const QColor& c, qreal a) const;
};

class ColoriRaritaQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColoriRarita)
    QML_SINGLETON
public:
    using QObject::QObject;
    /// The colour of rarity `rarita`: 0 comune, 1 rara, 2 epica, 3 leggendaria.
    Q_INVOKABLE QColor colore(int rarita) const;
};

class ContiQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Conti)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE qreal scalaTela(qreal larghezza, qreal altezza) const;
    Q_INVOKABLE QSizeF dimensioneTela(qreal larghezza, qreal altezza) const;
    Q_INVOKABLE int segmentiAccesi(qreal valore) const;
    Q_INVOKABLE qreal larghezzaRiempimento(qreal valore, qreal larghezza, qreal altezza) const;
    Q_INVOKABLE bool riempimentoVisibile(qreal valore) const;
    Q_INVOKABLE QString iniziali(const QString& nome) const;
    Q_INVOKABLE qreal bordoVolto(qreal lato) const;
    Q_INVOKABLE qreal barraLivello(qreal progresso) const;
    Q_INVOKABLE qreal corpoCapsula(qreal altezza) const;
    Q_INVOKABLE qreal molla(qreal t, qreal risposta, qreal smorzamento) const;
    Q_INVOKABLE int durataMolla(qreal risposta, qreal smorzamento) const;
};

class SuoniQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Suoni)
    QML_SINGLETON
public:
    using QObject::QObject;
    /// Plays the interface click "normale", "avanti", "indietro" or "scheda" through
    /// the shared sound engine, if there is one.
    Q_INVOKABLE void tasto(const QString& tipo) const;
};
