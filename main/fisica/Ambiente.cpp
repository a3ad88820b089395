/*
 * Strict conversion of text into numbers, with environment variables as one source. Decimal
 * numbers are first checked character by character and then converted, while integers must be
 * digits only apart from an optional sign. Every failure, whether a wrong shape or a value out of
 * range, comes back as an empty optional, so callers cannot confuse it with zero.
 */
#include "Ambiente.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Ambiente {

std::optional<double> numero(std::string_view t) {
    // Check the shape by hand: from_chars alone would accept "inf", "nan" and no '+'.
    size_t i = 0;
    const size_t n = t.size();
    // The bound is tested inside, so the loops can run up to the end of the text. The cast is
    // needed because isdigit is undefined for negative char values.
    auto cifra = [&](size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(t[k])); };
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    // Digits are counted on both sides of the point together: "5." and ".5" are accepted, "." and
    // "+" are not.
    size_t cifre = 0;
    while (cifra(i)) { ++i; ++cifre; }
    if (i < n && t[i] == '.') {
        ++i;
        while (cifra(i)) { ++i; ++cifre; }
    }
    if (cifre == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (!cifra(i)) return std::nullopt;
        while (cifra(i)) ++i;
    }
    if (i != n) return std::nullopt;

    std::string_view corpo = t;
    bool meno = false;
    // front() is valid because at least one digit was counted. The sign is removed here and
    // applied again at the end, since from_chars does not accept a leading plus.
    if (corpo.front() == '+' || corpo.front() == '-') {
        meno = corpo.front() == '-';
        corpo.remove_prefix(1);
    }
    double valore = 0;
    auto [fine, errore] = std::from_chars(corpo.data(), corpo.data() + corpo.size(), valore);
    // A well-formed number can still be too large for a double: "1e999" ends here with an
    // out-of-range error.
    if (errore != std::errc() || fine != corpo.data() + corpo.size()) return std::nullopt;
    if (!std::isfinite(valore)) return std::nullopt;
    return meno ? -valore : valore;
}

namespace {
bool soloCifre(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::optional<long long> intero(std::string_view t, bool conSegno) {
    bool meno = false;
    if (conSegno && !t.empty() && (t.front() == '+' || t.front() == '-')) {
        meno = t.front() == '-';
        t.remove_prefix(1);
    }
    if (!soloCifre(t)) return std::nullopt;
    // Read the magnitude unsigned so that the most negative value still fits.
    unsigned long long m = 0;
    auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), m);
    if (errore != std::errc() || fine != t.data() + t.size()) return std::nullopt;
    constexpr unsigned long long massimo = 9223372036854775807ull;
    // The negative side reaches one further: 9223372036854775808 is accepted with a minus and
    // refused without.
    if (m > massimo + (meno ? 1 : 0)) return std::nullopt;
    // The most negative value is built in two steps, because its magnitude does not fit a signed
    // long long and could not be negated there.
    if (meno) return m == massimo + 1 ? (-static_cast<long long>(massimo) - 1) : -static_cast<long long>(m);
    return static_cast<long long>(m);
}

std::optional<unsigned long long> naturale(std::string_view t) {
    if (!soloCifre(t)) return std::nullopt;
    unsigned long long m = 0;
    auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), m);
    if (errore != std::errc() || fine != t.data() + t.size()) return std::nullopt;
    return m;
}

std::optional<std::string_view> testo(const char* nome) {
    const char* v = std::getenv(nome);
    if (!v) return std::nullopt;
    // The view points at the environment's own storage and copies nothing, so it should be used
    // before the variable is changed.
    return std::string_view(v);
}

std::optional<double> numeroDa(const char* nome) {
    auto t = testo(nome);
    if (!t) return std::nullopt;
    return numero(*t);
}

}  // namespace Ambiente
