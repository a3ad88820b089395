#pragma once
// What the shop works out before it draws: the department it opens on, the ribbons of the
// packs, the groups of cues and faces, the gift's countdown, whether a promo code can be
// sent, the pictures of the packs, and the rules of the card-payment page (which
// navigations the embedded page may make, when it has come back, and which payment
// addresses may be opened at all).
#include "Produttore.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <string>

#include "Negozio.h"

namespace contiNegozio {

/// The department the shop opens on, from `PV_VAI` and `PV_REPARTO` (absent: unset):
/// "panni" and "volti" win; else `PV_REPARTO` as a decimal integer (a leading sign
/// allowed) naming a department 0…6; the offers for anything else.
Reparto repartoIniziale(const std::optional<QString>& vai, const std::optional<QString>& reparto);
/// The promo window is open from the start when `PV_VAI` is "promo".
bool promoIniziale(const std::optional<QString>& vai);

/// The ribbon of a pack card in a list of `quanti` packs: "PIÙ SCELTO" for id 2, else
/// "MIGLIOR PREZZO" for the last, else none.
std::optional<QString> etichettaPacco(int64_t id, int64_t quanti);

/// The group of the cues page (0 "Classiche" … 4 "Della strada dei premi") of a cue.
int gruppoStecca(const Stecca& s);
/// The group of the faces page (0 "Gratis" … 4 "Si vincono giocando") of a face.
int gruppoVolto(const Volto& v);

/// The gift's countdown "%d:%02d:%02d" of the seconds rounded up.
QString orologio(double secondi);

/// A promo code can be sent: at least 4 letters or digits (any script).
bool codicePronto(const QString& codice);

/// The coins of each heap of a coin pile, top to bottom (2, 3, … at most 4 heaps), and
/// its scale (1.12 above 4 rows).
std::vector<int> pilaMonete(int64_t righe);
double scalaPila(int64_t righe);
/// The diamonds of a diamond heap (at most 6).
int diamantiMucchio(int64_t quanti);

/// The cloth's theme exists: the card of any other index is left out.
bool pannoEsiste(int64_t indice);

/// The hall named by a hall cue's lock (the last hall beyond the list).
QString salaStecca(int64_t indice);

// ---- The card-payment page ----

/// The maker's web host, to which the payment page returns under "/gioco/".
inline const QString ospiteSito = QLatin1String(produttore::ospite);
/// The payment service's checkout host, shown in the bar until a page has finished.
inline const QString ospiteCassa = QStringLiteral("checkout.stripe.com");

enum class Navigazione { permetti, annulla, pagato, abbandonato };

/// What the embedded page may do with a navigation to `indirizzo`: `principale` is true
/// for the main frame or a new window, false for a sub-frame; `finita` says the page has
/// already come back (a second return is only cancelled). A return to the maker's host
/// (exactly it or "www." before it) under "/gioco/" is `pagato` when the path begins
/// with "/gioco/pagato", else `abbandonato`; any other address is allowed for the
/// schemes https, about, blob and data, cancelled for any other.
Navigazione naviga(const QUrl& indirizzo, bool principale, bool finita, const QString& sito = ospiteSito);

/// A link that wants a new window goes to the browser only over https.
bool nelBrowser(const QUrl& indirizzo);

/// The notice of a payment address that is not opened.
inline const QString avvisoPagina =
    QStringLiteral("Questa pagina di pagamento non è sicura: non la apro. Non è stato addebitato nulla.");

}  // namespace contiNegozio
