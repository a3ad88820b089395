/*
 * Hands QML the kit's C++ values: calls forward to `Stile`, `Pittura`, `Conti` or `Suoni`, and
 * colours, fonts, numbers and strings come back by value. The four classes keep no fields of their
 * own. The little logic here sits at the border between the two languages: doubles become
 * integers, a rarity index is clamped before it becomes an enum, and the name of a click is
 * matched to its enum value.
 */
#include "StileQml.h"

#include "Conti.h"
#include "Stile.h"
#include "Suoni.h"
#include "Pittura.h"

QColor StileQml::inchiostro() const { return Stile::inchiostro(); }
QColor StileQml::pannello() const { return Stile::pannello(); }
QColor StileQml::pannelloChiaro() const { return Stile::pannelloChiaro(); }
QColor StileQml::oro() const { return Stile::oro(); }
QColor StileQml::oroScuro() const { return Stile::oroScuro(); }
QColor StileQml::crema() const { return Stile::crema(); }
QColor StileQml::grigio() const { return Stile::grigio(); }
QColor StileQml::rosso() const { return Stile::rosso(); }
QColor StileQml::verde() const { return Stile::verde(); }

QFont StileQml::titolo(qreal punti) const { return Stile::titolo(punti); }
QFont StileQml::inPixel(const QFont& f) const { return Stile::inPixel(f); }
QFont StileQml::testo(qreal punti, const QString& peso) const { return Stile::testo(punti, peso); }
// The mask drops what lies above 32 bits, and `Stile::colore` then ignores the top byte. For
// example 0xFF8000 arrives as 16744448.0 and gives red 1, green 128/255 and blue 0.
QColor StileQml::colore(double rrggbb) const {
    // QML numbers are doubles: whole values up to 2^53 pass unchanged.
    return Stile::colore(static_cast<uint32_t>(static_cast<uint64_t>(rrggbb) & 0xFFFFFFFFu));
}
QColor StileQml::coloreTema(int indice) const { return Stile::coloreTema(Tema::numero(indice)); }
QColor StileQml::colorePalla(int numero) const { return Stile::colorePalla(numero); }
// Rounds to the nearest whole number, halves away from zero, before grouping: 12499.5 gives
// "12.500".
QString StileQml::numero(double n) const { return Stile::numero(static_cast<long long>(std::llround(n))); }
QColor StileQml::luminosita(const QColor& c, qreal delta) const { return Pittura::luminosita(c, delta); }
QColor StileQml::alfa(const QColor& c, qreal a) const { return Pittura::alfa(c, a); }

QColor ColoriRaritaQml::colore(int rarita) const {
    // The clamp keeps the cast inside the four rarities: -1 gives 0 (comune) and 7 gives 3
    // (leggendaria).
    return Stile::coloreRarita(static_cast<Rarita>(std::clamp(rarita, 0, 3)));
}

qreal ContiQml::scalaTela(qreal l, qreal a) const { return Conti::tela(l, a).scala; }
QSizeF ContiQml::dimensioneTela(qreal l, qreal a) const { return Conti::tela(l, a).dimensione; }
int ContiQml::segmentiAccesi(qreal v) const { return Conti::segmentiAccesi(v); }
qreal ContiQml::larghezzaRiempimento(qreal v, qreal l, qreal a) const { return Conti::larghezzaRiempimento(v, l, a); }
bool ContiQml::riempimentoVisibile(qreal v) const { return Conti::riempimentoVisibile(v); }
QString ContiQml::iniziali(const QString& nome) const { return Conti::iniziali(nome); }
qreal ContiQml::bordoVolto(qreal lato) const { return Conti::bordoVolto(lato); }
qreal ContiQml::barraLivello(qreal progresso) const { return Conti::barraLivello(progresso); }
qreal ContiQml::corpoCapsula(qreal altezza) const { return Conti::corpoCapsula(altezza); }
qreal ContiQml::molla(qreal t, qreal r, qreal s) const { return Conti::molla(t, r, s); }
int ContiQml::durataMolla(qreal r, qreal s) const { return Conti::durataMolla(r, s); }

void SuoniQml::tasto(const QString& tipo) const {
    // A name that matches none of the three below, the empty one included, keeps this value and
    // sounds as the normal click.
    Suoni::Tasto t = Suoni::Tasto::normale;
    if (tipo == QLatin1String("avanti")) t = Suoni::Tasto::avanti;
    else if (tipo == QLatin1String("indietro")) t = Suoni::Tasto::indietro;
    else if (tipo == QLatin1String("scheda")) t = Suoni::Tasto::scheda;
    Suoni::tasto(t);
}
