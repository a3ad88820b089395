#pragma once
// The error of every account operation and the result type of the asynchronous calls.
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>

/// The error of every account operation: a short machine code and one complete Italian
/// sentence that the interface shows unchanged.
struct ErroreAccount {
    Q_GADGET
    Q_PROPERTY(QString codice MEMBER codice CONSTANT)
    Q_PROPERTY(QString messaggio MEMBER messaggio CONSTANT)

public:
    QString codice;
    QString messaggio;

    /// No connection, a time-out, a server fault (status 500 or more) or a reply that
    /// cannot be read: code "rete".
    static ErroreAccount rete();
    /// The fallback of a refusal whose reply names no code or message of its own.
    static ErroreAccount richiesta();

    bool operator==(const ErroreAccount&) const = default;
};
Q_DECLARE_METATYPE(ErroreAccount)

/// The outcome of an operation that returns a value: the value or its error.
template <class T>
class Esito {
public:
    Esito(T valore) : v_(std::in_place_index<0>, std::move(valore)) {}
    Esito(ErroreAccount errore) : v_(std::in_place_index<1>, std::move(errore)) {}

    bool ok() const { return v_.index() == 0; }
    const T& valore() const { return std::get<0>(v_); }
    const ErroreAccount& errore() const { return std::get<1>(v_); }

private:
    std::variant<T, ErroreAccount> v_;
};

/// Completion of an operation without a value: no error means it succeeded.
using Fatto = std::function<void(const std::optional<ErroreAccount>&)>;
