/*
 * Fetches the update list and then its signature, and turns the pair into a release or a message
 * for the user. leggiElenco chains two capped downloads made by prendi and hands both bodies to
 * analizzaElenco. There the signature is verified over the raw bytes before anything is parsed,
 * and the first rule that fails decides the message. The work is asynchronous: the result arrives
 * through the `fatto` callback, which runs at once only when the address is refused.
 */
#include "Elenco.h"

#include "Ambiente.h"
#include "Crittografia.h"
#include "VTScaricatore.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>

#include <nlohmann/json.hpp>

#include <memory>

QString messaggi::richiedeGlibc(const QString& minimo) {
    return QStringLiteral("La nuova versione richiede glibc ") + minimo + QStringLiteral(" o successiva.");
}

namespace {
// "2.36" → {2, 36}; none when the major number is missing or not a number.
std::optional<std::pair<qint64, qint64>> versioneGlibc(const QString& testo) {
    const QStringList pezzi = testo.split(u'.', Qt::SkipEmptyParts);
    if (pezzi.isEmpty()) return std::nullopt;
    const auto maggiore = interoStretto(pezzi[0]);
    if (!maggiore) return std::nullopt;
    // A missing or unreadable minor number counts as 0, so "2" reads as {2, 0}.
    const qint64 minore = pezzi.size() > 1 ? interoStretto(pezzi[1]).value_or(0) : 0;
    return std::pair{*maggiore, minore};
}
}  // namespace

EsitoElenco analizzaElenco(const QByteArray& elenco, const QByteArray& firma, const RegoleElenco& regole) {
    // Must come before parsing: the signature covers the exact bytes received, and nothing in the
    // list is read until it holds.
    if (!verificaFirma(regole.dominio, elenco, firma, regole.chiavi)) return messaggi::firmaElenco;
    const nlohmann::json j = nlohmann::json::parse(elenco.begin(), elenco.end(), nullptr, false);
    if (!j.is_object()) return messaggi::nonLeggibile;
    auto testo = [&](const char* k) -> std::optional<QString> {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    VTInfoAggiornamento info;
    const auto prodotto = testo("prodotto");
    if (!prodotto || *prodotto != regole.prodotto) return messaggi::nonLeggibile;
    const auto piattaforma = testo("piattaforma");
    if (!piattaforma || *piattaforma != QStringLiteral("linux")) return messaggi::nonLeggibile;
    const auto versione = testo("versione");
    if (!versione) return messaggi::nonLeggibile;
    info.versione = *versione;
    const auto b = j.find("build");
    // JSON integers from 0 up are stored as unsigned, so one above INT64_MAX must be refused here
    // or it would turn negative in the cast.
    if (b == j.end() || !b->is_number_integer() || (b->is_number_unsigned() && b->get<std::uint64_t>() > INT64_MAX))
        return messaggi::nonLeggibile;
    info.build = b->get<std::int64_t>();
    const auto url = testo("url");
    if (!url) return messaggi::nonLeggibile;
    info.url = QUrl(*url, QUrl::StrictMode);
    if (!info.url.isValid() || info.url.scheme().isEmpty()) return messaggi::nonLeggibile;
    const auto sha = testo("sha256");
    if (!sha || sha->toLower().size() != 64) return messaggi::nonLeggibile;
    // Lower case, the form HashSha256::esadecimale produces.
    info.sha256 = sha->toLower();

    const QString minimo = testo("minimoGlibc").value_or(QStringLiteral("2.36"));
    const auto richiesta = versioneGlibc(minimo).value_or(std::pair<qint64, qint64>{2, 36});
    // An unknown system version counts as {0, 0} and so fails the default minimum of {2, 36}.
    const auto attuale = versioneGlibc(regole.versioneGlibc).value_or(std::pair<qint64, qint64>{0, 0});
    // Pairs compare as numbers, major first: {2, 9} is below {2, 36}, although as text "2.9" would
    // sort after "2.36".
    if (attuale < richiesta) return messaggi::richiedeGlibc(minimo);

    const bool sicuro = info.url.scheme() == QStringLiteral("https") || (info.url.isLocalFile() && regole.elencoDaFile);
    if (!sicuro) return messaggi::nonSicuro;

    if (auto d = j.find("dimensione"); d != j.end() && d->is_number()) {
        if (d->is_number_float()) {
            // Casting a double outside the 64-bit range is undefined, so values near or beyond the
            // limit, about 9.22e18, become 0.
            const double v = d->get<double>();
            info.dimensione = (v >= 9.2e18 || v <= -9.2e18) ? 0 : static_cast<qint64>(v);
        } else if (d->is_number_unsigned()) {
            info.dimensione = static_cast<qint64>(std::min<std::uint64_t>(d->get<std::uint64_t>(), INT64_MAX));
        } else {
            info.dimensione = d->get<std::int64_t>();
        }
    }
    if (auto n = j.find("note"); n != j.end() && n->is_array()) {
        QStringList note;
        bool tutteTesti = true;
        for (const auto& e : *n) {
            // The notes are taken whole or not at all: one entry that is not text drops them
            // without refusing the release.
            if (!e.is_string()) { tutteTesti = false; break; }
            note.append(QString::fromStdString(e.get<std::string>()));
        }
        if (tutteTesti) info.note = note;
    }
    info.data = testo("data").value_or(QString());
    // An equal date passes, so the same list can be read again. With a minimum of 2024-03-05 at
    // 00:00 UTC, "2024-03-05" is accepted, while "2024-03-04" and an empty date are refused.
    if (regole.dataMinima.isValid()) {
        const QDateTime data = dataElenco(info.data);
        if (!data.isValid() || data < regole.dataMinima) return messaggi::elencoVecchio;
    }
    return info;
}

QDateTime dataElenco(const QString& data) {
    QDateTime d = QDateTime::fromString(data.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) return {};
    // A date without a zone is read as UTC, the same on every machine.
    if (d.timeSpec() == Qt::LocalTime) d.setTimeSpec(Qt::UTC);
    return d;
}

QNetworkRequest richiestaAggiornamenti(const QUrl& url, int attesaMs, const QList<QSslCertificate>& autorita) {
    QNetworkRequest richiesta(url);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    richiesta.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    richiesta.setTransferTimeout(attesaMs);
    if (!autorita.isEmpty()) {
        // In place of the system's list, not beside it; the peer is still verified.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(autorita);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        richiesta.setSslConfiguration(tls);
    }
    return richiesta;
}

// The three handlers share one Risposta, and `fatto` is called only from the finished handler. An
// overflow also ends there, since aborting makes the reply finish.
void prendi(QNetworkAccessManager* rete, const QUrl& url, qint64 tetto, int attesaMs,
            std::function<void(Risposta)> fatto, const QList<QSslCertificate>& autorita) {
    QNetworkReply* r = rete->get(richiestaAggiornamenti(url, attesaMs, autorita));
    // Qt's network thread stops reading while this much waits unread (see VTScaricatore).
    r->setReadBufferSize(bufferLettura);
    auto risposta = std::make_shared<Risposta>();
    auto troppo = [r, risposta] {
        // Set before abort(), which can emit finished at once: that handler must already see the
        // flag to report an overflow and not a failed transfer.
        risposta->troppoGrande = true;
        risposta->corpo.clear();
        r->abort();
    };
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, risposta, tetto, troppo] {
        const QVariant lunghezza = r->header(QNetworkRequest::ContentLengthHeader);
        // Refuses on the announced length before the body is read. The header may be absent or
        // wrong, so the bytes are counted as well.
        if (!risposta->troppoGrande && lunghezza.isValid() && lunghezza.toLongLong() > tetto) troppo();
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [r, risposta, tetto, troppo] {
        while (!risposta->troppoGrande && r->bytesAvailable() > 0) {
            risposta->corpo += r->read(bufferLettura);
            // A body of exactly `tetto` bytes passes; one byte more ends the transfer.
            if (risposta->corpo.size() > tetto) troppo();
        }
    });
    QObject::connect(r, &QNetworkReply::finished, r, [r, risposta, tetto, fatto = std::move(fatto)] {
        r->deleteLater();
        // Takes what was still in the buffer when the reply ended. There is nothing left to abort,
        // so an overflow only sets the flag and drops the body.
        while (!risposta->troppoGrande && r->bytesAvailable() > 0) {
            risposta->corpo += r->read(bufferLettura);
            if (risposta->corpo.size() > tetto) {
                risposta->troppoGrande = true;
                risposta->corpo.clear();
            }
        }
        const QVariant stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A file has no HTTP status and counts as 200. A failed connection gets 200 too, so
        // `fallita` must be read before `stato`.
        risposta->stato = stato.isValid() ? stato.toInt() : 200;
        // An HTTP error status is an answer, not a failed transfer.
        risposta->fallita = !risposta->troppoGrande && r->error() != QNetworkReply::NoError && !stato.isValid();
        fatto(*risposta);
    });
}

