/*
 * Wraps libsodium so that the updater works with byte arrays and Base64 text. Verification decodes
 * the signature and each key to its exact length, then checks the context and the data joined as
 * one message. Failed decoding shows as an empty array, which callers must test before using the
 * bytes.
 */
#include "Crittografia.h"

namespace {
// sodium_init is idempotent and thread-safe; every entry point calls it first.
void preparaSodium() {
    static const int fatto = sodium_init();
    (void)fatto;
}
}  // namespace

HashSha256::HashSha256() {
    preparaSodium();
    crypto_hash_sha256_init(&stato_);
}

void HashSha256::aggiungi(const char* dati, qint64 n) {
    crypto_hash_sha256_update(&stato_, reinterpret_cast<const unsigned char*>(dati),
                              static_cast<unsigned long long>(n));
}

QByteArray HashSha256::esadecimale() {
    unsigned char d[crypto_hash_sha256_BYTES];
    // Finalising uses up the state, so no chunk may be added and no second digest taken
    // afterwards.
    crypto_hash_sha256_final(&stato_, d);
    return QByteArray(reinterpret_cast<const char*>(d), sizeof d).toHex();
}

QByteArray sha256Esadecimale(const QByteArray& dati) {
    HashSha256 h;
    h.aggiungi(dati);
    return h.esadecimale();
}

QByteArray decodificaBase64(const QByteArray& testo, int lunghezza) {
    preparaSodium();
    const QByteArray t = testo.trimmed();
    QByteArray uscita(lunghezza + 1, '\0');
    size_t n = 0;
    const char* fine = nullptr;
    // A null ignore list means that even a line break inside the text counts as stray.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(uscita.data()), uscita.size(), t.constData(),
                          t.size(), nullptr, &n, &fine, sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    // A stray character stops the decoder early instead of failing it.
    if (fine != t.constData() + t.size() || n != static_cast<size_t>(lunghezza)) return {};
    uscita.resize(lunghezza);
    return uscita;
}

// The constructor stops at the terminator and leaves it out, so the zero byte has to be appended:
// 28 characters give 29 bytes.
QByteArray contesto(const char* caratteri) {
    QByteArray c(caratteri);
    c.append('\0');
    return c;
}

bool verificaFirma(const QByteArray& contesto, const QByteArray& dati, const QByteArray& firmaBase64,
                   const QList<QByteArray>& chiavi) {
    preparaSodium();
    const QByteArray firma = decodificaBase64(firmaBase64, crypto_sign_BYTES);
    if (firma.isEmpty()) return false;
    // The context is part of the signed message, so a signature made under one context does not
    // verify under another.
    const QByteArray messaggio = contesto + dati;
    for (const QByteArray& chiaveTesto : chiavi) {
        const QByteArray chiave = decodificaBase64(chiaveTesto, crypto_sign_PUBLICKEYBYTES);
        // An unreadable key is skipped and the remaining ones are still tried; with no usable key
        // the answer is false.
        if (chiave.isEmpty()) continue;
        if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(firma.constData()),
                                        reinterpret_cast<const unsigned char*>(messaggio.constData()),
                                        static_cast<unsigned long long>(messaggio.size()),
                                        reinterpret_cast<const unsigned char*>(chiave.constData())) == 0)
            return true;
    }
    return false;
}
