#pragma once
// The server's record of the signed-in player.
#include <QMetaType>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

struct SchedaAccount {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString nome MEMBER nome CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(qint64 creato MEMBER creato CONSTANT)
    Q_PROPERTY(bool google READ conGoogle CONSTANT)
    Q_PROPERTY(bool senzaPassword READ soloGoogle CONSTANT)

public:
    std::int64_t id = 0;
    QString nome;
    QString email;
    std::int64_t creato = 0;  // seconds since 1970
    std::optional<bool> google;
    std::optional<bool> senzaPassword;

    bool conGoogle() const { return google.value_or(false); }
    bool soloGoogle() const { return senzaPassword.value_or(false); }

    /// Reads a record: "id", "nome", "email" and "creato" are required, "google" and
    /// "senzaPassword" optional. None when a required key is missing or of the wrong
    /// type; an integer outside 0…10^12 also gives none and sets `*guasta`.
    static std::optional<SchedaAccount> daJson(const nlohmann::json& o, bool* guasta = nullptr);
    /// The record as a JSON object; absent optional keys are left out.
    nlohmann::json inJson() const;

    bool operator==(const SchedaAccount&) const = default;
};
Q_DECLARE_METATYPE(SchedaAccount)
