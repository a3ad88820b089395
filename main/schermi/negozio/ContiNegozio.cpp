/*
 * Turns plain values (environment strings, ids, counts, seconds, addresses) into the decisions and
 * texts of the shop. The functions share no state and do not call one another, so each can be
 * changed alone; only the cloth and hall lookups read tables kept elsewhere. Input out of range
 * mostly falls back to a plain answer: the offers, a clock at zero, a clamped count, a cancelled
 * navigation.
 */
#include "ContiNegozio.h"

#include <algorithm>
#include <cmath>

#include "Carriera.h"
#include "Tema.h"

namespace contiNegozio {

// An unset `vai` equals neither word, so the choice passes to `reparto`. "3" and "+3" both give
// department 3; "7", "-1", "3a" and "" give the offers.
Reparto repartoIniziale(const std::optional<QString>& vai, const std::optional<QString>& reparto) {
    if (vai == QStringLiteral("panni")) return Reparto::panni;
    if (vai == QStringLiteral("volti")) return Reparto::volti;
    if (!reparto) return Reparto::offerte;
    // An optional sign, then decimal digits and nothing else.
    QString t = *reparto;
    bool meno = false;
    // The sign is cut off here so that the loop below meets digits only; a lone "+" leaves an
    // empty text.
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        meno = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    if (t.isEmpty()) return Reparto::offerte;
    // Stricter than `toLongLong`, which would also accept spaces around the number.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Reparto::offerte;
    bool ok = false;
    // Digits too many for 64 bits leave `ok` false and so lead to the offers.
    const qlonglong n = t.toLongLong(&ok, 10);
    // Below zero or above 6: the offers ("-0" names the offers too).
    if (!ok || meno || n > 6) return Reparto::offerte;
    return static_cast<Reparto>(n);
}

bool promoIniziale(const std::optional<QString>& vai) { return vai == QStringLiteral("promo"); }

// The last pack is known by its id, which works for ids counted from 0: among 6 packs it is id 5.
// Id 2 is tested first, so in a list of 3 it keeps "PIÙ SCELTO".
std::optional<QString> etichettaPacco(int64_t id, int64_t quanti) {
    if (id == 2) return QStringLiteral("PIÙ SCELTO");
    if (id == quanti - 1) return QStringLiteral("MIGLIOR PREZZO");
    return std::nullopt;
}

// The result indexes the titles in `NegozioQml::stecche`, so the two orders must change together.
int gruppoStecca(const Stecca& s) {
    switch (s.provenienza.caso) {
    case Provenienza::Caso::monete: return 0;
    case Provenienza::Caso::diamanti: return 1;
    case Provenienza::Caso::pezzi: return 2;
    case Provenienza::Caso::sala: return 3;
    case Provenienza::Caso::strada: return 4;
    }
    return 0;
}

// Indexes the titles in `NegozioQml::volti` in the same way.
int gruppoVolto(const Volto& v) {
    switch (v.provenienza.caso) {
    case Volto::Provenienza::Caso::gratis: return 0;
    case Volto::Provenienza::Caso::livello: return 1;
    case Volto::Provenienza::Caso::monete: return 2;
    case Volto::Provenienza::Caso::diamanti: return 3;
    case Volto::Provenienza::Caso::scrigno: return 4;
    }
    return 0;
}

QString orologio(double secondi) {
    // Rounded up, so that the last fraction of a second still reads 0:00:01; a wait that
    // is no number or below zero reads as over.
    const double arrotondati = std::isfinite(secondi) ? std::ceil(std::max(0.0, secondi)) : 0.0;
    // The cap keeps the conversion within 64 bits. Hours are not wrapped into days: 59.2 gives
    // "0:01:00" and 90000 gives "25:00:00".
    const int64_t s = static_cast<int64_t>(std::min(arrotondati, 1e12));
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                             static_cast<long long>(s % 60));
}

bool codicePronto(const QString& codice) {
    int n = 0;
    // Counted by code point, so that a letter outside the basic plane counts once.
    for (const char32_t c : codice.toUcs4())
        if (QChar::isLetterOrNumber(c)) ++n;
    return n >= 4;
}

// 3 rows give 2, 3, 4; 9 rows stop at 2, 3, 4, 5; zero or fewer give no heap.
std::vector<int> pilaMonete(int64_t righe) {
    const int64_t m = std::clamp<int64_t>(righe, 0, 4);
    std::vector<int> v;
    for (int64_t i = 0; i < m; ++i) v.push_back(static_cast<int>(i + 2));
    return v;
}

double scalaPila(int64_t righe) { return righe > 4 ? 1.12 : 1.0; }

int diamantiMucchio(int64_t quanti) { return static_cast<int>(std::clamp<int64_t>(quanti, 0, 6)); }

bool pannoEsiste(int64_t indice) { return indice >= 0 && indice < static_cast<int64_t>(Tema::tutti().size()); }

QString salaStecca(int64_t indice) {
    const auto& sale = Carriera::sale();
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (sale.empty()) return {};
    const auto i = static_cast<size_t>(std::clamp<int64_t>(indice, 0, static_cast<int64_t>(sale.size()) - 1));
    return QString::fromStdString(sale[i].nome);
}

// The return to the site is looked for before the schemes, because its address may itself be https
// and would otherwise simply be allowed to load. In a sub-frame the same address is judged by its
// scheme alone.
Navigazione naviga(const QUrl& indirizzo, bool principale, bool finita, const QString& sito) {
    if (!indirizzo.isValid() || indirizzo.isEmpty()) return Navigazione::annulla;
    const QString ospite = indirizzo.host();
    const QString percorso = indirizzo.path(QUrl::FullyEncoded);
    if (principale && !ospite.isEmpty() && (ospite == sito || ospite == QStringLiteral("www.") + sito) &&
        percorso.startsWith(QStringLiteral("/gioco/"))) {
        // The page comes back once; any later return is only stopped.
        if (finita) return Navigazione::annulla;
        return percorso.startsWith(QStringLiteral("/gioco/pagato")) ? Navigazione::pagato : Navigazione::abbandonato;
    }
    const QString schema = indirizzo.scheme().toLower();
    for (const char* ammesso : {"https", "about", "blob", "data"})
        if (schema == QLatin1String(ammesso)) return Navigazione::permetti;
    return Navigazione::annulla;
}

bool nelBrowser(const QUrl& indirizzo) {
    return indirizzo.isValid() && indirizzo.scheme().toLower() == QLatin1String("https") && !indirizzo.host().isEmpty();
}

}  // namespace contiNegozio
