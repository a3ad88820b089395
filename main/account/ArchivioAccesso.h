#pragma once
// The stored sign-in file "account.json": token, revision, player record and the pending
// upload flag, kept across runs, readable by its owner only.
#include "SchedaAccount.h"

#include <QByteArray>
#include <QtGlobal>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace ArchivioAccesso {

struct Salvato {
    QString gettone;
    std::int64_t rev = 0;
    SchedaAccount giocatore;
    bool daSalvare = false;
    bool operator==(const Salvato&) const = default;
};

/// `PV_ACCOUNT_FILE` when set (a relative path counts from the working directory), else
/// "account.json" in the folder "Pollivo" of the user's application data folder, which is
/// created when missing (a failure is ignored).
QString percorso();

/// The four keys as compact JSON.
QByteArray codifica(const Salvato& s);
/// The largest stored file that is read, in bytes: a real one holds a few hundred.
inline constexpr qint64 dimensioneMassima = 64 * 1024;

/// None unless the bytes are a JSON object with "gettone" (text), "rev" (integer),
/// "giocatore" (a readable record) and "daSalvare" (boolean).
std::optional<Salvato> decodifica(const QByteArray& dati);
/// The file read and decoded; none when it cannot be read or decoded. Only a regular file
/// of at most `dimensioneMassima` bytes is read, and opening it never waits: anything else
/// at that path (a device, a pipe, a folder, a larger file) is none, with one line on
/// standard error.
std::optional<Salvato> leggi(const QString& percorso);

/// Makes an open file owner-only and checks it; false when that cannot be had.
using Protezione = std::function<bool(int descrittore)>;
bool proteggi0600(int descrittore);

/// Writes `dati` atomically: a new file created with permissions 0600 in the same folder,
/// synced, renamed over `percorso`, then the folder synced so that the new name survives a
/// power cut. When 0600 cannot be had nothing is written, the old file stays, and one line
/// goes to standard error. Returns whether the file was replaced.
bool scrivi(const QString& percorso, const QByteArray& dati, const Protezione& proteggi = proteggi0600);
/// Removes the file and the leftovers of interrupted writes; a missing file is not an error.
void rimuovi(const QString& percorso);
/// Removes the temporary files that `scrivi` makes beside `percorso` ("account.json."
/// followed by six letters or digits) and that a write cut short left behind: they hold
/// the token. Only regular files of this user go.
void rimuoviAvanzi(const QString& percorso);

}  // namespace ArchivioAccesso
