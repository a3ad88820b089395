/*
 * Turns text from an injected reader into typed parameters. The reader hands back text, `Ambiente`
 * converts the numbers, and a range check then decides whether a value is kept or left absent.
 * Since the reader is a plain function, the same parsing runs on the process environment or on
 * made-up values.
 */
#include "Parametri.h"

#include <cstdlib>
#include <vector>

#include "Ambiente.h"

namespace Prova {

Lettore ambiente() {
    return [](const char* nome) -> std::optional<std::string> {
        const char* v = std::getenv(nome);
        if (!v) return std::nullopt;
        // Copied at once, because a later change to the environment may invalidate the pointer
        // from `getenv`.
        return std::string(v);
    };
}

std::optional<std::pair<double, double>> leggiFinestra(std::string_view testo) {
    std::vector<double> numeri;
    size_t inizio = 0;
    while (inizio <= testo.size()) {
        size_t fine = testo.find('x', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        const std::string_view pezzo = testo.substr(inizio, fine - inizio);
        if (!pezzo.empty())
            if (auto n = Ambiente::numero(pezzo)) numeri.push_back(*n);
        // Steps past the "x". After the last piece this gives size + 1, which ends the loop;
        // "1280x800x" reads one more, empty piece and still yields 1280 and 800.
        inizio = fine + 1;
    }
    if (numeri.size() != 2) return std::nullopt;
    // A side of zero or less is no window size.
    if (!(numeri[0] > 0) || !(numeri[1] > 0)) return std::nullopt;
    return std::pair{numeri[0], numeri[1]};
}

Parametri Parametri::leggi(const Lettore& lettore, int temi) {
    Parametri p;
    auto testo = [&](const char* nome) { return lettore(nome); };
    auto numero = [&](const char* nome) -> std::optional<double> {
        auto t = lettore(nome);
        return t ? Ambiente::numero(*t) : std::nullopt;
    };
    auto intero = [&](const char* nome) -> std::optional<int64_t> {
        auto t = lettore(nome);
        if (!t) return std::nullopt;
        auto v = Ambiente::intero(*t);
        return v ? std::optional<int64_t>(*v) : std::nullopt;
    };

    p.prova = testo("PV_PROVA");
    p.vai = testo("PV_VAI");
    p.esci = numero("PV_ESCI");
    p.dove = testo("PV_DOVE");
    if (auto f = testo("PV_FINESTRA")) p.finestra = leggiFinestra(*f);
    p.evento = testo("PV_EVENTO");
    // Presence alone counts: even "0" or an empty text turns this on.
    p.automatico = testo("PV_AUTO").has_value();
    p.punti = intero("PV_PUNTI");
    if (auto s = testo("PV_SEME"))
        if (auto v = Ambiente::naturale(*s)) p.seme = *v;
    // Strictly above the minimum, so 0.05 itself is refused.
    if (auto o = numero("PV_OGNI"); o && *o > ogniMinimo) p.ogni = o;
    p.effetto = testo("PV_EFFETTO");
    p.cartella = testo("PV_CARTELLA");
    if (auto t = intero("PV_TEMA"); t && *t >= 0 && *t < temi) p.tema = t;
    if (auto l = intero("PV_LIVELLO"); l && *l >= 0) p.livello = l;
    p.palla9 = testo("PV_SPECIALITA") == std::optional<std::string>("9");
    p.promo = testo("PV_PROMO");
    return p;
}

}  // namespace Prova
