/*
 * Turns received bytes into a JSON object and reads typed values out of it. `Json::oggetto` checks
 * the nesting depth before it parses; the reader then looks each key up through `valore`, so a
 * missing key and a wrong type both come out as none. An integer out of range also sets `guasta_`,
 * which nothing here resets, so a caller can read several keys and ask `guasta()` once at the end.
 */
#include "LetturaJson.h"

#include "ProfonditaJson.h"

std::optional<QString> LetturaJson::testo(const char* chiave) const {
    const auto* v = valore(chiave);
    if (!v || !v->is_string()) return std::nullopt;
    return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<bool> LetturaJson::booleano(const char* chiave) const {
    const auto* v = valore(chiave);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<std::int64_t> LetturaJson::intero(const char* chiave) {
    const auto* v = valore(chiave);
    if (!v) return std::nullopt;
    return comeIntero(*v);
}

std::optional<std::int64_t> LetturaJson::comeIntero(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        // The parser stores a literal without a minus sign as unsigned, so 1000000000001 is caught
        // here and -1 in the branch below. Comparing before the cast keeps a huge value from
        // turning negative.
        if (n > static_cast<std::uint64_t>(massimo)) {
            guasta_ = true;
            return std::nullopt;
        }
        return static_cast<std::int64_t>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < 0 || n > massimo) {
            guasta_ = true;
            return std::nullopt;
        }
        return n;
    }
    // A number with a point, such as 5.0, ends here: none, but `guasta_` stays as it was.
    return std::nullopt;
}

const nlohmann::json* LetturaJson::valore(const char* chiave) const {
    if (!o_.is_object()) return nullptr;
    const auto it = o_.find(chiave);
    return it == o_.end() ? nullptr : &*it;
}

namespace Json {

namespace {
// No reply of the protocol nests deeply; a deeper body is refused before parsing so that
// nothing that walks it later can run out of stack.
constexpr int profonditaMassima = 128;

bool troppoProfondo(const QByteArray& testo) {
    return jsonTroppoProfondo(std::string_view(testo.constData(), std::size_t(testo.size())), profonditaMassima);
}
}  // namespace

std::optional<nlohmann::json> oggetto(const QByteArray& corpo) {
    if (troppoProfondo(corpo)) return std::nullopt;
    auto v = nlohmann::json::parse(corpo.begin(), corpo.end(), nullptr, false);
    if (v.is_discarded() || !v.is_object()) return std::nullopt;
    return v;
}

std::optional<QByteArray> compatto(const nlohmann::json& valore) {
    try {
        return QByteArray::fromStdString(valore.dump());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Json
