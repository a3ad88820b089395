#pragma once
// The user preferences as the application state uses them: a few values by key. The
// program keeps them in QSettings; a test gives a settings file of its own.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

class Preferenze {
public:
    virtual ~Preferenze() = default;
    /// The value stored under `chiave`, none when there is none.
    virtual std::optional<QByteArray> leggi(const QString& chiave) const = 0;
    /// Stores `dati` under `chiave`, replacing what was there.
    virtual void scrivi(const QString& chiave, const QByteArray& dati) = 0;
};

/// The preferences in QSettings: the program's own (maker "Pollivo", application
/// "Brontavia", in the system's usual place), or an INI file at `percorso`.
class PreferenzeQt final : public Preferenze {
public:
    explicit PreferenzeQt(const QString& percorso = {});
    ~PreferenzeQt() override;

    std::optional<QByteArray> leggi(const QString& chiave) const override;
    void scrivi(const QString& chiave, const QByteArray& dati) override;

private:
    std::unique_ptr<QSettings> m_impostazioni;
};
