#pragma once
// Ed25519 detached verification and SHA-256 over libsodium.
#include <QByteArray>
#include <QList>

#include <sodium.h>

/// A running SHA-256: feed chunks, then take the 64 lower-case hexadecimal characters once.
class HashSha256 {
public:
    HashSha256();
    void aggiungi(const char* dati, qint64 n);
    void aggiungi(const QByteArray& dati) { aggiungi(dati.constData(), dati.size()); }
    QByteArray esadecimale();

private:
    crypto_hash_sha256_state stato_;
};

/// SHA-256 of a whole buffer, as 64 lower-case hexadecimal characters.
QByteArray sha256Esadecimale(const QByteArray& dati);

/// Decodes standard Base64 after trimming white space at both ends; any other stray character
/// fails. Empty when it fails or when the decoded length is not `lunghezza`.
QByteArray decodificaBase64(const QByteArray& testo, int lunghezza);

/// A signing context: the 28 characters followed by one zero byte (29 bytes).
QByteArray contesto(const char* caratteri);

/// True when `firmaBase64` is an Ed25519 signature of `contesto` ‖ `dati` under one of the
/// Base64 public keys in `chiavi`.
bool verificaFirma(const QByteArray& contesto, const QByteArray& dati, const QByteArray& firmaBase64,
                   const QList<QByteArray>& chiavi);
