#pragma once
// Reading single keys of a reply object: a value of the wrong type counts as absent, and
// an integer outside what the server can sensibly send spoils the whole reply.
#include <QString>
#include <QByteArray>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

class LetturaJson {
public:
    /// The largest integer accepted from the server; above it (or below 0) the reply is broken.
    static constexpr std::int64_t massimo = 1'000'000'000'000;

    explicit LetturaJson(const nlohmann::json& oggetto) : o_(oggetto) {}

    /// Text under `chiave`; none when missing or not text.
    std::optional<QString> testo(const char* chiave) const;
    /// A boolean under `chiave`; none when missing or not a boolean.
    std::optional<bool> booleano(const char* chiave) const;
    /// A whole number under `chiave` (a JSON integer, not a number with a point); none when
    /// missing or of another type. Outside 0…`massimo` it is none and `guasta()` turns true.
    std::optional<std::int64_t> intero(const char* chiave);
    /// The nested value under `chiave`, or null when missing.
    const nlohmann::json* valore(const char* chiave) const;

    /// Checks one JSON value as a server integer, with the same rules as `intero`.
    std::optional<std::int64_t> comeIntero(const nlohmann::json& v);

    /// True once an integer out of range was met.
    bool guasta() const { return guasta_; }

private:
    const nlohmann::json& o_;
    bool guasta_ = false;
};

namespace Json {
/// The body parsed as a JSON object; none for anything else (empty, broken, an array, a
/// scalar, or nesting deeper than any reply of the protocol).
std::optional<nlohmann::json> oggetto(const QByteArray& corpo);
/// Compact JSON text; none when it cannot be written (text that is not UTF-8).
std::optional<QByteArray> compatto(const nlohmann::json& valore);
}  // namespace Json