void leggiElenco(QNetworkAccessManager* rete, const QString& indirizzo, qint64 tetto, int attesaMs,
                 RegoleElenco regole, std::function<void(EsitoElenco)> fatto) {
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QUrl urlFirma(indirizzo + QStringLiteral(".sig"), QUrl::StrictMode);
    if (indirizzo.isEmpty() || !url.isValid() || !urlFirma.isValid() || url.scheme().isEmpty()) {
        fatto(messaggi::indirizzoNonValido);
        return;
    }
    // Decided by the address itself, whatever the caller had set, and before the lambdas below
    // copy `regole`.
    regole.elencoDaFile = url.isLocalFile();
    QPointer<QNetworkAccessManager> reteViva(rete);
    prendi(rete, url, tetto, attesaMs, [=](Risposta elenco) {
        if (elenco.fallita) return fatto(messaggi::connessione);
        // The manager may be destroyed while the list is on its way; the chain then stops without
        // calling `fatto`.
        if (!reteViva) return;
        prendi(reteViva, urlFirma, tetto, attesaMs, [=](Risposta firma) {
            if (firma.fallita) return fatto(messaggi::connessione);
            // Checked once both answers are in: a 404 for either one means nothing is published.
            // Files have no status to judge.
            if (!regole.elencoDaFile && (elenco.stato != 200 || firma.stato != 200))
                return fatto(messaggi::nonPubblicati);
            if (elenco.troppoGrande || firma.troppoGrande) return fatto(messaggi::nonLeggibile);
            fatto(analizzaElenco(elenco.corpo, firma.corpo, regole));
        }, regole.autorita);
    }, regole.autorita);
}
