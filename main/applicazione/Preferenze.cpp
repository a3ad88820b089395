/*
 * Reads and writes byte values by key on top of QSettings, using the system's own store when no
 * path is given and an INI file otherwise.
 */
#include "Preferenze.h"

#include <QSettings>

PreferenzeQt::PreferenzeQt(const QString& percorso)
    : m_impostazioni(percorso.isEmpty()
                         ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                       QStringLiteral("Pollivo"), QStringLiteral("Brontavia"))
                         : std::make_unique<QSettings>(percorso, QSettings::IniFormat)) {}

// Defined here because destroying the unique_ptr needs the complete QSettings type, which the
// header only declares.
PreferenzeQt::~PreferenzeQt() = default;

std::optional<QByteArray> PreferenzeQt::leggi(const QString& chiave) const {
    const QVariant v = m_impostazioni->value(chiave);
    // An invalid variant means the key is missing, which is different from a key that holds an
    // empty value.
    if (!v.isValid()) return std::nullopt;
    return v.toByteArray();
}

void PreferenzeQt::scrivi(const QString& chiave, const QByteArray& dati) {
    // Stored as text, so the settings file stays readable.
    m_impostazioni->setValue(chiave, QString::fromUtf8(dati));
    // Writes the change out at once instead of leaving it to the later moment QSettings would
    // choose.
    m_impostazioni->sync();
}
